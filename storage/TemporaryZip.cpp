#include "TemporaryZip.h"

#include "ZipUtils.h"

#include <zip.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZipUtils
{
namespace
{
// The files of the saves under way, for removeUnfinished(): a slot is
// free, being filled or live, and only live ones are read.
enum SlotState
{
  kFree,
  kFilling,
  kLive
};

struct Slot
{
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};

const int kSlots = 32;
Slot g_slots[kSlots];

// A slot for path, or -1 when all are taken (that save then goes on
// without one).
int takeSlot(const std::string& path)
{
  if (path.size() >= PATH_MAX)
    return -1;
  for (int i = 0; i < kSlots; ++i)
  {
    int expected = kFree;
    if (!g_slots[i].state.compare_exchange_strong(expected, kFilling))
      continue;
    std::memcpy(g_slots[i].path, path.c_str(), path.size() + 1);
    g_slots[i].state = kLive;
    return i;
  }
  return -1;
}

void freeSlot(int slot)
{
  if (slot >= 0)
    g_slots[slot].state = kFree;
}

// The folder of a path, "." for a bare name.
std::string folderOf(const std::string& path)
{
  const std::string folder = getDir(KyString(path)).utf8();
  return folder.empty() ? std::string(".") : folder;
}

bool isDigits(const char* text, size_t length)
{
  if (length == 0)
    return false;
  for (size_t i = 0; i < length; ++i)
    if (text[i] < '0' || text[i] > '9')
      return false;
  return true;
}

// The process id in a save's file name "<file>.<pid>-<n>.tmp", or, from
// earlier versions, with libzip's own ".XXXXXX" after it; 0 for any other name.
long saverOf(const std::string& name, const std::string& file)
{
  if (name.compare(0, file.size() + 1, file + ".") != 0)
    return 0;
  const char* rest = name.c_str() + file.size() + 1;
  const char* dash = std::strchr(rest, '-');
  if (!dash || !isDigits(rest, static_cast<size_t>(dash - rest)))
    return 0;
  const char* tmp = std::strstr(dash, ".tmp");
  if (!tmp || !isDigits(dash + 1, static_cast<size_t>(tmp - dash - 1)))
    return 0;
  const char* end = tmp + 4;
  if (*end != '\0' && !(*end == '.' && std::strlen(end) == 7))
    return 0;
  return std::strtol(rest, nullptr, 10);
}

bool isRunning(long pid) { return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

// Removes the files that saves of target in processes that no longer run
// left beside it.
void removeStale(const std::string& target)
{
  const std::string folder = folderOf(target), file = getFile(KyString(target)).utf8();
  DIR* dir = opendir(folder.c_str());
  if (!dir)
    return;
  while (const dirent* entry = readdir(dir))
  {
    const long pid = saverOf(entry->d_name, file);
    if (pid > 0 && pid != getpid() && !isRunning(pid))
      unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

bool syncFolder(const std::string& folder)
{
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

// Puts the file in the target's place, with the mode of the file it
// replaces. Without overwrite, a target that appeared meanwhile is kept.
bool moveIntoPlace(const std::string& temporary, const std::string& target, bool overwrite)
{
  struct stat info;
  if (overwrite && stat(target.c_str(), &info) == 0)
    chmod(temporary.c_str(), info.st_mode & 07777);
  return overwrite ? std::rename(temporary.c_str(), target.c_str()) == 0 : link(temporary.c_str(), target.c_str()) == 0;
}
} // namespace

// libzip writes the archive through this source straight into the file:
// its own temporary file, with a name of its choosing, is never made.
class TemporaryZip::Output
{
public:
  explicit Output(int fd) : m_fd(fd) { zip_error_init(&m_error); }
  ~Output()
  {
    zip_error_fini(&m_error);
    close(m_fd);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  static zip_int64_t call(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command)
  {
    return static_cast<Output*>(self)->answer(data, length, command);
  }

  // The system's error of a failed write or flush; 0 when there was none.
  int writeError() const { return m_writeError; }

private:
  zip_int64_t answer(void* data, zip_uint64_t length, zip_source_cmd_t command)
  {
    switch (command)
    {
    case ZIP_SOURCE_STAT:
      // A new archive: there is nothing to read.
      zip_error_set(&m_error, ZIP_ER_READ, ENOENT);
      return -1;
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&m_error, data, length);
    case ZIP_SOURCE_SUPPORTS:
      return ZIP_SOURCE_SUPPORTS_WRITABLE;
    case ZIP_SOURCE_BEGIN_WRITE:
      return ftruncate(m_fd, 0) == 0 && lseek(m_fd, 0, SEEK_SET) == 0 ? 0 : failed(ZIP_ER_WRITE);
    case ZIP_SOURCE_WRITE:
      return write(static_cast<const char*>(data), length);
    case ZIP_SOURCE_SEEK_WRITE:
      return seek(data, length);
    case ZIP_SOURCE_TELL_WRITE:
    {
      const off_t offset = lseek(m_fd, 0, SEEK_CUR);
      return offset < 0 ? failed(ZIP_ER_TELL) : offset;
    }
    case ZIP_SOURCE_COMMIT_WRITE:
      return fsync(m_fd) == 0 ? 0 : failed(ZIP_ER_WRITE);
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_READ:
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_SEEK:
    case ZIP_SOURCE_TELL:
    case ZIP_SOURCE_ROLLBACK_WRITE:
    case ZIP_SOURCE_REMOVE:
    case ZIP_SOURCE_FREE:
      return 0;
    default:
      zip_error_set(&m_error, ZIP_ER_OPNOTSUPP, 0);
      return -1;
    }
  }

  zip_int64_t write(const char* data, zip_uint64_t length)
  {
    for (zip_uint64_t done = 0; done < length;)
    {
      const ssize_t count = ::write(m_fd, data + done, length - done);
      if (count < 0 && errno == EINTR)
        continue;
      if (count <= 0)
        return failed(ZIP_ER_WRITE);
      done += static_cast<zip_uint64_t>(count);
    }
    return static_cast<zip_int64_t>(length);
  }

  zip_int64_t seek(void* data, zip_uint64_t length)
  {
    const zip_source_args_seek_t* args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, length, &m_error);
    if (!args)
      return -1;
    return lseek(m_fd, static_cast<off_t>(args->offset), args->whence) < 0 ? failed(ZIP_ER_SEEK) : 0;
  }

  zip_int64_t failed(int zipError)
  {
    m_writeError = errno;
    zip_error_set(&m_error, zipError, errno);
    return -1;
  }

  int m_fd;
  zip_error_t m_error;
  int m_writeError = 0;
};

TemporaryZip::TemporaryZip(const std::string& target) : m_target(target)
{
  removeStale(target);
  static std::atomic<unsigned int> s_counter{0};
  int fd = -1;
  do
  {
    m_path = target + "." + std::to_string(getpid()) + "-" + std::to_string(s_counter++) + ".tmp";
    fd = open(m_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EEXIST);
  if (fd < 0)
  {
    fail("'" + m_path + "' cannot be made: " + errorText(errno));
    m_path.clear();
    return;
  }
  m_slot = takeSlot(m_path);
  m_output.reset(new Output(fd));
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_function_create(&Output::call, m_output.get(), &error);
  m_archive = source ? zip_open_from_source(source, ZIP_CREATE, &error) : nullptr;
  if (!m_archive)
  {
    fail(std::string("the zip file cannot be begun: ") + zip_error_strerror(&error));
    zip_source_free(source);
  }
  zip_error_fini(&error);
}

TemporaryZip::~TemporaryZip()
{
  if (m_archive)
    zip_discard(m_archive);
  // Without overwrite the target is a second link to the file.
  if (!m_path.empty() && !m_renamed)
    unlink(m_path.c_str());
  freeSlot(m_slot);
}

zip* TemporaryZip::archive() const { return m_archive; }

KyResult TemporaryZip::finish(bool overwrite, bool& empty)
{
  empty = zip_get_num_entries(m_archive, 0) == 0;
  const int closed = zip_close(m_archive);
  if (closed != 0)
  {
    const int error = m_output->writeError();
    fail("'" + m_path + "' cannot be written: " + (error ? errorText(error) : zip_strerror(m_archive)));
    return eFileWriteError;
  }
  m_archive = nullptr;
  if (empty)
  {
    if (!overwrite || unlink(m_target.c_str()) == 0 || errno == ENOENT)
      return eOk;
    fail("'" + m_target + "' cannot be removed: " + errorText(errno));
    return eFileWriteError;
  }
  if (!moveIntoPlace(m_path, m_target, overwrite))
  {
    fail("'" + m_target + "' cannot be replaced: " + errorText(errno));
    return eFileWriteError;
  }
  m_renamed = overwrite;
  // The rename itself reaches the disk with the folder.
  syncFolder(folderOf(m_target));
  return eOk;
}

bool TemporaryZip::fail(const std::string& cause)
{
  if (m_cause.empty())
    m_cause = cause;
  return false;
}

void TemporaryZip::removeUnfinished()
{
  for (Slot& slot : g_slots)
    if (slot.state.load() == kLive)
      unlink(slot.path);
}
} // namespace ZipUtils
