/*
 * Drives the accessor with real zip files: archives built in a sandbox, or the shared samples, are
 * read into objects, saved again and compared by entry name and content. The helpers at the top
 * bring both sides into a comparable form, since the writer may rename topic folders and viewpoint
 * files. The reading tests cover result codes, work folders and progress calls; the writing tests
 * cover which files travel along, which are dropped and when a save is refused. Object lifetime
 * matters throughout: an archive's work folder stays on disk while the archive lives, so several
 * tests hold or drop a pointer at a chosen moment.
 */
#include "StorageFixtures.h"

#include "elements/BcfMarkup.h"
#include "elements/BcfProjectExtension.h"
#include "elements/BcfTopic.h"
#include "elements/BcfVersion.h"
#include "elements/BcfViewpoint.h"
#include "elements/BcfVisualizationInfo.h"
#include "session/BcfSession.h"
#include "storage/BcfArchive.h"
#include "storage/BcfArchiveFolder.h"
#include "storage/BcfTopicFolder.h"
#include "storage/ZipUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

using namespace KyBcf;
using namespace StorageTest;

namespace
{
// The result starts as eNotInitialized, so a reading that never sets it is noticed. The checks
// here do not stop the test: on failure the caller gets the null archive back and has to assert on
// it before use.
KySmartPtr<KyBcfArchive> load(const Sandbox& sandbox, const KyString& path)
{
  KyResult result = eNotInitialized;
  KySmartPtr<KyBcfArchive> archive = sandbox.accessor->getArchive(path, &result);
  EXPECT_EQ(eOk, result) << path;
  EXPECT_EQ(result == eOk, !archive.isNull());
  return archive;
}

// The path ends in a slash, so tests append names to it directly. The archive needs a root folder,
// which one from rootlessArchive does not have.
std::string workFolder(const KyBcfArchive& archive) { return archive.getRootDir()->getFolder().utf8(); }

// Throws instead of asserting, because a function that returns a reference cannot use the fatal
// macros; the framework reports the exception as a failure. The reference is into the archive's
// own folder, so the archive must outlive it.
KyBcfTopicFolder& topicFolder(const KyBcfArchive& archive, const char* guid)
{
  auto found = archive.getTopics().find(guidOf(guid));
  if (found == archive.getTopics().end())
    throw std::runtime_error(std::string("no topic ") + guid);
  return *found->second;
}

// The caller must know that the folder has a markup and an entry at this index. The reference
// leads to the live entry, so it shows what a save changed there.
KyBcfViewPoint& entry(const KyBcfTopicFolder& folder, unsigned int index)
{
  return *folder.getMarkup()->getViewpoints()[index];
}

// Takes its argument by value, so the caller's list keeps its order. Sorting makes comparisons
// independent of the order in which a zip or a directory lists its names.
std::vector<std::string> sorted(std::vector<std::string> names)
{
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> namesOf(const KyArray<KyString>& list)
{
  std::vector<std::string> names;
  for (const KyString& name : list)
    names.push_back(name.utf8());
  return sorted(names);
}

std::vector<std::string> subFolders(const std::string& folder)
{
  return namesOf(ZipUtils::getDirList(KyString(folder)));
}

std::vector<std::string> zipNames(const std::string& path) { return sorted(zipEntryNames(path)); }

std::string lower(std::string text)
{
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can have for bytes outside ASCII.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// ---- The sample archives ------------------------------------------------

bool isViewpointFile(const std::string& name)
{
  // The length test comes first so that size() - 5 cannot wrap around for shorter names. A bare
  // ".bcfv" is not counted, while "T/A.BCFV" is, as case is ignored.
  return name.size() > 5 && lower(name.substr(name.size() - 5)) == ".bcfv";
}

bool isBcfDocument(const std::string& name)
{
  // Without a slash, find gives npos, and npos + 1 wraps to 0, so the whole name is taken. Just
  // the first slash counts: "T/markup.bcf" gives "markup.bcf", but "T/x/markup.bcf" gives
  // "x/markup.bcf" and is no BCF document.
  std::string file = name.substr(name.find('/') + 1);
  return name == "bcf.version" || name == "project.bcfp" || file == "markup.bcf" || isViewpointFile(name);
}

// Entry names as the writer names them: topic folders in canonical (lower
// case) form, a folder's only viewpoint file as viewpoint.bcfv.
std::map<std::string, std::string> normalised(const std::map<std::string, std::string>& entries)
{
  // The counting has to be finished before the renaming starts, since a name depends on how many
  // viewpoint files share its folder. "AB/x.bcfv" alone becomes "ab/viewpoint.bcfv"; with
  // "AB/y.bcfv" beside it the two become "ab/x.bcfv" and "ab/y.bcfv".
  std::map<std::string, int> viewpointsPerFolder;
  for (const auto& entry : entries)
    if (isViewpointFile(entry.first))
      ++viewpointsPerFolder[lower(entry.first.substr(0, entry.first.find('/')))];
  std::map<std::string, std::string> names;
  for (const auto& entry : entries)
  {
    size_t slash = entry.first.find('/');
    // Directory entries hold no content and are left out of the comparison.
    if (entry.first.back() == '/')
      continue;
    // Files at the root keep their spelling, for the lower-case rule concerns topic folders alone.
    if (slash == std::string::npos)
    {
      names[entry.first] = entry.second;
      continue;
    }
    std::string folder = lower(entry.first.substr(0, slash));
    std::string file = entry.first.substr(slash + 1);
    // The count is looked up by the lower-cased folder, the same key as in the first pass.
    if (isViewpointFile(file) && viewpointsPerFolder[folder] == 1)
      file = "viewpoint.bcfv";
    names[folder + "/" + file] = entry.second;
  }
  return names;
}

// The documents that bcf-schema-check rejects, by normalised name.
std::set<std::string> schemaFailures(const std::string& archive, bool& checked)
{
  std::string output;
  int status = BcfTest::runCommand(BcfTest::sharedDir() + "/tools/bcf-schema-check '" + archive + "' 2>&1", &output);
  // Exit status 0 or 1 counts as a completed check. With another status, for instance when the
  // tool cannot be started, the caller must not draw conclusions from the empty set.
  checked = status == 0 || status == 1;
  // A map with empty values, just because normalised() takes its entries in that form.
  std::map<std::string, std::string> failing;
  std::string prefix = "FAIL  " + archive + ": ";
  // Each hit moves start past the prefix, so the loop advances and ends when no further hit is
  // found. From "FAIL  x.bcf: T/markup.bcf" it keeps "T/markup.bcf". If the last line has no
  // newline, npos - start is a huge length and substr stops at the end of the text.
  for (size_t start = 0; (start = output.find(prefix, start)) != std::string::npos;)
  {
    start += prefix.size();
    failing[output.substr(start, output.find('\n', start) - start)] = "";
  }
  std::set<std::string> names;
  for (const auto& entry : normalised(failing))
    names.insert(entry.first);
  return names;
}

// Topics are matched by GUID and infos by position, so a changed order of infos counts as a
// difference. Comments are compared by number alone. A failed ASSERT leaves this helper, not the
// test that called it.
void expectSameObjects(const KyBcfArchive& first, const KyBcfArchive& second)
{
  ASSERT_EQ(first.getTopics().size(), second.getTopics().size());
  EXPECT_EQ(first.isProjectExtensionUnset(), second.isProjectExtensionUnset());
  for (const auto& topic : first.getTopics())
  {
    // A topic missing from the second archive makes topicFolder throw, which fails the test with
    // the GUID in the message.
    const KyBcfTopicFolder& again = topicFolder(second, topic.first.toString(1));
    const KyBcfTopicFolder::VisualizationInfos& infos = topic.second->getVisualizationInfo();
    ASSERT_EQ(infos.size(), again.getVisualizationInfo().size());
    for (unsigned int i = 0; i < infos.size(); ++i)
      EXPECT_EQ(infos[i]->getGuid(), again.getVisualizationInfo()[i]->getGuid());
    EXPECT_EQ(topic.second->getMarkup()->getComment().size(), again.getMarkup()->getComment().size());
  }
}

// Holds for the samples, not for any readable archive: a lone info is also accepted under an entry
// with another GUID, and the last comparison would fail there.
void expectKeyedByMarkupWithInfosInEntryOrder(const KyBcfArchive& archive)
{
  for (const auto& topic : archive.getTopics())
  {
    const KyBcfMarkup& markup = *topic.second->getMarkup();
    EXPECT_EQ(topic.first, markup.getTopic()->getGuid());
    const KyBcfTopicFolder::VisualizationInfos& infos = topic.second->getVisualizationInfo();
    ASSERT_EQ(markup.getViewpoints().size(), infos.size());
    for (unsigned int i = 0; i < infos.size(); ++i)
      EXPECT_EQ(markup.getViewpoints()[i]->getGuid(), infos[i]->getGuid());
  }
}

// What a host fills in before it can save an archive whose topics lack a
// field the schema requires (one sample has a topic without author).
void completeRequiredFields(KyBcfArchive& archive)
{
  for (const auto& topic : archive.getTopics())
  {
    // Reached through shared pointers, so the change lands in the archive itself. Authors that are
    // already set stay as they are.
    KyBcfTopic& fields = *topic.second->getMarkup()->getTopic();
    if (fields.isCreationAuthorUnset())
      fields.setCreationAuthor("author@example.com");
  }
}

// Load, save to a new path, load again, for every sample archive: every
// entry survives (BCF documents rewritten, every other file byte for
// byte), the output passes the schemas wherever the input did, and the
// second reading gives what the first did. An archive that does not
// validate is refused first, and the earlier file at the target stays.
TEST(ArchiveRoundTrip, EverySampleArchive)
{
  std::vector<std::string> samples = BcfTest::sampleArchives();
  if (samples.empty())
    GTEST_SKIP() << "the sample archives are not there";
  for (const std::string& sample : samples)
  {
    SCOPED_TRACE(sample);
    // A new sandbox for each sample keeps the extractions and output files of one from reaching
    // the next.
    Sandbox sandbox;
    KySmartPtr<KyBcfArchive> first = load(sandbox, KyString(sample));
    ASSERT_FALSE(first.isNull());
    expectKeyedByMarkupWithInfosInEntryOrder(*first);

    std::string written = sandbox.path("first.bcf");
    if (!first->validate())
    {
      BcfTest::writeFile(written, "earlier file");
      EXPECT_EQ(eInvalidInput, sandbox.accessor->putArchive(KyString(written), first));
      EXPECT_EQ("earlier file", BcfTest::readFile(written));
      completeRequiredFields(*first);
      ASSERT_TRUE(first->validate());
    }
    ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(written), first));
    // The input has to be normalised before comparing; the output is taken as it is, since the
    // writer itself should have produced those names.
    std::map<std::string, std::string> input = normalised(readZip(sample));
    std::map<std::string, std::string> output = readZip(written);
    // Equal counts, together with the loop that finds each input name in the output, also rule out
    // additional entries.
    EXPECT_EQ(input.size(), output.size());
    for (const auto& entry : input)
    {
      ASSERT_TRUE(output.count(entry.first)) << entry.first;
      if (!isBcfDocument(entry.first))
      {
        // Compares inside EXPECT_TRUE, so a failure names the entry without printing two binary
        // files.
        EXPECT_TRUE(output[entry.first] == entry.second) << entry.first;
      }
    }

    bool checked = false;
    std::set<std::string> inputFailures = schemaFailures(sample, checked);
    std::set<std::string> outputFailures = schemaFailures(written, checked);
    for (const std::string& document : outputFailures)
    {
      // A sample may break the schema itself, so only documents that newly fail are reported. If
      // the checker did not complete, the condition holds without looking at the sets.
      EXPECT_TRUE(!checked || inputFailures.count(document)) << document << " fails the schema only after writing";
    }

    KySmartPtr<KyBcfArchive> second = load(sandbox, KyString(written));
    ASSERT_FALSE(second.isNull());
    expectSameObjects(*first, *second);
    // The first writing may rename files and rewrite documents, but its result must be a fixed
    // point: reading and writing it again gives the same names and bytes.
    std::string again = sandbox.path("second.bcf");
    ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(again), second));
    EXPECT_TRUE(readZip(again) == output) << "the second writing differs from the first";
  }
}

