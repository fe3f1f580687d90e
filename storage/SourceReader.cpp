#include "SourceReader.h"

#include <zip.h>
#include <zlib.h>

#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace ZipUtils
{
namespace
{
// The CRC-32 of a file's content, as zip entries carry it; false when the
// file cannot be read.
bool crcOfFile(const std::string& path, uint32_t& crc)
{
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return false;
  std::vector<unsigned char> buffer(64 * 1024);
  uLong value = crc32(0L, Z_NULL, 0);
  ssize_t count;
  while ((count = read(fd, buffer.data(), buffer.size())) > 0)
    value = crc32(value, buffer.data(), static_cast<uInt>(count));
  close(fd);
  crc = static_cast<uint32_t>(value);
  return count == 0;
}

bool isCopiedMethod(zip_uint16_t method) { return method == ZIP_CM_STORE || method == ZIP_CM_DEFLATE; }
} // namespace

SourceReader::SourceReader(const SourceArchive* source) : m_source(source)
{
  if (!source || source->stamp().size < 0)
    return;
  // Stamped through the descriptor that libzip reads, so that the file
  // checked is the file read.
  const int fd = open(source->path().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return;
  int error = 0;
  if (stampFile(fd) == source->stamp())
    m_archive = zip_fdopen(fd, 0, &error);
  if (!m_archive)
    close(fd);
}

SourceReader::~SourceReader()
{
  if (m_archive)
    zip_discard(m_archive);
}

zip_source* SourceReader::unchangedEntry(const std::string& path, zip* target, int32_t& method) const
{
  if (!m_archive)
    return nullptr;
  const FileStamp file = stampFile(path);
  uint64_t index = 0;
  if (!m_source->entryOf(file, index) || !holdsEntry(path, file, index, method))
    return nullptr;
  return zip_source_zip(target, m_archive, index, 0, 0, -1);
}

// The stamps alone do not settle it: file times are only as fine as the
// kernel's clock tick, so a file rewritten with the same size right after
// its extraction, in a reused inode, would pass them. The content does.
// Entries of other methods than stored and deflated are packed afresh, so
// that every reader of the new archive can read them.
bool SourceReader::holdsEntry(const std::string& path, const FileStamp& file, uint64_t index, int32_t& method) const
{
  zip_stat_t info;
  zip_stat_init(&info);
  const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
  if (zip_stat_index(m_archive, index, 0, &info) != 0 || (info.valid & needed) != needed ||
      info.size != static_cast<zip_uint64_t>(file.size) || !isCopiedMethod(info.comp_method))
    return false;
  uint32_t crc = 0;
  if (!crcOfFile(path, crc) || crc != info.crc)
    return false;
  method = info.comp_method;
  return true;
}
} // namespace ZipUtils
