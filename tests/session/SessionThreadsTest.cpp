// Hosts with several documents open run one session per thread. Eight
// threads build, load, edit and save archives of their own at the same
// time, and each must find exactly its own work. scripts/thread-test runs
// this under ThreadSanitizer.
#include "support/TestSupport.h"

#include "session/BcfSession.h"
#include "storage/BcfDataAccessorXml.h"
#include "storage/ZipUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace KyBcf;

namespace
{
const int kThreads = 8;
const int kRounds = 4;
const int kFirstTopics = 3;

std::string commentText(int thread, int round)
{
  return "thread " + std::to_string(thread) + ", round " + std::to_string(round);
}

std::string snapshotOf(int thread) { return "PNG of thread " + std::to_string(thread); }

// One host thread. All of them extract into one folder, and all archives
// have the same file name, so that their work folders compete.
class Host
{
public:
  // All hosts share version, so that its count changes on every thread.
  Host(int id, const std::string& extractFolder, const std::string& archivePath,
       const KySmartPtr<KyBcfVersion>& version)
      : m_id(id), m_archivePath(archivePath), m_version(version),
        m_session(KyBcfSession::createObject(KyString("Author " + std::to_string(id)), KyString("Tool"),
                                             KyBcfDataAccessorXml::createObject(KyString(extractFolder))))
  {
  }

  void run()
  {
    createArchive();
    for (int round = 0; round < kRounds; ++round)
      editArchive(round);
  }

private:
  KySmartPtr<KyBcfTopicFolder> newTopicFolder(const std::string& title) const
  {
    KyBcfTopicData data;
    data.m_title = KyString(title);
    KySmartPtr<KyBcfMarkup> markup =
        KyBcfMarkup::createObject(m_session->createTopic(&data), nullptr, {}, KyArray<KySmartPtr<KyBcfViewPoint>>());
    return KyBcfTopicFolder::createObject(markup, KyBcfTopicFolder::VisualizationInfos());
  }

  // Made in memory, without a work folder: it is saved through a
  // temporary folder of its own.
  void createArchive()
  {
    KyBcfArchive::TopicMap topics;
    for (int n = 0; n < kFirstTopics; ++n)
    {
      KySmartPtr<KyBcfTopicFolder> folder = newTopicFolder("first topic " + std::to_string(n));
      topics[folder->getMarkup()->getTopic()->getGuid()] = folder;
    }
    KyResult result = eOk;
    const KyString key =
        m_session->addArchive(KyBcfArchive::createObject(nullptr, m_version, nullptr, topics, false));
    m_session->saveProject(key, KyString(m_archivePath), nullptr, &result);
    EXPECT_EQ(eOk, result) << m_id;
    m_session->removeArchive(key);
  }

  // Finds what the rounds before left, then adds a comment to every topic,
  // a snapshot to the first and one more topic, and saves over the file.
  void editArchive(int round)
  {
    KyResult result = eOk;
    const KyString key = m_session->loadProject(KyString(m_archivePath), nullptr, &result);
    ASSERT_EQ(eOk, result) << m_id;
    KyArray<KySmartPtr<KyBcfTopicFolder>> folders = m_session->getTopics(key, KyBcfSession::eSortByGuid);
    EXPECT_EQ(static_cast<size_t>(kFirstTopics + round), folders.size()) << m_id;
    for (const KySmartPtr<KyBcfTopicFolder>& folder : folders)
      checkAndComment(key, *folder, round);
    if (round == 0)
    {
      m_snapshotTopic = folders[0]->getMarkup()->getTopic()->getGuid();
      const std::string snapshot = snapshotOf(m_id);
      m_session->addScreenshot(key, m_snapshotTopic, KyString("snapshot.png"), snapshot.data(),
                               static_cast<unsigned int>(snapshot.size()), &result);
      EXPECT_EQ(eOk, result) << m_id;
    }
    else
    {
      const KyString file = m_session->getScreenshot(key, m_snapshotTopic, KyString("snapshot.png"), &result);
      EXPECT_EQ(eOk, result) << m_id;
      EXPECT_EQ(snapshotOf(m_id), BcfTest::readFile(file.utf8())) << m_id;
    }
    m_session->addTopicFolder(key, newTopicFolder("added in round " + std::to_string(round)), &result);
    EXPECT_EQ(eOk, result) << m_id;
    m_session->saveProject(key, KyString(m_archivePath), nullptr, &result);
    EXPECT_EQ(eOk, result) << m_id;
    m_session->removeArchive(key);
  }