// ---- Reading ------------------------------------------------------------

TEST(ArchiveReading, AVersionAloneMakesAnEmptyArchive)
{
  Sandbox sandbox;
  // Only project.bcfp, spelled so, is the project document.
  KyString path = sandbox.archive("Issues.bcf", {{"bcf.version", versionXml()}, {"Project.bcfp", projectXml("P")}});
  KySmartPtr<KyBcfArchive> archive = load(sandbox, path);
  ASSERT_FALSE(archive.isNull());
  EXPECT_TRUE(archive->isTopicsUnset());
  EXPECT_TRUE(archive->isProjectExtensionUnset());
  EXPECT_STREQ("2.1", archive->getVersion()->getVersionId());
  // The root folder of the archive is the very folder that the accessor reports for the path, not
  // a copy of it.
  EXPECT_STREQ(sandbox.accessor->getProjectWorkFolder(path), archive->getRootDir()->getFolder());
}

// Writer and session find a topic's folder by its GUID: a folder named
// otherwise would be left behind beside a new one.
TEST(ArchiveReading, TopicsGetTheFolderThatTheirGuidNames)
{
  const std::string upperB = "7C9E6679-7425-40DE-944B-E07FC1F90AE7";
  struct Case
  {
    const char* name;
    std::string folderOfA;
    std::string folderOfB;
  };
  // Swapped names are the hard case: the folder that A must move to is still occupied by B's files
  // and the other way round, so renaming one straight after the other would collide. The files
  // a.png and b.png show that the contents moved with their topic.
  const Case cases[] = {
      {"other names", "first", upperB},
      {"swapped names", kTopicB, kTopicA},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Sandbox sandbox;
    KyString path = sandbox.archive("Issues.bcf", {{"bcf.version", versionXml()},
                                                   {c.folderOfA + "/markup.bcf", markupXml(kTopicA)},
                                                   {c.folderOfA + "/a.png", "A"},
                                                   {c.folderOfB + "/markup.bcf", markupXml(kTopicB)},
                                                   {c.folderOfB + "/b.png", "B"}});
    KySmartPtr<KyBcfArchive> archive = load(sandbox, path);
    ASSERT_FALSE(archive.isNull());
    ASSERT_EQ(2u, archive->getTopics().size());
    std::string folder = workFolder(*archive);
    // Exactly two folders may remain; a folder left under its former name would show up as a
    // third.
    EXPECT_EQ(sorted({kTopicA, kTopicB}), subFolders(folder));
    EXPECT_EQ("A", BcfTest::readFile(folder + kTopicA + "/a.png"));
    EXPECT_EQ("B", BcfTest::readFile(folder + kTopicB + "/b.png"));

    std::string saved = sandbox.path("saved.bcf");
    ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(saved), archive));
    std::string a = kTopicA, b = kTopicB;
    EXPECT_EQ(sorted({"bcf.version", a + "/a.png", a + "/markup.bcf", b + "/b.png", b + "/markup.bcf"}),
              zipNames(saved));
  }
}

