#pragma once

#include <string>

// Holds an exclusive advisory lock (flock) on an archive while a command
// reads, edits and replaces it, so that edits by other runs of the tool wait
// rather than get lost. A save replaces the file by renaming a new one over
// it, so the lock is taken on the file that the path names once the lock is
// held. A path that cannot be opened is not locked: loading it reports why.
class EditLock
{
public:
  explicit EditLock(const std::string& path);
  ~EditLock();
  EditLock(const EditLock&) = delete;
  EditLock& operator=(const EditLock&) = delete;

private:
  int m_fd = -1;
};
