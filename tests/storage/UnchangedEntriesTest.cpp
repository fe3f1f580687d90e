/*
 * Checks which entries of a loaded zip a save copies over as they lay and which it packs anew from
 * the extracted files. A source zip with an uncompressed attachment is written and loaded; then
 * the extracted file or the source zip is changed, and the archive is saved to a second path. The
 * compression method of the saved entry tells which way the save took, its content whether the
 * right bytes arrived. The last test compares packed sizes to check the compression level setting.
 */
#include "StorageFixtures.h"

#include "storage/BcfArchive.h"
#include "storage/BcfArchiveFolder.h"
#include "storage/ZipUtils.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

using namespace KyBcf;
using namespace StorageTest;

namespace
{
const std::string kNotes = std::string(kTopicA) + "/notes.txt";
const char kNotesText[] = "Checked on site: the slab crack is 0.3 mm wide.";

struct SavedEntry
{
  std::string content;
  zip_uint16_t method = 0;
};

// An archive whose attachment is stored uncompressed: a save that packs it
// from disk deflates it, one that copies it keeps it stored.
void writeSourceZip(const std::string& path, const std::string& notes)
{
  writeZip(path, {{"bcf.version", versionXml()}, {std::string(kTopicA) + "/markup.bcf", markupXml(kTopicA)}});
  zip* archive = zip_open(path.c_str(), 0, nullptr);
  // The source refers to the bytes of notes without copying them, and they are read in zip_close,
  // so notes has to outlive that call.
  zip_source_t* source = zip_source_buffer(archive, notes.data(), notes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, kNotes.c_str(), source, ZIP_FL_ENC_UTF_8);
  ASSERT_GE(index, 0);
  ASSERT_EQ(0, zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0));
  ASSERT_EQ(0, zip_close(archive));
}

// The archive of a source zip written with the attachment's text.
KySmartPtr<KyBcfArchive> loadSource(const Sandbox& sandbox, const std::string& source, const std::string& notes)
{
  writeSourceZip(source, notes);
  KyResult result = eOk;
  KySmartPtr<KyBcfArchive> archive = sandbox.accessor->getArchive(KyString(source), &result);
  EXPECT_EQ(eOk, result);
  return archive;
}

std::string workFile(const KyBcfArchive& archive, const std::string& name)
{
  // Joined without a separator, so the root folder has to end in "/".
  return archive.getRootDir()->getFolder().utf8() + name;
}

SavedEntry savedEntry(const std::string& path, const std::string& name)
{
  // A missing archive or entry leaves method at 0, the same number as ZIP_CM_STORE, so a caller
  // has to compare the content as well.
  SavedEntry entry;
  zip* archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
  zip_stat_t info;
  if (archive && zip_stat(archive, name.c_str(), 0, &info) == 0)
    entry.method = info.comp_method;
  if (archive)
    zip_discard(archive);
  entry.content = readZip(path)[name];
  return entry;
}

void setModified(const std::string& path, const timespec& time)
{
  // utimensat takes the access time first, then the modification time.
  const timespec times[2] = {time, time};
  ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0));
}

timespec modifiedOf(const std::string& path)
{
  struct stat info;
  EXPECT_EQ(0, stat(path.c_str(), &info));
  return info.st_mtim;
}

struct Change
{
  const char* name;
  // What happens to the extracted attachment between loading and saving.
  std::function<void(const std::string& file)> edit;
  std::string expected;
  zip_uint16_t method;
};
} // namespace