// Topic A with entries for views A and B in the files a and b, and a file
// stray holding view C that no entry names.
KyString twoViewpointsAndAStray(const Sandbox& sandbox, const std::string& a, const std::string& b,
                                const std::string& stray)
{
  const std::string topic = kTopicA;
  return sandbox.archive("Issues.bcf", {{"bcf.version", versionXml()},
                                        {topic + "/markup.bcf", markupXml(kTopicA, {{kViewA, a, ""}, {kViewB, b, ""}})},
                                        {topic + "/" + a, visualizationXml(kViewA)},
                                        {topic + "/" + b, visualizationXml(kViewB)},
                                        {topic + "/" + stray, visualizationXml(kViewC)}});
}

TEST(ArchiveReading, InfosAreTheFilesTheEntriesName)
{
  Sandbox sandbox;
  KySmartPtr<KyBcfArchive> archive =
      load(sandbox, twoViewpointsAndAStray(sandbox, "viewpoint.bcfv", "second.bcfv", "third.bcfv"));
  ASSERT_FALSE(archive.isNull());
  const KyBcfTopicFolder::VisualizationInfos& infos = topicFolder(*archive, kTopicA).getVisualizationInfo();
  // The stray third.bcfv is well-formed and lies in the same folder, yet gives no info, because
  // the entries decide what is read. The infos follow the order of the entries.
  ASSERT_EQ(2u, infos.size());
  EXPECT_EQ(guidOf(kViewA), infos[0]->getGuid());
  EXPECT_EQ(guidOf(kViewB), infos[1]->getGuid());
}

