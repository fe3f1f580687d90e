/*
 * Saves archives and loads them back through sessions, and checks that nothing is lost on the way.
 * The first test takes each sample archive through three sessions: one loads it as the reference,
 * one loads, edits and saves it, and one loads the saved file. It compares elements by their XML
 * text and the remaining files by their bytes. The second test keeps three archives open in one
 * session, two of them from the same file, and checks that their snapshots, titles and work
 * folders stay apart, also after one is removed.
 */
#include "SessionFixture.h"

#include "elements/BcfComment.h"
#include "elements/BcfComponents.h"
#include "elements/BcfHeader.h"
#include "elements/BcfViewpoint.h"

#include <sys/stat.h>
#include <zip.h>

#include <map>
#include <string>

using namespace KyBcf;
using namespace BcfTest;

namespace
{
const char kSnapshot[] = "\x89PNG\r\n\x1a\nsession snapshot";
// sizeof counts the terminating zero of the literal; it is not part of the snapshot.
const unsigned int kSnapshotSize = sizeof kSnapshot - 1;

// Entry name to content. Topic folders are named by their GUID's canonical
// text, as the reader renames them.
std::map<std::string, std::string> zipEntries(const std::string& path)
{
  std::map<std::string, std::string> entries;
  for (const auto& entry : BcfTest::readZip(path))
  {
    std::string name = entry.first;
    // An entry without a slash, such as bcf.version, keeps its name. Otherwise only the part
    // before the first slash is replaced, so input and output match even if they spell the same
    // GUID differently. A folder whose text gives the null GUID keeps its name too.
    size_t slash = name.find('/');
    if (slash != std::string::npos)
    {
      KyGUID folder = guidOf(name.substr(0, slash).c_str());
      if (folder != KyGUID::kNull)
        name = folder.toString(1).utf8() + name.substr(slash);
    }
    entries[name] = entry.second;
  }
  return entries;
}

// Tells the documents, which are compared as elements, from the files that must keep their bytes.
bool isBcfDocument(const std::string& name)
{
  auto endsWith = [&](const std::string& tail) {
    // The size test must come first: for "a.bcf" and "/markup.bcf" 5 - 11 would wrap around, and
    // compare throws when the position lies past the end.
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
  };
  return name == "bcf.version" || name == "project.bcfp" || endsWith("/markup.bcf") || endsWith(".bcfv");
}

// The list must not be empty, since size() - 1 would wrap around. The callers assert the size of
// the list first.
template <class T>
const T& lastOf(const KyArray<KySmartPtr<T>>& list)
{
  return *list[list.size() - 1];
}

template <class T>
std::string xmlOfList(const KyArray<KySmartPtr<T>>& list, const char* name)
{
  std::string text;
  for (const KySmartPtr<T>& entry : list)
    text += xmlOf(entry.get(), name) + "\n";
  return text;
}

// Everything a topic folder holds except the file names of its viewpoint
// entries, which a save may settle.
std::string describe(const KyBcfTopicFolder& folder)
{
  const KyBcfMarkup& markup = *folder.getMarkup();
  std::string text = xmlOf(markup.getHeader().get(), "Header") + "\n" + xmlOf(markup.getTopic().get(), "Topic") +
                     "\n" + xmlOfList(markup.getComment(), "Comment");
  for (const KySmartPtr<KyBcfViewPoint>& entry : markup.getViewpoints())
    text += entry->getGuid().toString(1).utf8() + " " + entry->getSnapshot().utf8() + " " +
            std::to_string(entry->getIndex()) + "\n";
  return text + xmlOfList(folder.getVisualizationInfo(), "VisualizationInfo");
}

// What a host fills in before it can save an archive whose topics lack a
// field the schema requires (one sample has a topic without author).
void completeRequiredFields(KyBcfArchive& archive)
{
  // Only an unset author is filled in; authors already there stay. The test calls this for the
  // edited archive and for the reference, so that both get the same author and still compare
  // equal.
  for (const auto& entry : archive.getTopics())
  {
    KyBcfTopic& topic = *entry.second->getMarkup()->getTopic();
    if (topic.isCreationAuthorUnset())
      topic.setCreationAuthor("author@example.com");
  }
}

class SessionRoundTripTest : public SessionTest
{
protected:
  // A session of its own, as a second host would have.
  KySmartPtr<KyBcfSession> newSession(const std::string& extractFolder)
  {
    std::string folder = m_temp.path() + extractFolder + "/";
    mkdir(folder.c_str(), 0777);
    return KyBcfSession::createObject("Bob", "ToolY", KyBcfDataAccessorXml::createObject(folder.c_str()));
  }

