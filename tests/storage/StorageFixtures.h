#pragma once

#include "elements/BcfMarkup.h"
#include "elements/BcfVisualizationInfo.h"
#include "platform/KyGUID.h"
#include "platform/KyProgressMeter.h"
#include "storage/BcfDataAccessorXml.h"
#include "support/TestSupport.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Archives and documents built for the storage tests.
namespace StorageTest
{
using Entries = std::vector<std::pair<std::string, std::string>>;

// GUIDs in their canonical text.
const char kTopicA[] = "1b0f1a6e-3f2c-4d7a-9c1e-2a3b4c5d6e7f";
const char kTopicB[] = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
const char kViewA[] = "0e4a2c3b-5d6f-4a8b-9c0d-1e2f3a4b5c6d";
const char kViewB[] = "a3bb189e-8bf9-4888-9912-ace4e6543002";
const char kViewC[] = "c56a4180-65aa-42ec-a945-5fd21dec0538";

using BcfTest::readZip;
using BcfTest::writeZip;
// The entry names in the order the zip file holds them.
std::vector<std::string> zipEntryNames(const std::string& path);

// Every file under folder by relative path, with its content.
std::map<std::string, std::string> filesUnder(const std::string& folder);

struct ViewpointRef
{
  std::string guid;
  std::string file;
  std::string snapshot;
};

std::string versionXml();
std::string projectXml(const std::string& projectId);
// A markup whose topic validates, with one viewpoint entry per reference.
std::string markupXml(const std::string& topicGuid, const std::vector<ViewpointRef>& viewpoints = {},
                      const std::string& title = "Crack in the slab");
std::string visualizationXml(const std::string& guid);

KyGUID guidOf(const char* text);

// Element objects read from the documents above.
KySmartPtr<KyBcf::KyBcfMarkup> parseMarkup(const std::string& xml);
KySmartPtr<KyBcf::KyBcfVisualizationInfo> parseVisualization(const std::string& xml);

// A temporary folder holding an extract folder, "extract/", with an
// accessor on it; archives and other files go beside it.
class Sandbox
{
public:
  Sandbox();

  // root() + relative.
  std::string path(const std::string& relative) const { return m_temp.path() + relative; }
  std::string extractFolder() const { return path("extract/"); }
  // Writes a zip file at path(name) and gives its path.
  KyString archive(const std::string& name, const Entries& entries) const;
  // Every file of the sandbox outside the extract folder.
  std::map<std::string, std::string> filesOutsideExtract() const;

  KySmartPtr<KyBcf::KyBcfDataAccessorXml> accessor;

private:
  BcfTest::TempDir m_temp;
};

// Remembers the calls a reader or writer makes, one word each.
class RecordingMeter : public KyDbHostAppProgressMeter
{
public:
  void start(const KyString& displayString) override;
  void stop() override { calls.push_back("stop"); }
  void meterProgress() override { calls.push_back("advance"); }
  void setLimit(int max) override { calls.push_back("limit " + std::to_string(max)); }

  std::vector<std::string> calls;
};
} // namespace StorageTest