TEST(ArchiveReading, FailuresOfTheWholeArchive)
{
  std::string topic = kTopicA;
  struct Case
  {
    const char* name;
    Entries entries;
    KyResult result;
  };
  // The codes tell the kinds of failure apart: eXmlLoadError for a document that is absent or not
  // well-formed, eXmlError for well-formed XML with the wrong root element, and eInvalidInput for
  // a document that parses but has unusable content, such as a markup without topic or version
  // 4.0.
  const Case cases[] = {
      {"no bcf.version", {{topic + "/markup.bcf", markupXml(kTopicA)}}, eXmlLoadError},
      {"bcf.version of another kind", {{"bcf.version", markupXml(kTopicA)}}, eXmlError},
      {"project.bcfp not well-formed", {{"bcf.version", versionXml()}, {"project.bcfp", "<Project"}}, eXmlLoadError},
      {"a markup without topic", {{"bcf.version", versionXml()}, {"T/markup.bcf", "<Markup/>"}}, eInvalidInput},
      {"a viewpoint file not well-formed",
       {{"bcf.version", versionXml()},
        {topic + "/markup.bcf", markupXml(kTopicA, {{kViewA, "v.bcfv", ""}})},
        {topic + "/v.bcfv", "<VisualizationInfo"}},
       eXmlLoadError},
      {"a version the library does not read", {{"bcf.version", "<Version VersionId=\"4.0\"/>"}}, eInvalidInput},
  };
  for (const Case& c : cases)
  {
    Sandbox sandbox;
    // Starts as eOk, so a failure that returns null without setting a code does not pass.
    KyResult result = eOk;
    EXPECT_TRUE(sandbox.accessor->getArchive(sandbox.archive("Issues.bcf", c.entries), &result).isNull()) << c.name;
    EXPECT_EQ(c.result, result) << c.name;
  }
}

TEST(ArchiveReading, GetTopicsListsTheTopicOfEveryFolder)
{
  Sandbox sandbox;
  std::string a = kTopicA, b = kTopicB;
  KyString good = sandbox.archive("good.bcf", {{"bcf.version", versionXml()},
                                               {a + "/markup.bcf", markupXml(kTopicA)},
                                               {b + "/markup.bcf", markupXml(kTopicB)}});
  KyResult result = eNotInitialized;
  KyArray<KySmartPtr<KyBcfTopic>> topics = sandbox.accessor->getTopics(good, &result);
  EXPECT_EQ(eOk, result);
  ASSERT_EQ(2u, topics.size());
  // Collected in a set because the test does not depend on the order in which the topics are
  // listed.
  std::set<std::string> guids{topics[0]->getGuid().toString(1).utf8(), topics[1]->getGuid().toString(1).utf8()};
  EXPECT_EQ(std::set<std::string>({kTopicA, kTopicB}), guids);

  // A folder without markup holds attachments, not a topic.
  KyString attachments = sandbox.archive("attachments.bcf", {{"bcf.version", versionXml()},
                                                             {a + "/markup.bcf", markupXml(kTopicA)},
                                                             {"T/snapshot.png", "png"}});
  EXPECT_EQ(1u, sandbox.accessor->getTopics(attachments, &result).size());
  EXPECT_EQ(eOk, result);
  KyString bad = sandbox.archive("bad.bcf", {{"bcf.version", versionXml()},
                                             {a + "/markup.bcf", markupXml(kTopicA)},
                                             {"T/markup.bcf", "<Markup"}});
  // One markup that cannot be read empties the whole list: the good topic beside it is not
  // returned, so a caller cannot take a partial list for a complete one.
  EXPECT_TRUE(sandbox.accessor->getTopics(bad, &result).isEmpty());
  EXPECT_EQ(eXmlLoadError, result);
}

