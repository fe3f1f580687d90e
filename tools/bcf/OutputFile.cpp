/*
 * Writes to a temporary file in the target's own directory, because rename cannot move a file
 * across file systems, and renames it over the target on commit. An empty m_temporary tells the
 * destructor that nothing is left to remove.
 */
#include "OutputFile.h"

#include "ToolError.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// The permissions that a plain new file gets.
mode_t newFileMode()
{
  // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives 0644,
  // where mkstemp alone gives 0600.
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}
} // namespace

OutputFile::OutputFile(const std::string& path) : m_path(path)
{
  std::string pattern = path + ".XXXXXX";
  int descriptor = mkstemp(&pattern[0]);
  if (descriptor < 0)
    throw ToolError(kFailure, "cannot write '" + path + "': " + std::strerror(errno));
  fchmod(descriptor, newFileMode());
  close(descriptor);
  m_temporary = pattern;
  m_stream.open(m_temporary, std::ios::binary | std::ios::trunc);
}

OutputFile::~OutputFile()
{
  if (!m_temporary.empty())
    std::remove(m_temporary.c_str());
}

void OutputFile::commit()
{
  // Closing flushes the buffer, so a late write error shows before the rename.
  m_stream.close();
  if (m_stream.fail())
    throw ToolError(kFailure, "cannot write '" + m_path + "': the file cannot be completed");
  if (std::rename(m_temporary.c_str(), m_path.c_str()) != 0)
    throw ToolError(kFailure, "cannot write '" + m_path + "': " + std::strerror(errno));
  m_temporary.clear();
}
