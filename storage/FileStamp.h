#pragma once

#include <ctime>
#include <string>
#include <sys/types.h>

namespace ZipUtils
{
// What stat tells of a file: which file it is, its size and its time.
struct FileStamp
{
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1; // -1: no file
  timespec modified{};

  bool operator==(const FileStamp& other) const;
};

// The stamp of the regular file at path, a symbolic link not followed; one
// of no file when there is none.
FileStamp stampFile(const std::string& path);
// The same of an open file.
FileStamp stampFile(int fd);
} // namespace ZipUtils