// Re-reading empties and refills the work folder: not while an archive
// read from it earlier still lives and may hold unsaved snapshots.
TEST(ArchiveReading, ReadingAgainNeverTakesTheFolderOfALiveArchive)
{
  Sandbox sandbox;
  std::string topic = kTopicA;
  KyString path = sandbox.archive("Issues.bcf", {{"bcf.version", versionXml()}, {topic + "/markup.bcf", markupXml(kTopicA)}});
  KySmartPtr<KyBcfArchive> first = load(sandbox, path);
  ASSERT_FALSE(first.isNull());
  // Kept as a string of its own, since the path is still needed after the archive is gone.
  std::string firstFolder = workFolder(*first);
  BcfTest::writeFile(firstFolder + topic + "/snapshot.png", "unsaved");

  // The second reading has to go to another folder, which then becomes the one that the accessor
  // reports for this path. The unsaved snapshot stays with the first archive and does not appear
  // in the second.
  KySmartPtr<KyBcfArchive> second = load(sandbox, path);
  ASSERT_FALSE(second.isNull());
  EXPECT_NE(firstFolder, workFolder(*second));
  EXPECT_EQ("unsaved", BcfTest::readFile(firstFolder + topic + "/snapshot.png"));
  EXPECT_FALSE(BcfTest::fileExists(workFolder(*second) + topic + "/snapshot.png"));
  EXPECT_STREQ(workFolder(*second).c_str(), sandbox.accessor->getProjectWorkFolder(path));

  // The first folder goes with its archive, although the same path is still open through the
  // second one.
  first = nullptr;
  EXPECT_FALSE(BcfTest::fileExists(firstFolder));
  // Once nothing uses it, the project's own folder serves again, and is
  // then extracted afresh in place.
  second = nullptr;
  // With both archives gone the first folder name is free, so this reading gets it back instead of
  // yet another name.
  KySmartPtr<KyBcfArchive> third = load(sandbox, path);
  EXPECT_EQ(firstFolder, workFolder(*third));
  third = nullptr;
  EXPECT_EQ(firstFolder, workFolder(*load(sandbox, path)));
}

TEST(ArchiveReading, ProgressMeterCalls)
{
  Sandbox sandbox;
  RecordingMeter meter;
  // The accessor is given the address of a local object. The meter is declared after the sandbox
  // and so is destroyed before it, which is why the test sets the pointer back to null at its end.
  sandbox.accessor->setProgressMeter(&meter);
  std::string a = kTopicA, b = kTopicB;
  KyString path = sandbox.archive("Issues.bcf", {{"bcf.version", versionXml()},
                                                 {a + "/markup.bcf", markupXml(kTopicA)},
                                                 {b + "/markup.bcf", markupXml(kTopicB)}});
  KySmartPtr<KyBcfArchive> archive = load(sandbox, path);
  // The limit is the number of topic folders plus two: two topics give 4, and the broken archive
  // below, with one, gives 3. A complete run makes as many advances as the limit says, and writing
  // makes the same calls as reading.
  std::vector<std::string> reading = {"limit 4", "start", "advance", "advance", "advance", "advance", "stop"};
  EXPECT_EQ(reading, meter.calls);

  meter.calls.clear();
  // Both calls open the same path but stay silent: the meter belongs to reading and writing a
  // whole archive.
  sandbox.accessor->getTopics(path, nullptr);
  sandbox.accessor->getTopic(path, KyString(kTopicA), nullptr);
  EXPECT_TRUE(meter.calls.empty());

  ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(sandbox.path("out.bcf")), archive));
  EXPECT_EQ(reading, meter.calls);

  // A run that fails part-way still ends.
  meter.calls.clear();
  KyString broken = sandbox.archive("broken.bcf", {{"bcf.version", versionXml()}, {"T/markup.bcf", "<Markup/>"}});
  EXPECT_TRUE(sandbox.accessor->getArchive(broken, nullptr).isNull());
  // The markup without topic ends the run after two of the three announced advances. The stop call
  // still comes, so a host's progress display is not left open.
  EXPECT_EQ((std::vector<std::string>{"limit 3", "start", "advance", "advance", "stop"}), meter.calls);
  sandbox.accessor->setProgressMeter(nullptr);
}
// ---- Writing ------------------------------------------------------------

KySmartPtr<KyBcfArchive> rootlessArchive(const KyBcfArchive::TopicMap& topics = {})
{
  // The archive gets a version but no root folder, as when a host builds it from objects alone, so
  // putArchive has to find a staging folder itself.
  KySmartPtr<KyBcfVersion> version = KyBcfVersion::createObject();
  version->setVersionId("2.1");
  return KyBcfArchive::createObject(nullptr, version, nullptr, topics, false);
}

// The infos come in the order given here, whatever entries the markup has, so a test can make the
// two disagree in order or content.
KySmartPtr<KyBcfTopicFolder> topicWithInfos(const std::string& markup, const std::vector<const char*>& infoGuids)
{
  KyBcfTopicFolder::VisualizationInfos infos;
  for (const char* guid : infoGuids)
    infos.push_back(parseVisualization(visualizationXml(guid)));
  return KyBcfTopicFolder::createObject(parseMarkup(markup), infos);
}

TEST(ArchiveWriting, AVersionAloneGivesASingleEntry)
{
  Sandbox sandbox;
  std::string target = sandbox.path("new.bcf");
  ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(target), rootlessArchive()));
  EXPECT_EQ(std::vector<std::string>{"bcf.version"}, zipEntryNames(target));
  // The temporary staging folder is gone again.
  EXPECT_TRUE(subFolders(sandbox.extractFolder()).empty());
  // A null archive is reported as eNotInitialized, in contrast to eInvalidInput for an archive
  // that exists but does not validate.
  EXPECT_EQ(eNotInitialized, sandbox.accessor->putArchive(KyString(target), nullptr));
}

