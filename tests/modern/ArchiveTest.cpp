/*
 * Exercises the modern C++ layer from end to end: opening, building, editing, merging, validating
 * and saving archives, mostly against one sample file with a perspective camera. The fixture skips
 * its tests when the sample directory is absent and supplies a temporary directory for everything
 * written. Several tests save, open the file anew and compare, so both the in-memory model and the
 * stored form are checked. One test works on the session underneath as well, to show that the
 * wrappers and the session see the same objects.
 */
#include "BcfModern.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace BcfTest;

namespace
{
// GUID of the one topic in the sample archive; the tests look the topic up by it.
const char kPerspective[] = "3153ceb9-0d9b-4f89-9670-dc95768836af";
const char kSelected[] = "3cUkl32yn9qRSPvBJVyWw5";

// Gives an empty path when there is no shared directory; the fixture has skipped the test by then.
std::string sample(const char* name)
{
  return sharedDir().empty() ? std::string() : sharedDir() + "/bcf-xml-2.1/cases/" + name;
}

// A skip in SetUp keeps the test body from running, and this applies to all tests of the fixture,
// including those that read no sample.
class ModernArchive : public ::testing::Test
{
protected:
  void SetUp() override
  {
    if (sharedDir().empty())
      GTEST_SKIP() << "the sample archives beside the project are absent";
  }
  TempDir m_temp;
};

TEST_F(ModernArchive, ReadsFieldsWithUnsetOnesAsNullopt)
{
  bcf::Archive archive = bcf::Archive::open(sample("visualization-perspective-camera.bcf"), "Ann");
  EXPECT_EQ("2.1", archive.version());
  std::vector<bcf::Topic> topics = archive.topics();
  ASSERT_EQ(1u, topics.size());
  const bcf::Topic& topic = topics[0];
  EXPECT_EQ(kPerspective, topic.guid());
  EXPECT_EQ("Perspective Camera", topic.title());
  EXPECT_EQ(0, topic.index());
  EXPECT_EQ("2015-10-16T12:13:14Z", topic.creationDate());
  // These getters return optionals, so the checks ask whether a value is present, not what it is.
  EXPECT_FALSE(topic.priority());
  EXPECT_FALSE(topic.status());
  EXPECT_FALSE(topic.modifiedDate());
  EXPECT_TRUE(topic.labels().empty());

  std::vector<bcf::Viewpoint> viewpoints = topic.viewpoints();
  ASSERT_EQ(1u, viewpoints.size());
  std::optional<bcf::Camera> camera = viewpoints[0].camera();
  ASSERT_TRUE(camera);
  EXPECT_EQ(bcf::Camera::Kind::perspective, camera->kind);
  std::optional<std::string> png = viewpoints[0].snapshot();
  ASSERT_TRUE(png);
  // The snapshot comes back as raw image bytes; the first four are the start of the PNG signature.
  EXPECT_EQ("\x89PNG", png->substr(0, 4));
}

TEST_F(ModernArchive, BuildsSavesAndReadsBackANewArchive)
{
  const std::string path = m_temp.path() + "new.bcf";
  {
    // The inner block ends the archive's life after saving, so what follows can only come from the
    // file.
    bcf::Archive archive = bcf::Archive::create("Riverside", "Ann", "test-tool");
    bcf::Topic topic = archive.addTopic(
        bcf::TopicBuilder("Door").type("Issue").status("Open").assignedTo("Jonas").dueDate("2025-01-31T00:00:00Z"));
    EXPECT_FALSE(topic.modifiedDate());
    bcf::Viewpoint view = topic.addViewpoint(bcf::ViewpointBuilder()
                                                 .perspective({1, 2, 3}, {0, 1, 0}, {0, 0, 1}, 55)
                                                 .select({kSelected})
                                                 .color("ff0000", {kSelected})
                                                 .snapshot("not really a png"));
    // Passing the view links the comment to it; the link is followed after reading back.
    topic.addComment("See the view.", view);
    // This second viewpoint has the other camera kind and no snapshot, which the checks on
    // viewpoints()[1] rely on.
    topic.addViewpoint(bcf::ViewpointBuilder().orthogonal({0, 0, 9}, {0, 0, -1}, {0, 1, 0}, 2));
    archive.save(path);
  }
  bcf::Archive read = bcf::Archive::open(path);
  EXPECT_EQ("Riverside", read.projectName());
  ASSERT_EQ(1u, read.topics().size());
  bcf::Topic topic = read.topics()[0];
  EXPECT_EQ("Jonas", topic.assignedTo());
  EXPECT_EQ("2025-01-31T00:00:00Z", topic.dueDate());
  EXPECT_EQ("Ann", topic.creationAuthor());
  EXPECT_FALSE(topic.priority());
  ASSERT_EQ(2u, topic.viewpoints().size());
  // Goes from the comment to its viewpoint by GUID; value() throws if the link was lost in the
  // file.
  bcf::Viewpoint view = *topic.findViewpoint(topic.comments()[0].viewpoint().value());
  EXPECT_EQ(std::vector<std::string>{kSelected}, view.selection());
  ASSERT_EQ(1u, view.colorings().size());
  // The colour was given as "ff0000" and is read back in upper case.
  EXPECT_EQ("FF0000", view.colorings()[0].color);
  // The builder was never told a default visibility, so this is the value a new viewpoint gets.
  EXPECT_EQ(true, view.defaultVisibility());
  EXPECT_EQ("not really a png", view.snapshot());
  EXPECT_EQ(55, view.camera()->fieldOfView);
  EXPECT_EQ(bcf::Camera::Kind::orthogonal, topic.viewpoints()[1].camera()->kind);
  EXPECT_FALSE(topic.viewpoints()[1].snapshot());
  const std::map<std::string, std::string> zip = readZip(path);
  // Looks into the zip itself: the topic's GUID names its folder, and the third argument of
  // create() ends up as the originating system of the selected components.
  EXPECT_NE(std::string::npos, zip.at(topic.guid() + "/viewpoint.bcfv").find("<OriginatingSystem>test-tool<"));
}

TEST_F(ModernArchive, ADateThatIsNoDateTimeIsRefused)
{
  bcf::Archive archive = bcf::Archive::create("Riverside", "Ann", "test-tool");
  // The date is checked before anything is kept, so the refused topic leaves the archive empty.
  EXPECT_THROW(archive.addTopic(bcf::TopicBuilder("Door").dueDate("tomorrow")), bcf::Error);
  EXPECT_TRUE(archive.topics().empty());
  bcf::Topic topic = archive.addTopic(bcf::TopicBuilder("Door").dueDate("2025-01-31T00:00:00.0429879Z"));
  // All seven fraction digits survive, which a value cut to milliseconds would lose.
  EXPECT_EQ("2025-01-31T00:00:00.0429879Z", topic.dueDate());
  // The text has the right form, but February has no day 30; the setter throws and the earlier due
  // date stays.
  EXPECT_THROW(topic.setDueDate("2025-02-30T00:00:00Z"), bcf::Error);
  EXPECT_EQ("2025-01-31T00:00:00.0429879Z", topic.dueDate());
}

TEST_F(ModernArchive, HoldsNoSecondModel)
{
  bcf::Archive archive = bcf::Archive::open(sample("visualization-perspective-camera.bcf"), "Ann");
  bcf::Topic topic = archive.topic(kPerspective);
  // Fetches the session's own folder for the same topic. The smart pointer holds that folder, so
  // live can still be used when the topic is removed further down.
  KySmartPtr<KyBcf::KyBcfTopicFolder> folder = archive.session().getTopicFolder(archive.key(), topic.element()->getGuid());
  KyBcf::KyBcfTopic& live = *folder->getMarkup()->getTopic();

  topic.setStatus("Closed");
  EXPECT_EQ(KyString("Closed"), live.getTopicStatus());
  // A change through the wrapper also records the archive's user, "Ann", as the modifying author.
  EXPECT_EQ(KyString("Ann"), live.getModifiedAuthor());
  live.setTitle("Renamed below");
  EXPECT_EQ("Renamed below", archive.topics()[0].title());
  archive.session().addComment(archive.key(), live.getGuid(), "through the session");
  EXPECT_EQ("through the session", topic.comments().back().text());
  // Passing nullopt turns the field back to unset.
  topic.setStatus(std::nullopt);
  EXPECT_TRUE(live.isTopicStatusUnset());
  archive.session().removeTopicFolder(archive.key(), live.getGuid());
  // The wrapper outlives its topic, and using it after the removal throws.
  EXPECT_THROW(topic.title(), bcf::Error);
}

TEST_F(ModernArchive, OpensTwoCopiesOfOneProjectAndMergesComments)
{
  const std::string target = m_temp.path() + "target.bcf";
  const std::string source = sample("visualization-perspective-camera.bcf");
  bcf::Archive first = bcf::Archive::open(source, "Ann");
  // The same file is open twice at once under two users, so the two sets of topics share their
  // GUIDs.
  bcf::Archive second = bcf::Archive::open(source, "Bob");
  bcf::Comment added = second.topic(kPerspective).addComment("from Bob");
  bcf::Topic mine = first.topic(kPerspective);
  // An imported comment keeps its GUID, author and date; it is not stamped with Ann's name.
  bcf::Comment copy = mine.importComment(added);
  EXPECT_EQ(added.guid(), copy.guid());
  EXPECT_EQ("Bob", copy.author());
  EXPECT_EQ(added.date(), copy.date());
  // The GUID is already present in the topic, so a second import is refused, not duplicated.
  EXPECT_THROW(mine.importComment(added), bcf::Error);
  first.save(target);
  EXPECT_EQ("from Bob", bcf::Archive::open(target).topic(kPerspective).findComment(added.guid())->text());
}

TEST_F(ModernArchive, ChangesInPlaceAndDeletesAViewpoint)
{
  const std::string path = m_temp.path() + "copy.bcf";
  // Works on a copy because save() without a path writes back to the file that was opened.
  writeFile(path, readFile(sample("visualization-perspective-camera.bcf")));
  {
    bcf::Archive archive = bcf::Archive::open(path, "Ann");
    bcf::Topic topic = archive.topic(kPerspective);
    topic.setStatus("Closed");
    topic.deleteViewpoint(topic.viewpoints()[0].guid());
    archive.save();
  }
  bcf::Topic topic = bcf::Archive::open(path).topic(kPerspective);
  EXPECT_EQ("Closed", topic.status());
  EXPECT_EQ("Ann", topic.modifiedAuthor());
  EXPECT_TRUE(topic.viewpoints().empty());
}

TEST_F(ModernArchive, FailuresThrowWithTheirCodeAndCause)
{
  const std::string corrupt = m_temp.path() + "corrupt.bcf";
  // Begins with the signature of a zip entry, so only reading further shows that the file is
  // broken.
  writeFile(corrupt, "PK\x03\x04 not a zip at all");
  // Each action must throw bcf::Error with the given code. The actions capture by reference, which
  // holds because they run inside this test.
  const struct
  {
    const char* name;
    std::function<void()> action;
    int code;
  } cases[] = {
      {"missing file", [&] { bcf::Archive::open(m_temp.path() + "missing.bcf"); }, eFileAccessError},
      {"corrupt zip", [&] { bcf::Archive::open(corrupt); }, eFileAccessError},
      {"unknown topic",
       [&] { bcf::Archive::open(sample("visualization-perspective-camera.bcf")).topic("a0000000-0000-4000-8000-000000000000"); },
       eKeyNotFound},
      {"not a GUID", [&] { bcf::Archive::create("P").topic("door"); }, eInvalidInput},
      {"colour name",
       [&] { bcf::Archive::create("P").addTopic(bcf::TopicBuilder("t")).addViewpoint(bcf::ViewpointBuilder().color("red", {"x"})); },
       eInvalidInput},
      {"new archive without file", [&] { bcf::Archive::create("P").save(); }, eInvalidInput},
  };
  for (const auto& c : cases)
  {
    try
    {
      c.action();
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.name << ": no error";
    }
    catch (const bcf::Error& error)
    {
      EXPECT_EQ(c.code, error.code()) << c.name << ": " << error.what();
      EXPECT_NE(std::string::npos, std::string(error.what()).find(error.codeName())) << c.name;
    }
  }
  // A viewpoint whose snapshot is refused is not kept.
  bcf::Topic topic = bcf::Archive::create("P").addTopic(bcf::TopicBuilder("t"));
  // The file name would lead out of the topic's folder.
  EXPECT_THROW(topic.addViewpoint(bcf::ViewpointBuilder().snapshot("x", "../outside.png")), bcf::Error);
  EXPECT_TRUE(topic.viewpoints().empty());
}

TEST_F(ModernArchive, AnInvalidArchiveIsNotSavedAndTheErrorSaysWhy)
{
  bcf::Archive archive = bcf::Archive::create("P");
  // Goes below the wrapper to take away the creation author, which leaves a topic that can be held
  // in memory but does not validate.
  archive.addTopic(bcf::TopicBuilder("t")).element()->setCreationAuthor(KyBcf::Utils::getUnset<KyString>());
  EXPECT_FALSE(archive.valid());
  try
  {
    archive.save(m_temp.path() + "invalid.bcf");
    ADD_FAILURE() << "no error";
  }
  catch (const bcf::Error& error)
  {
    EXPECT_NE(std::string::npos, std::string(error.what()).find("does not validate")) << error.what();
  }
  // A refused save leaves no file at the target path.
  EXPECT_FALSE(fileExists(m_temp.path() + "invalid.bcf"));
}
} // namespace
