#pragma once

#include "FileStamp.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace ZipUtils
{
// The zip file that a folder was extracted from, and the entry each
// extracted file came from, so that a save can copy what nobody changed
// since as it lies in that zip, compressed, instead of packing it again.
class SourceArchive
{
public:
  // Stamps the zip file. Done before it is opened for extraction, so that
  // a file put in its place meanwhile never passes for it.
  explicit SourceArchive(const std::string& zipPath);

  // Records the file just extracted from the entry at index.
  void add(const std::string& filePath, uint64_t index);

  const std::string& path() const { return m_path; }
  const FileStamp& stamp() const { return m_stamp; }
  // The entry that the file was extracted from, while its stamp is still
  // the one of the extraction; false otherwise.
  bool entryOf(const FileStamp& file, uint64_t& index) const;

private:
  struct Extracted
  {
    FileStamp stamp;
    uint64_t index;
  };

  std::string m_path;
  FileStamp m_stamp;
  // By identity rather than by name: topic folders are renamed after the
  // extraction.
  std::map<std::pair<dev_t, ino_t>, Extracted> m_files;
};
} // namespace ZipUtils