  void checkAndComment(const KyString& key, KyBcfTopicFolder& folder, int round)
  {
    const KyBcfTopic& topic = *folder.getMarkup()->getTopic();
    const KyArray<KySmartPtr<KyBcfComment>>& comments = folder.getMarkup()->getComment();
    const std::string author = "Author " + std::to_string(m_id);
    EXPECT_EQ(author, topic.getCreationAuthor().utf8());
    // A topic added in round n has the comments of the rounds after it.
    const std::string title = topic.getTitle().utf8();
    const int firstRound = title.compare(0, 9, "added in ") == 0 ? std::stoi(title.substr(15)) + 1 : 0;
    ASSERT_EQ(static_cast<size_t>(round - firstRound), comments.size()) << m_id << " " << title;
    for (size_t n = 0; n < comments.size(); ++n)
    {
      EXPECT_EQ(commentText(m_id, firstRound + static_cast<int>(n)), comments[n]->getComment().utf8()) << m_id;
      EXPECT_EQ(author, comments[n]->getAuthor().utf8());
    }
    KyResult result = eOk;
    m_session->addComment(key, topic.getGuid(), KyString(commentText(m_id, round)), &result);
    EXPECT_EQ(eOk, result) << m_id;
  }

  int m_id;
  std::string m_archivePath;
  KySmartPtr<KyBcfVersion> m_version;
  KySmartPtr<KyBcfSession> m_session;
  KyGUID m_snapshotTopic;
};
} // namespace

TEST(SessionThreads, EightSessionsWorkAtOnce)
{
  BcfTest::TempDir temp;
  const std::string extract = temp.path() + "extract/";
  BcfTest::runCommand("mkdir '" + extract + "'");
  std::vector<std::string> paths;
  for (int id = 0; id < kThreads; ++id)
  {
    BcfTest::runCommand("mkdir '" + temp.path() + std::to_string(id) + "'");
    paths.push_back(temp.path() + std::to_string(id) + "/Issues.bcf");
  }
  {
    KySmartPtr<KyBcfVersion> version = KyBcfVersion::createObject();
    version->setVersionId("2.1");
    std::vector<Host> hosts;
    for (int id = 0; id < kThreads; ++id)
      hosts.emplace_back(id, extract, paths[id], version);
    std::vector<std::thread> threads;
    for (Host& host : hosts)
      threads.emplace_back(&Host::run, &host);
    for (std::thread& thread : threads)
      thread.join();
  }
  EXPECT_TRUE(ZipUtils::getDirList(KyString(extract)).isEmpty()) << "work folders stay behind";

  // Every archive holds its own thread's work, and nothing of the others'.
  KySmartPtr<KyBcfSession> reader = KyBcfSession::createObject(
      KyString("Reader"), KyString("Tool"), KyBcfDataAccessorXml::createObject(KyString(extract)));
  for (int id = 0; id < kThreads; ++id)
  {
    KyResult result = eOk;
    const KyString key = reader->loadProject(KyString(paths[id]), nullptr, &result);
    ASSERT_EQ(eOk, result) << id;
    KyArray<KySmartPtr<KyBcfTopicFolder>> folders = reader->getTopics(key, KyBcfSession::eSortByGuid);
    EXPECT_EQ(static_cast<size_t>(kFirstTopics + kRounds), folders.size()) << id;
    int comments = 0;
    for (const KySmartPtr<KyBcfTopicFolder>& folder : folders)
      for (const KySmartPtr<KyBcfComment>& comment : folder->getMarkup()->getComment())
      {
        EXPECT_EQ("Author " + std::to_string(id), comment->getAuthor().utf8());
        ++comments;
      }
    // Each round comments on the first topics and those of the rounds before.
    EXPECT_EQ(kRounds * kFirstTopics + kRounds * (kRounds - 1) / 2, comments) << id;
    reader->removeArchive(key);
  }
}