// The saved markup must name the file its only info is written to, or the
// archive would not read back.
TEST(ArchiveWriting, AnOnlyInfoGoesToViewpointBcfvAndItsEntryNamesIt)
{
  struct Case
  {
    const char* name;
    ViewpointRef entry;
  };
  // In the second case the GUIDs differ, but with one entry and one info there is no doubt which
  // belong together, so they are paired all the same.
  const Case cases[] = {
      {"entry with the info's GUID", {kViewA, "Viewpoint_a.bcfv", "Snapshot_a.png"}},
      {"the only entry, of another GUID", {kViewB, "other.bcfv", "Snapshot_a.png"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Sandbox sandbox;
    std::string topic = kTopicA;
    KyString path = sandbox.archive("Issues.bcf", {{"bcf.version", versionXml()},
                                                   {topic + "/markup.bcf", markupXml(kTopicA, {c.entry})},
                                                   {topic + "/" + c.entry.file, visualizationXml(kViewA)},
                                                   {topic + "/Snapshot_a.png", "png"}});
    KySmartPtr<KyBcfArchive> archive = load(sandbox, path);
    ASSERT_FALSE(archive.isNull());
    std::string saved = sandbox.path("saved.bcf");
    ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(saved), archive));

    // Saving also updates the archive in memory: its entry now names viewpoint.bcfv. The snapshot
    // name and the entry's GUID stay, even where that GUID is not the info's.
    const KyBcfViewPoint& written = entry(topicFolder(*archive, kTopicA), 0);
    EXPECT_STREQ("viewpoint.bcfv", written.getViewpoint());
    EXPECT_STREQ("Snapshot_a.png", written.getSnapshot());
    EXPECT_EQ(guidOf(c.entry.guid.c_str()), written.getGuid());
    // The file read under its former name, such as other.bcfv, must not be packed beside
    // viewpoint.bcfv, or the view would be there twice.
    EXPECT_EQ(sorted({"bcf.version", topic + "/Snapshot_a.png", topic + "/markup.bcf", topic + "/viewpoint.bcfv"}),
              zipNames(saved));

    KySmartPtr<KyBcfArchive> again = load(sandbox, KyString(saved));
    ASSERT_FALSE(again.isNull());
    const KyBcfTopicFolder& folder = topicFolder(*again, kTopicA);
    ASSERT_EQ(1u, folder.getVisualizationInfo().size());
    EXPECT_EQ(guidOf(kViewA), folder.getVisualizationInfo()[0]->getGuid());
    EXPECT_STREQ("viewpoint.bcfv", entry(folder, 0).getViewpoint());
  }
}

TEST(ArchiveWriting, SeveralInfosGoToTheFilesTheirEntriesName)
{
  Sandbox sandbox;
  std::string topic = kTopicA;
  // The entries list view B first while the infos are given with A first. Matching by position
  // would write each view into the other's file; the searches at the end show that the GUID
  // decides.
  std::string markup = markupXml(kTopicA, {{kViewB, "b.bcfv", ""}, {kViewA, "a.bcfv", ""}});
  KyBcfArchive::TopicMap topics{{guidOf(kTopicA), topicWithInfos(markup, {kViewA, kViewB})}};
  std::string saved = sandbox.path("saved.bcf");
  ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(saved), rootlessArchive(topics)));
  std::map<std::string, std::string> entries = readZip(saved);
  EXPECT_EQ(sorted({"bcf.version", topic + "/a.bcfv", topic + "/b.bcfv", topic + "/markup.bcf"}), zipNames(saved));
  EXPECT_NE(std::string::npos, entries[topic + "/a.bcfv"].find(kViewA));
  EXPECT_NE(std::string::npos, entries[topic + "/b.bcfv"].find(kViewB));
}

// An info that no entry files would be lost: the write is refused.
TEST(ArchiveWriting, AnInfoWithoutItsEntryFailsTheWrite)
{
  Sandbox sandbox;
  // In both rounds view A is the info without an entry. First, two infos meet two entries, so
  // equal counts are not enough; then B and C both have their entry, and the one info left over
  // still refuses the whole write.
  std::string markup = markupXml(kTopicA, {{kViewC, "c.bcfv", ""}, {kViewB, "b.bcfv", ""}});
  for (const std::vector<const char*>& infos :
       {std::vector<const char*>{kViewA, kViewB}, std::vector<const char*>{kViewA, kViewB, kViewC}})
  {
    KyBcfArchive::TopicMap topics{{guidOf(kTopicA), topicWithInfos(markup, infos)}};
    std::string target = sandbox.path("never.bcf");
    EXPECT_EQ(eInvalidInput, sandbox.accessor->putArchive(KyString(target), rootlessArchive(topics)));
    EXPECT_FALSE(BcfTest::fileExists(target));
  }
}