TEST(UnchangedEntries, AreCopiedAsTheyLayAndEditedOnesPackedFromDisk)
{
  // Differs from kNotesText in one digit, 0.5 for 0.3; both texts must stay equally long for the
  // last case.
  const std::string sameSize = "Checked on site: the slab crack is 0.5 mm wide.";
  const Change changes[] = {
      {"untouched", [](const std::string&) {}, kNotesText, ZIP_CM_STORE},
      {"rewritten, longer", [](const std::string& file) { BcfTest::writeFile(file, "Repaired."); }, "Repaired.",
       ZIP_CM_DEFLATE},
      // The same size and the old time again: only the content tells.
      {"rewritten, same size and time",
       [&](const std::string& file) {
         // The time is read before the write, which moves it, and put back to the nanosecond, so
         // neither size nor time betrays the edit.
         const timespec before = modifiedOf(file);
         BcfTest::writeFile(file, sameSize);
         setModified(file, before);
       },
       sameSize, ZIP_CM_DEFLATE},
  };
  for (const Change& change : changes)
  {
    SCOPED_TRACE(change.name);
    Sandbox sandbox;
    KySmartPtr<KyBcfArchive> archive = loadSource(sandbox, sandbox.path("Issues.bcf"), kNotesText);
    ASSERT_FALSE(archive.isNull());
    change.edit(workFile(*archive, kNotes));
    const std::string target = sandbox.path("Saved.bcf");
    ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(target), archive));
    const SavedEntry saved = savedEntry(target, kNotes);
    EXPECT_EQ(change.expected, saved.content);
    EXPECT_EQ(change.method, saved.method);
  }
}

TEST(UnchangedEntries, ComeFromDiskWhenTheSourceZipWasReplaced)
{
  Sandbox sandbox;
  const std::string source = sandbox.path("Issues.bcf");
  KySmartPtr<KyBcfArchive> archive = loadSource(sandbox, source, kNotesText);
  ASSERT_FALSE(archive.isNull());
  // Another file at the source path, its entries of the same sizes.
  std::string other = kNotesText;
  // Had the save copied from the source path, the text would start with "Xhecked".
  other[0] = 'X';
  const std::string replacement = sandbox.path("Other.bcf");
  writeSourceZip(replacement, other);
  ASSERT_EQ(0, rename(replacement.c_str(), source.c_str()));

  const std::string target = sandbox.path("Saved.bcf");
  ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(target), archive));
  EXPECT_EQ(kNotesText, savedEntry(target, kNotes).content);
}

TEST(CompressionLevel, DecidesHowSmallNewFilesPack)
{
  EXPECT_EQ(ZipUtils::kDefaultDeflateLevel, Sandbox().accessor->getCompressionLevel());
  // Text that deflates well at the best level and less well at the fastest.
  std::string text;
  // A fixed generator picks letters from the 31 characters of the phrase, so each run packs the
  // same text. The first state, 12345 >> 16, is 0 and gives 'w'; unsigned overflow simply wraps.
  for (unsigned int i = 0, state = 12345; i < 20000; ++i, state = state * 1103515245 + 12345)
    text += "wall slab beam duct door stair "[(state >> 16) % 31];
  std::map<int, size_t> packedSize;
  for (int level : {1, 9})
  {
    Sandbox sandbox;
    ASSERT_EQ(eOk, sandbox.accessor->setCompressionLevel(level));
    KySmartPtr<KyBcfArchive> archive = loadSource(sandbox, sandbox.path("Issues.bcf"), kNotesText);
    ASSERT_FALSE(archive.isNull());
    // The source zip holds no such file, so the save has to compress it at the chosen level.
    BcfTest::writeFile(workFile(*archive, std::string(kTopicA) + "/report.txt"), text);
    const std::string target = sandbox.path("Saved.bcf");
    ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(target), archive));
    zip* saved = zip_open(target.c_str(), ZIP_RDONLY, nullptr);
    zip_stat_t info;
    ASSERT_EQ(0, zip_stat(saved, (std::string(kTopicA) + "/report.txt").c_str(), 0, &info));
    packedSize[level] = info.comp_size;
    zip_discard(saved);
    EXPECT_EQ(text, readZip(target)[std::string(kTopicA) + "/report.txt"]);
  }
  EXPECT_LT(packedSize[9], packedSize[1]);

  Sandbox sandbox;
  // 0 and 10 lie just outside the levels 1 and 9 accepted above; a refused level must leave the
  // default in place.
  for (int level : {0, 10, -1})
    EXPECT_EQ(eInvalidInput, sandbox.accessor->setCompressionLevel(level)) << level;
  EXPECT_EQ(ZipUtils::kDefaultDeflateLevel, sandbox.accessor->getCompressionLevel());
}
