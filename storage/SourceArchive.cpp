/*
 * Keeps the stamp and zip entry index of each extracted file, and gives the index back while the
 * stamp still matches.
 */
#include "SourceArchive.h"

namespace ZipUtils
{
SourceArchive::SourceArchive(const std::string& zipPath) : m_path(zipPath), m_stamp(stampFile(zipPath)) {}

void SourceArchive::add(const std::string& filePath, uint64_t index)
{
  const FileStamp stamp = stampFile(filePath);
  if (stamp.size >= 0)
    m_files[{stamp.device, stamp.inode}] = {stamp, index};
}

bool SourceArchive::entryOf(const FileStamp& file, uint64_t& index) const
{
  auto found = m_files.find({file.device, file.inode});
  // The key only finds the record; size and time must match too.
  if (file.size < 0 || found == m_files.end() || !(found->second.stamp == file))
    return false;
  index = found->second.index;
  return true;
}
} // namespace ZipUtils
