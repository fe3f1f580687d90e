#pragma once

#include "platform/KyAnsiString.h"
#include "platform/KyArray.h"
#include "platform/KyResult.h"
#include "platform/KyString.h"

#include <cstdint>

struct zip;

namespace ZipUtils
{
class SourceArchive;
class SourceReader;
} // namespace ZipUtils

// Every contact of the library with the file system and with zip files.
// Paths use "/" as separator; folder paths end with "/".
namespace ZipUtils
{
// UTF-8 bytes of text, as POSIX calls take them.
KyAnsiString KyStringToUtf8(const KyString& text);

// The path with every backslash turned into "/".
// Whether a relative path stays inside the folder it is joined to: false for
// an absolute name or one with a ".." component ("/" and "\\" both separate).
// Names read from archives are outside input.
bool staysInside(const KyString& relativePath);
KyString formatPath(const KyString& path);
// As formatPath, with a trailing "/"; empty for an empty path.
KyString formatDir(const KyString& path);
// Whether the path holds a "/" (a backslash does not count).
bool containsDir(const KyString& path);
// Whether the path ends with "/".
bool isDir(const KyString& path);
// The text after the last "." of the whole path; empty without one.
KyString getFileExtension(const KyString& path);
// The text after the last "/"; the whole path without one.
KyString getFile(const KyString& path);
// The text up to and including the last "/"; empty without one.
KyString getDir(const KyString& path);

// Writes size bytes to a new or truncated file: 0 when it could be opened, -1 when not.
int createFile(const KyString& path, const char* data, unsigned int size);
// Byte copy: 0, or -1 when the paths are the same text or a file cannot be opened.
int copyFile(const KyString& sourcePath, const KyString& targetPath);
// unlink: 0 or -1.
int removeFile(const KyString& path);
// Renames a file or folder (rename); 0 on success, -1 on failure.
int renameEntry(const KyString& from, const KyString& to);

bool dirExists(const KyString& path);
// mkdir of one level with mode 0777; the result of mkdir.
int createDir(const KyString& path);
// rmdir; its result.
int removeEmptyDir(const KyString& path);
// Removes folderPath (ending with "/") and everything in it; 0 or -1.
// A symbolic link is removed itself, never followed.
int removeDirRec(const KyString& folderPath);
// removeDirRec of formatDir(path).
int removeDir(const KyString& path);

// Bare names of the regular files, or of the sub-folders without "." and "..",
// directly in a folder, in directory order; empty when it cannot be opened.
KyArray<KyString> getFileList(const KyString& folderPath);
KyArray<KyString> getDirList(const KyString& folderPath);

unsigned int getProcessId();
// "p<process id>_t<msecs past midnight>_<counter>", distinct for every call
// of the process, also from different threads.
KyString getUniqueDirName();

// Bounds on one extraction, on the sizes that the entries declare (no entry
// is written beyond its declared size). Real archives stay far below them:
// the largest documents are viewpoints that list every component, some 200
// bytes each (64 MB for 300,000 components); snapshots take a few MB; an
// archive of 10,000 full topics some 620 MB. A "zip bomb" passes them:
// 1 GiB of zeros deflates to about 1 MB.
const uint64_t kMaxEntrySize = uint64_t(256) << 20;     // 256 MiB
const uint64_t kMaxExtractedSize = uint64_t(4) << 30;   // 4 GiB

// Extracts the zip file at zipPath into targetFolder (ending with "/"),
// emptying that first when clearFirst is set. Entry names never reach
// outside the target folder. An archive that passes a bound above is
// refused with eFileIoError before anything is written. With a record,
// every file written is noted in it.
// eOk, eDirectoryError, eFileAccessError or eFileIoError.
KyResult unzipFile(const KyString& zipPath, const KyString& targetFolder, bool clearFirst,
                   SourceArchive* record = nullptr);

// zlib's own default: against its best (level 9), some 2% more bytes for
// much less time.
const int kDefaultDeflateLevel = 6;
// Whether level is a deflate level (1, the fastest, to 9, the smallest).
bool isDeflateLevel(int level);

// How files are packed: images stored, the rest deflated at level; with a
// source, the files that it holds unchanged are copied from it compressed.
struct Packing
{
  int level = kDefaultDeflateLevel;
  const SourceReader* source = nullptr;
};

// Adds the file at filePath to archive under entryName; libzip reads it at zip_close.
KyResult addFile(const KyString& entryName, const KyString& filePath, zip* archive,
                 const Packing& packing = Packing());
// Adds every file under baseFolder + relativeFolder to archive, named relative to baseFolder.
KyResult zipFolder(const KyString& baseFolder, const KyString& relativeFolder, zip* archive,
                   const Packing& packing = Packing());
// Packs folder into a new zip file at zipPath, deflating at level and
// copying from source what it holds unchanged. An existing file there is
// replaced only with overwrite set, and only once the new one is complete:
// the zip is written as "<zipPath>.<pid>-<n>.tmp" first.
KyResult zipToFile(const KyString& zipPath, const KyString& folder, bool overwrite,
                   int level = kDefaultDeflateLevel, const SourceArchive* source = nullptr);
} // namespace ZipUtils
