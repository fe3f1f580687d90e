/*
 * Runs a phase in a forked child and brings its Measurement back through a pipe as raw bytes. The
 * parent's own state is untouched by the steps, and a child that dies early yields a default
 * Measurement, whose ok is false.
 */
#include "Phase.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench
{
namespace
{
long peakResidentKiB()
{
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

long currentResidentKiB()
{
  long pages = 0, resident = 0;
  // The second field is the resident page count: with pages of 4096 bytes, 2500 pages are 10000
  // KiB.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

Measurement measureHere(const Phase& phase)
{
  Measurement result;
  if (!phase.prepare())
    return result;
  // What earlier phases left unwritten is not this one's to write.
  sync();
  result.startKiB = currentResidentKiB();
  const auto start = std::chrono::steady_clock::now();
  result.ok = phase.run();
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.peakKiB = peakResidentKiB();
  // finish stands first so that it runs after a failed run too. The peak was read before it, so
  // clean-up does not count.
  result.ok = phase.finish() && result.ok;
  return result;
}

bool writeAll(int fd, const void* data, size_t size)
{
  return write(fd, data, size) == static_cast<ssize_t>(size);
}

bool readAll(int fd, void* data, size_t size)
{
  return read(fd, data, size) == static_cast<ssize_t>(size);
}
} // namespace

Measurement measure(const Phase& phase)
{
  int channel[2];
  if (pipe(channel) != 0)
    return Measurement();
  // Output still buffered here would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0)
  {
    close(channel[0]);
    const Measurement result = measureHere(phase);
    std::fflush(nullptr);
    // No destructors or exit handlers of the parent's state run in the child.
    _exit(writeAll(channel[1], &result, sizeof result) ? 0 : 1);
  }
  // With this end left open, the read below would never see the end of the pipe if the child died
  // before writing.
  close(channel[1]);
  Measurement result;
  if (child < 0 || !readAll(channel[0], &result, sizeof result))
    result = Measurement();
  close(channel[0]);
  int status = 0;
  if (child > 0)
    waitpid(child, &status, 0);
  return result;
}

bool runInChild(const std::function<bool()>& steps)
{
  Phase phase;
  phase.run = steps;
  return measure(phase).ok;
}
} // namespace Bench
