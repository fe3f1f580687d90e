/*
 * Loads damaged archives, archives whose names point outside their folder and archives with
 * unusable or duplicate topics, and checks the result codes, the reported causes and the state on
 * disk. The tests share a fixture that owns a Sandbox and a record, before, of the files outside
 * the extract folder. read writes in.bcf, takes that record and then loads; TearDown compares it
 * with what is there at the end. A test that writes further files outside must do so ahead of
 * read, or take the record again itself, or the comparison fails.
 */
#include "StorageFixtures.h"

#include "elements/BcfMarkup.h"
#include "elements/BcfTopic.h"
#include "elements/BcfViewpoint.h"
#include "storage/BcfArchive.h"
#include "storage/BcfArchiveFolder.h"
#include "storage/BcfTopicFolder.h"
#include "storage/ZipUtils.h"

#include <gtest/gtest.h>

using namespace KyBcf;
using namespace StorageTest;

namespace
{
// Each test keeps files beside the extract folder and checks that none of
// them changed, and that nothing new appeared there.
class HostileArchive : public ::testing::Test
{
protected:
  // outside/keep.txt is what some of the names below try to reach: from the work folder
  // extract/in/, the name ../../outside/keep.txt leads to it.
  void SetUp() override
  {
    BcfTest::runCommand("mkdir '" + sandbox.path("outside") + "'");
    BcfTest::writeFile(sandbox.path("outside/keep.txt"), "keep");
  }

  // Contents are compared along with paths, so a file overwritten in place fails the test just as
  // a new or a missing one does.
  void TearDown() override { EXPECT_TRUE(before == sandbox.filesOutsideExtract()) << "files outside changed"; }

  // Reads an archive written now, so that it counts among the files before.
  KySmartPtr<KyBcfArchive> read(const Entries& entries, KyResult& result)
  {
    // The file name is fixed, so a second read within one test replaces the archive of the first.
    KyString path = sandbox.archive("in.bcf", entries);
    before = sandbox.filesOutsideExtract();
    return sandbox.accessor->getArchive(path, &result);
  }

