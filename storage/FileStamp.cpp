/*
 * Reduces what stat tells of a regular file to a stamp, which can be compared later to see whether
 * the file was replaced or changed.
 */
#include "FileStamp.h"

#include <sys/stat.h>

namespace ZipUtils
{
namespace
{
FileStamp stampOf(const struct stat& info)
{
  FileStamp stamp;
  // Folders, links and devices keep the size of -1, as after a failed stat.
  if (!S_ISREG(info.st_mode))
    return stamp;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.modified = info.st_mtim;
  return stamp;
}
} // namespace

bool FileStamp::operator==(const FileStamp& other) const
{
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

FileStamp stampFile(const std::string& path)
{
  struct stat info;
  return lstat(path.c_str(), &info) == 0 ? stampOf(info) : FileStamp();
}

FileStamp stampFile(int fd)
{
  struct stat info;
  return fstat(fd, &info) == 0 ? stampOf(info) : FileStamp();
}
} // namespace ZipUtils
