/*
 * Exercises ZipUtils from its path text functions up to packing and extracting whole zips, on real
 * files in temporary folders. Helpers build zips with libzip, damage their header bytes and list
 * folder trees, so that tests compare complete sets of names and stray files show up too. One
 * fixture keeps a zip beside an extraction target that its unzip() clears first; the other creates
 * the folder to be packed in SetUp. Checks that need dropped privileges, a file size limit or a
 * signal handler run in a forked child, which reports through its exit status.
 */
#include "core/BcfUtils.h"
#include "storage/TemporaryZip.h"
#include "storage/ZipUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <csignal>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using BcfTest::fileExists;
using BcfTest::readFile;
using BcfTest::TempDir;
using BcfTest::writeFile;

namespace
{
// Bytes that do not compress, NULs included.
std::string noise(size_t size)
{
  std::string data(size, '\0');
  // The seed is fixed, so equal sizes give equal bytes and a shorter result is the beginning of a
  // longer one. It must not be zero: the shifts and XORs below would then yield zeros for good.
  uint32_t state = 2463534242u;
  for (char& c : data)
  {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    c = static_cast<char>(state);
  }
  return data;
}

// The defaults let a test write just {name, data} for a deflated, unencrypted entry; a null
// password means no encryption.
struct ZipEntry
{
  std::string name;
  std::string data;
  zip_int32_t method = ZIP_CM_DEFLATE;
  const char* password = nullptr;
};

// Writes the entries with their names exactly as given.
void makeZip(const std::string& path, const std::vector<ZipEntry>& entries)
{
  int error = 0;
  // ZIP_TRUNCATE drops what an earlier round left at the same path, so loops can reuse one zip
  // path.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(nullptr, archive) << error;
  for (const ZipEntry& entry : entries)
  {
    // The source only points at entry.data, which libzip reads in zip_close below; the entries
    // therefore have to live until this function ends.
    zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
    ASSERT_GE(index, 0) << entry.name;
    zip_set_file_compression(archive, index, entry.method, 0);
    if (entry.password)
    {
      ASSERT_EQ(0, zip_file_set_encryption(archive, index, ZIP_EM_AES_256, entry.password));
    }
  }
  ASSERT_EQ(0, zip_close(archive));
}

// Writes the value with its lowest byte first, as zip headers hold numbers: 0x12345678 becomes 78
// 56 34 12. The string must already reach four bytes past offset.
void put32(std::string& bytes, size_t offset, uint32_t value)
{
  for (int i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Offsets of the first entry's CRC and uncompressed size in its local and central headers.
enum class HeaderField
{
  kCrc,
  kSize,
  // Two bytes wide in the headers, but just the low one is patched, so the value has to stay below
  // 256.
  kMethod
};

// Changes the field alike in the local and the central header, so the two still agree with each
// other and only contradict the data. The first local header has to start at offset 0, as it does
// in zips from makeZip.
void patchFirstEntry(const std::string& zipPath, HeaderField field, uint32_t value)
{
  std::string bytes = readFile(zipPath);
  // The first hit is taken as the first central record, so no entry's packed data may contain this
  // signature before it.
  const size_t central = bytes.find("PK\x01\x02");
  ASSERT_NE(std::string::npos, central);
  if (field == HeaderField::kMethod)
  {
    // The central record has one more two-byte field ahead of the method, which is why its offset
    // is 10 where the local one is 8. The CRC and size offsets below are shifted by 2 for the same
    // reason.
    for (size_t at : {size_t(8), central + 10})
      bytes[at] = static_cast<char>(value);
  }
  else
  {
    put32(bytes, (field == HeaderField::kCrc ? 14 : 22), value);
    put32(bytes, central + (field == HeaderField::kCrc ? 16 : 24), value);
  }
  writeFile(zipPath, bytes);
}

// Every path under root (folders with a trailing "/"), links not followed.
std::set<std::string> tree(const std::string& root, const std::string& relative = "")
{
  std::set<std::string> paths;
  // A folder that cannot be opened gives an empty set, so a missing folder and an empty one look
  // the same to callers. The root has to end in "/", since names are appended directly.
  DIR* dir = opendir((root + relative).c_str());
  if (!dir)
    return paths;
  while (const dirent* entry = readdir(dir))
  {
    const std::string name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    struct stat info;
    // With lstat a link to a folder does not count as a folder: it is listed by its bare name,
    // without "/", and not entered.
    lstat((root + relative + name).c_str(), &info);
    if (S_ISDIR(info.st_mode))
    {
      paths.insert(relative + name + "/");
      const std::set<std::string> inner = tree(root, relative + name + "/");
      paths.insert(inner.begin(), inner.end());
    }
    else
      paths.insert(relative + name);
  }
  closedir(dir);
  return paths;
}

std::set<std::string> sorted(const KyArray<KyString>& names)
{
  // A set makes the comparison independent of the order in which the file system lists names, but
  // it also merges duplicates.
  std::set<std::string> result;
  for (const KyString& name : names)
    result.insert(name.utf8());
  return result;
}

std::set<std::string> entryNames(const std::string& zipPath)
{
  std::set<std::string> names;
  zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY, nullptr);
  // An archive that does not open gives an empty set, which fails any comparison with expected
  // names.
  if (!archive)
    return names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
    names.insert(zip_get_name(archive, i, 0));
  zip_discard(archive);
  return names;
}

// Not a link to one; a trailing "/" would make lstat follow the link.
bool isRealDir(std::string path)
{
  // Stops at one character, so "/" itself survives; "a/b//" becomes "a/b".
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A failed assertion leaves just this helper; the test goes on, though it is marked as failed.
void makeDir(const std::string& path) { ASSERT_EQ(0, mkdir(path.c_str(), 0777)) << path; }

// Whether check holds when run in a child process, for what must not touch
// this one: lost privileges, limits, signals.
bool holdsInChild(const std::function<bool()>& check)
{
  // The child works on a copy of this process's memory, so nothing it sets in variables comes
  // back, and a gtest failure inside it would be lost. That is why check has to return its
  // verdict.
  const pid_t child = fork();
  // _exit skips destructors and exit handlers: the child must not delete the TempDir its parent
  // still uses.
  if (child == 0)
    _exit(check() ? 0 : 1);
  // The value -1 does not read as a normal exit, so a wait that fails gives false, as does a child
  // ended by a signal.
  int status = -1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A full disk: files of this process may not grow beyond a few bytes.
void fillTheDisk()
{
  // By default this signal would end the process at the first write past the limit. Ignored, it
  // lets the write fail with the "file too large" error that the tests look for.
  signal(SIGXFSZ, SIG_IGN);
  // The hard limit is lowered too, and an unprivileged process cannot raise it again, so this is
  // to be called in a child only.
  const struct rlimit limit = {20000, 20000};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// ---------------------------------------------------------------- path text

TEST(ZipUtilsPathText, TextFunctions)
{
  // The table pins two rules that are easy to miss. Only formatPath and formatDir treat a
  // backslash as a separator; getFile and getDir see "a\b" as one name. The extension is whatever
  // follows the last dot of the whole path, so "old.dir/file" gives "dir/file".
  struct Case
  {
    const char* function;
    KyString (*apply)(const KyString&);
    const char* input;
    const char* expected;
  } cases[] = {
      {"formatPath", ZipUtils::formatPath, "a\\b\\", "a/b/"},
      {"formatPath", ZipUtils::formatPath, "", ""},
      {"formatDir", ZipUtils::formatDir, "a\\b", "a/b/"},
      {"formatDir", ZipUtils::formatDir, "a/", "a/"},
      {"formatDir", ZipUtils::formatDir, "a\\", "a/"},
      {"formatDir", ZipUtils::formatDir, "", ""},
      {"getFileExtension", ZipUtils::getFileExtension, "old.dir/file", "dir/file"},
      {"getFileExtension", ZipUtils::getFileExtension, "snapshot.png", "png"},
      {"getFileExtension", ZipUtils::getFileExtension, "a/name", ""},
      {"getFileExtension", ZipUtils::getFileExtension, "archive.tar.gz", "gz"},
      {"getFileExtension", ZipUtils::getFileExtension, "dot.", ""},
      {"getFileExtension", ZipUtils::getFileExtension, "\xC3\xBC.PNG", "PNG"},
      {"getFile", ZipUtils::getFile, "name", "name"},
      {"getFile", ZipUtils::getFile, "a/b/c.txt", "c.txt"},
      {"getFile", ZipUtils::getFile, "a/", ""},
      {"getFile", ZipUtils::getFile, "a\\b", "a\\b"},
      {"getFile", ZipUtils::getFile, "d\xC3\xA4/\xC3\xB6.png", "\xC3\xB6.png"},
      {"getDir", ZipUtils::getDir, "name", ""},
      {"getDir", ZipUtils::getDir, "a/b/c.txt", "a/b/"},
      {"getDir", ZipUtils::getDir, "/x", "/"},
      {"getDir", ZipUtils::getDir, "a\\b", ""},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(c.expected, c.apply(KyString(c.input))) << c.function << "(" << c.input << ")";
}

TEST(ZipUtilsPathText, Predicates)
{
  // Just "/" counts as a separator here, so a path with backslashes has to pass through formatPath
  // or formatDir before these functions can judge it.
  struct Case
  {
    const char* function;
    bool (*apply)(const KyString&);
    const char* input;
    bool expected;
  } cases[] = {
      {"containsDir", ZipUtils::containsDir, "a/b", true},
      {"containsDir", ZipUtils::containsDir, "a\\b", false},
      {"containsDir", ZipUtils::containsDir, "", false},
      {"isDir", ZipUtils::isDir, "a/", true},
      {"isDir", ZipUtils::isDir, "a\\", false},
      {"isDir", ZipUtils::isDir, "a/b", false},
      {"isDir", ZipUtils::isDir, "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, c.apply(KyString(c.input))) << c.function << "(" << c.input << ")";
}

TEST(ZipUtilsPathText, Utf8KeepsEveryByte)
{
  const KyString text(L"Z\u00FCrich/\u65E5\u672C.png");
  const KyAnsiString utf8 = ZipUtils::KyStringToUtf8(text);
  EXPECT_STREQ("Z\xC3\xBCrich/\xE6\x97\xA5\xE6\x9C\xAC.png", utf8.c_str());
  EXPECT_EQ(CP_UTF_8, utf8.codePage());
  // A lone 0xFF byte is not valid UTF-8, yet it must come through unchanged rather than be
  // replaced or dropped.
  EXPECT_STREQ("\xFF", ZipUtils::KyStringToUtf8(KyString("\xFF")).c_str());
  EXPECT_TRUE(ZipUtils::KyStringToUtf8(KyString()).isEmpty());
}

TEST(ZipUtilsPathText, BcfUtilsForwardToZipUtils)
{
  TempDir temp;
  EXPECT_STREQ("a/b/", KyBcf::Utils::formatDir(KyString("a\\b")));
  EXPECT_EQ(0, KyBcf::Utils::createDir(KyString((temp.path() + "new").c_str())));
  EXPECT_TRUE(isRealDir(temp.path() + "new"));
  // The folder exists by now, so the second call fails, just as ZipUtils::createDir does.
  EXPECT_EQ(-1, KyBcf::Utils::createDir(KyString((temp.path() + "new").c_str())));
}

// ---------------------------------------------------------------- files

KyString path(const std::string& text) { return KyString(text.c_str()); }

TEST(ZipUtilsFiles, CreateAndCopyKeepEveryByte)
{
  TempDir temp;
  // Covers an empty file, a single byte, a round power of two and a size that is no multiple of
  // one, so that a copy in blocks is tried with full and partial last blocks. From the second
  // round on, both calls replace existing files.
  for (size_t size : {size_t(0), size_t(1), size_t(65536), size_t(200001)})
  {
    const std::string data = noise(size);
    ASSERT_EQ(0, ZipUtils::createFile(path(temp.path() + "source"), data.data(), static_cast<unsigned>(size)));
    ASSERT_EQ(0, ZipUtils::copyFile(path(temp.path() + "source"), path(temp.path() + "copy")));
    EXPECT_EQ(data, readFile(temp.path() + "source")) << size;
    EXPECT_EQ(data, readFile(temp.path() + "copy")) << size;
  }
}

TEST(ZipUtilsFiles, CopyOntoItselfLeavesTheFile)
{
  TempDir temp;
  makeDir(temp.path() + "sub");
  const std::string source = temp.path() + "file.txt";
  // Three spellings of one file: comparing path texts would catch only the first. Opening the
  // target for writing would empty the source before it is read, so the copy has to be refused
  // before that.
  for (const std::string& target : {source, temp.path() + "./file.txt", temp.path() + "sub/../file.txt"})
  {
    writeFile(source, "precious");
    EXPECT_EQ(-1, ZipUtils::copyFile(path(source), path(target))) << target;
    EXPECT_EQ("precious", readFile(source)) << target;
  }
}

TEST(ZipUtilsFiles, FailuresReturnMinusOne)
{
  TempDir temp;
  writeFile(temp.path() + "file", "data");
  makeDir(temp.path() + "dir");
  EXPECT_EQ(-1, ZipUtils::copyFile(path(temp.path() + "missing"), path(temp.path() + "copy")));
  EXPECT_FALSE(fileExists(temp.path() + "copy"));
  // A folder can be opened for reading on some systems, so the failure may come as late as the
  // first read; even then no empty copy may be left behind.
  EXPECT_EQ(-1, ZipUtils::copyFile(path(temp.path() + "dir"), path(temp.path() + "copy")));
  EXPECT_FALSE(fileExists(temp.path() + "copy"));
  EXPECT_EQ(-1, ZipUtils::copyFile(path(temp.path() + "file"), path(temp.path() + "nowhere/copy")));
  EXPECT_EQ(-1, ZipUtils::createFile(path(temp.path() + "nowhere/file"), "x", 1));
  // Null data with a size above zero has to be refused before the file is opened for writing;
  // otherwise the existing "data" checked next would be gone.
  EXPECT_EQ(-1, ZipUtils::createFile(path(temp.path() + "file"), nullptr, 4));
  EXPECT_EQ("data", readFile(temp.path() + "file"));
  EXPECT_EQ(0, ZipUtils::removeFile(path(temp.path() + "file")));
  EXPECT_EQ(-1, ZipUtils::removeFile(path(temp.path() + "file")));
}

TEST(ZipUtilsFiles, WriteFailuresAreReported)
{
  if (!fileExists("/dev/full"))
    GTEST_SKIP() << "no /dev/full";
  TempDir temp;
  writeFile(temp.path() + "source", "data");
  // This device opens normally and fails on writing. Four bytes fit into a stream buffer, so with
  // buffered output the error appears only on flush or close, and that result must be checked too.
  EXPECT_EQ(-1, ZipUtils::createFile(path("/dev/full"), "data", 4));
  EXPECT_EQ(-1, ZipUtils::copyFile(path(temp.path() + "source"), path("/dev/full")));
}

// ---------------------------------------------------------------- folders

TEST(ZipUtilsFolders, CreateExistAndRemoveEmpty)
{
  TempDir temp;
  writeFile(temp.path() + "file", "x");
  EXPECT_EQ(-1, ZipUtils::createDir(path(temp.path() + "a/b/")));  // one level only
  EXPECT_EQ(0, ZipUtils::createDir(path(temp.path() + "a/")));
  EXPECT_EQ(-1, ZipUtils::createDir(path(temp.path() + "a/")));
  EXPECT_TRUE(ZipUtils::dirExists(path(temp.path() + "a")));
  EXPECT_TRUE(ZipUtils::dirExists(path(temp.path() + "a/")));
  EXPECT_FALSE(ZipUtils::dirExists(path(temp.path() + "file")));
  EXPECT_FALSE(ZipUtils::dirExists(path(temp.path() + "missing")));
  EXPECT_FALSE(ZipUtils::dirExists(KyString()));
  // The folder still holds "file" and "a", so it is not empty and has to stay.
  EXPECT_EQ(-1, ZipUtils::removeEmptyDir(path(temp.path())));
  EXPECT_EQ(0, ZipUtils::removeEmptyDir(path(temp.path() + "a/")));
  EXPECT_FALSE(fileExists(temp.path() + "a"));
}

TEST(ZipUtilsFolders, RemoveDirRecRemovesAWholeTree)
{
  TempDir temp;
  const std::string root = temp.path() + "root/";
  makeDir(root);
  makeDir(root + "wide");
  // Enough entries that a removal which loses its place while it deletes from the folder it is
  // reading would leave some behind.
  for (int i = 0; i < 500; ++i)
    writeFile(root + "wide/f" + std::to_string(i), "x");
  makeDir(root + "a");
  makeDir(root + "a/b");
  makeDir(root + "a/b/empty");
  writeFile(root + "a/b/deep.xml", "x");
  writeFile(root + ".hidden", "x");
  writeFile(root + "\xC3\xA4.png", "x");

  EXPECT_EQ(0, ZipUtils::removeDirRec(path(root)));
  EXPECT_FALSE(fileExists(root));
  // Unlike a delete that shrugs off missing files, removing a folder that is already gone counts
  // as a failure.
  EXPECT_EQ(-1, ZipUtils::removeDirRec(path(root)));

  makeDir(root);
  writeFile(root + "file", "x");
  // The path comes without its trailing "/" this time; removeDir has to take both forms.
  EXPECT_EQ(0, ZipUtils::removeDir(path(temp.path() + "root")));
  EXPECT_FALSE(fileExists(root));
}

TEST(ZipUtilsFolders, RemoveDirRecNeverFollowsSymbolicLinks)
{
  TempDir temp;
  const std::string outside = temp.path() + "outside/";
  makeDir(outside);
  writeFile(outside + "keep.txt", "keep");
  const std::string root = temp.path() + "root/";
  makeDir(root);
  ASSERT_EQ(0, symlink(outside.c_str(), (root + "dirLink").c_str()));
  ASSERT_EQ(0, symlink((outside + "keep.txt").c_str(), (root + "fileLink").c_str()));
  ASSERT_EQ(0, symlink((temp.path() + "missing").c_str(), (root + "dangling").c_str()));
  // This link lies beside root, not in it, so the first removal leaves it for the second one to be
  // tried on.
  ASSERT_EQ(0, symlink(outside.c_str(), (temp.path() + "rootLink").c_str()));

  EXPECT_EQ(0, ZipUtils::removeDirRec(path(root)));
  EXPECT_FALSE(fileExists(root));
  // A link given as the folder itself is removed, not what it points to.
  EXPECT_EQ(0, ZipUtils::removeDirRec(path(temp.path() + "rootLink/")));
  // Both links' target and its file are still there, while root and rootLink are gone. A removal
  // that followed any of the links would have emptied outside/.
  EXPECT_EQ(std::set<std::string>({"outside/", "outside/keep.txt"}), tree(temp.path()));
  EXPECT_EQ("keep", readFile(outside + "keep.txt"));
}

TEST(ZipUtilsFolders, ListingsGiveRegularFilesAndFolders)
{
  TempDir temp;
  const std::string root = temp.path();
  writeFile(root + "a.xml", "x");
  writeFile(root + ".hidden", "x");
  writeFile(root + "\xC3\xB6.png", "x");
  makeDir(root + "T");
  makeDir(root + ".git");
  ASSERT_EQ(0, symlink((root + "a.xml").c_str(), (root + "fileLink").c_str()));
  ASSERT_EQ(0, symlink((root + "T").c_str(), (root + "dirLink").c_str()));
  // A fifo is neither a regular file nor a folder, so it must be missing from both listings, like
  // the two links. Code that opened it for reading could block.
  ASSERT_EQ(0, mkfifo((root + "fifo").c_str(), 0666));

  EXPECT_EQ(std::set<std::string>({"a.xml", ".hidden", "\xC3\xB6.png"}), sorted(ZipUtils::getFileList(path(root))));
  EXPECT_EQ(std::set<std::string>({"T", ".git"}), sorted(ZipUtils::getDirList(path(root))));
  // A missing folder reads like an empty one; callers cannot tell the two apart from the list.
  EXPECT_TRUE(ZipUtils::getFileList(path(root + "missing/")).isEmpty());
  EXPECT_TRUE(ZipUtils::getDirList(path(root + "missing/")).isEmpty());
}

TEST(ZipUtilsFolders, UniqueDirNamesDifferAcrossThreads)
{
  // The expected form is the process id, then a number after "t", then a last number, for example
  // "p4711_t1_0".
  const std::regex form("p" + std::to_string(getpid()) + "_t[0-9]+_[0-9]+");
  EXPECT_TRUE(std::regex_match(ZipUtils::getUniqueDirName().utf8(), form)) << ZipUtils::getUniqueDirName();
  EXPECT_EQ(static_cast<unsigned>(getpid()), ZipUtils::getProcessId());

  const int threads = 8, calls = 500;
  // The outer vector gets its full size before the threads start and each thread appends to its
  // own list, so no lock is needed. The lambda takes t by value because the loop changes it while
  // the threads run.
  std::vector<std::vector<std::string>> names(threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&names, t] {
      for (int i = 0; i < calls; ++i)
        names[t].push_back(ZipUtils::getUniqueDirName().utf8());
    });
  for (std::thread& worker : workers)
    worker.join();
  std::set<std::string> distinct;
  for (const std::vector<std::string>& list : names)
    distinct.insert(list.begin(), list.end());
  // 8 threads with 500 calls each must give 4000 different names; one repeated name makes the set
  // smaller.
  EXPECT_EQ(static_cast<size_t>(threads * calls), distinct.size());
}

// ---------------------------------------------------------------- extraction

// A zip file beside an extraction target, both in a fresh folder.
class ZipUtilsUnzip : public testing::Test
{
protected:
  std::string zipPath() const { return m_temp.path() + "in.zip"; }
  std::string target() const { return m_temp.path() + "out/"; }
  // A fresh target each time, as work folders are.
  KyResult unzip(KyString* cause = nullptr) const
  {
    // The result is ignored, since on the first call there is no target to remove. Tests that
    // prepare the target beforehand have to call ZipUtils::unzipFile directly.
    ZipUtils::removeDir(path(target()));
    return ZipUtils::unzipFile(path(zipPath()), path(target()), nullptr, cause);
  }
  // Everything in the folder apart from the target.
  std::set<std::string> besideTarget() const
  {
    std::set<std::string> paths = tree(m_temp.path());
    // Drops the names that start with "out/". If the target is itself a link it is listed as
    // "out", without the slash, and stays in the result. erase returns the next position, which
    // keeps the loop valid.
    for (auto it = paths.begin(); it != paths.end();)
      it = it->compare(0, 4, "out/") == 0 ? paths.erase(it) : std::next(it);
    return paths;
  }

  TempDir m_temp;
};

TEST_F(ZipUtilsUnzip, ExtractsFilesAndFolders)
{
  const std::string big = noise(300000);
  makeZip(zipPath(), {{"bcf.version", "<Version/>"},
                      {"T/markup.bcf", "<Markup/>"},
                      {"T/big.png", big, ZIP_CM_STORE},
                      {"T/big.bin", big},
                      {"Only/", ""},
                      {"empty.txt", ""}});
  // Starts out filled, so the test also proves that a successful call clears an old cause.
  KyString cause("stale");
  ASSERT_EQ(eOk, unzip(&cause));
  EXPECT_TRUE(cause.isEmpty());
  // A folder entry makes nothing by itself: the folders of files are made.
  EXPECT_EQ(std::set<std::string>({"bcf.version", "T/", "T/markup.bcf", "T/big.png", "T/big.bin", "empty.txt"}),
            tree(target()));
  EXPECT_EQ("<Markup/>", readFile(target() + "T/markup.bcf"));
  EXPECT_EQ(big, readFile(target() + "T/big.png"));
  EXPECT_EQ(big, readFile(target() + "T/big.bin"));
  EXPECT_EQ("", readFile(target() + "empty.txt"));
}

TEST_F(ZipUtilsUnzip, WhatTheTargetHoldsStays)
{
  makeZip(zipPath(), {{"new.xml", "new"}});
  makeDir(target());
  writeFile(target() + "old.xml", "old");
  EXPECT_EQ(eOk, ZipUtils::unzipFile(path(zipPath()), path(target())));
  EXPECT_EQ(std::set<std::string>({"new.xml", "old.xml"}), tree(target()));
}

TEST_F(ZipUtilsUnzip, HostileNamesStayInsideTheTarget)
{
  // An entry whose name climbs out with ".." or has nothing left to name a file is skipped without
  // an error. Leading slashes and a drive with a slash are cut off, and backslashes separate
  // folders. "C:win.xml" has no slash after the drive and stays one plain file name.
  struct Case
  {
    const char* name;
    std::set<std::string> lands;  // besides good.xml
  } cases[] = {
      {"../evil.xml", {}},
      {"..\\evil.xml", {}},
      {"a/../../b.xml", {}},
      {"T/../../../b.xml", {}},
      {"..", {}},
      {"C:", {}},
      {"/", {}},
      {"/abs.xml", {"abs.xml"}},
      {"/etc/x", {"etc/", "etc/x"}},
      {"C:/win.xml", {"win.xml"}},
      {"C:\\win.xml", {"win.xml"}},
      {"\\\\server\\share.xml", {"server/", "server/share.xml"}},
      {"T\\markup.bcf", {"T/", "T/markup.bcf"}},
      {"./T/./x.xml", {"T/", "T/x.xml"}},
      {"a//b.xml", {"a/", "a/b.xml"}},
      {"C:win.xml", {"C:win.xml"}},
  };
  for (const Case& c : cases)
  {
    makeZip(zipPath(), {{c.name, "hostile"}, {"good.xml", "good"}});
    // Taken after makeZip, so the zip itself is in the set; a file that appears afterwards beside
    // the target can only come from the extraction.
    const std::set<std::string> before = besideTarget();
    EXPECT_EQ(eOk, unzip()) << c.name;
    std::set<std::string> expected = c.lands;
    expected.insert("good.xml");
    EXPECT_EQ(expected, tree(target())) << c.name;
    EXPECT_EQ(before, besideTarget()) << c.name;
  }
  // Places at the root of the file system where names that are absolute or climb far enough would
  // land if taken literally.
  for (const char* outside : {"/abs.xml", "/etc/x", "/win.xml", "/b.xml", "/evil.xml"})
    EXPECT_FALSE(fileExists(outside)) << outside;
}

// As zips without folder entries hold them.
TEST_F(ZipUtilsUnzip, EveryFolderLevelIsMade)
{
  // The deepest file comes first, so three folder levels have to be made for one entry, while the
  // later entries meet folders that already exist.
  makeZip(zipPath(), {{"G/attachments/deep/plan.pdf", "pdf"}, {"G/markup.bcf", "m"}, {"G/attachments/a.txt", "a"}});
  EXPECT_EQ(eOk, unzip());
  EXPECT_EQ(std::set<std::string>({"G/", "G/markup.bcf", "G/attachments/", "G/attachments/a.txt",
                                   "G/attachments/deep/", "G/attachments/deep/plan.pdf"}),
            tree(target()));
}

TEST_F(ZipUtilsUnzip, NothingIsWrittenThroughSymbolicLinks)
{
  const std::string outside = m_temp.path() + "outside/";
  makeDir(outside);
  writeFile(outside + "keep.txt", "keep");
  makeDir(target());
  ASSERT_EQ(0, symlink(outside.c_str(), (target() + "link").c_str()));
  ASSERT_EQ(0, symlink((outside + "keep.txt").c_str(), (target() + "file.xml").c_str()));
  // The link stands once for a folder on the way and once for the file itself. In the first case
  // the name is taken by something that is no real folder, so making it fails. In the second the
  // file must be opened without following links, which gives the "too many levels" error.
  const std::pair<ZipEntry, const char*> cases[] = {
      {{"link/keep.txt", "changed"}, "the folder 'link/' of entry 'link/keep.txt' cannot be made: file exists"},
      {{"file.xml", "changed"}, "entry 'file.xml' cannot be written: too many levels of symbolic links"},
  };
  for (const auto& c : cases)
  {
    makeZip(zipPath(), {c.first});
    KyString cause;
    EXPECT_NE(eOk, ZipUtils::unzipFile(path(zipPath()), path(target()), nullptr, &cause));
    EXPECT_EQ(c.second, cause.utf8());
  }

  ASSERT_EQ(0, ZipUtils::removeDir(path(target())));
  // Now the target folder itself is a link. It is refused as a whole, before an entry is written,
  // and the link stays: the listing below shows it as "out".
  ASSERT_EQ(0, symlink(outside.c_str(), (m_temp.path() + "out").c_str()));
  EXPECT_EQ(eDirectoryError, ZipUtils::unzipFile(path(zipPath()), path(target())));
  EXPECT_EQ(std::set<std::string>({"outside/", "outside/keep.txt", "in.zip", "out"}), besideTarget());
  EXPECT_EQ("keep", readFile(outside + "keep.txt"));
}

TEST_F(ZipUtilsUnzip, FilesThatAreNoZipAreRefused)
{
  // Noise keeps both entries at about 5000 bytes when packed, so cutting the zip in half surely
  // removes the central directory at its end.
  makeZip(zipPath(), {{"bcf.version", noise(5000)}, {"T/markup.bcf", noise(5000)}});
  const std::string zip = readFile(zipPath());
  const char* truncated = "a truncated zip archive: its central directory is missing";
  struct Case
  {
    const char* what;
    bool exists;
    std::string bytes;
    const char* cause;
  } cases[] = {
      {"not a zip", true, "this is not a zip file", "not a zip archive"},
      {"empty file", true, "", "not a zip archive"},
      {"truncated zip", true, zip.substr(0, zip.size() / 2), truncated},
      {"truncated central directory", true, zip.substr(0, zip.size() - 10), truncated},
      {"missing file", false, "", "no such file or directory"},
  };
  for (const Case& c : cases)
  {
    // Removed each time, so that the last case really finds no file instead of the one from the
    // round before.
    unlink(zipPath().c_str());
    if (c.exists)
      writeFile(zipPath(), c.bytes);
    KyString cause;
    EXPECT_EQ(eFileAccessError, unzip(&cause)) << c.what;
    EXPECT_EQ(c.cause, cause.utf8()) << c.what;
    // Holds whether the target was never made or was left empty, since tree gives an empty set for
    // both.
    EXPECT_TRUE(tree(target()).empty()) << c.what;
  }
  KyString cause;
  EXPECT_EQ(eFileAccessError, ZipUtils::unzipFile(path(m_temp.path()), path(target()), nullptr, &cause));
  EXPECT_EQ("not a regular file", cause.utf8());
}

// Root reads any file: the check runs in a child that is nobody.
TEST_F(ZipUtilsUnzip, AnUnreadableFileIsPermissionDenied)
{
  makeZip(zipPath(), {{"bcf.version", "<Version/>"}});
  ASSERT_EQ(0, chmod(zipPath().c_str(), 0));
  EXPECT_TRUE(holdsInChild([&] {
    // The group has to be changed first: once the user is no longer root, the process may not
    // change its group any more.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
      return false;
    KyString cause;
    // The target's parent does not exist either, but the expected cause is that of the zip, so the
    // zip has to be opened before the target is made.
    const KyResult result = ZipUtils::unzipFile(path(zipPath()), path("/nonexistent/target/"), nullptr, &cause);
    return result == eFileAccessError && cause.utf8() == "permission denied";
  }));
}

TEST_F(ZipUtilsUnzip, DamagedEntriesAreReported)
{
  // The text is 37 bytes long, so the declared sizes 5 and 5000 used below lie under and over it,
  // and its first 5 bytes are "hello".
  const std::string text = "hello world, hello world, hello world";
  // Two kinds of trouble are kept apart. Where an entry's data contradicts its headers, the error
  // is reported but the next entry is still extracted. An entry that cannot be opened at all,
  // encrypted or with an unknown method, ends the extraction at once.
  struct Case
  {
    const char* what;
    ZipEntry damaged;
    void (*damage)(const std::string& zipPath);
    KyResult expected;
    bool goesOn;  // whether the entry after it is still extracted
    const char* cause;
  } cases[] = {
      {"bad CRC, stored", {"bad.xml", text, ZIP_CM_STORE},
       [](const std::string& zip) {
         std::string bytes = readFile(zip);
         // The stored text lies in the zip as plain bytes, so it can be found and changed
         // directly. The length stays the same and only the CRC no longer fits.
         bytes[bytes.find("hello")] = 'j';
         writeFile(zip, bytes);
       },
       eFileIoError, true, "entry 'bad.xml' fails its CRC check: the data is damaged"},
      {"bad CRC, deflated", {"bad.xml", text},
       [](const std::string& zip) { patchFirstEntry(zip, HeaderField::kCrc, 0x12345678); }, eFileIoError, true,
       "entry 'bad.xml' fails its CRC check: the data is damaged"},
      {"declares fewer bytes than it holds, deflated", {"bad.xml", text},
       [](const std::string& zip) { patchFirstEntry(zip, HeaderField::kSize, 5); }, eFileIoError, true,
       "entry 'bad.xml' holds more data than it declares"},
      {"declares fewer bytes than it holds, stored", {"bad.xml", text, ZIP_CM_STORE},
       [](const std::string& zip) { patchFirstEntry(zip, HeaderField::kSize, 5); }, eFileIoError, true,
       "entry 'bad.xml' holds more data than it declares"},
      {"declares more bytes than it holds", {"bad.xml", text},
       [](const std::string& zip) { patchFirstEntry(zip, HeaderField::kSize, 5000); }, eFileIoError, true,
       "entry 'bad.xml' holds less data than it declares"},
      {"encrypted", {"bad.xml", text, ZIP_CM_DEFLATE, "secret"}, [](const std::string&) {}, eFileAccessError,
       false, "entry 'bad.xml' is encrypted"},
      {"unknown compression method", {"bad.xml", text, ZIP_CM_STORE},
       [](const std::string& zip) { patchFirstEntry(zip, HeaderField::kMethod, 98); }, eFileAccessError, false,
       "entry 'bad.xml' uses compression method 98, which cannot be read"},
  };
  for (const Case& c : cases)
  {
    makeZip(zipPath(), {c.damaged, {"good.xml", "good"}});
    c.damage(zipPath());
    KyString cause;
    EXPECT_EQ(c.expected, unzip(&cause)) << c.what;
    EXPECT_EQ(c.cause, cause.utf8()) << c.what;
    EXPECT_EQ(c.goesOn, fileExists(target() + "good.xml")) << c.what;
    if (fileExists(target() + "bad.xml"))
    {
      // Whether a damaged entry leaves a partial file is left open; if it does, the file may not
      // exceed the real text, not even when 5000 bytes were declared.
      EXPECT_LE(readFile(target() + "bad.xml").size(), text.size()) << c.what;
    }
  }
  // The declared size bounds what is written.
  makeZip(zipPath(), {{"bad.xml", text}});
  patchFirstEntry(zipPath(), HeaderField::kSize, 5);
  unzip();
  EXPECT_EQ("hello", readFile(target() + "bad.xml"));
}

TEST_F(ZipUtilsUnzip, AnEntryThatCannotBeWrittenStopsExtraction)
{
  // One byte more than the 255 that common file systems allow for a single name.
  const std::string longName(256, 'n');
  const std::pair<std::vector<ZipEntry>, std::string> cases[] = {
      {{{"T", "a file where a folder is"}, {"T/x.xml", "x"}},
       "the folder 'T/' of entry 'T/x.xml' cannot be made: file exists"},
      {{{longName, "x"}}, "entry '" + longName + "' cannot be written: file name too long"},
  };
  for (const auto& c : cases)
  {
    std::vector<ZipEntry> entries = c.first;
    // Added last, so its absence afterwards shows that the extraction stopped at the failing entry
    // instead of skipping it.
    entries.push_back({"after.xml", "x"});
    makeZip(zipPath(), entries);
    KyString cause;
    EXPECT_NE(eOk, unzip(&cause));
    EXPECT_EQ(c.second, cause.utf8());
    EXPECT_FALSE(fileExists(target() + "after.xml"));
  }
}

TEST_F(ZipUtilsUnzip, AFullDiskNamesTheEntry)
{
  // The zip is written here, before the child sets its limit, as makeZip would run into the limit
  // itself. Of the two entries the first fits within 20000 bytes and the second does not, so the
  // cause has to name the second.
  makeZip(zipPath(), {{"small.xml", "x"}, {"T/big.bin", noise(100000)}});
  EXPECT_TRUE(holdsInChild([&] {
    fillTheDisk();
    KyString cause;
    const KyResult result = unzip(&cause);
    return result == eFileWriteError && cause.utf8() == "entry 'T/big.bin' cannot be written: file too large";
  }));
}

// ---------------------------------------------------------------- packing

class ZipUtilsPack : public testing::Test
{
protected:
  void SetUp() override { makeDir(folder()); }
  std::string folder() const { return m_temp.path() + "folder/"; }
  // Lies beside the packed folder, not in it, so the archive cannot pick up itself and leftovers
  // of a save show in the tree of m_temp.
  std::string zipPath() const { return m_temp.path() + "out.bcf"; }
  KyResult pack(bool overwrite) const { return ZipUtils::zipToFile(path(zipPath()), path(folder()), overwrite); }

  TempDir m_temp;
};

TEST_F(ZipUtilsPack, PacksEveryRegularFileAndStoresImages)
{
  // The bytes are noise and no real image, so the choice to store them can rest on the extension
  // alone. The names below mix upper and lower case to show that case does not matter.
  const std::string image = noise(40000);
  writeFile(folder() + "bcf.version", "<Version/>");
  writeFile(folder() + ".hidden", "h");
  makeDir(folder() + "T");
  writeFile(folder() + "T/markup.bcf", std::string(5000, 'm'));
  for (const char* name : {"T/a.png", "T/b.PNG", "T/c.jpg", "T/d.JPEG"})
    writeFile(folder() + name, image);
  makeDir(folder() + "T/Sub");
  writeFile(folder() + "T/Sub/deep.json", "{}");
  makeDir(folder() + "Empty");
  // Neither link may show up among the entries, nor the folder "Empty": a zip made here holds
  // regular files only.
  ASSERT_EQ(0, symlink((folder() + "bcf.version").c_str(), (folder() + "fileLink").c_str()));
  ASSERT_EQ(0, symlink((folder() + "T").c_str(), (folder() + "dirLink").c_str()));

  ASSERT_EQ(eOk, pack(false));

  zip_t* archive = zip_open(zipPath().c_str(), ZIP_RDONLY, nullptr);
  ASSERT_NE(nullptr, archive);
  std::set<std::string> names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
  {
    zip_stat_t info;
    ASSERT_EQ(0, zip_stat_index(archive, i, 0, &info));
    names.insert(info.name);
    const std::string extension = ZipUtils::getFileExtension(KyString(info.name)).utf8();
    const bool image = extension == "png" || extension == "PNG" || extension == "jpg" || extension == "JPEG";
    EXPECT_EQ(image ? ZIP_CM_STORE : ZIP_CM_DEFLATE, info.comp_method) << info.name;
  }
  zip_discard(archive);
  EXPECT_EQ(std::set<std::string>({"bcf.version", ".hidden", "T/markup.bcf", "T/a.png", "T/b.PNG", "T/c.jpg",
                                   "T/d.JPEG", "T/Sub/deep.json"}),
            names);

  // Extracting the result again compares the contents as well, which the names and methods above
  // say nothing about.
  const std::string back = m_temp.path() + "back/";
  ASSERT_EQ(eOk, ZipUtils::unzipFile(path(zipPath()), path(back)));
  for (const std::string& name : names)
    EXPECT_EQ(readFile(folder() + name), readFile(back + name)) << name;
}

TEST_F(ZipUtilsPack, AnExistingFileIsReplacedOnlyWhenAsked)
{
  writeFile(folder() + "new.xml", "new");
  writeFile(zipPath(), "old archive");
  EXPECT_EQ(eDirectoryError, pack(false));
  EXPECT_EQ("old archive", readFile(zipPath()));
  EXPECT_EQ(eOk, pack(true));
  EXPECT_EQ(std::set<std::string>({"new.xml"}), entryNames(zipPath()));

  makeDir(m_temp.path() + "dir.bcf");
  // Overwriting applies to files: a folder at the target path is refused even when overwrite is
  // true, and so is a target whose parent folder is missing.
  EXPECT_EQ(eDirectoryError, ZipUtils::zipToFile(path(m_temp.path() + "dir.bcf"), path(folder()), true));
  EXPECT_TRUE(isRealDir(m_temp.path() + "dir.bcf"));
  EXPECT_EQ(eDirectoryError, ZipUtils::zipToFile(path(m_temp.path() + "nowhere/x.bcf"), path(folder()), true));
}

TEST_F(ZipUtilsPack, AFailedPackLeavesThePreviousFile)
{
  // libzip refuses an entry name that is not UTF-8.
  writeFile(folder() + "good.xml", "x");
  writeFile(folder() + "\xFF.xml", "x");
  writeFile(zipPath(), "old archive");
  EXPECT_EQ(eFileWriteError, pack(true));
  EXPECT_EQ("old archive", readFile(zipPath()));
  // Lists just what the test made itself, so the failed save must also have removed its own
  // unfinished file.
  EXPECT_EQ(std::set<std::string>({"folder/", "folder/good.xml", "folder/\xFF.xml", "out.bcf"}), tree(m_temp.path()));
}

// A save through a link replaces the file it names and keeps the link; a
// target that is no regular file is refused and stays as it is.
TEST_F(ZipUtilsPack, SavesGoThroughLinksAndOnlyToRegularFiles)
{
  writeFile(folder() + "new.xml", "new");
  makeDir(m_temp.path() + "real");
  writeFile(m_temp.path() + "real/file.bcf", "old");
  // The link texts are relative and count from the folder the link lies in, not from the working
  // directory. chain.bcf leads through link.bcf, so links have to be followed to the end.
  ASSERT_EQ(0, symlink("real/file.bcf", (m_temp.path() + "link.bcf").c_str()));
  ASSERT_EQ(0, symlink("link.bcf", (m_temp.path() + "chain.bcf").c_str()));
  ASSERT_EQ(0, symlink("real/new.bcf", (m_temp.path() + "dangling.bcf").c_str()));
  ASSERT_EQ(0, symlink("loop.bcf", (m_temp.path() + "loop.bcf").c_str()));
  // Opening a fifo for writing can wait forever for a reader, so the kind of the target has to be
  // checked first, also behind a link.
  ASSERT_EQ(0, mkfifo((m_temp.path() + "fifo").c_str(), 0666));
  ASSERT_EQ(0, symlink("fifo", (m_temp.path() + "fifo-link.bcf").c_str()));
  makeDir(m_temp.path() + "dir.bcf");
  struct Case
  {
    const char* target;
    KyResult result;
    const char* written;  // the file that then holds the archive
  } cases[] = {
      {"link.bcf", eOk, "real/file.bcf"},
      {"chain.bcf", eOk, "real/file.bcf"},
      {"dangling.bcf", eOk, "real/new.bcf"},
      {"loop.bcf", eDirectoryError, nullptr},
      {"fifo", eFileAccessError, nullptr},
      {"fifo-link.bcf", eFileAccessError, nullptr},
      {"dir.bcf", eDirectoryError, nullptr},
  };
  for (const Case& c : cases)
  {
    // Puts back what the previous round changed: the old content shows that a refused save touched
    // nothing, and without new.bcf the dangling link points nowhere again.
    writeFile(m_temp.path() + "real/file.bcf", "old");
    unlink((m_temp.path() + "real/new.bcf").c_str());
    KyString cause;
    EXPECT_EQ(c.result, ZipUtils::zipToFile(path(m_temp.path() + c.target), path(folder()), true, ZipUtils::kDefaultDeflateLevel, nullptr, &cause))
        << c.target;
    // A cause must be given exactly when the save is refused; a null written marks those cases.
    EXPECT_EQ(c.written == nullptr, !cause.isEmpty()) << c.target << ": " << cause.utf8();
    if (c.written)
      EXPECT_EQ(std::set<std::string>({"new.xml"}), entryNames(m_temp.path() + c.written)) << c.target;
    else
      EXPECT_EQ("old", readFile(m_temp.path() + "real/file.bcf")) << c.target;
  }
  // The links are still links, as a followed save must not put a file in their place. real/new.bcf
  // is missing because a later round removed it, and no temporary file is left.
  EXPECT_EQ(std::set<std::string>({"folder/", "folder/new.xml", "real/", "real/file.bcf", "link.bcf",
                                   "chain.bcf", "dangling.bcf", "loop.bcf", "fifo", "fifo-link.bcf", "dir.bcf/"}),
            tree(m_temp.path()));
}

// What saves of the target in dead processes left goes; what a live one
// writes, and files of other names, stay.
TEST_F(ZipUtilsPack, SavesRemoveTheFilesOfDeadSaves)
{
  const pid_t dead = fork();
  if (dead == 0)
    _exit(0);
  // Waiting for the child matters: until then its process id still belongs to a zombie and would
  // look alive.
  waitpid(dead, nullptr, 0);
  // The parent process serves as the live one, since it is sure to run and is not the process
  // doing the save.
  const std::string deadPid = std::to_string(dead), livePid = std::to_string(getppid());
  // A leftover is named after the target, then a process id, a number and ".tmp", with or without
  // a further six characters after a dot. The kept names each break one condition: a live process,
  // a longer suffix, no process id, or another target.
  const std::vector<std::string> stale = {"out.bcf." + deadPid + "-0.tmp", "out.bcf." + deadPid + "-7.tmp.a1B2c3"};
  const std::vector<std::string> kept = {"out.bcf." + livePid + "-0.tmp", "out.bcf." + deadPid + "-0.tmp.long-suffix",
                                         "out.bcf.notes.tmp", "other.bcf." + deadPid + "-0.tmp"};
  for (const std::vector<std::string>& names : {stale, kept})
    for (const std::string& name : names)
      writeFile(m_temp.path() + name, "left");
  writeFile(folder() + "new.xml", "new");
  ASSERT_EQ(eOk, pack(true));
  for (const std::string& name : stale)
    EXPECT_FALSE(fileExists(m_temp.path() + name)) << name;
  for (const std::string& name : kept)
    EXPECT_TRUE(fileExists(m_temp.path() + name)) << name;
}

// A handler of a signal that ends the process removes the file of the
// save under way.
TEST(TemporaryZip, RemoveUnfinishedRemovesTheFilesOfSavesUnderWay)
{
  TempDir temp;
  EXPECT_TRUE(holdsInChild([&] {
    signal(SIGTERM, [](int) {
      // The exit with 0 here is the only way for the child to report success; if raise returned,
      // the false after it would count.
      ZipUtils::TemporaryZip::removeUnfinished();
      _exit(0);
    });
    // Two saves are open at once, so the handler has to remove more than the latest file. Each
    // must already have its file in the folder, otherwise there would be nothing to remove and the
    // test would prove nothing.
    ZipUtils::TemporaryZip first(temp.path() + "a.bcf"), second(temp.path() + "b.bcf");
    if (!first.archive() || !second.archive() || tree(temp.path()).size() != 2)
      return false;
    raise(SIGTERM);
    return false;
  }));
  // The child left through _exit, so no destructor ran there: the empty folder is the work of
  // removeUnfinished alone.
  EXPECT_TRUE(tree(temp.path()).empty());
}

TEST_F(ZipUtilsPack, AFullDiskNamesTheCauseAndLeavesThePreviousFile)
{
  // Noise does not shrink when packed, so the archive is sure to pass the 20000 byte limit set in
  // the child.
  writeFile(folder() + "big.bin", noise(100000));
  writeFile(zipPath(), "old archive");
  EXPECT_TRUE(holdsInChild([&] {
    fillTheDisk();
    KyString cause;
    const KyResult result = ZipUtils::zipToFile(path(zipPath()), path(folder()), true, ZipUtils::kDefaultDeflateLevel, nullptr, &cause);
    // The full name of the temporary file holds a process id and a number that vary, so just the
    // end of the message is compared.
    return result == eFileWriteError && cause.utf8().find(".tmp' cannot be written: file too large") != std::string::npos;
  }));
  EXPECT_EQ("old archive", readFile(zipPath()));
  EXPECT_EQ(std::set<std::string>({"folder/", "folder/big.bin", "out.bcf"}), tree(m_temp.path()));
}

TEST_F(ZipUtilsPack, EmptyFoldersAddNothing)
{
  makeDir(folder() + "Empty");
  // ZIP_EXCL demands that no file exists yet, so the count below starts from zero entries.
  zip_t* archive = zip_open(zipPath().c_str(), ZIP_CREATE | ZIP_EXCL, nullptr);
  ASSERT_NE(nullptr, archive);
  EXPECT_EQ(eOk, ZipUtils::zipFolder(path(folder()), KyString(), archive));
  EXPECT_EQ(0, zip_get_num_entries(archive, 0));
  // Without an archive to add to, the call has to return an error rather than use the null
  // pointer.
  EXPECT_EQ(eFileAccessError, ZipUtils::addFile(KyString("a"), path(folder() + "a"), nullptr));
  // Drops the handle without writing anything to disk.
  zip_discard(archive);
}
} // namespace