  Sandbox sandbox;
  // Empty until a test fills it through read or by hand. An empty record would fail TearDown,
  // since SetUp has put keep.txt there.
  std::map<std::string, std::string> before;
};

// The result and the accessor's words say what is wrong.
TEST_F(HostileArchive, RefusedFilesNameTheCause)
{
  writeZip(sandbox.path("valid.bcf"), {{"bcf.version", versionXml()}});
  // Half of a valid file still begins like a zip but has lost the directory at its end, which is
  // why its cause differs from that of a file that never was one.
  std::string valid = BcfTest::readFile(sandbox.path("valid.bcf"));
  const struct
  {
    const char* what;
    std::string bytes;
    KyResult result;
    const char* cause;
  } files[] = {
      {"not a zip", "<Version/>", eFileAccessError, "not a zip archive"},
      {"empty", "", eFileAccessError, "not a zip archive"},
      {"truncated", valid.substr(0, valid.size() / 2), eFileAccessError,
       "a truncated zip archive: its central directory is missing"},
  };
  for (const auto& file : files)
  {
    BcfTest::writeFile(sandbox.path("bad.bcf"), file.bytes);
    // Taken again in each round, because bad.bcf itself lies outside the extract folder and has
    // just changed.
    before = sandbox.filesOutsideExtract();
    KyResult result = eOk;
    EXPECT_TRUE(sandbox.accessor->getArchive(KyString(sandbox.path("bad.bcf")), &result).isNull()) << file.what;
    EXPECT_EQ(file.result, result) << file.what;
    EXPECT_EQ(file.cause, sandbox.accessor->getLastError().utf8()) << file.what;
    EXPECT_TRUE(ZipUtils::getDirList(KyString(sandbox.extractFolder())).isEmpty()) << file.what;
  }
}

TEST_F(HostileArchive, EntryNamesStayInsideTheWorkFolder)
{
  KyResult result = eNotInitialized;
  // The work folder is extract/in/.
  KySmartPtr<KyBcfArchive> archive = read({{"bcf.version", versionXml()},
                                           {"../../outside/keep.txt", "overwritten"},
                                           {"../evil.txt", "evil"},
                                           {"T/../../../outside/evil.txt", "evil"},
                                           {"/abs-evil.txt", "evil"}},
                                          result);
  ASSERT_EQ(eOk, result);
  std::map<std::string, std::string> extracted = filesUnder(sandbox.extractFolder());
  std::map<std::string, std::string> expected = {{"in/bcf.version", versionXml()}, {"in/abs-evil.txt", "evil"}};
  // The whole map is compared, so an entry written under an unexpected name elsewhere in the
  // extract folder shows too.
  EXPECT_TRUE(expected == extracted);
  EXPECT_FALSE(BcfTest::fileExists("/abs-evil.txt"));
}

TEST_F(HostileArchive, MarkupFileNamesThatLeaveTheirFolderAreRefused)
{
  std::string a = kTopicA, b = kTopicB;
  // For the viewpoint these try a sibling topic's folder, an absolute path and a detour through a
  // subfolder; for the snapshot, a climb and an absolute path.
  const ViewpointRef names[] = {
      {kViewA, "../" + b + "/viewpoint.bcfv", ""},
      {kViewA, sandbox.path("outside/view.bcfv"), ""},
      {kViewA, "viewpoint.bcfv", "../../outside/keep.txt"},
      {kViewA, "viewpoint.bcfv", "/etc/hostname"},
      {kViewA, "sub/../../" + b + "/viewpoint.bcfv", ""},
  };
  // Gives the absolute viewpoint name a real file with the matching GUID, as folder b does for the
  // sibling names, so that a missing file cannot be the cause of the refusal. It is written before
  // read takes its record.
  BcfTest::writeFile(sandbox.path("outside/view.bcfv"), visualizationXml(kViewA));
  for (const ViewpointRef& name : names)
  {
    SCOPED_TRACE(name.file + " " + name.snapshot);
    KyResult result = eOk;
    EXPECT_TRUE(read({{"bcf.version", versionXml()},
                      {a + "/markup.bcf", markupXml(kTopicA, {name})},
                      {a + "/viewpoint.bcfv", visualizationXml(kViewA)},
                      {b + "/markup.bcf", markupXml(kTopicB, {{kViewB, "viewpoint.bcfv", ""}})},
                      {b + "/viewpoint.bcfv", visualizationXml(kViewA)}},
                     result)
                    .isNull());
    EXPECT_EQ(eInvalidInput, result);
  }
  // The single-document getters take names straight from the caller and hold them to the same
  // rule. They use in.bcf as the last round left it; three steps up from a topic folder lead to
  // the existing outside/view.bcfv.
  KyResult result = eOk;
  EXPECT_TRUE(sandbox.accessor
                  ->getVisualizationInfo(KyString(sandbox.path("in.bcf")), KyString(a),
                                         KyString("../../../outside/view.bcfv"), &result)
                  .isNull());
  EXPECT_EQ(eInvalidInput, result);
  EXPECT_TRUE(sandbox.accessor->getMarkup(KyString(sandbox.path("in.bcf")), KyString("../.."), &result).isNull());
  EXPECT_EQ(eInvalidInput, result);
}

// A name set in memory has not gone through the checks made on loading, so saving has to refuse it
// too.
TEST_F(HostileArchive, WritingRefusesFileNamesThatLeaveTheirFolder)
{
  std::string a = kTopicA;
  KyResult result = eNotInitialized;
  KySmartPtr<KyBcfArchive> archive = read({{"bcf.version", versionXml()},
                                           {a + "/markup.bcf", markupXml(kTopicA, {{kViewA, "one.bcfv", ""}})},
                                           {a + "/one.bcfv", visualizationXml(kViewA)},
                                           {a + "/two.bcfv", visualizationXml(kViewB)}},
                                          result);
  ASSERT_EQ(eOk, result);
  KyBcfTopicFolder& folder = *archive->getTopics().begin()->second;
  // Supplies a visualization for the GUID of the viewpoint added below, so that the viewpoint is
  // not refused for lacking one.
  folder.getVisualizationInfo().push_back(parseVisualization(visualizationXml(kViewB)));
  KyBcfViewPointData data;
  data.m_viewpoint = "../../../outside/keep.txt";
  data.m_guid = guidOf(kViewB);
  KySmartPtr<KyBcfViewPoint> hostile = KyBcfViewPoint::createObject();
  *hostile = data;
  folder.getMarkup()->getViewpoints().push_back(hostile);
  // Taken after the changes in memory and before the save: an equal map afterwards shows that the
  // refusal left the work folder's files as they were.
  std::map<std::string, std::string> staged = filesUnder(archive->getRootDir()->getFolder().utf8());

  EXPECT_EQ(eInvalidInput, sandbox.accessor->putArchive(KyString(sandbox.path("out.bcf")), archive));
  EXPECT_FALSE(BcfTest::fileExists(sandbox.path("out.bcf")));
  EXPECT_TRUE(staged == filesUnder(archive->getRootDir()->getFolder().utf8()));
}

// One bad topic folder fails the whole load. Markup that is well formed but has no Topic gives
// eInvalidInput, and markup that breaks off inside a tag gives eXmlLoadError.
TEST_F(HostileArchive, TopicFoldersWithoutATopicFailTheArchive)
{
  const std::pair<Entries, KyResult> cases[] = {
      {{{"bcf.version", versionXml()}, {"T/markup.bcf", "<Markup><Comment/></Markup>"}}, eInvalidInput},
      {{{"bcf.version", versionXml()}, {"T/markup.bcf", "<Markup><Topic"}}, eXmlLoadError},
  };
  for (const auto& c : cases)
  {
    KyResult result = eOk;
    EXPECT_TRUE(read(c.first, result).isNull());
    EXPECT_EQ(c.second, result);
  }
}

// Two folders carry the same topic (in two spellings): both stay on disk as
// they are, the collision is a problem naming both, and no save goes ahead.
TEST_F(HostileArchive, DuplicateTopicGuidsKeepBothFoldersAndRefuseSaving)
{
  std::string upper = "1B0F1A6E-3F2C-4D7A-9C1E-2A3B4C5D6E7F";
  KyResult result = eNotInitialized;
  KySmartPtr<KyBcfArchive> archive = read({{"bcf.version", versionXml()},
                                           {upper + "/markup.bcf", markupXml(kTopicA, {}, "first")},
                                           {upper + "/first.png", "first"},
                                           {"copy/markup.bcf", markupXml(kTopicA, {}, "second")},
                                           {"copy/second.png", "second"}},
                                          result);
  ASSERT_EQ(eOk, result);
  // Topics are kept by GUID, so the two folders yield a single topic, although the files of both
  // were extracted.
  ASSERT_EQ(1u, archive->getTopics().size());
  std::string folder = archive->getRootDir()->getFolder().utf8();
  EXPECT_EQ("first", BcfTest::readFile(folder + upper + "/first.png"));
  EXPECT_EQ("second", BcfTest::readFile(folder + "copy/second.png"));
  // The load itself succeeded; the collision only comes to light as a finding, and it is
  // putArchive below that refuses.
  EXPECT_FALSE(archive->validate());
  ASSERT_EQ(1u, archive->getFindings().size());
  const KyBcfFinding& problem = archive->getFindings()[0];
  EXPECT_EQ(KyBcfFinding::eProblem, problem.m_kind);
  std::string message = problem.m_message.utf8();
  // The quotes are part of the search text, so each folder must be named whole and not merely as
  // part of a longer path.
  EXPECT_NE(std::string::npos, message.find("'" + upper + "'")) << message;
  EXPECT_NE(std::string::npos, message.find("'copy'")) << message;

  std::string saved = sandbox.path("saved.bcf");
  EXPECT_EQ(eInvalidInput, sandbox.accessor->putArchive(KyString(saved), archive));
  EXPECT_FALSE(BcfTest::fileExists(saved));
  before = sandbox.filesOutsideExtract();
}
} // namespace
