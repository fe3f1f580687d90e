#include "EditLock.h"

#include "ToolError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{
// Whether the open file is still the one at path.
bool isFileAt(int fd, const std::string& path)
{
  struct stat held, named;
  return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}
} // namespace

EditLock::EditLock(const std::string& path)
{
  for (;;)
  {
    m_fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
      return;
    int locked;
    while ((locked = flock(m_fd, LOCK_EX)) != 0 && errno == EINTR)
      ;
    if (locked != 0)
    {
      std::string cause = std::strerror(errno);
      close(m_fd);
      m_fd = -1;
      throw ToolError(kFailure, "cannot lock '" + path + "' for editing: " + cause);
    }
    // Another run replaced the file while this one waited: lock the new one.
    if (isFileAt(m_fd, path))
      return;
    close(m_fd);
  }
}

EditLock::~EditLock()
{
  if (m_fd >= 0)
    close(m_fd);
}
