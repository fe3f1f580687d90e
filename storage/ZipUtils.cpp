#include "ZipUtils.h"

#include "SourceArchive.h"
#include "SourceReader.h"

#include "core/BcfUtils.h"

#include "platform/KyTimeStamp.h"

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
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

// Extracts the entries of an open archive, one after the other.
class Extractor
{
public:
  Extractor(zip* archive, const KyString& targetFolder, SourceArchive* record)
      : m_archive(archive), m_target(KyStringToUtf8(targetFolder).c_str()), m_buffer(kChunkSize), m_record(record)
  {
  }

  KyResult run()
  {
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    if (!withinBounds(count))
      return eFileIoError;
    for (zip_int64_t index = 0; index < count; ++index)
      if (!extract(static_cast<zip_uint64_t>(index)))
        break;
    return m_result;
  }

private:
  // Whether the declared sizes keep within kMaxEntrySize and, all together,
  // kMaxExtractedSize. An entry whose size cannot be read fails extract().
  bool withinBounds(zip_int64_t count) const
  {
    zip_uint64_t total = 0;
    for (zip_int64_t index = 0; index < count; ++index)
    {
      zip_stat_t info;
      zip_stat_init(&info);
      if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(index), 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE))
        continue;
      if (info.size > kMaxEntrySize || info.size > kMaxExtractedSize - total)
        return false;
      total += info.size;
    }
    return true;
  }

  // False when the extraction must stop.
  bool extract(zip_uint64_t index)
  {
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(m_archive, index, 0, &info) != 0 || !(info.valid & ZIP_STAT_NAME) ||
        !(info.valid & ZIP_STAT_SIZE))
      return fail(eFileIoError);
    std::string path;
    if (!safeEntryPath(info.name, path))
      return true;
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    if (!folder.empty() && !isRealDir(m_target + folder) && mkdir((m_target + folder).c_str(), 0777) != 0)
      return fail(eDirectoryError);
    if (path.back() == '/')
      return true;
    return writeEntry(index, info.size, m_target + path);
  }

  bool writeEntry(zip_uint64_t index, zip_uint64_t size, const std::string& path)
  {
    ZipFilePtr entry(zip_fopen_index(m_archive, index, 0));
    if (!entry)
      return fail(eFileAccessError);
    FilePtr output = createOutputFile(path);
    if (!output)
      return fail(eFileAccessError);
    KyResult result = copyEntry(entry.get(), size, output.get());
    if (!closeFile(output) && result == eOk)
      result = eFileWriteError;
    if (zip_fclose(entry.release()) != 0 && result == eOk)
      result = eFileIoError;
    if (result != eOk)
      m_result = result;
    else if (m_record)
      m_record->add(path, index);
    return true;
  }

  // Copies exactly the size the entry declares. Data that ends early, goes on
  // beyond it or fails its check is a failed read.
  KyResult copyEntry(zip_file_t* entry, zip_uint64_t size, FILE* output)
  {
    for (zip_uint64_t remaining = size; remaining > 0;)
    {
      const zip_int64_t count = zip_fread(entry, m_buffer.data(), std::min<zip_uint64_t>(remaining, m_buffer.size()));
      if (count <= 0)
        return eFileIoError;
      if (std::fwrite(m_buffer.data(), 1, static_cast<size_t>(count), output) != static_cast<size_t>(count))
        return eFileWriteError;
      remaining -= static_cast<zip_uint64_t>(count);
    }
    // Reading on to the end is what makes libzip check the CRC.
    char probe;
    return zip_fread(entry, &probe, 1) == 0 ? eOk : eFileIoError;
  }

  bool fail(KyResult result)
  {
    m_result = result;
    return false;
  }

  zip* m_archive;
  std::string m_target;
  std::vector<char> m_buffer;
  SourceArchive* m_record;
  KyResult m_result = eOk;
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

bool parentFolderExists(const KyString& path)
{
  const KyString folder = getDir(path);
  return folder.isEmpty() || dirExists(folder);
}

// A new zip under "<target>.<pid>-<n>.tmp", a name of this write alone.
zip* createTemporaryZip(const std::string& target, std::string& temporary)
{
  static std::atomic<unsigned int> s_counter{0};
  for (;;)
  {
    temporary = target + "." + std::to_string(getpid()) + "-" + std::to_string(s_counter++) + ".tmp";
    int error = 0;
    zip* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    if (archive || error != ZIP_ER_EXISTS)
      return archive;
  }
}

// Puts the written temporary file in the target's place, with the mode of
// the file it replaces. Without overwrite, a target that appeared meanwhile
// is kept. The temporary file goes either way.
bool moveIntoPlace(const std::string& temporary, const std::string& target, bool overwrite)
{
  struct stat info;
  if (overwrite && stat(target.c_str(), &info) == 0)
    chmod(temporary.c_str(), info.st_mode & 07777);
  const bool moved = overwrite ? std::rename(temporary.c_str(), target.c_str()) == 0
                               : link(temporary.c_str(), target.c_str()) == 0;
  if (!overwrite || !moved)
    unlink(temporary.c_str());
  return moved;
}
} // namespace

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

KyResult unzipFile(const KyString& zipPath, const KyString& targetFolder, bool clearFirst, SourceArchive* record)
{
  if (clearFirst)
    removeDirRec(formatDir(targetFolder));
  if (createDir(targetFolder) != 0)
    return eDirectoryError;
  ZipPtr archive(zip_open(KyStringToUtf8(zipPath), ZIP_RDONLY, nullptr));
  if (!archive)
    return eFileAccessError;
  return Extractor(archive.get(), targetFolder, record).run();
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
                   const SourceArchive* source)
{
  if (!isDeflateLevel(level))
    return eInvalidInput;
  const std::string target = KyStringToUtf8(zipPath).c_str();
  struct stat info;
  const bool exists = stat(target.c_str(), &info) == 0;
  if (!parentFolderExists(zipPath) || (exists && (!overwrite || S_ISDIR(info.st_mode))))
    return eDirectoryError;
  // The zip is written whole under a name of its own beside the target and
  // takes the target's place only then: a failed save, or a process killed
  // while saving, leaves an earlier file as it was. What a killed save
  // leaves is named "<target>.<pid>-<n>.tmp" (libzip's own temporary file
  // adds ".XXXXXX" to that), so that users know it for what it is.
  // Opened before the new zip, so that it is closed after it: the new zip
  // reads copied entries from it when it is closed.
  const SourceReader reader(source);
  std::string temporary;
  ZipPtr archive(createTemporaryZip(target, temporary));
  if (!archive)
    return eDirectoryError;
  if (KyResult result = zipFolder(formatDir(folder), KyString(), archive.get(), Packing{level, &reader}))
    return result;
  const bool empty = zip_get_num_entries(archive.get(), 0) == 0;
  if (zip_close(archive.get()) != 0)
    return eFileWriteError;
  archive.release();
  // libzip writes no file for an archive without entries.
  if (empty)
    return overwrite && exists && unlink(target.c_str()) != 0 ? eFileWriteError : eOk;
  return moveIntoPlace(temporary, target, overwrite) ? eOk : eFileWriteError;
}
} // namespace ZipUtils

namespace KyBcf
{
KyString Utils::formatDir(const KyString& path) { return ZipUtils::formatDir(path); }

int Utils::createDir(const KyString& path) { return ZipUtils::createDir(path); }
} // namespace KyBcf
