/*
 * Builds the objects that the session tests start from: GUIDs, time stamps, topic folders in sound
 * and damaged shapes, and archives held in memory. The fixture pairs a session with an XML
 * accessor on a temporary directory, and addWithWorkFolder gives an archive a directory there
 * before registering it. xmlOf turns an element into text for comparison.
 */
#include "SessionFixture.h"

#include <tinyxml.h>

using namespace KyBcf;

namespace BcfTest
{
KyGUID guidOf(const char* text)
{
  KyGUID guid;
  guid = text;
  return guid;
}

KySmartPtr<KyBcfTimeStamp> stampOf(const char* text)
{
  // Null text gives a null stamp, which lets makeFolder build topics without dates.
  return text ? KyBcfTimeStamp::createObject(KyString(text)) : nullptr;
}

KySmartPtr<KyBcfTopicFolder> makeFolder(const KyGUID& guid, const char* created, const char* modified, int index)
{
  KySmartPtr<KyBcfTopic> topic = KyBcfTopic::createObject();
  topic->setGuid(guid);
  topic->setTitle(KyString("Topic ") + guid.toString(1));
  topic->setCreationAuthor("Ann");
  topic->setCreationDate(stampOf(created));
  topic->setModifiedDate(stampOf(modified));
  topic->setIndex(index);
  KySmartPtr<KyBcfMarkup> markup = KyBcfMarkup::createObject(topic, nullptr, {}, {});
  return KyBcfTopicFolder::createObject(markup, {});
}

KySmartPtr<KyBcfTopicFolder> folderWithoutTopic()
{
  return KyBcfTopicFolder::createObject(KyBcfMarkup::createObject(), {});
}

KySmartPtr<KyBcfTopicFolder> folderWithoutMarkup() { return KyBcfTopicFolder::createObject(); }

KySmartPtr<KyBcfArchive> makeArchive(const char* projectId)
{
  KySmartPtr<KyBcfArchive> archive = KyBcfArchive::createObject();
  KySmartPtr<KyBcfVersion> version = KyBcfVersion::createObject();
  version->setVersionId("2.1");
  archive->setVersion(version);
  // A null id leaves out the project extension altogether, not just the id.
  if (projectId)
  {
    KySmartPtr<KyBcfProject> project = KyBcfProject::createObject();
    project->setProjectId(projectId);
    KySmartPtr<KyBcfProjectExtension> extension = KyBcfProjectExtension::createObject();
    extension->setProject(project);
    extension->setExtensionSchema("");
    archive->setProjectExtension(extension);
  }
  return archive;
}

std::string xmlOf(const KyBcfElement* element, const char* name)
{
  // Failures come back as text, so a comparison shows them instead of crashing.
  if (!element)
    return "(null)";
  TiXmlElement root(name);
  if (element->outFields(&root) != eOk)
    return "(unwritable)";
  TiXmlPrinter printer;
  // Turns off indentation and line breaks, so expected XML can be written on one line.
  printer.SetStreamPrinting();
  root.Accept(&printer);
  return printer.CStr();
}

// m_accessor needs the path of m_temp and m_session needs m_accessor. C++ initialises members in
// the order of their declaration, so that order must hold in the class too.
SessionTest::SessionTest()
    : m_accessor(KyBcfDataAccessorXml::createObject(KyString(m_temp.path().c_str()))),
      m_session(KyBcfSession::createObject("Ann", "ToolX", m_accessor))
{
}

KyString SessionTest::addWithWorkFolder(const KySmartPtr<KyBcfArchive>& archive, const std::string& name)
{
  // Set before registration, so the session finds the work folder in place.
  archive->setRootDir(KyBcfArchiveFolder::createObject(KyString((m_temp.path() + name).c_str())));
  KyResult result;
  KyString key = m_session->addArchive(archive, &result);
  EXPECT_EQ(eOk, result);
  return key;
}
} // namespace BcfTest
