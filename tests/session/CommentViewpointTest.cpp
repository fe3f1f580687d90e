/*
 * Exercises a session's editing of comments, viewpoints and snapshot files inside one topic of a
 * registered archive. The fixture builds the archive in memory, gives it a single topic folder and
 * registers it. A test passes the returned key and the topic's GUID to the session, then reads the
 * outcome from the folder and markup objects it still holds, or from the files under the archive's
 * work folder in the temporary directory. Result variables are seeded with a value the first call
 * is not expected to return, so a call that leaves its result unset fails.
 */
#include "SessionFixture.h"

#include "elements/BcfComment.h"
#include "elements/BcfOrthogonalCamera.h"
#include "elements/BcfViewpoint.h"

#include <functional>

using namespace KyBcf;
using namespace BcfTest;

namespace
{
const KyGUID kTopic = guidOf("a0000000-0000-4000-8000-000000000000");
// Stands for a GUID that matches nothing: an absent topic, an unknown comment, and a record's GUID
// that a new viewpoint must not take over.
const KyGUID kOther = guidOf("b0000000-0000-4000-8000-000000000000");

// Keeps its own pointers to the archive and folder it registers. The assertions work only because
// the session edits these same objects; if it worked on copies, the tests would see no change.
class CommentViewpointTest : public SessionTest
{
protected:
  CommentViewpointTest()
  {
    m_archive = makeArchive();
    // The dates lie far in the past, so a stamp set by the session during a test cannot be
    // mistaken for them.
    m_folder = makeFolder(kTopic, "2020-01-01T00:00:00Z", "2020-01-01T00:00:00Z");
    m_archive->getTopics()[kTopic] = m_folder;
    // topicDir() relies on this call placing the archive under "work" in the temporary directory.
    m_key = addWithWorkFolder(m_archive);
  }

  KyBcfMarkup& markup() { return *m_folder->getMarkup(); }
  // Returns the live list, so indexes shift after a delete and a reference to an element should
  // not be kept across one.
  KyArray<KySmartPtr<KyBcfComment>>& comments() { return markup().getComment(); }
  // Ends in a slash so that a file name can be appended directly.
  std::string topicDir() const { return m_temp.path() + "work/" + kTopic.toString(1).utf8() + "/"; }

  // A viewpoint of the topic: entry, info and, unless the name is null, a snapshot name.
  KyGUID addViewpoint(const char* snapshot, bool withInfo = true)
  {
    KyBcfVisualizationInfoData data;
    // createVisualizationInfo files an entry in the markup but leaves the folder's list of infos
    // alone, which is why the info is pushed by hand below. Each viewpoint made here names the
    // same vp.bcfv; only the GUID and the snapshot name tell them apart.
    KySmartPtr<KyBcfVisualizationInfo> info = m_session->createVisualizationInfo(
        &data, "vp.bcfv", snapshot ? KyString(snapshot) : Utils::getUnset<KyString>(), m_folder->getMarkup(),
        Consts::KyIntUnset);
    // Skipping this leaves an entry in the markup with no info behind it, the state in which
    // deleteViewpoint must refuse.
    if (withInfo)
      m_folder->getVisualizationInfo().push_back(info);
    return info->getGuid();
  }

