/*
 * Makes a temporary folder and removes it with its content when the Workspace is destroyed, at
 * exit() or on a signal. All these routes end in removeFolder, which reads the static g_folder
 * because a handler has no object to ask. Clearing its first byte makes later calls do nothing.
 * There is one such buffer, so only one Workspace may exist at a time.
 */
#include "Workspace.h"

#include "storage/TemporaryZip.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace
{
// The folder that the handlers remove; set once before they are installed.
char g_folder[4096];

// The record that getdents64 writes. Records vary in length, so d_reclen leads to the next.
struct LinuxDirent64
{
  ino64_t d_ino;
  off64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
  char d_name[];
};

// Removes the content of a folder with system calls only, so that it may
// run inside a signal handler. Links are removed, never followed.
void removeContent(int folder)
{
  alignas(8) char buffer[8192];
  for (;;)
  {
    long n = syscall(SYS_getdents64, folder, buffer, sizeof buffer);
    if (n <= 0)
      return;
    bool removedAny = false;
    for (long offset = 0; offset < n;)
    {
      LinuxDirent64* entry = reinterpret_cast<LinuxDirent64*>(buffer + offset);
      offset += entry->d_reclen;
      const char* name = entry->d_name;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        continue;
      if (entry->d_type == DT_DIR)
      {
        int child = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (child >= 0)
        {
          removeContent(child);
          close(child);
        }
        removedAny |= unlinkat(folder, name, AT_REMOVEDIR) == 0;
      }
      else
        removedAny |= unlinkat(folder, name, 0) == 0;
    }
    if (!removedAny)
      return;
    // Removing entries can shift the ones not yet read, so reading restarts. A pass that removes
    // nothing ends the loop, even if entries remain.
    lseek(folder, 0, SEEK_SET);
  }
}

void removeFolder()
{
  if (!g_folder[0])
    return;
  int folder = open(g_folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
  if (folder >= 0)
  {
    removeContent(folder);
    close(folder);
  }
  rmdir(g_folder);
  g_folder[0] = '\0';
}

void onSignal(int signal)
{
  removeFolder();
  ZipUtils::TemporaryZip::removeUnfinished();
  ::signal(signal, SIG_DFL);
  // With the default action restored, the parent sees the process ended by this signal.
  raise(signal);
}

void onExit() { removeFolder(); }
} // namespace

Workspace::Workspace()
{
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/bcf-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (buffer.size() > sizeof g_folder || !mkdtemp(buffer.data()))
    throw std::runtime_error("cannot create a temporary folder");
  std::memcpy(g_folder, buffer.data(), buffer.size());
  m_path = std::string(buffer.data()) + "/";
  std::atexit(onExit);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
    ::signal(signal, onSignal);
}

Workspace::~Workspace() { removeFolder(); }
