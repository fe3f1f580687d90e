/*
 * Follows an archive that the session creates itself, from createArchive through adding a topic, a
 * viewpoint and a snapshot to saving it and reading it back in a second session. The other tests
 * cover creation without a project or XML accessor, and the errors for unknown topics and missing
 * records. The key returned by createArchive links the steps: each later call finds the archive by
 * it.
 */
#include "SessionFixture.h"

#include "elements/BcfPerspCamera.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// Files a topic that has only a title of its own; createTopic supplies the GUID, author and
// creation date. Returns the GUID under which the folder was filed, which later calls need.
KyGUID addTopic(KyBcfSession& session, const KyString& key, const char* title)
{
  KyBcfTopicData data;
  data.m_title = title;
  return session.addTopicFolder(
      key, KyBcfTopicFolder::createObject(KyBcfMarkup::createObject(session.createTopic(&data), nullptr, {}, {}), {}));
}

TEST_F(SessionTest, CreateArchiveMakesOneReadyToSaveWithViewpointsInTheirFolder)
{
  KyBcfProjectData project;
  project.m_name = "Tower";
  KyResult result = eNullPtr;
  KyString key = m_session->createArchive(&project, &result);
  ASSERT_EQ(eOk, result);
  KySmartPtr<KyBcfArchive> archive = m_session->getArchive(key);
  ASSERT_FALSE(archive.isNull());
  // With a project, the archive's key is the project's id.
  EXPECT_EQ(archive->getProjectExtension()->getProject()->getProjectId(), key);
  EXPECT_EQ(KyString(""), archive->getProjectExtension()->getExtensionSchema());
  EXPECT_EQ(KyString("2.1"), archive->getVersion()->getVersionId());
  ASSERT_FALSE(archive->getRootDir().isNull());
  // Finding the temporary path at position 0 means that the work folder lies inside it.
  EXPECT_EQ(0u, archive->getRootDir()->getFolder().utf8().find(m_temp.path()));

  KyGUID topic = addTopic(*m_session, key, "Door");
  KyBcfVisualizationInfoData data;
  data.m_perspectiveCamera = KyBcfPerspectiveCamera::createObject(
      KyBcfPoint::createObject(1, 2, 3), KyBcfDirection::createObject(0, 1, 0), KyBcfDirection::createObject(0, 0, 1), 60);
  // Unlike createVisualizationInfo, this call files the info in the topic's folder as well as its
  // entry in the markup. The checks below confirm both, and that the folder holds the same object
  // that was returned.
  KySmartPtr<KyBcfVisualizationInfo> info =
      m_session->addVisualizationInfo(key, topic, &data, "viewpoint.bcfv", "snapshot.png", Consts::KyIntUnset, &result);
  ASSERT_EQ(eOk, result);
  KySmartPtr<KyBcfTopicFolder> folder = m_session->getTopicFolder(key, topic);
  ASSERT_EQ(1u, folder->getVisualizationInfo().size());
  EXPECT_EQ(info.get(), folder->getVisualizationInfo()[0].get());
  EXPECT_EQ(info->getGuid(), folder->getMarkup()->getViewpoints()[0]->getGuid());
  m_session->addScreenshot(key, topic, "snapshot.png", "png", 3, &result);
  EXPECT_EQ(eOk, result);

  const std::string path = m_temp.path() + "new.bcf";
  m_session->saveProject(key, path.c_str(), nullptr, &result);
  ASSERT_EQ(eOk, result);
  // A separate session has no memory of the first one's objects, so whatever it reports must have
  // come from the file.
  KySmartPtr<KyBcfSession> reader = KyBcfSession::createObject("Bob", "", m_accessor);
  KyString readKey = reader->loadProject(path.c_str(), nullptr, &result);
  ASSERT_EQ(eOk, result);
  KySmartPtr<KyBcfTopicFolder> read = reader->getTopicFolder(readKey, topic);
  ASSERT_FALSE(read.isNull());
  ASSERT_EQ(1u, read->getVisualizationInfo().size());
  // The camera is stored in the viewpoint's own file, so its presence shows that the info was
  // saved and read along with the entry.
  EXPECT_FALSE(read->getVisualizationInfo()[0]->getPerspectiveCamera().isNull());
  EXPECT_EQ(readFile(reader->getScreenshot(readKey, topic, "snapshot.png").utf8()), "png");
  EXPECT_TRUE(reader->validateArchive(readKey));
}

TEST(Session, CreateArchiveWithoutProjectOrXmlAccessor)
{
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Ann", "ToolX", nullptr);
  KyResult result = eNullPtr;
  KyString key = session->createArchive(nullptr, &result);
  EXPECT_EQ(eOk, result);
  KySmartPtr<KyBcfArchive> archive = session->getArchive(key);
  // Without a project there is no project id to use, so the archive's own GUID serves as the key.
  EXPECT_EQ(archive->getArchiveGUID().toString(1), key);
  EXPECT_TRUE(archive->isProjectExtensionUnset());
  EXPECT_TRUE(archive->getRootDir().isNull());
  EXPECT_TRUE(session->validateArchive(key));
  KyGUID topic = addTopic(*session, key, "t");
  session->addScreenshot(key, topic, "s.png", "x", 1, &result);
  // No accessor was given, so the archive has no work folder; it validates and takes topics but
  // cannot hold snapshots.
  EXPECT_EQ(eDirectoryError, result);
}

TEST_F(SessionTest, AddVisualizationInfoAndTouchTopicReportUnknownTopics)
{
  KyString key = m_session->createArchive(nullptr);
  KyGUID topic = addTopic(*m_session, key, "t");
  KyBcfVisualizationInfoData data;
  KyResult result = eOk;
  EXPECT_TRUE(m_session->addVisualizationInfo(key, guidOf("a0000000-0000-4000-8000-000000000000"), &data, "v.bcfv",
                                              "s.png", 0, &result)
                  .isNull());
  EXPECT_EQ(eKeyNotFound, result);
  EXPECT_TRUE(m_session->addVisualizationInfo(key, topic, nullptr, "v.bcfv", "s.png", 0, &result).isNull());
  EXPECT_EQ(eNotInitialized, result);
  KySmartPtr<KyBcfTopicFolder> folder = m_session->getTopicFolder(key, topic);
  // Neither failed call may leave half a viewpoint behind, be it an info without an entry or an
  // entry without an info.
  EXPECT_TRUE(folder->getVisualizationInfo().isEmpty());
  EXPECT_TRUE(folder->getMarkup()->getViewpoints().isEmpty());

  m_session->touchTopic("no such key", topic, &result);
  EXPECT_EQ(eKeyNotFound, result);
  // Refers to the topic held in the archive, so the effect of touchTopic below is visible without
  // fetching it again.
  const KyBcfTopic& stamped = *folder->getMarkup()->getTopic();
  EXPECT_TRUE(stamped.isModifiedDateUnset());
  m_session->setAuthor("Bob");
  m_session->touchTopic(key, topic, &result);
  EXPECT_EQ(eOk, result);
  EXPECT_FALSE(stamped.isModifiedDateUnset());
  EXPECT_EQ(KyString("Bob"), stamped.getModifiedAuthor());
}
} // namespace
