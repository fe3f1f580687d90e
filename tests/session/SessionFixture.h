#pragma once

#include "support/TestSupport.h"
#include "session/BcfSession.h"
#include "storage/BcfArchiveFolder.h"
#include "storage/BcfDataAccessorXml.h"

#include <gtest/gtest.h>

#include <string>

namespace BcfTest
{
KyGUID guidOf(const char* text);
// A time stamp from its text, or null for nullptr.
KySmartPtr<KyBcf::KyBcfTimeStamp> stampOf(const char* text);

// A topic folder whose topic carries the given values; no viewpoints.
KySmartPtr<KyBcf::KyBcfTopicFolder> makeFolder(const KyGUID& guid, const char* created = nullptr,
                                               const char* modified = nullptr, int index = 0x7fffffff);
// A folder whose markup has no topic, and one without markup.
KySmartPtr<KyBcf::KyBcfTopicFolder> folderWithoutTopic();
KySmartPtr<KyBcf::KyBcfTopicFolder> folderWithoutMarkup();

// An archive with a version; with a project of that id unless projectId is null.
KySmartPtr<KyBcf::KyBcfArchive> makeArchive(const char* projectId = nullptr);

// XML text of an element written under name, for comparing whole trees.
std::string xmlOf(const KyBcf::KyBcfElement* element, const char* name);

// A session named "Ann" with tool "ToolX" and an accessor that extracts
// into a temporary folder; archives can be given a work folder there.
class SessionTest : public ::testing::Test
{
protected:
  SessionTest();

  // Registers archive under a work folder of its own; returns the key.
  KyString addWithWorkFolder(const KySmartPtr<KyBcf::KyBcfArchive>& archive, const std::string& name = "work");

  TempDir m_temp;
  KySmartPtr<KyBcf::KyBcfDataAccessorXml> m_accessor;
  KySmartPtr<KyBcf::KyBcfSession> m_session;
};
} // namespace BcfTest
