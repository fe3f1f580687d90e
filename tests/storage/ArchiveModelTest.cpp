/*
 * Checks the in-memory side of an archive: when topic folders and archives count as valid, what
 * they copy and what they share with the caller, and how long a folder on disk lives. The
 * validation tests run tables of constructor arguments paired with the expected verdict of
 * validate(). The folder tests work below a temporary directory and trigger deletion by setting
 * smart pointers to null, so the order of those resets is part of what they test.
 */
#include "StorageFixtures.h"

#include "elements/BcfProjectExtension.h"
#include "elements/BcfVersion.h"
#include "storage/BcfArchive.h"
#include "storage/BcfArchiveFolder.h"
#include "storage/BcfTopicFolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace KyBcf;
using namespace StorageTest;

namespace
{
using Infos = KyBcfTopicFolder::VisualizationInfos;

KySmartPtr<KyBcfMarkup> validMarkup() { return parseMarkup(markupXml(kTopicA)); }
// The Topic element carries nothing but its Guid, so this parses into an object that then fails
// validation, which is what the "invalid markup" case needs.
KySmartPtr<KyBcfMarkup> markupWithoutTitle()
{
  return parseMarkup("<Markup><Topic Guid=\"" + std::string(kTopicA) + "\"/></Markup>");
}
KySmartPtr<KyBcfVisualizationInfo> validInfo() { return parseVisualization(visualizationXml(kViewA)); }
KySmartPtr<KyBcfVisualizationInfo> infoWithoutGuid() { return KyBcfVisualizationInfo::createObject(); }

KySmartPtr<KyBcfTopicFolder> validTopicFolder() { return KyBcfTopicFolder::createObject(validMarkup(), {}); }

TEST(TopicFolder, Validation)
{
  struct Case
  {
    const char* name;
    KySmartPtr<KyBcfMarkup> markup;
    Infos infos;
    bool valid;
  };
  // A null slot in the infos is tolerated and needs no entry. The case with kViewA against entries
  // for kViewB and kViewC has two entries on purpose: with one info and one entry of another GUID
  // the two are taken as a pair, and such an archive can be saved.
  const Case cases[] = {
      {"valid markup, no infos", validMarkup(), {}, true},
      {"valid markup, a null info", validMarkup(), {KySmartPtr<KyBcfVisualizationInfo>()}, true},
      {"valid markup, valid info", parseMarkup(markupXml(kTopicA, {{kViewA, "v.bcfv", ""}})), {validInfo()}, true},
      {"an info that no entry files", parseMarkup(markupXml(kTopicA, {{kViewB, "v.bcfv", ""}, {kViewC, "w.bcfv", ""}})),
       {validInfo()}, false},
      {"no markup", nullptr, {validInfo()}, false},
      {"invalid markup", markupWithoutTitle(), {}, false},
      {"invalid info after a valid one", parseMarkup(markupXml(kTopicA, {{kViewA, "v.bcfv", ""}})),
       {validInfo(), infoWithoutGuid()}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.valid, KyBcfTopicFolder::createObject(c.markup, c.infos)->validate()) << c.name;
}

TEST(TopicFolder, KeepsItsOwnArrayButSharesTheInfos)
{
  Infos infos{validInfo()};
  KySmartPtr<KyBcfTopicFolder> folder = KyBcfTopicFolder::createObject(validMarkup(), infos);
  // Growing the caller's array after creation must leave the folder with the one info it was
  // given. The object behind that info is still the caller's, which the pointer comparison shows.
  infos.push_back(validInfo());
  ASSERT_EQ(1u, folder->getVisualizationInfo().size());
  EXPECT_EQ(infos[0], folder->getVisualizationInfo()[0]);

  KySmartPtr<KyBcfTopicFolder> empty = KyBcfTopicFolder::createObject();
  EXPECT_TRUE(empty->isMarkupUnset());
  EXPECT_TRUE(empty->isVisualizationInfoUnset());
  // The setter has to copy the array just as creation does: infos holds two elements here, and
  // clearing it afterwards must leave both in the folder.
  empty->setVisualizationInfo(infos);
  infos.clear();
  EXPECT_EQ(2u, empty->getVisualizationInfo().size());
}

TEST(Archive, Validation)
{
  // A project extension needs its schema name to be valid; an untouched one serves as the "invalid
  // project" case below.
  KySmartPtr<KyBcfProjectExtension> validProject = KyBcfProjectExtension::createObject();
  validProject->setExtensionSchema("extensions.xsd");
  // The key is a default GUID, not the one of the topic in the folder, and the archive is still
  // expected to validate. So validate() does not compare keys with topics.
  KyBcfArchive::TopicMap validTopics{{KyGUID(), validTopicFolder()}};
  KyBcfArchive::TopicMap nullTopic{{KyGUID(), KySmartPtr<KyBcfTopicFolder>()}};
  KyBcfArchive::TopicMap invalidTopic{{KyGUID(), KyBcfTopicFolder::createObject()}};
  KySmartPtr<KyBcfVersion> version = KyBcfVersion::createObject();

  struct Case
  {
    const char* name;
    KySmartPtr<KyBcfVersion> version;
    KySmartPtr<KyBcfProjectExtension> project;
    KyBcfArchive::TopicMap topics;
    bool valid;
  };
  // The version is mandatory and the project optional: a null project means there is none. A null
  // folder in the topic map is an error instead, unlike a null info in a topic folder.
  const Case cases[] = {
      {"version only", version, nullptr, {}, true},
      {"everything valid", version, validProject, validTopics, true},
      {"no version", nullptr, validProject, validTopics, false},
      {"invalid project", version, KyBcfProjectExtension::createObject(), {}, false},
      {"null topic folder", version, nullptr, nullTopic, false},
      {"invalid topic folder", version, nullptr, invalidTopic, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.valid, KyBcfArchive::createObject(nullptr, c.version, c.project, c.topics, false)->validate())
        << c.name;
}

TEST(Archive, EveryObjectHasAGuidOfItsOwn)
{
  KySmartPtr<KyBcfVersion> version = KyBcfVersion::createObject();
  KySmartPtr<KyBcfArchive> first = KyBcfArchive::createObject(nullptr, version, nullptr, {}, false);
  // Built from the same arguments as the first, so a GUID derived from the content would come out
  // equal and fail the last check.
  KySmartPtr<KyBcfArchive> second = KyBcfArchive::createObject(nullptr, version, nullptr, {}, false);
  EXPECT_FALSE(first->isArchiveGUIDUnset());
  EXPECT_FALSE(KyBcfArchive::createObject()->isArchiveGUIDUnset());
  EXPECT_NE(first->getArchiveGUID(), second->getArchiveGUID());
}

TEST(Archive, CopiesTheTopicMapButSharesTheFolders)
{
  KyBcfArchive::TopicMap topics{{KyGUID(), validTopicFolder()}};
  KySmartPtr<KyBcfArchive> archive = KyBcfArchive::createObject();
  EXPECT_TRUE(archive->isTopicsUnset());
  archive->setTopics(topics);
  // Holds on to the folder, because clearing the map drops the map's own reference and leaves
  // nothing to compare with.
  KySmartPtr<KyBcfTopicFolder> shared = topics.begin()->second;
  topics.clear();
  ASSERT_EQ(1u, archive->getTopics().size());
  EXPECT_EQ(shared, archive->getTopics().begin()->second);
}

TEST(ArchiveFolder, OwnsItsFolderOnDisk)
{
  BcfTest::TempDir temp;
  BcfTest::runCommand("mkdir '" + temp.path() + "work'");
  // The backslash and the missing end are both normalised: work\p1 is reported as work/p1/.
  // Callers can therefore append a file name directly.
  KySmartPtr<KyBcfArchiveFolder> folder = KyBcfArchiveFolder::createObject(KyString(temp.path() + "work\\p1"));
  ASSERT_STREQ((temp.path() + "work/p1/").c_str(), folder->getFolder());
  EXPECT_FALSE(folder->isFolderUnset());
  BcfTest::runCommand("mkdir '" + temp.path() + "work/p1/sub'");
  BcfTest::writeFile(temp.path() + "work/p1/sub/snapshot.png", "png");
  // Dropping the last reference removes the folder with all its content, here a nested folder with
  // a file, but not the parent that existed before.
  folder = nullptr;
  EXPECT_FALSE(BcfTest::fileExists(temp.path() + "work/p1"));
  EXPECT_TRUE(BcfTest::fileExists(temp.path() + "work"));
}

TEST(ArchiveFolder, AnEmptyPathTouchesNothing)
{
  // An empty path is a value that was set, so isFolderUnset() is false; it is true just for an
  // object created without a path.
  KySmartPtr<KyBcfArchiveFolder> folder = KyBcfArchiveFolder::createObject(KyString(""));
  EXPECT_TRUE(folder->getFolder().isEmpty());
  EXPECT_FALSE(folder->isFolderUnset());
  EXPECT_TRUE(KyBcfArchiveFolder::createObject()->isFolderUnset());
  // An empty path must not be resolved to the current directory when the object goes.
  folder = nullptr;
  EXPECT_TRUE(BcfTest::fileExists("."));
}

TEST(ArchiveFolder, TheLastOfSeveralUsersDeletesTheFolder)
{
  BcfTest::TempDir temp;
  KyString path(temp.path() + "shared");
  KySmartPtr<KyBcfArchiveFolder> first = KyBcfArchiveFolder::createObject(path);
  // The folder exists by now, made by the first object. The second joins it as a further user, so
  // ownership does not stay with the maker alone.
  KySmartPtr<KyBcfArchiveFolder> second = KyBcfArchiveFolder::createObject(path);
  first = nullptr;
  EXPECT_TRUE(BcfTest::fileExists(temp.path() + "shared"));
  second = nullptr;
  EXPECT_FALSE(BcfTest::fileExists(temp.path() + "shared"));
}

// A folder the library did not make is the user's or another process's:
// standing for it never deletes it, and a claim never takes it.
TEST(ArchiveFolder, OnlyAFolderItMadeIsDeletedOrClaimed)
{
  BcfTest::TempDir temp;
  BcfTest::runCommand("mkdir '" + temp.path() + "Issues'");
  BcfTest::writeFile(temp.path() + "Issues/keep.txt", "keep");
  BcfTest::writeFile(temp.path() + "file", "file");
  // An existing folder is refused with or without a trailing slash, and so is a plain file of that
  // name.
  for (const char* taken : {"Issues", "Issues/", "file"})
    EXPECT_TRUE(KyBcfArchiveFolder::claim(KyString(temp.path() + taken)).isNull()) << taken;
  KyBcfArchiveFolder::createObject(KyString(temp.path() + "Issues"));  // made and dropped at once
  EXPECT_EQ("keep", BcfTest::readFile(temp.path() + "Issues/keep.txt"));

  KySmartPtr<KyBcfArchiveFolder> claimed = KyBcfArchiveFolder::claim(KyString(temp.path() + "new"));
  ASSERT_FALSE(claimed.isNull());
  // Even a folder that the library made itself cannot be claimed twice. createObject, in contrast,
  // joins it, and the folder then outlives the claim until the joined object goes too.
  EXPECT_TRUE(KyBcfArchiveFolder::claim(KyString(temp.path() + "new")).isNull());
  KySmartPtr<KyBcfArchiveFolder> joined = KyBcfArchiveFolder::createObject(KyString(temp.path() + "new"));
  claimed = nullptr;
  EXPECT_TRUE(BcfTest::fileExists(temp.path() + "new"));
  joined = nullptr;
  EXPECT_FALSE(BcfTest::fileExists(temp.path() + "new"));
  // A claim makes one level of folder; with the parent missing it yields null.
  EXPECT_TRUE(KyBcfArchiveFolder::claim(KyString(temp.path() + "missing/new")).isNull());
}
} // namespace
