#include "ZipUtils.h"
#include "TemporaryZip.h"

#include "SourceArchive.h"
#include "SourceReader.h"

#include "core/BcfUtils.h"

#include "platform/KyTimeStamp.h"

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ZipUtils
{
namespace
{
// Streams through a fixed buffer: fast, and no file is ever held whole.
const size_t kChunkSize = 64 * 1024;

struct FileCloser
{
  void operator()(FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

struct ZipDiscarder
{
  void operator()(zip* archive) const { zip_discard(archive); }
};
// Frees the archive unwritten unless closed and released first.
using ZipPtr = std::unique_ptr<zip, ZipDiscarder>;

struct ZipFileCloser
{
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFilePtr = std::unique_ptr<zip_file_t, ZipFileCloser>;

// fclose, which is where buffered data reaches the disk.
bool closeFile(FilePtr& file) { return std::fclose(file.release()) == 0; }

bool isLink(const std::string& path)
{
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::string withoutTrailingSlash(std::string path)
{
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return path;
}

// A directory of its own, not a symbolic link to one. The trailing "/" goes
// first: with it, lstat would follow a link.
bool isRealDir(const std::string& path)
{
  struct stat info;
  return lstat(withoutTrailingSlash(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

enum class EntryKind
{
  kFile,
  kDir,
  kOther
};

struct DirEntry
{
  KyString name;
  EntryKind kind;
};

EntryKind kindOf(const std::string& folder, const dirent& entry)
{
  unsigned char type = entry.d_type;
  if (type == DT_UNKNOWN)
  {
    struct stat info;
    if (lstat((folder + entry.d_name).c_str(), &info) != 0)
      return EntryKind::kOther;
    type = S_ISREG(info.st_mode) ? DT_REG : S_ISDIR(info.st_mode) ? DT_DIR : DT_LNK;
  }
  if (type == DT_REG)
    return EntryKind::kFile;
  return type == DT_DIR ? EntryKind::kDir : EntryKind::kOther;
}

bool isDotOrDotDot(const char* name)
{
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The whole listing of a folder (ending with "/") in directory order, read in
// one pass; false when the folder cannot be opened.
bool readDir(const KyString& folderPath, std::vector<DirEntry>& entries)
{
  const std::string folder = KyStringToUtf8(folderPath).c_str();
  DIR* dir = opendir(folder.c_str());
  if (!dir)
    return false;
  while (const dirent* entry = readdir(dir))
    if (!isDotOrDotDot(entry->d_name))
      entries.push_back({KyString(entry->d_name, CP_SYSTEM), kindOf(folder, *entry)});
  closedir(dir);
  return true;
}

KyArray<KyString> namesOfKind(const KyString& folderPath, EntryKind kind)
{
  std::vector<DirEntry> entries;
  readDir(folderPath, entries);
  KyArray<KyString> names;
  for (const DirEntry& entry : entries)
    if (entry.kind == kind)
      names.push_back(entry.name);
  return names;
}

// Whether the file at path is the very file that is already open as source.
bool isSameFile(FILE* source, const KyString& path)
{
  struct stat sourceInfo, targetInfo;
  return fstat(fileno(source), &sourceInfo) == 0 && stat(KyStringToUtf8(path), &targetInfo) == 0 &&
         sourceInfo.st_dev == targetInfo.st_dev && sourceInfo.st_ino == targetInfo.st_ino;
}

bool isDirectory(FILE* file)
{
  struct stat info;
  return fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode);
}

bool copyStream(FILE* source, FILE* target)
{
  std::vector<char> buffer(kChunkSize);
  size_t count;
  while ((count = std::fread(buffer.data(), 1, buffer.size(), source)) > 0)
    if (std::fwrite(buffer.data(), 1, count, target) != count)
      return false;
  return !std::ferror(source);
}

bool hasDriveLetter(const std::string& name)
{
  return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':' &&
         (name.size() == 2 || name[2] == '/');
}

// The entry name as a path relative to the target folder: backslashes become
// "/", a drive letter and empty or "." components are dropped, so absolute
// names land inside the target. False for a name with a ".." component or
// with nothing left. A folder entry keeps its trailing "/".
bool safeEntryPath(const char* entryName, std::string& path)
{
  std::string name = entryName;
  for (char& c : name)
    if (c == '\\')
      c = '/';
  path.clear();
  size_t start = hasDriveLetter(name) ? 2 : 0;
  while (start <= name.size())
  {
    size_t end = name.find('/', start);
    if (end == std::string::npos)
      end = name.size();
    const std::string component = name.substr(start, end - start);
    if (component == "..")
      return false;
    if (!component.empty() && component != ".")
      path += end < name.size() ? component + '/' : component;
    start = end + 1;
  }
  return !path.empty();
}

// Opens a new or truncated file for writing, never through a symbolic link.
FilePtr createOutputFile(const std::string& path)
{
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0)
    return nullptr;
  FILE* file = fdopen(fd, "wb");
  if (!file)
    close(fd);
  return FilePtr(file);
}

// libzip gives entry names as UTF-8 without control characters: those
// of names not marked UTF-8 become the symbols of code page 437, and marked
// names that hold them are refused.
std::string quoted(const std::string& name) { return "'" + name + "'"; }

std::string entryText(const zip_stat_t& info) { return "entry " + quoted(info.name); }

std::string sizeText(uint64_t size) { return std::to_string(size) + " bytes"; }

bool startsWithLocalHeader(int fd)
{
  char magic[4] = {};
  return pread(fd, magic, sizeof magic, 0) == 4 && std::memcmp(magic, "PK\3\4", 4) == 0;
}

// Why libzip could not open the file as a zip archive.
std::string openFailure(int fd, int zipError)
{
  if (zipError == ZIP_ER_NOZIP)
    return startsWithLocalHeader(fd) ? "a truncated zip archive: its central directory is missing"
                                     : "not a zip archive";
  if (zipError == ZIP_ER_INCONS)
    return "an inconsistent zip archive";
  zip_error_t error;
  zip_error_init_with_code(&error, zipError);
  std::string text = std::string("not readable as a zip archive: ") + zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Extracts the entries of an open archive, one after the other. What fails
// first sets the result and, in words, its cause.
class Extractor
{
public:
  Extractor(zip* archive, uint64_t archiveSize, const KyString& targetFolder, SourceArchive* record)
      : m_archive(archive), m_archiveSize(archiveSize), m_target(KyStringToUtf8(targetFolder).c_str()),
        m_buffer(kChunkSize), m_record(record)
  {
  }

  KyResult run()
  {
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    std::vector<zip_stat_t> entries;
    if (!check(count, entries))
      return m_result;
    for (const zip_stat_t& info : entries)
      if (!extract(info))
        break;
    return m_result;
  }

  const std::string& cause() const { return m_cause; }

private:
  // Reads every entry's description and refuses, before anything is
  // written, an archive that cannot be extracted whole or costs too much.
  bool check(zip_int64_t count, std::vector<zip_stat_t>& entries)
  {
    uint64_t total = 0, compressed = 0;
    for (zip_int64_t index = 0; index < count; ++index)
    {
      zip_stat_t info;
      zip_stat_init(&info);
      if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(index), 0, &info) != 0 ||
          (info.valid & kNeeded) != kNeeded)
        return fail(eFileIoError, "entry " + std::to_string(index) + " cannot be read");
      if (!isReadable(info))
        return false;
      if (info.size > kMaxEntrySize)
        return fail(eFileIoError, entryText(info) + " declares " + sizeText(info.size) + ", more than the " +
                                      sizeText(kMaxEntrySize) + " an entry may hold");
      total += info.size;
      compressed += info.comp_size + kLocalHeaderSize;
      entries.push_back(info);
    }
    if (total > kMaxExtractedSize)
      return fail(eFileIoError, "the entries declare " + sizeText(total) + " in all, more than the " +
                                    sizeText(kMaxExtractedSize) + " an archive may hold");
    // Entries that share their data add up to more than the file holds.
    if (compressed > m_archiveSize)
      return fail(eFileIoError, "entries overlap: their data add up to more than the archive's " +
                                    sizeText(m_archiveSize));
    if (total > std::max(kMaxExpansion * m_archiveSize, kExpansionAllowance))
      return fail(eFileIoError, "the entries declare " + sizeText(total) + ", more than " +
                                    std::to_string(kMaxExpansion) + " times the archive's " +
                                    sizeText(m_archiveSize));
    return true;
  }

  bool isReadable(const zip_stat_t& info)
  {
    if ((info.valid & ZIP_STAT_ENCRYPTION_METHOD) && info.encryption_method != ZIP_EM_NONE)
      return fail(eFileAccessError, entryText(info) + " is encrypted");
    if (!zip_compression_method_supported(info.comp_method, 0))
      return fail(eFileAccessError, entryText(info) + " uses compression method " +
                                        std::to_string(info.comp_method) + ", which cannot be read");
    return true;
  }

  // False when the extraction must stop. Folder entries make nothing of
  // their own: the folders of the files are made as they come.
  bool extract(const zip_stat_t& info)
  {
    std::string path;
    if (!safeEntryPath(info.name, path) || path.back() == '/')
      return true;
    return createParents(info, path) && writeEntry(info, m_target + path);
  }

  // Makes every missing folder level of the entry's path.
  bool createParents(const zip_stat_t& info, const std::string& path)
  {
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
    {
      const std::string folder = m_target + path.substr(0, slash + 1);
      if (!isRealDir(folder) && mkdir(folder.c_str(), 0777) != 0)
        return fail(eDirectoryError, "the folder " + quoted(path.substr(0, slash + 1)) + " of " + entryText(info) +
                                         " cannot be made: " + errorText(errno));
    }
    return true;
  }

  bool writeEntry(const zip_stat_t& info, const std::string& path)
  {
    ZipFilePtr entry(zip_fopen_index(m_archive, info.index, 0));
    if (!entry)
      return fail(eFileAccessError, entryText(info) + " cannot be opened: " + zip_strerror(m_archive));
    FilePtr output = createOutputFile(path);
    if (!output)
      return fail(eFileAccessError, entryText(info) + " cannot be written: " + errorText(errno));
    std::string cause;
    KyResult result = copyEntry(entry.get(), info.size, output.get(), cause);
    if (!closeFile(output) && result == eOk)
    {
      result = eFileWriteError;
      cause = "cannot be written: " + errorText(errno);
    }
    if (zip_fclose(entry.release()) != 0 && result == eOk)
    {
      result = eFileIoError;
      cause = "fails its check: the data is damaged";
    }
    if (result != eOk)
      note(result, entryText(info) + " " + cause);
    else if (m_record)
      m_record->add(path, info.index);
    return true;
  }

  // Copies exactly the size the entry declares. Data that ends early, goes on
  // beyond it or fails its check is a failed read.
  KyResult copyEntry(zip_file_t* entry, zip_uint64_t size, FILE* output, std::string& cause)
  {
    for (zip_uint64_t remaining = size; remaining > 0;)
    {
      const zip_int64_t count = zip_fread(entry, m_buffer.data(), std::min<zip_uint64_t>(remaining, m_buffer.size()));
      if (count < 0)
        return readFailure(entry, cause);
      if (count == 0)
      {
        cause = "holds less data than it declares";
        return eFileIoError;
      }
      if (std::fwrite(m_buffer.data(), 1, static_cast<size_t>(count), output) != static_cast<size_t>(count))
      {
        cause = "cannot be written: " + errorText(errno);
        return eFileWriteError;
      }
      remaining -= static_cast<zip_uint64_t>(count);
    }
    // Reading on to the end is what makes libzip check the CRC.
    char probe;
    const zip_int64_t more = zip_fread(entry, &probe, 1);
    if (more < 0)
      return readFailure(entry, cause);
    if (more > 0)
      cause = "holds more data than it declares";
    return more == 0 ? eOk : eFileIoError;
  }

  static KyResult readFailure(zip_file_t* entry, std::string& cause)
  {
    zip_error_t* error = zip_file_get_error(entry);
    cause = zip_error_code_zip(error) == ZIP_ER_CRC ? "fails its CRC check: the data is damaged"
                                                    : std::string("cannot be read: ") + zip_error_strerror(error);
    return eFileIoError;
  }

  // Keeps the first failure; the extraction goes on.
  void note(KyResult result, const std::string& cause)
  {
    if (m_result != eOk)
      return;
    m_result = result;
    m_cause = cause;
  }

  bool fail(KyResult result, const std::string& cause)
  {
    note(result, cause);
    return false;
  }

  static const zip_uint64_t kNeeded = ZIP_STAT_NAME | ZIP_STAT_INDEX | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE |
                                      ZIP_STAT_COMP_METHOD;
  // A local file header without its name: every entry takes that much
  // besides its data.
  static const uint64_t kLocalHeaderSize = 30;

  zip* m_archive;
  uint64_t m_archiveSize;
  std::string m_target;
  std::vector<char> m_buffer;
  SourceArchive* m_record;
  KyResult m_result = eOk;
  std::string m_cause;
};

// Images are compressed already: storing them saves time and loses nothing.
zip_int32_t compressionFor(const KyString& entryName)
{
  const KyString extension = getFileExtension(getFile(entryName));
  for (const char* image : {"png", "jpg", "jpeg"})
    if (Ky_stricmp(extension, image) == 0)
      return ZIP_CM_STORE;
  return ZIP_CM_DEFLATE;
}

// The file that path names, its symbolic links followed: a save writes
// beside that file and renames there, so that the link stays a link. A
// dangling link names the file it would point at. False for a loop.
bool resolveLinks(std::string& path)
{
  for (int hops = 0; hops < 40; ++hops)
  {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
      return true;
    std::vector<char> text(static_cast<size_t>(info.st_size > 0 ? info.st_size : PATH_MAX) + 1);
    const ssize_t length = readlink(path.c_str(), text.data(), text.size() - 1);
    if (length < 0)
      return false;
    const std::string link(text.data(), static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    path = link[0] == '/' || slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
  }
  errno = ELOOP;
  return false;
}

struct FdCloser
{
  void operator()(int* fd) const
  {
    if (*fd >= 0)
      close(*fd);
  }
};

// A zip file from a pipe ("<(cat a.bcf)") is read whole into a file
// without a name first: libzip needs to seek. fd and info then stand for
// that file.
bool copyToAnonymousFile(int& fd, const std::string& folder, struct stat& info, std::string& cause)
{
  std::string pattern = folder + ".input-XXXXXX";
  const int copy = mkstemp(&pattern[0]);
  if (copy < 0)
  {
    cause = "the input cannot be read into the work folder: " + errorText(errno);
    return false;
  }
  unlink(pattern.c_str());
  std::vector<char> buffer(kChunkSize);
  for (uint64_t total = 0; cause.empty();)
  {
    const ssize_t count = read(fd, buffer.data(), buffer.size());
    if (count == 0)
      break;
    total += static_cast<uint64_t>(count);
    if (count < 0 || write(copy, buffer.data(), static_cast<size_t>(count)) != count)
      cause = "the input cannot be copied: " + errorText(errno);
    else if (total > kMaxExtractedSize)
      cause = "the input holds more than " + sizeText(kMaxExtractedSize);
  }
  close(fd);
  fd = copy;
  return cause.empty() && fstat(fd, &info) == 0;
}

KyResult unzip(const std::string& zipPath, const KyString& targetFolder, SourceArchive* record, std::string& cause)
{
  int fd = open(zipPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
  {
    cause = errorText(errno);
    return eFileAccessError;
  }
  std::unique_ptr<int, FdCloser> owned(&fd);
  struct stat info;
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))
  {
    cause = "not a regular file";
    return eFileAccessError;
  }
  const std::string target = KyStringToUtf8(targetFolder).c_str();
  if (!isRealDir(target) && mkdir(target.c_str(), 0777) != 0)
  {
    cause = "the folder " + quoted(target) + " cannot be made: " + errorText(errno);
    return eDirectoryError;
  }
  if (!S_ISREG(info.st_mode) && !copyToAnonymousFile(fd, target, info, cause))
    return eFileIoError;
  int error = 0;
  ZipPtr archive(zip_fdopen(fd, ZIP_RDONLY, &error));
  if (!archive)
  {
    cause = openFailure(fd, error);
    return eFileAccessError;
  }
  fd = -1;  // the archive owns it now
  Extractor extractor(archive.get(), static_cast<uint64_t>(info.st_size), targetFolder, record);
  const KyResult result = extractor.run();
  cause = extractor.cause();
  return result;
}
// What stands at a save's target: nothing or a regular file, else it is
// refused (a device, a pipe, a folder), through any links.
KyResult checkTarget(const std::string& path, bool overwrite, std::string& cause)
{
  struct stat info;
  if (stat(path.c_str(), &info) != 0)
    return eOk;
  if (S_ISDIR(info.st_mode))
    cause = quoted(path) + " is a folder";
  else if (!S_ISREG(info.st_mode))
    cause = quoted(path) + " is not a regular file";
  else if (!overwrite)
    cause = quoted(path) + " exists";
  if (cause.empty())
    return eOk;
  return S_ISREG(info.st_mode) || S_ISDIR(info.st_mode) ? eDirectoryError : eFileAccessError;
}

// What a save packs with: a deflate level and a zip to copy unchanged entries from.
struct Save
{
  int level;
  const SourceArchive* source;
};

KyResult pack(std::string target, const KyString& folder, bool overwrite, const Save& save, std::string& cause)
{
  if (target.empty())
  {
    cause = "no file name";
    return eDirectoryError;
  }
  if (KyResult result = checkTarget(target, overwrite, cause))
    return result;
  if (!resolveLinks(target))
  {
    cause = "the links of " + quoted(target) + " cannot be followed: " + errorText(errno);
    return eDirectoryError;
  }
  const std::string parent = target.substr(0, target.rfind('/') + 1);
  if (!parent.empty() && !isRealDir(parent) && !dirExists(KyString(parent)))
  {
    cause = "the folder " + quoted(parent) + " does not exist";
    return eDirectoryError;
  }
  // Opened before the new zip, so that it is closed after it: the new zip
  // reads copied entries from it when it is closed.
  const SourceReader reader(save.source);
  // The zip is written whole under a name of its own beside the target and
  // takes the target's place only then.
  TemporaryZip temporary(target);
  if (!temporary.archive())
  {
    cause = temporary.cause();
    return eDirectoryError;
  }
  if (KyResult result = zipFolder(formatDir(folder), KyString(), temporary.archive(), Packing{save.level, &reader}))
  {
    cause = "the work folder cannot be packed";
    return result;
  }
  bool empty = false;
  const KyResult result = temporary.finish(overwrite, empty);
  cause = temporary.cause();
  return result;
}
} // namespace

std::string errorText(int error)
{
  std::string text = std::strerror(error);
  if (!text.empty())
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

KyAnsiString KyStringToUtf8(const KyString& text)
{
  // The kernel string holds UTF-8 already.
  const std::string& bytes = text.utf8();
  return KyAnsiString(bytes.data(), static_cast<int>(bytes.size()), CP_UTF_8);
}

bool staysInside(const KyString& relativePath)
{
  const std::string& text = relativePath.utf8();
  if (!text.empty() && (text[0] == '/' || text[0] == '\\'))
    return false;
  for (size_t start = 0; start <= text.size();)
  {
    size_t end = text.find_first_of("/\\", start);
    if (end == std::string::npos)
      end = text.size();
    if (text.compare(start, end - start, "..") == 0)
      return false;
    start = end + 1;
  }
  return true;
}

KyString formatPath(const KyString& path)
{
  KyString result = path;
  result.replace(L'\\', L'/');
  return result;
}

KyString formatDir(const KyString& path)
{
  if (path.isEmpty())
    return path;
  KyString result = formatPath(path);
  if (!isDir(result))
    result += "/";
  return result;
}

bool containsDir(const KyString& path) { return path.utf8().find('/') != std::string::npos; }

bool isDir(const KyString& path) { return !path.isEmpty() && path.utf8().back() == '/'; }

KyString getFileExtension(const KyString& path)
{
  const std::string& text = path.utf8();
  const size_t dot = text.rfind('.');
  return dot == std::string::npos ? KyString() : KyString(text.substr(dot + 1));
}

KyString getFile(const KyString& path)
{
  const std::string& text = path.utf8();
  const size_t slash = text.rfind('/');
  return slash == std::string::npos ? path : KyString(text.substr(slash + 1));
}

KyString getDir(const KyString& path)
{
  const std::string& text = path.utf8();
  const size_t slash = text.rfind('/');
  return slash == std::string::npos ? KyString() : KyString(text.substr(0, slash + 1));
}

int createFile(const KyString& path, const char* data, unsigned int size)
{
  if (!data && size > 0)
    return -1;
  FilePtr file(std::fopen(KyStringToUtf8(path), "wb"));
  if (!file)
    return -1;
  const bool written = size == 0 || std::fwrite(data, 1, size, file.get()) == size;
  return closeFile(file) && written ? 0 : -1;
}

int copyFile(const KyString& sourcePath, const KyString& targetPath)
{
  if (sourcePath == targetPath)
    return -1;
  FilePtr source(std::fopen(KyStringToUtf8(sourcePath), "rb"));
  // Opening the target truncates it: it must not be the source under another name.
  if (!source || isDirectory(source.get()) || isSameFile(source.get(), targetPath))
    return -1;
  FilePtr target(std::fopen(KyStringToUtf8(targetPath), "wb"));
  if (!target)
    return -1;
  const bool copied = copyStream(source.get(), target.get());
  return closeFile(target) && copied ? 0 : -1;
}

int removeFile(const KyString& path) { return unlink(KyStringToUtf8(path)) == 0 ? 0 : -1; }

int renameEntry(const KyString& from, const KyString& to)
{
  return std::rename(KyStringToUtf8(from), KyStringToUtf8(to)) == 0 ? 0 : -1;
}

bool exists(const KyString& path)
{
  struct stat info;
  return !path.isEmpty() && lstat(withoutTrailingSlash(KyStringToUtf8(path).c_str()).c_str(), &info) == 0;
}

bool dirExists(const KyString& path)
{
  struct stat info;
  return !path.isEmpty() && stat(KyStringToUtf8(path), &info) == 0 && S_ISDIR(info.st_mode);
}

int createDir(const KyString& path) { return mkdir(KyStringToUtf8(path), 0777); }

int removeEmptyDir(const KyString& path) { return rmdir(KyStringToUtf8(path)); }

int removeDirRec(const KyString& folderPath)
{
  const std::string self = withoutTrailingSlash(KyStringToUtf8(folderPath).c_str());
  if (isLink(self))
    return unlink(self.c_str()) == 0 ? 0 : -1;
  // The listing is read whole before anything is removed, so removals cannot
  // disturb the directory stream.
  std::vector<DirEntry> entries;
  readDir(folderPath, entries);
  for (const DirEntry& entry : entries)
  {
    const int result = entry.kind == EntryKind::kDir ? removeDirRec(folderPath + entry.name + "/")
                                                     : removeFile(folderPath + entry.name);
    if (result != 0)
      return result;
  }
  return removeEmptyDir(folderPath);
}

int removeDir(const KyString& path) { return removeDirRec(formatDir(path)); }

KyArray<KyString> getFileList(const KyString& folderPath) { return namesOfKind(folderPath, EntryKind::kFile); }

KyArray<KyString> getDirList(const KyString& folderPath) { return namesOfKind(folderPath, EntryKind::kDir); }

unsigned int getProcessId() { return static_cast<unsigned int>(getpid()); }

KyString getUniqueDirName()
{
  // Tells apart calls within the same millisecond, also from different threads.
  static std::atomic<unsigned int> s_counter{0};
  const KyTimeStamp now(KyTimeStamp::kInitLocalTime);
  KyString name;
  name.format("p%u_t%u_%u", getProcessId(), static_cast<unsigned int>(now.msecsPastMidnight()), ++s_counter);
  return name;
}

KyResult unzipFile(const KyString& zipPath, const KyString& targetFolder, SourceArchive* record, KyString* cause)
{
  std::string reason;
  KyResult result = unzip(KyStringToUtf8(zipPath).c_str(), targetFolder, record, reason);
  if (cause)
    *cause = KyString(reason);
  return result;
}

bool isDeflateLevel(int level) { return level >= 1 && level <= 9; }

KyResult addFile(const KyString& entryName, const KyString& filePath, zip* archive, const Packing& packing)
{
  if (!archive)
    return eFileAccessError;
  zip_int32_t method = compressionFor(entryName);
  zip_source_t* source =
      packing.source ? packing.source->unchangedEntry(KyStringToUtf8(filePath).c_str(), archive, method) : nullptr;
  // A copied entry keeps its method and its compressed data; the level is not used then.
  if (!source)
    source = zip_source_file(archive, KyStringToUtf8(filePath), 0, 0);
  if (!source)
    return eFileAccessError;
  const zip_int64_t index = zip_file_add(archive, KyStringToUtf8(entryName), source, ZIP_FL_ENC_UTF_8);
  if (index < 0)
  {
    zip_source_free(source);
    return eFileWriteError;
  }
  if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method,
                               static_cast<zip_uint32_t>(packing.level)) != 0)
    return eFileWriteError;
  return eOk;
}

KyResult zipFolder(const KyString& baseFolder, const KyString& relativeFolder, zip* archive, const Packing& packing)
{
  const KyString folder = formatDir(baseFolder + relativeFolder);
  std::vector<DirEntry> entries;
  readDir(folder, entries);
  for (const DirEntry& entry : entries)
    if (entry.kind == EntryKind::kFile)
      if (KyResult result = addFile(relativeFolder + entry.name, folder + entry.name, archive, packing))
        return result;
  for (const DirEntry& entry : entries)
    if (entry.kind == EntryKind::kDir)
      if (KyResult result = zipFolder(baseFolder, formatDir(relativeFolder + entry.name), archive, packing))
        return result;
  return eOk;
}

KyResult zipToFile(const KyString& zipPath, const KyString& folder, bool overwrite, int level,
                   const SourceArchive* source, KyString* cause)
{
  if (!isDeflateLevel(level))
    return eInvalidInput;
  std::string reason;
  const KyResult result = pack(KyStringToUtf8(zipPath).c_str(), folder, overwrite, Save{level, source}, reason);
  if (cause)
    *cause = KyString(reason);
  return result;
}
} // namespace ZipUtils

namespace KyBcf
{
KyString Utils::formatDir(const KyString& path) { return ZipUtils::formatDir(path); }

int Utils::createDir(const KyString& path) { return ZipUtils::createDir(path); }
} // namespace KyBcf
