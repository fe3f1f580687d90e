/*
 * Checks how a session lists, finds, adds and removes topic folders, and the comparisons that put
 * them in order. The fixture gives six GUIDs a letter each and keeps a copy of an archive's folder
 * map; lettersOf uses both to turn a returned list back into a word such as FEDCAB. A test that
 * compares words must therefore fill m_folders first. Most calls report through a KyResult
 * argument, which several tests preset to an error so that an eOk must have been written by the
 * call.
 */
#include "SessionFixture.h"

#include <map>

using namespace KyBcf;
using namespace BcfTest;

namespace
{
using Order = KyBcfSession::eSortParameter;

// One letter per folder, so that an order reads as a word.
class TopicListTest : public SessionTest
{
protected:
  // A to E rise with their first digit, but F gets the smallest GUID of all. An order by GUID
  // therefore reads FABCDE, which differs from plain letter order.
  TopicListTest()
  {
    const char* guids[] = {"10000000-0000-4000-8000-000000000000", "20000000-0000-4000-8000-000000000000",
                           "30000000-0000-4000-8000-000000000000", "40000000-0000-4000-8000-000000000000",
                           "50000000-0000-4000-8000-000000000000", "00000000-0000-4000-8000-000000000001"};
    // The letter doubles as an array index: 'A' gives 0 and 'F' gives 5, so the loop's last letter
    // and the length of guids must change together.
    for (char letter = 'A'; letter <= 'F'; ++letter)
      m_guids[letter] = guidOf(guids[letter - 'A']);
  }

  // A: created 10:00Z, modified in March, index 2.
  // B: created 11:30+02:00 (09:30Z, before A although its text is later), no modified date, no index.
  // C: no creation date, modified in February, index 1.
  // D: markup without topic. E: no markup. F: a null folder.
  KyString fullArchive()
  {
    KySmartPtr<KyBcfArchive> archive = makeArchive();
    KyBcfArchive::TopicMap& topics = archive->getTopics();
    topics[m_guids['A']] = makeFolder(m_guids['A'], "2020-01-02T10:00:00Z", "2020-03-01T00:00:00Z", 2);
    topics[m_guids['B']] = makeFolder(m_guids['B'], "2020-01-02T11:30:00+02:00", nullptr);
    topics[m_guids['C']] = makeFolder(m_guids['C'], nullptr, "2020-02-01T00:00:00Z", 1);
    topics[m_guids['D']] = folderWithoutTopic();
    topics[m_guids['E']] = folderWithoutMarkup();
    topics[m_guids['F']] = nullptr;
    // The copy shares the folders through their smart pointers but is a map of its own, so a later
    // removal from the archive does not take an entry out of it.
    m_folders = topics;
    return m_session->addArchive(archive);
  }

  // Works backwards from folder to GUID to letter, comparing pointers and not content. A folder
  // that is not in m_folders adds no letter, so an unexpected one shows up as a short word. The
  // null folder F is found because its map entry is null too; a second null entry would make each
  // null folder yield two letters.
  std::string lettersOf(const KyArray<KySmartPtr<KyBcfTopicFolder>>& list) const
  {
    std::string letters;
    for (const KySmartPtr<KyBcfTopicFolder>& folder : list)
      for (const auto& entry : m_folders)
        if (entry.second == folder)
          for (const auto& named : m_guids)
            if (named.second == entry.first)
              letters += named.first;
    return letters;
  }

