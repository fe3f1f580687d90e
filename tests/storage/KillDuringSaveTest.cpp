#include "StorageFixtures.h"

#include "elements/BcfTopic.h"
#include "storage/BcfArchive.h"
#include "storage/BcfTopicFolder.h"
#include "storage/ZipUtils.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <csignal>
#include <random>
#include <regex>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

using namespace KyBcf;
using namespace StorageTest;

namespace
{
const unsigned kTopics = 40;
const size_t kSnapshotSize = 250 * 1024;
const char kEditedTitle[] = "Edited before the save";

using Clock = std::chrono::steady_clock;

std::string topicGuid(unsigned n)
{
  char text[40];
  std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012u", n);
  return text;
}

// Some 10 MB that does not compress, so that packing takes a while.
Entries largeArchive()
{
  std::mt19937 random(7);
  Entries entries = {{"bcf.version", versionXml()}};
  for (unsigned n = 0; n < kTopics; ++n)
  {
    std::string snapshot(kSnapshotSize, '\0');
    for (char& byte : snapshot)
      byte = static_cast<char>(random());
    entries.emplace_back(topicGuid(n) + "/markup.bcf", markupXml(topicGuid(n)));
    entries.emplace_back(topicGuid(n) + "/snapshot.png", snapshot);
  }
  return entries;
}

// Every entry read to its end, which is where libzip checks it; empty when
// the file is no complete zip.
std::map<std::string, std::string> completeEntries(const std::string& path)
{
  std::map<std::string, std::string> entries;
  zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
  if (!archive)
    return entries;
  bool complete = true;
  for (zip_int64_t i = 0; complete && i < zip_get_num_entries(archive, 0); ++i)
  {
    zip_file_t* file = zip_fopen_index(archive, i, 0);
    std::string content;
    char buffer[65536];
    zip_int64_t count = -1;
    while (file && (count = zip_fread(file, buffer, sizeof buffer)) > 0)
      content.append(buffer, static_cast<size_t>(count));
    complete = file && count == 0;
    if (file)
      zip_fclose(file);
    entries[zip_get_name(archive, i, 0)] = content;
  }
  zip_discard(archive);
  return complete ? entries : std::map<std::string, std::string>();
}

// What a host process does: load the archive, edit every topic, save it
// over the file it came from. Writes a byte to ready just before saving.
[[noreturn]] void loadEditAndSave(const std::string& extractFolder, const std::string& target, int ready)
{
  KySmartPtr<KyBcfDataAccessorXml> accessor = KyBcfDataAccessorXml::createObject(KyString(extractFolder));
  KyResult result = eOk;
  KySmartPtr<KyBcfArchive> archive = accessor->getArchive(KyString(target), &result);
  if (result != eOk)
    _exit(2);
  for (const auto& topic : archive->getTopics())
    topic.second->getMarkup()->getTopic()->setTitle(kEditedTitle);
  if (write(ready, "s", 1) != 1)
    _exit(3);
  _exit(accessor->putArchive(KyString(target), archive) == eOk ? 0 : 4);
}

// A saving process, killed after the given time from the start of its
// save; a negative time lets it finish. Gives how long it was saving.
Clock::duration saveAndKill(const std::string& extractFolder, const std::string& target, Clock::duration killAfter)
{
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0)
    throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0)
  {
    close(pipeEnds[0]);
    loadEditAndSave(extractFolder, target, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  char signal;
  const bool saving = read(pipeEnds[0], &signal, 1) == 1;
  close(pipeEnds[0]);
  const Clock::time_point start = Clock::now();
  if (saving && killAfter >= Clock::duration::zero())
  {
    std::this_thread::sleep_for(killAfter);
    kill(child, SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const Clock::duration saved = Clock::now() - start;
  EXPECT_TRUE(saving) << "the process ended before saving";
  EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
      << "status " << status;
  return saved;
}

// The name of the file a save leaves behind when it is killed.
bool isTemporaryOf(const std::string& name, const std::string& target)
{
  static const std::regex temporary("\\.[0-9]+-[0-9]+\\.tmp");
  return name.compare(0, target.size(), target) == 0 && std::regex_match(name.substr(target.size()), temporary);
}
} // namespace

TEST(KillDuringSave, TheTargetHoldsTheOldOrTheNewArchiveWhole)
{
  Sandbox sandbox;
  BcfTest::runCommand("mkdir '" + sandbox.path("out") + "' '" + sandbox.path("reader") + "'");
  const std::string target = sandbox.path("out/Issues.bcf");
  writeZip(target, largeArchive());
  const std::string old = BcfTest::readFile(target);

  // One save to the end gives the new archive and the time a save takes.
  const Clock::duration saveTime = saveAndKill(sandbox.extractFolder(), target, Clock::duration(-1));
  const std::map<std::string, std::string> saved = completeEntries(target);
  ASSERT_EQ(2 * kTopics + 1, saved.size());

  const int kMoments = 30;
  int keptOld = 0, madeNew = 0;
  for (int moment = 0; moment <= kMoments; ++moment)
  {
    BcfTest::writeFile(target, old);
    saveAndKill(sandbox.extractFolder(), target, saveTime * moment / kMoments);

    const bool isOld = BcfTest::readFile(target) == old;
    EXPECT_TRUE(isOld || completeEntries(target) == saved) << "killed at moment " << moment;
    ++(isOld ? keptOld : madeNew);
    KyResult result = eOk;
    KySmartPtr<KyBcfArchive> archive = KyBcfDataAccessorXml::createObject(KyString(sandbox.path("reader")))
                                           ->getArchive(KyString(target), &result);
    ASSERT_EQ(eOk, result) << "killed at moment " << moment;
    ASSERT_EQ(kTopics, archive->getTopics().size());
    EXPECT_EQ(isOld, archive->getTopics().begin()->second->getMarkup()->getTopic()->getTitle() !=
                         KyString(kEditedTitle));
  }
  for (const KyString& name : ZipUtils::getFileList(KyString(sandbox.path("out/"))))
    EXPECT_TRUE(name.utf8() == "Issues.bcf" || isTemporaryOf(name.utf8(), "Issues.bcf")) << name.utf8();
  EXPECT_TRUE(ZipUtils::getDirList(KyString(sandbox.path("out/"))).isEmpty());
  // The next save of the target removes what the killed ones left.
  saveAndKill(sandbox.extractFolder(), target, Clock::duration(-1));
  const KyArray<KyString> left = ZipUtils::getFileList(KyString(sandbox.path("out/")));
  ASSERT_EQ(1u, left.size());
  EXPECT_STREQ("Issues.bcf", left[0]);
  std::printf("killed saves: %d kept the old archive, %d left the new one\n", keptOld, madeNew);
}
