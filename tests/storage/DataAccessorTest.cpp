#include "StorageFixtures.h"

#include "elements/BcfProjectExtension.h"
#include "storage/BcfArchive.h"
#include "elements/BcfVersion.h"
#include "storage/BcfDataAccessorXml.h"
#include "storage/ZipUtils.h"

#include <gtest/gtest.h>

using namespace KyBcf;
using namespace StorageTest;

namespace
{
Entries oneTopic(const std::string& topicGuid = kTopicA)
{
  return {{"bcf.version", versionXml()}, {topicGuid + "/markup.bcf", markupXml(topicGuid)}};
}

TEST(DataAccessor, ProjectNamesAndWorkFolders)
{
  KySmartPtr<KyBcfDataAccessorXml> accessor = KyBcfDataAccessorXml::createObject(KyString("/tmp/bcf"));
  struct Case
  {
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"/data/site.old/Issues.zip", "Issues"},
      {"/data/site.old/Issues", "site"},
      {"Issues.bcf", "Issues"},
      {"/data/.bcf", ""},
      {"/data/Issues", ""},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(c.name, accessor->getExtractProjectNameFromPath(KyString(c.path))) << c.path;
  EXPECT_STREQ("/tmp/bcf/Issues/", accessor->getProjectWorkFolder(KyString("/data/Issues.bcf")));
  EXPECT_STREQ("/tmp/bcf/data/Issues/", accessor->getExtractPath(KyString("data/Issues.bcf")));
  EXPECT_STREQ("Issues/", KyBcfDataAccessorXml::createObject()->getProjectWorkFolder(KyString("a/Issues.bcf")));
}

TEST(DataAccessor, TheFirstRequestExtractsOnce)
{
  Sandbox sandbox;
  KyString path = sandbox.archive("Issues.bcf", oneTopic());
  KyResult result = eNotInitialized;
  EXPECT_FALSE(sandbox.accessor->getVersion(path, &result).isNull());
  EXPECT_EQ(eOk, result);
  ASSERT_TRUE(sandbox.accessor->projectOpened(path));
  EXPECT_STREQ((sandbox.extractFolder() + "Issues/").c_str(), sandbox.accessor->getProjectWorkFolder(path));

  // Not extracted again: what is changed in the work folder is what is read.
  BcfTest::writeFile(sandbox.extractFolder() + "Issues/" + kTopicA + "/markup.bcf", versionXml());
  EXPECT_TRUE(sandbox.accessor->getMarkup(path, KyString(kTopicA), &result).isNull());
  EXPECT_EQ(eXmlError, result);
  EXPECT_EQ(eAlreadyOpened, sandbox.accessor->openProject(path, false));

  EXPECT_EQ(eOk, sandbox.accessor->openProject(path, true));
  EXPECT_FALSE(sandbox.accessor->getMarkup(path, KyString(kTopicA), &result).isNull());
  EXPECT_EQ(eOk, result);
}

TEST(DataAccessor, ClosingDeletesTheWorkFolder)
{
  Sandbox sandbox;
  KyString path = sandbox.archive("Issues.bcf", oneTopic());
  EXPECT_EQ(eOk, sandbox.accessor->closeProject(KyString(sandbox.path("never.bcf"))));
  ASSERT_EQ(eOk, sandbox.accessor->openProject(path, false));
  EXPECT_TRUE(BcfTest::fileExists(sandbox.extractFolder() + "Issues/bcf.version"));
  EXPECT_EQ(eOk, sandbox.accessor->closeProject(path));
  EXPECT_FALSE(sandbox.accessor->projectOpened(path));
  EXPECT_FALSE(BcfTest::fileExists(sandbox.extractFolder() + "Issues"));
}

TEST(DataAccessor, SingleDocumentFailures)
{
  Sandbox sandbox;
  KyString path = sandbox.archive(
      "Issues.bcf", {{"bcf.version", versionXml()}, {"T/markup.bcf", visualizationXml(kViewA)}});
  KyResult result = eOk;
  EXPECT_TRUE(sandbox.accessor->getProjectExtension(path, &result).isNull());
  EXPECT_EQ(eXmlLoadError, result);
  EXPECT_TRUE(sandbox.accessor->getMarkup(path, KyString("T"), &result).isNull());
  EXPECT_EQ(eXmlError, result);
  EXPECT_TRUE(sandbox.accessor->getVisualizationInfo(path, KyString("T"), KyString("none.bcfv"), nullptr).isNull());
}

TEST(DataAccessor, SetFileContentsWritesValidElementsOnly)
{
  BcfTest::TempDir temp;
  KySmartPtr<KyBcfProjectExtension> project = KyBcfProjectExtension::createObject();
  EXPECT_EQ(eInvalidInput, setFileContents(KyString(temp.path() + "project.bcfp"), project));
  EXPECT_FALSE(BcfTest::fileExists(temp.path() + "project.bcfp"));

  project->setExtensionSchema("extensions.xsd");
  ASSERT_EQ(eOk, setFileContents(KyString(temp.path() + "project.bcfp"), project));
  std::string written = BcfTest::readFile(temp.path() + "project.bcfp");
  EXPECT_EQ(0u, written.find("<?xml version=\"1.0\" encoding=\"UTF-8\""));
  EXPECT_NE(std::string::npos, written.find("<ExtensionSchema>extensions.xsd</ExtensionSchema>"));
}

// A name that would make the extract folder, or a folder beside it, the
// work folder that extraction empties.
TEST(DataAccessor, RefusesPathsWithoutAProjectName)
{
  Sandbox sandbox;
  BcfTest::writeFile(sandbox.extractFolder() + "keep.txt", "keep");
  BcfTest::writeFile(sandbox.path("beside.txt"), "beside");
  for (const char* name : {".bcf", "noextension", "..bcf", "...bcf", "a\\..\\..\\b.bcf"})
  {
    KyString path = sandbox.archive(name, oneTopic());
    KyResult result = eOk;
    EXPECT_EQ(eInvalidInput, sandbox.accessor->openProject(path, false)) << name;
    EXPECT_TRUE(sandbox.accessor->getArchive(path, &result).isNull()) << name;
    EXPECT_FALSE(sandbox.accessor->projectOpened(path)) << name;
  }
  EXPECT_EQ("keep", BcfTest::readFile(sandbox.extractFolder() + "keep.txt"));
  EXPECT_EQ("beside", BcfTest::readFile(sandbox.path("beside.txt")));
}

// a/Issues.bcf and b/Issues.bcf would share the work folder Issues/.
TEST(DataAccessor, TwoPathsWithOneFileNameGetFoldersOfTheirOwn)
{
  Sandbox sandbox;
  BcfTest::runCommand("mkdir '" + sandbox.path("a") + "' '" + sandbox.path("b") + "'");
  KyString first = sandbox.archive("a/Issues.bcf", oneTopic(kTopicA));
  KyString second = sandbox.archive("b/Issues.bcf", oneTopic(kTopicB));
  ASSERT_EQ(eOk, sandbox.accessor->openProject(first, false));
  ASSERT_EQ(eOk, sandbox.accessor->openProject(second, false));
  EXPECT_NE(sandbox.accessor->getProjectWorkFolder(first), sandbox.accessor->getProjectWorkFolder(second));

  KyResult result = eOk;
  EXPECT_FALSE(sandbox.accessor->getMarkup(first, KyString(kTopicA), &result).isNull());
  EXPECT_FALSE(sandbox.accessor->getMarkup(second, KyString(kTopicB), &result).isNull());
  EXPECT_EQ(eOk, result);

  KyString secondFolder = sandbox.accessor->getProjectWorkFolder(second);
  sandbox.accessor->closeProject(second);
  EXPECT_FALSE(BcfTest::fileExists(secondFolder.utf8()));
  EXPECT_TRUE(BcfTest::fileExists(sandbox.accessor->getProjectWorkFolder(first).utf8() + "bcf.version"));
}

// An archive that cannot be extracted must not be read from a folder
// that another archive of the same file name uses.
TEST(DataAccessor, AFailedExtractionReadsNothing)
{
  Sandbox sandbox;
  BcfTest::runCommand("mkdir '" + sandbox.path("a") + "' '" + sandbox.path("b") + "'");
  KyString good = sandbox.archive("a/Issues.bcf", oneTopic());
  BcfTest::writeFile(sandbox.path("b/Issues.bcf"), "not a zip file");
  KyString broken(sandbox.path("b/Issues.bcf"));
  ASSERT_EQ(eOk, sandbox.accessor->openProject(good, false));

  KyResult result = eOk;
  EXPECT_EQ(eFileAccessError, sandbox.accessor->openProject(broken, false));
  EXPECT_TRUE(sandbox.accessor->getVersion(broken, &result).isNull());
  EXPECT_EQ(eXmlLoadError, result);
  EXPECT_FALSE(sandbox.accessor->projectOpened(broken));
  // Nothing of the failed attempt is left behind.
  EXPECT_EQ(1u, ZipUtils::getDirList(KyString(sandbox.extractFolder())).size());
}
} // namespace
