/*
 * Exercises the accessor that turns a BCF archive path into a work folder, unpacks the archive
 * there and reads documents from that folder. A path is first reduced to a folder name;
 * openProject or the first request for a document extracts, and closeProject deletes the folder
 * again. getArchive and putArchive load and save the content as one object. Tests that unpack
 * archives build their own Sandbox and use its accessor and extract folder, so no work folder
 * carries over from one test to the next. The later tests pin down that a folder already in use is
 * not taken, by one accessor or by two processes.
 */
#include "StorageFixtures.h"

#include "elements/BcfProjectExtension.h"
#include "storage/BcfArchive.h"
#include "elements/BcfVersion.h"
#include "storage/BcfDataAccessorXml.h"
#include "storage/ZipUtils.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace KyBcf;
using namespace StorageTest;

namespace
{
// The smallest content these tests load: a version file and one topic folder named after the GUID
// given to its markup.
Entries oneTopic(const std::string& topicGuid = kTopicA)
{
  return {{"bcf.version", versionXml()}, {topicGuid + "/markup.bcf", markupXml(topicGuid)}};
}

// No project is opened here, so the answers follow from the path text alone. The name is what
// follows the last slash or backslash, cut at its last dot unless that dot is the first character.
// So "..bcf" leaves "." and "..." leaves "..", and a leading dot then turns into an underscore,
// giving "_" and "_.". Control characters and the colon become underscores too, and an empty name
// becomes "archive".
TEST(DataAccessor, ProjectNamesAndWorkFolders)
{
  KySmartPtr<KyBcfDataAccessorXml> accessor = KyBcfDataAccessorXml::createObject(KyString("/tmp/bcf"));
  // The last three cases fix the length limit at 64 bytes without splitting a UTF-8 character: 62
  // letters and a two-byte character make 64 and stay whole, while 63 letters and that character
  // would make 65, so it is dropped entirely.
  struct Case
  {
    std::string path;
    std::string name;
  };
  // From the file name alone, made a folder name that stays where it is put.
  const Case cases[] = {
      {"/data/site.old/Issues.zip", "Issues"},
      {"/data/site.old/Issues", "Issues"},
      {"Issues.bcf", "Issues"},
      {"/data/.bcf", "_bcf"},
      {"../sub/archive", "archive"},
      {"/dev/fd/63", "63"},
      {"a\\..\\..\\b.bcf", "b"},
      {"/data/..bcf", "_"},
      {"/data/...", "_."},
      {"/data/", "archive"},
      {"/data/\x1b[2J\t.bcf", "_[2J_"},
      {"C:Issues.bcf", "C_Issues"},
      {std::string(100, 'a') + "\xc3\xa9.bcf", std::string(64, 'a')},
      {std::string(63, 'a') + "\xc3\xa9.bcf", std::string(63, 'a')},
      {std::string(62, 'a') + "\xc3\xa9.bcf", std::string(62, 'a') + "\xc3\xa9"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.name, accessor->getExtractProjectNameFromPath(KyString(c.path)).utf8()) << c.path;
  // getProjectWorkFolder drops the folders of the path, getExtractPath keeps them below the
  // extract folder, and an accessor made without an extract folder answers with a relative path.
  // The results end in a slash, so a file name can be appended directly.
  EXPECT_STREQ("/tmp/bcf/Issues/", accessor->getProjectWorkFolder(KyString("/data/Issues.bcf")));
  EXPECT_STREQ("/tmp/bcf/data/Issues/", accessor->getExtractPath(KyString("data/Issues.bcf")));
  EXPECT_STREQ("Issues/", KyBcfDataAccessorXml::createObject()->getProjectWorkFolder(KyString("a/Issues.bcf")));
}

TEST(DataAccessor, TheFirstRequestExtractsOnce)
{
  Sandbox sandbox;
  KyString path = sandbox.archive("Issues.bcf", oneTopic());
  // Preset to a value other than the expected one, so that the eOk below proves that the call set
  // it.
  KyResult result = eNotInitialized;
  EXPECT_FALSE(sandbox.accessor->getVersion(path, &result).isNull());
  EXPECT_EQ(eOk, result);
  ASSERT_TRUE(sandbox.accessor->projectOpened(path));
  EXPECT_STREQ((sandbox.extractFolder() + "Issues/").c_str(), sandbox.accessor->getProjectWorkFolder(path));

  // Not extracted again: what is changed in the work folder is what is read.
  BcfTest::writeFile(sandbox.extractFolder() + "Issues/" + kTopicA + "/markup.bcf", versionXml());
  // The file now holds XML that is no markup, which gives eXmlError and not the eXmlLoadError of a
  // document that is missing.
  EXPECT_TRUE(sandbox.accessor->getMarkup(path, KyString(kTopicA), &result).isNull());
  EXPECT_EQ(eXmlError, result);
  EXPECT_EQ(eAlreadyOpened, sandbox.accessor->openProject(path, false));

  // Passing true extracts again although the project is open, which brings back the markup
  // overwritten above; passing false leaves the work folder alone and answers eAlreadyOpened.
  EXPECT_EQ(eOk, sandbox.accessor->openProject(path, true));
  EXPECT_FALSE(sandbox.accessor->getMarkup(path, KyString(kTopicA), &result).isNull());
  EXPECT_EQ(eOk, result);
}

TEST(DataAccessor, ClosingDeletesTheWorkFolder)
{
  Sandbox sandbox;
  KyString path = sandbox.archive("Issues.bcf", oneTopic());
  // Closing a path that was never opened is no error, so a caller need not ask projectOpened
  // first.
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
  // One document is missing, the project file, and one is of the wrong kind: markup.bcf holds a
  // visualization. The topic is asked for by its folder name T, which need not be a GUID.
  KyString path = sandbox.archive(
      "Issues.bcf", {{"bcf.version", versionXml()}, {"T/markup.bcf", visualizationXml(kViewA)}});
  KyResult result = eOk;
  EXPECT_TRUE(sandbox.accessor->getProjectExtension(path, &result).isNull());
  EXPECT_EQ(eXmlLoadError, result);
  EXPECT_TRUE(sandbox.accessor->getMarkup(path, KyString("T"), &result).isNull());
  EXPECT_EQ(eXmlError, result);
  // A null result pointer is allowed; the null return alone then tells of the failure.
  EXPECT_TRUE(sandbox.accessor->getVisualizationInfo(path, KyString("T"), KyString("none.bcfv"), nullptr).isNull());
}

TEST(DataAccessor, SetFileContentsWritesValidElementsOnly)
{
  BcfTest::TempDir temp;
  KySmartPtr<KyBcfProjectExtension> project = KyBcfProjectExtension::createObject();
  // Until the schema is set below, the element is refused, and the refusal comes without a file
  // being left behind.
  EXPECT_EQ(eInvalidInput, setFileContents(KyString(temp.path() + "project.bcfp"), project));
  EXPECT_FALSE(BcfTest::fileExists(temp.path() + "project.bcfp"));

  project->setExtensionSchema("extensions.xsd");
  ASSERT_EQ(eOk, setFileContents(KyString(temp.path() + "project.bcfp"), project));
  std::string written = BcfTest::readFile(temp.path() + "project.bcfp");
  // Position 0 means that the XML declaration opens the file with nothing in front of it, not even
  // a byte order mark.
  EXPECT_EQ(0u, written.find("<?xml version=\"1.0\" encoding=\"UTF-8\""));
  EXPECT_NE(std::string::npos, written.find("<ExtensionSchema>extensions.xsd</ExtensionSchema>"));
}

// Paths whose file name is odd load, each into a folder of its own inside
// the extract folder, and nothing already there changes.
TEST(DataAccessor, OddPathsLoadIntoAFolderOfTheirOwn)
{
  Sandbox sandbox;
  BcfTest::writeFile(sandbox.extractFolder() + "keep.txt", "keep");
  BcfTest::writeFile(sandbox.path("beside.txt"), "beside");
  // Needed for the last name, since the system resolves sub/../sub/ only when sub exists. The name
  // with backslashes is one single file name on POSIX, where only the slash separates folders.
  BcfTest::runCommand("mkdir '" + sandbox.path("sub") + "'");
  for (const char* name : {".bcf", "noextension", "..bcf", "...bcf", "a\\..\\..\\b.bcf", "sub/../sub/x.bcf"})
  {
    KyString path = sandbox.archive(name, oneTopic());
    KyResult result = eNotInitialized;
    EXPECT_FALSE(sandbox.accessor->getArchive(path, &result).isNull()) << name;
    EXPECT_EQ(eOk, result) << name;
    const std::string folder = sandbox.accessor->getProjectWorkFolder(path).utf8();
    // The trailing slash is cut off so that getDir yields the parent: the folder must sit directly
    // in the extract folder, not deeper and not beside it.
    EXPECT_EQ(sandbox.extractFolder(), ZipUtils::getDir(KyString(folder.substr(0, folder.size() - 1))).utf8()) << name;
    EXPECT_TRUE(BcfTest::fileExists(folder + "bcf.version")) << name;
    sandbox.accessor->closeProject(path);
  }
  EXPECT_EQ("keep", BcfTest::readFile(sandbox.extractFolder() + "keep.txt"));
  EXPECT_EQ("beside", BcfTest::readFile(sandbox.path("beside.txt")));
}

// A folder in the extract folder that bears the archive's name is the
// user's: loading takes another one beside it and leaves it as it is.
TEST(DataAccessor, AFolderOfTheSameNameIsNeverTaken)
{
  Sandbox sandbox;
  // Issues is taken by a folder and Issues_2 by a plain file, so the first free name is Issues_3.
  // A file blocks a name just as a folder does.
  BcfTest::runCommand("mkdir '" + sandbox.extractFolder() + "Issues'");
  BcfTest::writeFile(sandbox.extractFolder() + "Issues/notes.txt", "mine");
  BcfTest::writeFile(sandbox.extractFolder() + "Issues_2", "a file");
  KyString path = sandbox.archive("Issues.bcf", oneTopic());
  // The second round loads what the first one saved over the same path, and must get Issues_3
  // again and not move on to another number.
  for (int round = 0; round < 2; ++round)
  {
    KyResult result = eNotInitialized;
    KySmartPtr<KyBcfArchive> archive = sandbox.accessor->getArchive(path, &result);
    ASSERT_EQ(eOk, result);
    EXPECT_EQ(sandbox.extractFolder() + "Issues_3/", archive->getRootDir()->getFolder().utf8());
    ASSERT_EQ(eOk, sandbox.accessor->putArchive(path, archive));
  }
  sandbox.accessor->closeProject(path);
  EXPECT_EQ("mine", BcfTest::readFile(sandbox.extractFolder() + "Issues/notes.txt"));
  EXPECT_EQ("a file", BcfTest::readFile(sandbox.extractFolder() + "Issues_2"));
  EXPECT_FALSE(BcfTest::fileExists(sandbox.extractFolder() + "Issues_3"));
}

// Two processes load archives of one file name through one extract folder;
// the second exits while the first still edits: the first one's work folder
// and everything in it stay, and its save keeps them.
TEST(DataAccessor, AnotherProcessNeverTakesOrRemovesAWorkFolder)
{
  Sandbox sandbox;
  BcfTest::runCommand("mkdir '" + sandbox.path("one") + "' '" + sandbox.path("two") + "'");
  const std::string topic = kTopicA;
  // model.ifc and snapshot.png are plain files beside the BCF documents; finding them in the saved
  // archive shows that the work folder still held them.
  KyString first = sandbox.archive("one/Issues.bcf", {{"bcf.version", versionXml()},
                                                       {"model.ifc", "ISO-10303-21;"},
                                                       {topic + "/markup.bcf", markupXml(kTopicA)},
                                                       {topic + "/snapshot.png", "png"}});
  KyString second = sandbox.archive("two/Issues.bcf", oneTopic(kTopicB));
  KyResult result = eNotInitialized;
  KySmartPtr<KyBcfArchive> archive = sandbox.accessor->getArchive(first, &result);
  ASSERT_EQ(eOk, result);
  const pid_t child = fork();
  if (child == 0)
  {
    // Declared outside the inner block, because the second accessor and its archive must be
    // destroyed, with whatever cleanup that brings, before the process ends.
    bool loaded = false;
    {
      KySmartPtr<KyBcfDataAccessorXml> other = KyBcfDataAccessorXml::createObject(KyString(sandbox.extractFolder()));
      KyResult childResult = eNotInitialized;
      KySmartPtr<KyBcfArchive> theirs = other->getArchive(second, &childResult);
      loaded = childResult == eOk && theirs->getRootDir()->getFolder() != archive->getRootDir()->getFolder();
    }
    // _exit skips the destructors and exit handlers the child inherited from the test process, so
    // its copy of sandbox is not torn down under the parent. The exit code is all that the parent
    // learns.
    _exit(loaded ? 0 : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(sandbox.path("saved.bcf")), archive));
  const std::map<std::string, std::string> saved = readZip(sandbox.path("saved.bcf"));
  EXPECT_EQ(4u, saved.size());
  EXPECT_EQ("png", saved.at(topic + "/snapshot.png"));
  EXPECT_EQ("ISO-10303-21;", saved.at("model.ifc"));
}

// a/Issues.bcf and b/Issues.bcf would share the work folder Issues/.
TEST(DataAccessor, TwoPathsWithOneFileNameGetFoldersOfTheirOwn)
{
  Sandbox sandbox;
  BcfTest::runCommand("mkdir '" + sandbox.path("a") + "' '" + sandbox.path("b") + "'");
  KyString first = sandbox.archive("a/Issues.bcf", oneTopic(kTopicA));
  KyString second = sandbox.archive("b/Issues.bcf", oneTopic(kTopicB));
  // The first project is still open while the second is opened, so Issues is in use and the second
  // archive has to get another folder.
  ASSERT_EQ(eOk, sandbox.accessor->openProject(first, false));
  ASSERT_EQ(eOk, sandbox.accessor->openProject(second, false));
  EXPECT_NE(sandbox.accessor->getProjectWorkFolder(first), sandbox.accessor->getProjectWorkFolder(second));

  KyResult result = eOk;
  EXPECT_FALSE(sandbox.accessor->getMarkup(first, KyString(kTopicA), &result).isNull());
  EXPECT_FALSE(sandbox.accessor->getMarkup(second, KyString(kTopicB), &result).isNull());
  EXPECT_EQ(eOk, result);

  // Asked before closing, because a path that is not open is answered from its file name and no
  // longer from the folder it had.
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
  // Opened first, so that a readable bcf.version already lies in a folder named Issues: reading
  // the broken archive from there would succeed with the wrong archive's version.
  ASSERT_EQ(eOk, sandbox.accessor->openProject(good, false));

  KyResult result = eOk;
  EXPECT_EQ(eFileAccessError, sandbox.accessor->openProject(broken, false));
  // The getter reports eXmlLoadError, as for a missing document, and not the eFileAccessError that
  // openProject gave.
  EXPECT_TRUE(sandbox.accessor->getVersion(broken, &result).isNull());
  EXPECT_EQ(eXmlLoadError, result);
  EXPECT_FALSE(sandbox.accessor->projectOpened(broken));
  // Nothing of the failed attempt is left behind.
  EXPECT_EQ(1u, ZipUtils::getDirList(KyString(sandbox.extractFolder())).size());
}
} // namespace
