#pragma once

#include "platform/KyAnsiString.h"
#include "platform/KyArray.h"
#include "platform/KyResult.h"
#include "platform/KyString.h"

#include <cstdint>
#include <string>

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
// The system's words for an errno value, as a clause: "no space left on device".
std::string errorText(int error);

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

// Whether anything is at the path (lstat: a link counts, dangling or not).
bool exists(const KyString& path);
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
// archive of 10,000 full topics some 620 MB; XML deflates to a fifth or a
// tenth of its size. A "zip bomb" passes them: 1 GiB of zeros deflates to
// about 1 MB, and entries that share their data multiply it.
const uint64_t kMaxEntrySize = uint64_t(256) << 20;     // 256 MiB
const uint64_t kMaxExtractedSize = uint64_t(4) << 30;   // 4 GiB
// All entries together declare at most this many times the archive's
// size, or kExpansionAllowance, whichever is more.
const uint64_t kMaxExpansion = 100;
const uint64_t kExpansionAllowance = uint64_t(64) << 20;  // 64 MiB

// Extracts the zip file at zipPath into targetFolder (ending with "/"; made
// when missing; what is in it stays unless an entry replaces it). Entry
// names never reach outside the target folder; every folder level of an
// entry's path is made, and folder entries add nothing of their own. An
// archive that passes a bound above, holds entries whose data overlap or
// that cannot be read (encrypted, an unknown compression method) is
// refused before anything is written. With a record, every file written is
// noted in it. eOk, eDirectoryError, eFileAccessError (not readable as a
// zip), eFileWriteError or eFileIoError (a bound, damaged data); cause,
// when given, then says in words which entry failed and why, and stays
// empty on success.
KyResult unzipFile(const KyString& zipPath, const KyString& targetFolder, SourceArchive* record = nullptr,
                   KyString* cause = nullptr);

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
// replaced only with overwrite set, and only once the new one is complete
// and on the disk (see TemporaryZip). Through a symbolic link, the file it
// names is replaced and the link stays; a target that is not a regular file
// (a folder, a device, a pipe) is refused. cause, when given, says why a
// save failed, in words, and stays empty on success.
KyResult zipToFile(const KyString& zipPath, const KyString& folder, bool overwrite,
                   int level = kDefaultDeflateLevel, const SourceArchive* source = nullptr,
                   KyString* cause = nullptr);
} // namespace ZipUtils
