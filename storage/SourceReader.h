#pragma once

#include "SourceArchive.h"

#include <cstdint>
#include <string>

struct zip;
struct zip_source;

namespace ZipUtils
{
// The zip file that a folder was extracted from, open for the length of
// one save while it is still the file of the extraction.
class SourceReader
{
public:
  // Reads nothing without a source.
  explicit SourceReader(const SourceArchive* source);
  ~SourceReader();
  SourceReader(const SourceReader&) = delete;
  SourceReader& operator=(const SourceReader&) = delete;

  // A source for target that copies the compressed entry that the file at
  // path was extracted from, and that entry's compression method; null when
  // the file or the entry differ from what was extracted, and the file is
  // packed from disk then. The entry is read when target is closed, which
  // must happen while this reader lives.
  zip_source* unchangedEntry(const std::string& path, zip* target, int32_t& method) const;

private:
  bool holdsEntry(const std::string& path, const FileStamp& file, uint64_t index, int32_t& method) const;

  const SourceArchive* m_source = nullptr;
  zip* m_archive = nullptr;
};
} // namespace ZipUtils
