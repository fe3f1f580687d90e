#pragma once

#include "platform/KyResult.h"

#include <memory>
#include <string>

struct zip;

namespace ZipUtils
{
// A zip file written whole under a name of its own beside its target,
// "<target>.<pid>-<n>.tmp", flushed to the disk and only then put in the
// target's place, so that a failed save, a killed process or a power loss
// leaves the old file or the new one. Saves name their files so that a
// later save of the same target knows those of processes that no longer run
// and removes them, and a signal handler can remove those under way.
class TemporaryZip
{
public:
  // Makes the file beside target, a path with its links resolved, after
  // removing what saves of that target in dead processes left there.
  explicit TemporaryZip(const std::string& target);
  // Removes the file unless it took the target's place.
  ~TemporaryZip();
  TemporaryZip(const TemporaryZip&) = delete;
  TemporaryZip& operator=(const TemporaryZip&) = delete;

  // The archive to add entries to; null when the file could not be made.
  zip* archive() const;
  // Writes the archive and flushes it, then renames it over the target, or
  // without overwrite links it there so that a target that appeared
  // meanwhile is kept. An archive without entries writes nothing: the
  // target is removed (with overwrite) and empty is set.
  KyResult finish(bool overwrite, bool& empty);
  // Why making or finishing failed, in words; empty otherwise.
  const std::string& cause() const { return m_cause; }

  // Removes the file of every save under way in this process. Makes only
  // async-signal-safe calls: for handlers of signals that end the process.
  static void removeUnfinished();

private:
  class Output;

  bool fail(const std::string& cause);

  std::string m_target;
  std::string m_path;
  int m_slot = -1;
  std::unique_ptr<Output> m_output;
  zip* m_archive = nullptr;
  bool m_renamed = false;
  std::string m_cause;
};
} // namespace ZipUtils