  std::map<char, KyGUID> m_guids;
  // What lettersOf searches. It stays empty until fullArchive or the test itself sets it.
  KyBcfArchive::TopicMap m_folders;
};

TEST_F(TopicListTest, FourOrdersPutIncompleteFoldersFirst)
{
  KyString key = fullArchive();
  // By GUID, D and E stay last although they have no topic to take a GUID from, so the key in the
  // map decides. The other orders start with the null folder, then no markup, then no topic. A
  // missing date goes before any set one: C, then B at 09:30Z, then A at 10:00Z. A missing index
  // goes last: C with 1, A with 2, then B.
  const struct
  {
    Order order;
    const char* letters;
  } cases[] = {
      {KyBcfSession::eSortByGuid, "FABCDE"},
      {KyBcfSession::eSortByCreationDate, "FEDCBA"},
      {KyBcfSession::eSortByModifiedDate, "FEDBCA"},
      {KyBcfSession::eSortByIndex, "FEDCAB"},
  };
  for (const auto& c : cases)
  {
    // Starts as an error so that the check for eOk fails if getTopics leaves it unwritten.
    KyResult result = eNullPtr;
    KyArray<KySmartPtr<KyBcfTopicFolder>> list = m_session->getTopics(key, c.order, &result);
    EXPECT_EQ(eOk, result);
    EXPECT_EQ(std::string(c.letters), lettersOf(list)) << "order " << c.order;
  }
}

TEST_F(TopicListTest, ListsHoldTheLiveFoldersAsASnapshot)
{
  KyString key = fullArchive();
  KyArray<KySmartPtr<KyBcfTopicFolder>> list = m_session->getTopics(key, KyBcfSession::eSortByIndex);
  ASSERT_EQ(6u, list.size());
  // Position 3 is C in FEDCAB, the first folder after the three incomplete ones. Comparing raw
  // pointers shows that the list holds the archive's own folder and no duplicate of it.
  EXPECT_EQ(m_folders[m_guids['C']].get(), list[3].get());
  m_session->removeTopicFolder(key, m_guids['C']);
  // The list taken earlier keeps its six entries, while a new call sees the five that remain.
  EXPECT_EQ(6u, list.size());
  EXPECT_EQ(5u, m_session->getTopics(key, KyBcfSession::eSortByIndex).size());
}

TEST_F(TopicListTest, EqualTopicsKeepGuidOrder)
{
  KySmartPtr<KyBcfArchive> archive = makeArchive();
  // Inserted out of order on purpose: with no dates and no index to tell the folders apart, a
  // result of ABC can't come from the order of insertion.
  for (char letter : {'C', 'A', 'B'})
    archive->getTopics()[m_guids[letter]] = makeFolder(m_guids[letter]);
  m_folders = archive->getTopics();
  KyString key = m_session->addArchive(archive);
  for (Order order : {KyBcfSession::eSortByCreationDate, KyBcfSession::eSortByModifiedDate,
                      KyBcfSession::eSortByIndex})
    EXPECT_EQ("ABC", lettersOf(m_session->getTopics(key, order))) << "order " << order;
}

TEST_F(TopicListTest, EmptyArchivesUnknownKeysAndBadOrders)
{
  KyString key = m_session->addArchive(makeArchive());
  KyResult result = eNullPtr;
  // The four valid orders are 0 to 3. An empty archive is a success with an empty list, not an
  // error.
  for (int order = 0; order <= 3; ++order)
  {
    EXPECT_TRUE(m_session->getTopics(key, Order(order), &result).isEmpty());
    EXPECT_EQ(eOk, result);
  }
  // Values just past both ends of the range and one far outside. With an unknown key as well, the
  // key error wins, so the key has to be checked before the order.
  for (int order : {4, -1, 100})
  {
    EXPECT_TRUE(m_session->getTopics(key, Order(order), &result).isEmpty());
    EXPECT_EQ(eInvalidSortParameter, result);
    EXPECT_TRUE(m_session->getTopics("unknown", Order(order), &result).isEmpty());
    EXPECT_EQ(eKeyNotFound, result);
  }
  EXPECT_TRUE(m_session->getTopics("unknown", KyBcfSession::eSortByGuid, &result).isEmpty());
  EXPECT_EQ(eKeyNotFound, result);
}

TEST_F(TopicListTest, TopicIdNeedsFolderMarkupAndTopic)
{
  const struct
  {
    const char* name;
    KySmartPtr<KyBcfTopicFolder> folder;
    KyResult result;
  } cases[] = {
      {"complete", makeFolder(m_guids['A']), eOk},
      {"null folder", nullptr, eNullPtr},
      {"no markup", folderWithoutMarkup(), eNullPtr},
      {"no topic", folderWithoutTopic(), eNullPtr},
  };
  for (const auto& c : cases)
  {
    // None of the cases expects eKeyUnset, so a result that was not written fails every one of
    // them.
    KyResult result = eKeyUnset;
    KyGUID guid = KyBcfSession::getTopicId(c.folder, &result);
    EXPECT_EQ(c.result, result) << c.name;
    // A failed call must hand back a default KyGUID along with its error.
    EXPECT_EQ(c.result == eOk ? m_guids['A'] : KyGUID(), guid) << c.name;
  }
}

TEST_F(TopicListTest, AddTopicFolderRefusesDuplicatesAndIncompleteFolders)
{
  KySmartPtr<KyBcfArchive> archive = makeArchive();
  KyString key = m_session->addArchive(archive);
  KySmartPtr<KyBcfTopicFolder> folder = makeFolder(m_guids['A']);
  KyResult result = eNullPtr;
  EXPECT_EQ(m_guids['A'], m_session->addTopicFolder(key, folder, &result));
  EXPECT_EQ(eOk, result);
  EXPECT_EQ(folder.get(), m_session->getTopicFolder(key, m_guids['A'], &result).get());
  EXPECT_EQ(eOk, result);

  EXPECT_EQ(KyGUID(), m_session->addTopicFolder(key, folder, &result));
  EXPECT_EQ(eDuplicateKey, result);
  // A different folder object with the same GUID is refused as well, so the GUID counts and not
  // the pointer. The check on the archive below shows that the first folder was not replaced.
  EXPECT_EQ(KyGUID(), m_session->addTopicFolder(key, makeFolder(m_guids['A']), &result));
  EXPECT_EQ(eDuplicateKey, result);
  EXPECT_EQ(folder.get(), archive->getTopics()[m_guids['A']].get());

  for (const KySmartPtr<KyBcfTopicFolder>& incomplete :
       {folderWithoutTopic(), folderWithoutMarkup(), KySmartPtr<KyBcfTopicFolder>()})
  {
    EXPECT_EQ(KyGUID(), m_session->addTopicFolder(key, incomplete, &result));
    EXPECT_EQ(eNullPtr, result);
  }
  EXPECT_EQ(1u, archive->getTopics().size());

  // The duplicate test comes first: an incomplete folder meets a taken null GUID.
  archive->getTopics()[KyGUID()] = makeFolder(KyGUID());
  EXPECT_EQ(KyGUID(), m_session->addTopicFolder(key, folderWithoutTopic(), &result));
  EXPECT_EQ(eDuplicateKey, result);

  EXPECT_EQ(KyGUID(), m_session->addTopicFolder("unknown", makeFolder(m_guids['B']), &result));
  EXPECT_EQ(eKeyNotFound, result);
}

TEST_F(TopicListTest, GetAndRemoveTopicFolderByGuid)
{
  KySmartPtr<KyBcfArchive> archive = makeArchive();
  archive->getTopics()[m_guids['A']] = makeFolder(m_guids['A']);
  KyString key = addWithWorkFolder(archive);
  KyResult result = eNullPtr;
  // Puts a file into the topic's directory in the work folder, so that the removal below has
  // something on disk to delete.
  m_session->addScreenshot(key, m_guids['A'], "shot.png", "png", 3, &result);
  ASSERT_EQ(eOk, result);
  std::string directory = m_temp.path() + "work/" + m_guids['A'].toString(1).utf8() + "/";
  ASSERT_TRUE(fileExists(directory + "shot.png"));

  EXPECT_TRUE(m_session->getTopicFolder(key, m_guids['B'], &result).isNull());
  EXPECT_EQ(eKeyNotFound, result);
  EXPECT_TRUE(m_session->getTopicFolder("unknown", m_guids['A'], &result).isNull());
  EXPECT_EQ(eKeyNotFound, result);
  // Failed removals must change nothing: the count further down is still 1.
  m_session->removeTopicFolder(key, m_guids['B'], &result);
  EXPECT_EQ(eKeyNotFound, result);
  m_session->removeTopicFolder("unknown", m_guids['A'], &result);
  EXPECT_EQ(eKeyNotFound, result);
  EXPECT_EQ(1u, archive->getTopics().size());

  m_session->removeTopicFolder(key, m_guids['A'], &result);
  EXPECT_EQ(eOk, result);
  EXPECT_TRUE(m_session->getTopicFolder(key, m_guids['A'], &result).isNull());
  EXPECT_EQ(eKeyNotFound, result);
  // The topic's directory goes with its folder, but the work folder around it has to stay.
  EXPECT_FALSE(fileExists(directory));
  EXPECT_TRUE(fileExists(m_temp.path() + "work/"));
}

TEST_F(TopicListTest, RemovingFromAnArchiveWithoutWorkFolderTouchesNoDisk)
{
  KySmartPtr<KyBcfArchive> archive = makeArchive();
  archive->getTopics()[m_guids['A']] = makeFolder(m_guids['A']);
  KyString key = m_session->addArchive(archive);
  KyResult result = eNullPtr;
  m_session->removeTopicFolder(key, m_guids['A'], &result);
  EXPECT_EQ(eOk, result);
  // The local pointer and the session share one archive, so the removal made through the session
  // is visible here.
  EXPECT_TRUE(archive->getTopics().empty());
}

TEST(TopicOrder, CompareTopicsIsAStrictOrder)
{
  // Only the GUIDs differ between these two topics, so each order but the one by GUID has to see
  // them as equal.
  KySmartPtr<KyBcfTopic> plain = makeFolder(guidOf("10000000-0000-4000-8000-000000000000"))->getMarkup()->getTopic();
  KySmartPtr<KyBcfTopic> other = makeFolder(guidOf("20000000-0000-4000-8000-000000000000"))->getMarkup()->getTopic();
  EXPECT_TRUE(compareTopics<KyBcfSession::eSortByGuid>(plain, other));
  EXPECT_FALSE(compareTopics<KyBcfSession::eSortByGuid>(other, plain));
  // Without dates and index both are equal: neither goes first.
  EXPECT_FALSE(compareTopics<KyBcfSession::eSortByCreationDate>(plain, other));
  EXPECT_FALSE(compareTopics<KyBcfSession::eSortByCreationDate>(other, plain));
  EXPECT_FALSE(compareTopics<KyBcfSession::eSortByModifiedDate>(plain, other));
  EXPECT_FALSE(compareTopics<KyBcfSession::eSortByIndex>(plain, other));
  other->setIndex(-5);
  // Any set index goes before a missing one, even a negative one.
  EXPECT_TRUE(compareTopics<KyBcfSession::eSortByIndex>(other, plain));

  KyBcfCompareTopicFolders<KyBcfSession::eSortByIndex> folders;
  // Folders rank as null, then without markup, then without topic. Two of the same rank must give
  // false both ways, since a sort needs a strict order; answering true for equals would break
  // std::sort's precondition.
  EXPECT_FALSE(folders(nullptr, nullptr));
  EXPECT_TRUE(folders(nullptr, folderWithoutMarkup()));
  EXPECT_FALSE(folders(folderWithoutMarkup(), folderWithoutMarkup()));
  EXPECT_TRUE(folders(folderWithoutMarkup(), folderWithoutTopic()));
  EXPECT_FALSE(folders(folderWithoutTopic(), folderWithoutTopic()));
}
} // namespace