  KySmartPtr<KyBcfArchive> m_archive;
  KySmartPtr<KyBcfTopicFolder> m_folder;
  KyString m_key;
};

// Both ends are included, because a stamp taken right after `from` may equal it when the clock has
// not visibly advanced. It is built from operator< alone.
bool within(const KyBcfTimeStamp& stamp, const KyBcfTimeStamp& from, const KyBcfTimeStamp& to)
{
  return !(stamp < from) && !(to < stamp);
}

TEST_F(CommentViewpointTest, AddCommentStampsDateAuthorAndFreshGuid)
{
  // The two clock readings bracket both calls, so the comment's date can be checked without
  // knowing the exact time.
  KySmartPtr<KyBcfTimeStamp> before = Utils::getCurrentTime();
  KyResult result = eNullPtr;
  m_session->addComment(m_key, kTopic, "first", &result);
  EXPECT_EQ(eOk, result);
  // Changing the author between the calls shows that the name is taken when a comment is added:
  // the first keeps Ann, the second gets Bob.
  m_session->setAuthor("Bob");
  m_session->addComment(m_key, kTopic, "second");
  KySmartPtr<KyBcfTimeStamp> after = Utils::getCurrentTime();

  ASSERT_EQ(2u, comments().size());
  const KyBcfComment& first = *comments()[0];
  EXPECT_EQ(KyString("first"), first.getComment());
  EXPECT_EQ(KyString("Ann"), first.getAuthor());
  EXPECT_EQ(KyString("Bob"), comments()[1]->getAuthor());
  // An assertion rather than an expectation, since the next line dereferences the date.
  ASSERT_FALSE(first.getDate().isNull());
  EXPECT_TRUE(within(*first.getDate(), *before, *after));
  EXPECT_FALSE(first.isGuidUnset());
  EXPECT_NE(first.getGuid(), comments()[1]->getGuid());
  EXPECT_NE(kTopic, first.getGuid());
  EXPECT_TRUE(first.isModifiedDateUnset());
  EXPECT_TRUE(first.isModifiedAuthorUnset());
  EXPECT_TRUE(first.isViewpointUnset());
  EXPECT_TRUE(first.validate());
  // The topic itself is not touched.
  EXPECT_EQ(KyString("2020-01-01T00:00:00Z"), markup().getTopic()->getModifiedDate()->toString());
}

// Runs each of the four operations against each of four bad targets, sixteen calls in all. The
// topic lookup has to fail before the comment or viewpoint is looked for, otherwise the last three
// operations would report eObjectNotFound for a GUID that exists nowhere.
TEST_F(CommentViewpointTest, EditingOperationsFindTheirTopicFirst)
{
  // Two damaged shapes of a topic: a folder that has no markup, and a key whose folder pointer is
  // null. Both are present in the archive, so they must give eMarkupMissing and not eKeyNotFound.
  m_archive->getTopics()[guidOf("c0000000-0000-4000-8000-000000000000")] = folderWithoutMarkup();
  m_archive->getTopics()[guidOf("d0000000-0000-4000-8000-000000000000")] = nullptr;
  const KyGUID any = guidOf("e0000000-0000-4000-8000-000000000000");
  // The lambdas give operations with different parameters one common signature, so that a single
  // loop can drive them.
  const std::pair<const char*, std::function<void(const KyString&, const KyGUID&, KyResult*)>> operations[] = {
      {"addComment", [&](const KyString& k, const KyGUID& t, KyResult* r) { m_session->addComment(k, t, "x", r); }},
      {"editComment",
       [&](const KyString& k, const KyGUID& t, KyResult* r) { m_session->editComment(k, t, any, "x", r); }},
      {"deleteComment",
       [&](const KyString& k, const KyGUID& t, KyResult* r) { m_session->deleteComment(k, t, any, r); }},
      {"deleteViewpoint",
       [&](const KyString& k, const KyGUID& t, KyResult* r) { m_session->deleteViewpoint(k, t, any, r); }},
  };
  const struct
  {
    const char* name;
    KyString key;
    KyGUID topic;
    KyResult result;
  } cases[] = {
      {"unknown archive", "unknown", kTopic, eKeyNotFound},
      {"unknown topic", m_key, kOther, eKeyNotFound},
      {"folder without markup", m_key, guidOf("c0000000-0000-4000-8000-000000000000"), eMarkupMissing},
      {"null folder", m_key, guidOf("d0000000-0000-4000-8000-000000000000"), eMarkupMissing},
  };
  for (const auto& operation : operations)
    for (const auto& c : cases)
    {
      KyResult result = eOk;
      operation.second(c.key, c.topic, &result);
      EXPECT_EQ(c.result, result) << operation.first << ", " << c.name;
    }
  // No failed addComment may have ended up in the one intact topic.
  EXPECT_TRUE(comments().isEmpty());
}

TEST_F(CommentViewpointTest, EditCommentKeepsTheOriginalAndStampsTheChange)
{
  m_session->addComment(m_key, kTopic, "before");
  KySmartPtr<KyBcfComment> comment = comments()[0];
  // Holding the pointer lets the test check below that the very same date object is still in
  // place, which is stricter than comparing times.
  KySmartPtr<KyBcfTimeStamp> date = comment->getDate();
  KyGUID guid = comment->getGuid();
  m_session->setAuthor("Bob");
  KyResult result = eNullPtr;
  m_session->editComment(m_key, kTopic, guid, "after", &result);
  EXPECT_EQ(eOk, result);
  EXPECT_EQ(KyString("after"), comment->getComment());
  EXPECT_EQ(date.get(), comment->getDate().get());
  EXPECT_EQ(KyString("Ann"), comment->getAuthor());
  EXPECT_EQ(guid, comment->getGuid());
  EXPECT_EQ(KyString("Bob"), comment->getModifiedAuthor());
  ASSERT_FALSE(comment->getModifiedDate().isNull());
  // Only "not earlier" is required, since the edit may fall on the same clock reading as the
  // creation.
  EXPECT_FALSE(*comment->getModifiedDate() < *date);

  // An unknown comment GUID must be reported by both operations and leave the text and the list as
  // they were.
  m_session->editComment(m_key, kTopic, kOther, "never", &result);
  EXPECT_EQ(eObjectNotFound, result);
  m_session->deleteComment(m_key, kTopic, kOther, &result);
  EXPECT_EQ(eObjectNotFound, result);
  EXPECT_EQ(KyString("after"), comment->getComment());
  EXPECT_EQ(1u, comments().size());
}

TEST_F(CommentViewpointTest, SharedCommentGuidEditsTheLastAndDeletesTheFirst)
{
  m_session->addComment(m_key, kTopic, "one");
  m_session->addComment(m_key, kTopic, "two");
  // Forces two comments to share a GUID, which addComment does not produce by itself. The list
  // becomes one, two, null. The edit changes index 1 to "edited"; the delete then removes index 0,
  // leaving "edited" and the null, hence the size of 2.
  comments()[1]->setGuid(comments()[0]->getGuid());
  comments().push_back(nullptr); // a hole in the list is passed over
  KyGUID shared = comments()[0]->getGuid();
  KyResult result = eNullPtr;
  m_session->editComment(m_key, kTopic, shared, "edited", &result);
  EXPECT_EQ(eOk, result);
  EXPECT_EQ(KyString("one"), comments()[0]->getComment());
  EXPECT_EQ(KyString("edited"), comments()[1]->getComment());
  m_session->deleteComment(m_key, kTopic, shared, &result);
  EXPECT_EQ(eOk, result);
  ASSERT_EQ(2u, comments().size());
  EXPECT_EQ(KyString("edited"), comments()[0]->getComment());
}

// Two viewpoints with different snapshots stand side by side, so the test can tell removing one
// from removing both. The comment refers to neither and has to survive.
TEST_F(CommentViewpointTest, DeleteViewpointRemovesEntryInfoAndSnapshot)
{
  m_session->addComment(m_key, kTopic, "stays");
  KyGUID keep = addViewpoint("keep.png");
  KyGUID gone = addViewpoint("snap.png");
  m_session->addScreenshot(m_key, kTopic, "snap.png", "png!", 4);
  m_session->addScreenshot(m_key, kTopic, "keep.png", "png?", 4);
  // Written by hand, because creating a viewpoint puts nothing on disk. The file outlives the
  // delete: only the snapshot is removed at once.
  writeFile(topicDir() + "vp.bcfv", "<VisualizationInfo/>");
  KyResult result = eNullPtr;
  m_session->deleteViewpoint(m_key, kTopic, gone, &result);
  EXPECT_EQ(eOk, result);
  ASSERT_EQ(1u, markup().getViewpoints().size());
  EXPECT_EQ(keep, markup().getViewpoints()[0]->getGuid());
  ASSERT_EQ(1u, m_folder->getVisualizationInfo().size());
  EXPECT_EQ(keep, m_folder->getVisualizationInfo()[0]->getGuid());
  EXPECT_FALSE(fileExists(topicDir() + "snap.png"));
  EXPECT_TRUE(fileExists(topicDir() + "keep.png"));
  EXPECT_TRUE(fileExists(topicDir() + "vp.bcfv"));
  EXPECT_EQ(1u, comments().size());

  // The entry and info are already gone, so repeating the delete finds nothing.
  m_session->deleteViewpoint(m_key, kTopic, gone, &result);
  EXPECT_EQ(eObjectNotFound, result);
}

// An entry without its info counts as not found, and the refusal must come before anything is
// removed: the entry and the snapshot file both stay.
TEST_F(CommentViewpointTest, DeleteViewpointNeedsTheInfoInTheFolder)
{
  KyGUID entryOnly = addViewpoint("snap.png", false);
  m_session->addScreenshot(m_key, kTopic, "snap.png", "png", 3);
  KyResult result = eNullPtr;
  m_session->deleteViewpoint(m_key, kTopic, entryOnly, &result);
  EXPECT_EQ(eObjectNotFound, result);
  EXPECT_EQ(1u, markup().getViewpoints().size());
  EXPECT_TRUE(fileExists(topicDir() + "snap.png"));
}

TEST_F(CommentViewpointTest, DeleteViewpointDeletesOnlyTheSnapshotItNamesInsideTheTopic)
{
  // Two files outside the topic directory serve as bait. From the topic directory,
  // "../outside.png" leads to work/outside.png, and the last case names abs.png by its full path.
  writeFile(m_temp.path() + "work/outside.png", "x");
  writeFile(m_temp.path() + "abs.png", "x");
  const struct
  {
    const char* name;
    bool unset;
    std::string snapshot;
    // False in all four rows, so the check in the loop demands that snapshot.png survives every
    // time.
    bool removesDefault; // whether snapshot.png goes
  } cases[] = {
      {"unset name", true, "", false},
      // An empty name is not the default snapshot's.
      {"empty name", false, "", false},
      {"climbing name", false, "../outside.png", false},
      {"absolute name", false, m_temp.path() + "abs.png", false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Written anew in each round so that its survival is tested separately for each name.
    m_session->addScreenshot(m_key, kTopic, "snapshot.png", "png", 3);
    KyGUID guid = addViewpoint(c.unset ? nullptr : c.snapshot.c_str());
    KyResult result = eNullPtr;
    m_session->deleteViewpoint(m_key, kTopic, guid, &result);
    EXPECT_EQ(eOk, result);
    // A name that leads nowhere deletable does not stop the delete: the entry and the info still
    // go, and the result is eOk.
    EXPECT_TRUE(markup().getViewpoints().isEmpty());
    EXPECT_TRUE(m_folder->getVisualizationInfo().isEmpty());
    EXPECT_EQ(!c.removesDefault, fileExists(topicDir() + "snapshot.png"));
    EXPECT_TRUE(fileExists(m_temp.path() + "work/outside.png"));
    EXPECT_TRUE(fileExists(m_temp.path() + "abs.png"));
  }
}

TEST_F(CommentViewpointTest, AddScreenshotWritesIntoTheTopicDirectory)
{
  KyResult result = eNullPtr;
  // The data has a zero byte in the middle, so the seven bytes arrive only if the length is
  // honoured and the data is not treated as a C string. The comparison below needs the explicit
  // length for the same reason.
  m_session->addScreenshot(m_key, kTopic, "shot.png", "abc\0def", 7, &result);
  EXPECT_EQ(eOk, result);
  std::string path = topicDir() + "shot.png";
  EXPECT_EQ(std::string("abc\0def", 7), readFile(path));
  // A second write under the same name must replace the file; had it only overwritten the start,
  // six old bytes would follow the "z".
  m_session->addScreenshot(m_key, kTopic, "shot.png", "z", 1, &result);
  EXPECT_EQ("z", readFile(path));
  EXPECT_EQ(KyString(path.c_str()), m_session->getScreenshot(m_key, kTopic, "shot.png", &result));
  EXPECT_EQ(eOk, result);
  // An empty name stands for snapshot.png when reading. That file was not written in this test, so
  // the path comes back with eOk whether or not the file exists.
  EXPECT_EQ(KyString((topicDir() + "snapshot.png").c_str()), m_session->getScreenshot(m_key, kTopic, "", &result));
  EXPECT_EQ(eOk, result);

  // A snapshot of a topic the archive lacks would be saved as a folder without markup.
  m_session->addScreenshot(m_key, kOther, "shot.png", "z", 1, &result);
  EXPECT_EQ(eKeyNotFound, result);
  EXPECT_FALSE(fileExists(m_temp.path() + "work/" + kOther.toString(1).utf8()));
  m_session->addScreenshot("unknown", kTopic, "shot.png", "z", 1, &result);
  EXPECT_EQ(eKeyNotFound, result);
  EXPECT_EQ(KyString(), m_session->getScreenshot("unknown", kTopic, "", &result));
  EXPECT_EQ(eKeyNotFound, result);
  // A null buffer is refused even though the length claims four bytes.
  m_session->addScreenshot(m_key, kTopic, "shot.png", nullptr, 4, &result);
  EXPECT_EQ(eNotInitialized, result);
}

// Three entries show one file, the second spelling it "./shared.png". After first and third are
// deleted, only that other spelling still refers to the file, so names must be compared as paths
// and not as text. The file goes with the last entry.
TEST_F(CommentViewpointTest, DeleteViewpointKeepsASnapshotThatAnotherEntryShows)
{
  KyGUID first = addViewpoint("shared.png");
  KyGUID second = addViewpoint("./shared.png");
  KyGUID third = addViewpoint("shared.png");
  m_session->addScreenshot(m_key, kTopic, "shared.png", "png", 3);
  m_session->deleteViewpoint(m_key, kTopic, first);
  EXPECT_TRUE(fileExists(topicDir() + "shared.png"));
  m_session->deleteViewpoint(m_key, kTopic, third);
  EXPECT_TRUE(fileExists(topicDir() + "shared.png")) << "the same file under another name";
  m_session->deleteViewpoint(m_key, kTopic, second);
  EXPECT_FALSE(fileExists(topicDir() + "shared.png"));
}

TEST_F(CommentViewpointTest, DeleteViewpointDropsTheCommentsReferencesToIt)
{
  KyGUID gone = addViewpoint("a.png");
  KyGUID kept = addViewpoint("b.png");
  // Matches no viewpoint of the topic, so the comment aimed at it makes the markup invalid.
  const KyGUID elsewhere = guidOf("f0000000-0000-4000-8000-000000000000");
  for (const KyGUID& target : {gone, kept, elsewhere})
  {
    m_session->addComment(m_key, kTopic, "on a viewpoint");
    comments().last()->setViewpoint(KyBcfGUIDAttribute::createObject(target));
  }
  EXPECT_FALSE(markup().validate()) << "a comment names a viewpoint the topic lacks";
  // Removes that third comment so that the final validation depends only on how deleteViewpoint
  // treats the other two.
  comments().removeAt(2);
  EXPECT_TRUE(markup().validate());

  // The comment on the deleted viewpoint stays but loses its reference; had it kept it, the markup
  // would no longer validate.
  m_session->deleteViewpoint(m_key, kTopic, gone);
  ASSERT_EQ(2u, comments().size());
  EXPECT_TRUE(comments()[0]->isViewpointUnset());
  EXPECT_EQ(KyString("on a viewpoint"), comments()[0]->getComment());
  EXPECT_EQ(kept, comments()[1]->getViewpoint()->getGuid());
  EXPECT_TRUE(markup().validate());
}

// Refused are names that climb out, with either slash, and names that start at a root. In
// "a/../../x.png" the first ".." only undoes "a" and the second leaves the directory. Two dots
// inside a longer name, as in "a..b.png", are ordinary characters and must be accepted.
TEST_F(CommentViewpointTest, SnapshotNamesStayInsideTheTopicDirectory)
{
  const struct
  {
    std::string name;
    KyResult result;
  } cases[] = {
      {"../x.png", eInvalidInput},
      {"a/../../x.png", eInvalidInput},
      {"..", eInvalidInput},
      {"..\\x.png", eInvalidInput},
      {"/tmp/x.png", eInvalidInput},
      {m_temp.path() + "x.png", eInvalidInput},
      {"\\x.png", eInvalidInput},
      {"..x.png", eOk},
      {"a..b.png", eOk},
      {"x.png..", eOk},
  };
  for (const auto& c : cases)
  {
    KyResult result = eNullPtr;
    KyString name(c.name.c_str());
    m_session->addScreenshot(m_key, kTopic, name, "png", 3, &result);
    EXPECT_EQ(c.result, result) << c.name;
    KyString path = m_session->getScreenshot(m_key, kTopic, name, &result);
    EXPECT_EQ(c.result, result) << c.name;
    // The path is empty exactly when the name was refused, so no caller receives a path outside
    // the topic.
    EXPECT_EQ(c.result != eOk, path.isEmpty()) << c.name;
  }
  EXPECT_FALSE(fileExists(m_temp.path() + "x.png"));
  EXPECT_FALSE(fileExists(m_temp.path() + "work/x.png"));
  // Another program may own a file of this name, so its mere existence is no failure; it counts
  // only if it holds the bytes written here.
  EXPECT_FALSE(fileExists("/tmp/x.png") && readFile("/tmp/x.png") == "png");
}

TEST_F(CommentViewpointTest, AddScreenshotReportsDirectoryAndWriteFailures)
{
  KyResult result = eNullPtr;
  // The topic directory can be made, but its subdirectory "missing" is not created on demand, so
  // the failure surfaces as a write error and not as a directory error.
  m_session->addScreenshot(m_key, kTopic, "missing/x.png", "png", 3, &result);
  EXPECT_EQ(eFileWriteError, result);

  writeFile(m_temp.path() + "plain-file", "x");
  KySmartPtr<KyBcfArchive> blocked = makeArchive("blocked");
  blocked->getTopics()[kTopic] = makeFolder(kTopic);
  // The work folder is placed below a regular file, so no directory can be created there.
  blocked->setRootDir(KyBcfArchiveFolder::createObject((m_temp.path() + "plain-file/work").c_str()));
  m_session->addArchive(blocked);
  m_session->addScreenshot("blocked", kTopic, "x.png", "png", 3, &result);
  EXPECT_EQ(eDirectoryError, result);

  // An archive built in memory has no work folder to hold snapshots.
  KySmartPtr<KyBcfArchive> inMemory = makeArchive("in memory");
  inMemory->getTopics()[kTopic] = makeFolder(kTopic);
  m_session->addArchive(inMemory);
  m_session->addScreenshot("in memory", kTopic, "x.png", "png", 3, &result);
  EXPECT_EQ(eDirectoryError, result);
  EXPECT_EQ(KyString(), m_session->getScreenshot("in memory", kTopic, "x.png", &result));
  EXPECT_EQ(eDirectoryError, result);
}

TEST_F(CommentViewpointTest, CreateVisualizationInfoFilesANewEntry)
{
  addViewpoint("a.png");
  addViewpoint("b.png");
  // The record carries a GUID and a camera. The GUID must be ignored in favour of a fresh one,
  // while the camera object is shared with the new info, not cloned.
  KyBcfVisualizationInfoData data;
  data.m_guid = kOther;
  data.m_orthogonalCamera = KyBcfOrthogonalCamera::createObject();
  const struct
  {
    int index;
    int expected;
  } cases[] = {{Consts::KyIntUnset, 2}, {7, 7}, {Consts::KyIntUnset, 4}};
  // An unset index becomes the number of entries already present. With two entries the first case
  // gets 2; the second is given 7 and keeps it; the third finds four entries and gets 4, not 8.
  for (const auto& c : cases)
  {
    KyResult result = eNullPtr;
    KySmartPtr<KyBcfVisualizationInfo> info =
        m_session->createVisualizationInfo(&data, "new.bcfv", "new.png", m_folder->getMarkup(), c.index, &result);
    EXPECT_EQ(eOk, result);
    ASSERT_FALSE(info.isNull());
    EXPECT_EQ(data.m_orthogonalCamera.get(), info->getOrthogonalCamera().get());
    EXPECT_NE(kOther, info->getGuid());
    EXPECT_FALSE(info->isGuidUnset());
    const KyBcfViewPoint& entry = *markup().getViewpoints().last();
    EXPECT_EQ(info->getGuid(), entry.getGuid());
    EXPECT_EQ(c.expected, entry.getIndex());
    EXPECT_EQ(KyString("new.bcfv"), entry.getViewpoint());
    EXPECT_EQ(KyString("new.png"), entry.getSnapshot());
  }
  // Nothing goes into the folder or onto disk.
  EXPECT_EQ(2u, m_folder->getVisualizationInfo().size());
  EXPECT_FALSE(fileExists(topicDir() + "new.bcfv"));

  KyResult result = eOk;
  // Without a markup or without a record nothing is made. The final count of 5 is the two initial
  // entries plus the three from the loop, so neither failed call added one.
  EXPECT_TRUE(m_session->createVisualizationInfo(&data, "x", "y", nullptr, 0, &result).isNull());
  EXPECT_EQ(eNotInitialized, result);
  EXPECT_TRUE(m_session->createVisualizationInfo(nullptr, "x", "y", m_folder->getMarkup(), 0, &result).isNull());
  EXPECT_EQ(eNotInitialized, result);
  EXPECT_EQ(5u, markup().getViewpoints().size());
}
} // namespace