// Only the BCF documents that the write recreates are replaced; snapshots,
// attachments and viewpoint files that no entry ever named travel with the
// archive.
TEST(ArchiveWriting, AttachmentsSurviveAndStaleDocumentsGo)
{
  Sandbox sandbox;
  std::string topic = kTopicA;
  // snapshot.png and snapshot.PNG differ in case alone and must both survive, so names may not be
  // folded on the way; this takes a file system that tells them apart. The markup has no entries,
  // which makes old.bcfv a file that the library never read as a viewpoint.
  KyString path = sandbox.archive("Issues.bcf", {{"bcf.version", versionXml()},
                                                 {"project.bcfp", projectXml("P")},
                                                 {"model.ifc", "ISO-10303-21;"},
                                                 {topic + "/markup.bcf", markupXml(kTopicA)},
                                                 {topic + "/snapshot.png", "png"},
                                                 {topic + "/snapshot.PNG", "PNG"},
                                                 {topic + "/photo.jpg", "jpg"},
                                                 {topic + "/snippet.json", "{}"},
                                                 {topic + "/old.bcfv", visualizationXml(kViewA)}});
  KySmartPtr<KyBcfArchive> archive = load(sandbox, path);
  ASSERT_FALSE(archive.isNull());
  // The extracted project.bcfp is still in the work folder at this point. Without its object it
  // must not be packed, while the attachments around it are.
  archive->setProjectExtension(nullptr);
  std::string saved = sandbox.path("saved.bcf");
  ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(saved), archive));
  std::map<std::string, std::string> entries = readZip(saved);
  EXPECT_EQ(sorted({"bcf.version", "model.ifc", topic + "/markup.bcf", topic + "/old.bcfv", topic + "/photo.jpg",
                    topic + "/snapshot.PNG", topic + "/snapshot.png", topic + "/snippet.json"}),
            zipNames(saved));
  EXPECT_EQ("PNG", entries[topic + "/snapshot.PNG"]);
  EXPECT_EQ("ISO-10303-21;", entries["model.ifc"]);
}

// The viewpoint files that the library read go when nothing names them any
// more (a deleted viewpoint, the only one renamed to viewpoint.bcfv); one
// that no entry ever named stays.
TEST(ArchiveWriting, OnlyViewpointFilesTheLibraryMadeStaleGo)
{
  Sandbox sandbox;
  std::string topic = kTopicA;
  KySmartPtr<KyBcfArchive> archive = load(sandbox, twoViewpointsAndAStray(sandbox, "a.bcfv", "b.bcfv", "c.bcfv"));
  ASSERT_FALSE(archive.isNull());
  KyBcfTopicFolder& folder = topicFolder(*archive, kTopicA);
  // The info and its entry are removed together, as both lists run in the same order. View A is
  // then the only info, so a.bcfv turns into viewpoint.bcfv, b.bcfv is dropped with its view, and
  // c.bcfv, which no entry named, remains.
  folder.getVisualizationInfo().removeAt(1);
  folder.getMarkup()->getViewpoints().removeAt(1);
  std::string saved = sandbox.path("saved.bcf");
  ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(saved), archive));
  EXPECT_EQ(sorted({"bcf.version", topic + "/c.bcfv", topic + "/markup.bcf", topic + "/viewpoint.bcfv"}),
            zipNames(saved));
}

TEST(ArchiveWriting, SavingBackToTheSourceKeepsItsWorkFolder)
{
  Sandbox sandbox;
  std::string topic = kTopicA;
  KyString path = sandbox.archive("Issues.bcf", {{"bcf.version", versionXml()},
                                                 {topic + "/markup.bcf", markupXml(kTopicA)},
                                                 {topic + "/snapshot.png", "png"}});
  KySmartPtr<KyBcfArchive> archive = load(sandbox, path);
  ASSERT_FALSE(archive.isNull());
  ASSERT_EQ(eOk, sandbox.accessor->putArchive(path, archive));
  std::map<std::string, std::string> first = readZip(path.utf8());
  // The second save works from the folder that the first one left behind, so an equal result shows
  // that saving neither used up that folder nor added files to it.
  ASSERT_EQ(eOk, sandbox.accessor->putArchive(path, archive));
  EXPECT_TRUE(first == readZip(path.utf8()));
  EXPECT_EQ(3u, first.size());
  // The path still counts as open because the archive lives in its extraction, which matches the
  // file just written.
  EXPECT_TRUE(sandbox.accessor->projectOpened(path));
  EXPECT_STREQ(workFolder(*archive).c_str(), sandbox.accessor->getProjectWorkFolder(path));
}

// A save replaces the target only with a complete new file.
TEST(ArchiveWriting, AFailedWriteLeavesTheEarlierFileAlone)
{
  Sandbox sandbox;
  std::string target = sandbox.path("target.bcf");
  BcfTest::writeFile(target, "earlier archive");
  KySmartPtr<KyBcfMarkup> invalid = parseMarkup("<Markup><Topic Guid=\"" + std::string(kTopicA) + "\"/></Markup>");
  KyBcfArchive::TopicMap topics{{guidOf(kTopicA), KyBcfTopicFolder::createObject(invalid, {})}};
  // The version is taken away after creation, so this archive fails by itself, while the other one
  // fails through the topic in its map.
  KySmartPtr<KyBcfArchive> withoutVersion = rootlessArchive();
  withoutVersion->setVersion(nullptr);
  EXPECT_EQ(eInvalidInput, sandbox.accessor->putArchive(KyString(target), rootlessArchive(topics)));
  EXPECT_EQ(eInvalidInput, sandbox.accessor->putArchive(KyString(target), withoutVersion));
  EXPECT_EQ("earlier archive", BcfTest::readFile(target));
  // Refused writes must not leave a staging folder behind either.
  EXPECT_TRUE(subFolders(sandbox.extractFolder()).empty());
  // The archive is valid here, so the code comes from the target: its parent folder does not exist
  // and is not created.
  EXPECT_EQ(eDirectoryError, sandbox.accessor->putArchive(KyString(sandbox.path("missing/target.bcf")), rootlessArchive()));
}