  // The edits of a host: a comment added, one edited, a viewpoint with snapshot.
  void edit(KyBcfSession& session, const KyString& key, const KyGUID& topic, KyGUID& viewpoint)
  {
    // The viewpoint's GUID comes back by reference because the ASSERT macros need a function that
    // returns void.
    KySmartPtr<KyBcfTopicFolder> folder = session.getTopicFolder(key, topic);
    KyBcfMarkup& markup = *folder->getMarkup();
    // Starts as an error, so an eOk afterwards was written by the call.
    KyResult result = eNullPtr;
    session.addComment(key, topic, "Checked on site", &result);
    ASSERT_EQ(eOk, result);
    // New comments go to the end, so index 0 is a comment the topic had before this call. The
    // caller adds one to a topic without comments; otherwise the comment just added would be the
    // one edited.
    KyGUID edited = markup.getComment()[0]->getGuid();
    session.editComment(key, topic, edited, "Checked again", &result);
    ASSERT_EQ(eOk, result);

    KyBcfVisualizationInfoData data;
    data.m_components =
        KyBcfComponents::createObject(session.createComponentVisibility({"2O2Fr$t4X7Zf8NOew3FLOH"}, true),
                                      session.createViewSetupHints(), nullptr, nullptr);
    KySmartPtr<KyBcfVisualizationInfo> info = session.createVisualizationInfo(
        &data, "session.bcfv", "session.png", folder->getMarkup(), Consts::KyIntUnset, &result);
    ASSERT_EQ(eOk, result);
    folder->getVisualizationInfo().push_back(info);
    session.addScreenshot(key, topic, "session.png", kSnapshot, kSnapshotSize, &result);
    ASSERT_EQ(eOk, result);
    viewpoint = info->getGuid();
  }
};

TEST_F(SessionRoundTripTest, EverySampleArchiveKeepsItsContentAndGainsTheEdits)
{
  std::vector<std::string> samples = sampleArchives();
  if (samples.empty())
    GTEST_SKIP() << "no sample archives";
  int number = 0;
  for (const std::string& sample : samples)
  {
    SCOPED_TRACE(sample);
    ++number;
    // The reference needs a load of its own because the edits change the editor's archive in
    // place. It also needs its own session, as one session refuses a second archive with the same
    // project id.
    KySmartPtr<KyBcfSession> original = newSession("original" + std::to_string(number));
    KySmartPtr<KyBcfSession> editor = newSession("editor" + std::to_string(number));
    KySmartPtr<KyBcfSession> reader = newSession("reader" + std::to_string(number));
    KyResult result = eNullPtr;
    KyString originalKey = original->loadProject(sample.c_str(), nullptr, &result);
    ASSERT_EQ(eOk, result);
    KyString key = editor->loadProject(sample.c_str(), nullptr, &result);
    ASSERT_EQ(eOk, result);
    KySmartPtr<KyBcfArchive> archive = editor->getArchive(key);

    // Each order must return as many folders as the archive has topics, and no folder twice in a
    // row.
    for (int order = 0; order <= 3; ++order)
    {
      KyArray<KySmartPtr<KyBcfTopicFolder>> list = editor->getTopics(key, KyBcfSession::eSortParameter(order), &result);
      EXPECT_EQ(eOk, result);
      ASSERT_EQ(archive->getTopics().size(), list.size()) << "order " << order;
      for (unsigned int i = 0; i + 1 < list.size(); ++i)
        EXPECT_NE(list[i].get(), list[i + 1].get());
    }
    KyArray<KySmartPtr<KyBcfTopicFolder>> byDate = editor->getTopics(key, KyBcfSession::eSortByCreationDate);
    // Asks whether the later folder sorts before the earlier one. Neighbours that compare as equal
    // pass, which the opposite question would not allow.
    for (unsigned int i = 0; i + 1 < byDate.size(); ++i)
      EXPECT_FALSE(KyBcfCompareTopicFolders<KyBcfSession::eSortByCreationDate>()(byDate[i + 1], byDate[i]));
    ASSERT_FALSE(archive->getTopics().empty());

    const KyGUID topic = archive->getTopics().begin()->first;
    const unsigned int commentsBefore = archive->getTopics().begin()->second->getMarkup()->getComment().size();
    if (commentsBefore == 0)
      editor->addComment(key, topic, "the first comment");
    KyGUID viewpoint;
    edit(*editor, key, topic, viewpoint);

    // The session saves only what validates; the host mends the rest.
    std::string target = m_temp.path() + "saved" + std::to_string(number) + ".bcf";
    if (!editor->validateArchive(key))
    {
      // This save comes before the mending to show that nothing is written for an invalid archive.
      editor->saveProject(key, target.c_str(), nullptr, &result);
      EXPECT_EQ(eInvalidInput, result);
      EXPECT_FALSE(fileExists(target));
      completeRequiredFields(*archive);
      completeRequiredFields(*original->getArchive(originalKey));
      ASSERT_TRUE(editor->validateArchive(key));
    }
    editor->saveProject(key, target.c_str(), nullptr, &result);
    ASSERT_EQ(eOk, result);
    KyString savedKey = reader->loadProject(target.c_str(), nullptr, &result);
    ASSERT_EQ(eOk, result);
    KySmartPtr<KyBcfArchive> saved = reader->getArchive(savedKey);
    KySmartPtr<KyBcfArchive> before = original->getArchive(originalKey);

    // The saved archive reads back as the archive in memory, edits included.
    EXPECT_EQ(xmlOf(archive->getVersion().get(), "Version"), xmlOf(saved->getVersion().get(), "Version"));
    EXPECT_EQ(xmlOf(before->getProjectExtension().get(), "ProjectExtension"),
              xmlOf(saved->getProjectExtension().get(), "ProjectExtension"));
    ASSERT_EQ(before->getTopics().size(), saved->getTopics().size());
    // Here archive is the edited object in memory and before is the untouched load. Every topic
    // must match the first; those not edited must match the second too, which shows that the edits
    // stayed within their topic.
    for (const auto& entry : archive->getTopics())
    {
      ASSERT_EQ(1u, saved->getTopics().count(entry.first));
      const KyBcfTopicFolder& readBack = *saved->getTopics().at(entry.first);
      EXPECT_EQ(xmlOf(entry.second->getMarkup().get(), "Markup"), xmlOf(readBack.getMarkup().get(), "Markup"));
      EXPECT_EQ(describe(*entry.second), describe(readBack));
      if (entry.first != topic)
      {
        EXPECT_EQ(describe(*before->getTopics().at(entry.first)), describe(readBack));
      }
    }

    // The edited topic: what it had, plus the new comment, viewpoint and snapshot.
    const KyBcfTopicFolder& was = *before->getTopics().at(topic);
    const KyBcfTopicFolder& is = *saved->getTopics().at(topic);
    const KyBcfMarkup& markup = *is.getMarkup();
    EXPECT_EQ(xmlOf(was.getMarkup()->getTopic().get(), "Topic"), xmlOf(markup.getTopic().get(), "Topic"));
    EXPECT_EQ(xmlOf(was.getMarkup()->getHeader().get(), "Header"), xmlOf(markup.getHeader().get(), "Header"));
    // A topic with no comments got a first one and then that of edit(), so 0 + 2 = 2; one with
    // three has 3 + 1 = 4. Editing a comment adds none.
    const unsigned int added = commentsBefore == 0 ? 2 : 1;
    ASSERT_EQ(was.getMarkup()->getComment().size() + added, markup.getComment().size());
    EXPECT_EQ(KyString("Checked again"), markup.getComment()[0]->getComment());
    EXPECT_EQ(KyString("Bob"), markup.getComment()[0]->getModifiedAuthor());
    EXPECT_FALSE(markup.getComment()[0]->isModifiedDateUnset());
    // Index 0 is left out because it was edited. With three comments, 1 and 2 are compared; with
    // none or one the loop does not run.
    for (unsigned int i = 1; i < was.getMarkup()->getComment().size(); ++i)
      EXPECT_EQ(xmlOf(was.getMarkup()->getComment()[i].get(), "Comment"),
                xmlOf(markup.getComment()[i].get(), "Comment"));
    EXPECT_EQ(KyString("Checked on site"), lastOf(markup.getComment()).getComment());
    EXPECT_EQ(KyString("Bob"), lastOf(markup.getComment()).getAuthor());

    ASSERT_EQ(was.getVisualizationInfo().size() + 1, is.getVisualizationInfo().size());
    for (unsigned int i = 0; i < was.getVisualizationInfo().size(); ++i)
      EXPECT_EQ(xmlOf(was.getVisualizationInfo()[i].get(), "VisualizationInfo"),
                xmlOf(is.getVisualizationInfo()[i].get(), "VisualizationInfo"));
    EXPECT_EQ(viewpoint, lastOf(is.getVisualizationInfo()).getGuid());
    ASSERT_EQ(was.getMarkup()->getViewpoints().size() + 1, markup.getViewpoints().size());
    EXPECT_EQ(viewpoint, lastOf(markup.getViewpoints()).getGuid());
    EXPECT_EQ(KyString("session.png"), lastOf(markup.getViewpoints()).getSnapshot());
    KyString snapshot = reader->getScreenshot(savedKey, topic, "session.png", &result);
    EXPECT_EQ(std::string(kSnapshot, kSnapshotSize), readFile(snapshot.utf8()));

    // No file that the documents do not hold is lost or changed.
    std::map<std::string, std::string> input = zipEntries(sample);
    std::map<std::string, std::string> output = zipEntries(target);
    // Checked from input to output only, as the output also holds the new session.png.
    for (const auto& entry : input)
      if (!isBcfDocument(entry.first))
      {
        ASSERT_EQ(1u, output.count(entry.first)) << entry.first;
        EXPECT_EQ(entry.second, output[entry.first]) << entry.first;
      }
  }
}

// Two archives, same file name, different folders: each keeps its own work
// folder and its own snapshots.
TEST_F(SessionRoundTripTest, ArchivesOpenAtOnceKeepTheirWorkFoldersApart)
{
  // Both archives use the same topic GUID and later the same snapshot name, so only the work
  // folders can keep the images apart.
  const KyGUID topic = guidOf("c0ffee00-0000-4000-8000-000000000000");
  mkdir((m_temp.path() + "a").c_str(), 0777);
  mkdir((m_temp.path() + "b").c_str(), 0777);
  const std::string paths[] = {m_temp.path() + "a/Issues.bcf", m_temp.path() + "b/Issues.bcf"};
  const char* titles[] = {"from a", "from b"};
  for (int i = 0; i < 2; ++i)
  {
    KySmartPtr<KyBcfArchive> archive = makeArchive();
    KySmartPtr<KyBcfTopicFolder> folder = makeFolder(topic, "2020-01-01T00:00:00Z");
    folder->getMarkup()->getTopic()->setTitle(titles[i]);
    // Without a project id the key comes from the archive's own GUID, so both archives fit into
    // one session, and a file can be opened twice below.
    KyString key = m_session->addArchive(archive);
    m_session->addTopicFolder(key, folder);
    KyResult result = eNullPtr;
    m_session->saveProject(key, paths[i].c_str(), nullptr, &result);
    ASSERT_EQ(eOk, result);
  }

  KySmartPtr<KyBcfSession> session = newSession("shared");
  KyString keys[3];
  const char* shots[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i)
  {
    KyResult result = eNullPtr;
    // The third opens a/Issues.bcf again while the first is still open.
    keys[i] = session->loadProject(paths[i % 2].c_str(), nullptr, &result);
    ASSERT_EQ(eOk, result);
    session->addScreenshot(keys[i], topic, "shot.png", shots[i], 1, &result);
    ASSERT_EQ(eOk, result);
  }
  std::string folders[3];
  // Runs only after all three snapshots are written. Had the first and third archive shared a
  // folder, the first would now read "C" instead of "A".
  for (int i = 0; i < 3; ++i)
  {
    folders[i] = session->getArchive(keys[i])->getRootDir()->getFolder().utf8();
    EXPECT_EQ(shots[i], readFile(session->getScreenshot(keys[i], topic, "shot.png").utf8())) << i;
    EXPECT_EQ(KyString(titles[i % 2]),
              session->getTopicFolder(keys[i], topic)->getMarkup()->getTopic()->getTitle());
  }
  EXPECT_NE(folders[0], folders[1]);
  EXPECT_NE(folders[0], folders[2]);
  EXPECT_NE(folders[1], folders[2]);

  // Dropping one archive leaves the others' folders alone.
  session->removeArchive(keys[2]);
  // The removed archive came from the same file as this one, so a cleanup that went by file name
  // would have taken this snapshot along.
  EXPECT_EQ("A", readFile(session->getScreenshot(keys[0], topic, "shot.png").utf8()));

  KySmartPtr<KyBcfSession> reader = newSession("reader");
  // Only the first two are still registered. Another session reads the saved files, so the letters
  // must have gone through them.
  for (int i = 0; i < 2; ++i)
  {
    std::string target = m_temp.path() + "out" + std::to_string(i) + ".bcf";
    KyResult result = eNullPtr;
    session->saveProject(keys[i], target.c_str(), nullptr, &result);
    ASSERT_EQ(eOk, result);
    KyString key = reader->loadProject(target.c_str(), nullptr, &result);
    ASSERT_EQ(eOk, result);
    EXPECT_EQ(shots[i], readFile(reader->getScreenshot(key, topic, "shot.png").utf8())) << i;
    EXPECT_EQ(KyString(titles[i]), reader->getTopicFolder(key, topic)->getMarkup()->getTopic()->getTitle());
  }
}
} // namespace