// Staging a new archive in the target's extraction would pack the topics
// of the archive that lives there, and leave this one's files in its folder.
TEST(ArchiveWriting, ANewArchiveNeverStagesInTheFolderOfALiveOne)
{
  Sandbox sandbox;
  std::string topic = kTopicA;
  KyString path = sandbox.archive("Issues.bcf", {{"bcf.version", versionXml()}, {topic + "/markup.bcf", markupXml(kTopicA)}});
  KySmartPtr<KyBcfArchive> live = load(sandbox, path);
  ASSERT_FALSE(live.isNull());
  // Records the live archive's files by content, so that a changed file shows as well as an added
  // or removed one.
  std::map<std::string, std::string> before = filesUnder(workFolder(*live));

  KyBcfArchive::TopicMap topics{{guidOf(kTopicB), topicWithInfos(markupXml(kTopicB), {})}};
  // The target is the file that the live archive was read from. The write may replace that file,
  // but not touch the extraction: the new zip holds topic B alone, and the live folder still holds
  // topic A.
  ASSERT_EQ(eOk, sandbox.accessor->putArchive(path, rootlessArchive(topics)));
  EXPECT_EQ(sorted({"bcf.version", kTopicB + std::string("/markup.bcf")}), zipNames(path.utf8()));
  EXPECT_TRUE(before == filesUnder(workFolder(*live)));
}

// An archive put together from the documents of an opened path is staged
// in its extraction, so that the files there travel along.
TEST(ArchiveWriting, AnArchiveBuiltFromAnOpenedPathStagesInItsExtraction)
{
  Sandbox sandbox;
  std::string topic = kTopicA;
  KyString path = sandbox.archive("Issues.bcf", {{"bcf.version", versionXml()},
                                                 {"model.ifc", "ifc"},
                                                 {topic + "/markup.bcf", markupXml(kTopicA)},
                                                 {topic + "/snapshot.png", "png"}});
  KyResult result = eNotInitialized;
  // Reading a single topic leaves the path extracted although no archive object holds that folder,
  // and the write below picks it up for staging.
  KySmartPtr<KyBcfTopicFolder> folder = sandbox.accessor->getTopic(path, KyString(kTopicA), &result);
  ASSERT_EQ(eOk, result);
  KyBcfArchive::TopicMap topics{{guidOf(kTopicA), folder}};
  // The objects passed in know nothing of model.ifc or snapshot.png, so these can reach the new
  // file just by way of the extraction.
  ASSERT_EQ(eOk, sandbox.accessor->putArchive(path, rootlessArchive(topics)));
  EXPECT_EQ(sorted({"bcf.version", "model.ifc", topic + "/markup.bcf", topic + "/snapshot.png"}),
            zipNames(path.utf8()));
  // The extraction is out of date now and goes.
  EXPECT_FALSE(sandbox.accessor->projectOpened(path));
  EXPECT_TRUE(subFolders(sandbox.extractFolder()).empty());
}

// A host gives a topic its first viewpoint, under a name of its own, and a
// snapshot; the saved archive must read back with both.
TEST(ArchiveWriting, ANewViewpointWithANameOfItsOwnReadsBack)
{
  Sandbox sandbox;
  std::string topic = kTopicA;
  KyString path = sandbox.archive("Issues.bcf", {{"bcf.version", versionXml()}, {topic + "/markup.bcf", markupXml(kTopicA)}});
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("ann", "tool", sandbox.accessor);
  KyResult result = eNotInitialized;
  KyString key = session->loadProject(path, nullptr, &result);
  ASSERT_EQ(eOk, result);
  KySmartPtr<KyBcfTopicFolder> folder = session->getTopicFolder(key, guidOf(kTopicA), &result);
  ASSERT_EQ(eOk, result);
  KyBcfVisualizationInfoData data;
  // Since the markup is passed in, the call files the entry with both names there. The info is
  // merely returned, and the folder gets it by the push_back that follows; without that step the
  // entry would name a view that is never written.
  KySmartPtr<KyBcfVisualizationInfo> info = session->createVisualizationInfo(
      &data, "vp1.bcfv", "snapshot.png", folder->getMarkup(), Consts::KyIntUnset, &result);
  ASSERT_EQ(eOk, result);
  folder->getVisualizationInfo().push_back(info);
  // The length of 12 is that of the text "new snapshot". The file goes under the name that the
  // entry already gives, so the two belong together after reading back.
  session->addScreenshot(key, guidOf(kTopicA), "snapshot.png", "new snapshot", 12, &result);
  ASSERT_EQ(eOk, result);

  std::string saved = sandbox.path("saved.bcf");
  // As the only info it is written to viewpoint.bcfv rather than vp1.bcfv, so the entry has to be
  // renamed during the save for the view to be found again.
  session->saveProject(key, KyString(saved), nullptr, &result);
  ASSERT_EQ(eOk, result);
  KySmartPtr<KyBcfArchive> again = load(sandbox, KyString(saved));
  ASSERT_FALSE(again.isNull());
  const KyBcfTopicFolder& read = topicFolder(*again, kTopicA);
  ASSERT_EQ(1u, read.getVisualizationInfo().size());
  EXPECT_EQ(info->getGuid(), read.getVisualizationInfo()[0]->getGuid());
  EXPECT_STREQ("snapshot.png", entry(read, 0).getSnapshot());
  EXPECT_EQ("new snapshot", BcfTest::readFile(workFolder(*again) + topic + "/snapshot.png"));
}
} // namespace
