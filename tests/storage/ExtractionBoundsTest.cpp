#include "StorageFixtures.h"

#include "storage/ZipUtils.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

using namespace StorageTest;

namespace
{
// Entry data made on the fly: size zeros to deflate, or, for an entry that
// only declares its size, an empty deflate stream handed over as compressed.
class EntrySource
{
public:
  static EntrySource zeros(zip_uint64_t size) { return EntrySource(size, false); }
  static EntrySource declaring(zip_uint64_t size) { return EntrySource(size, true); }

  zip_source_t* open(zip* archive) { return zip_source_function(archive, &EntrySource::call, this); }

private:
  EntrySource(zip_uint64_t size, bool declaredOnly) : m_size(size), m_declaredOnly(declaredOnly) {}

  static zip_int64_t call(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command)
  {
    return static_cast<EntrySource*>(self)->answer(data, length, command);
  }

  zip_int64_t answer(void* data, zip_uint64_t length, zip_source_cmd_t command)
  {
    switch (command)
    {
    case ZIP_SOURCE_OPEN:
      m_offset = 0;
      return 0;
    case ZIP_SOURCE_READ:
      return read(static_cast<char*>(data), length);
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
      return 0;
    case ZIP_SOURCE_STAT:
      describe(*static_cast<zip_stat_t*>(data));
      return sizeof(zip_stat_t);
    case ZIP_SOURCE_ERROR:
      return 2 * sizeof(int);
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      return -1;
    }
  }

  zip_int64_t read(char* data, zip_uint64_t length)
  {
    const zip_uint64_t available = (m_declaredOnly ? sizeof kEmptyDeflate : m_size) - m_offset;
    const zip_uint64_t count = std::min(length, available);
    if (m_declaredOnly)
      std::memcpy(data, kEmptyDeflate + m_offset, count);
    else
      std::memset(data, 0, count);
    m_offset += count;
    return static_cast<zip_int64_t>(count);
  }

  void describe(zip_stat_t& info) const
  {
    zip_stat_init(&info);
    info.size = m_size;
    info.valid |= ZIP_STAT_SIZE;
    if (!m_declaredOnly)
      return;
    info.comp_size = sizeof kEmptyDeflate;
    info.comp_method = ZIP_CM_DEFLATE;
    info.crc = 0;
    info.valid |= ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
  }

  static constexpr char kEmptyDeflate[2] = {0x03, 0x00};

  zip_uint64_t m_size;
  bool m_declaredOnly;
  zip_uint64_t m_offset = 0;
};

using SourceEntries = std::vector<std::pair<std::string, EntrySource>>;

// A zip file with a valid bcf.version first, then the given entries,
// deflated as fast as zlib can.
void writeZip(const std::string& path, SourceEntries entries)
{
  zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  const std::string version = versionXml();
  zip_file_add(archive, "bcf.version", zip_source_buffer(archive, version.data(), version.size(), 0), 0);
  for (auto& entry : entries)
  {
    const zip_int64_t index = zip_file_add(archive, entry.first.c_str(), entry.second.open(archive), 0);
    if (index < 0 || zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1) != 0)
      throw std::runtime_error("cannot add " + entry.first);
  }
  if (zip_close(archive) != 0)
    throw std::runtime_error("cannot write " + path);
}

SourceEntries declaring(unsigned count, zip_uint64_t size)
{
  SourceEntries entries;
  for (unsigned i = 0; i < count; ++i)
    entries.emplace_back("T/part" + std::to_string(i) + ".png", EntrySource::declaring(size));
  return entries;
}
} // namespace

TEST(ExtractionBounds, ZipBombIsRefusedBeforeAnythingIsWritten)
{
  Sandbox sandbox;
  // Some 1.3 MB on disk.
  writeZip(sandbox.path("bomb.bcf"), {{"T/markup.bcf", EntrySource::zeros(ZipUtils::kMaxEntrySize + 1)}});
  const KyString target(sandbox.path("target/"));
  EXPECT_EQ(eFileIoError, ZipUtils::unzipFile(KyString(sandbox.path("bomb.bcf")), target, true));
  EXPECT_TRUE(filesUnder(sandbox.path("target/")).empty());

  KyResult result = eOk;
  EXPECT_TRUE(sandbox.accessor->getArchive(KyString(sandbox.path("bomb.bcf")), &result).isNull());
  EXPECT_EQ(eXmlLoadError, result);
  EXPECT_TRUE(ZipUtils::getDirList(KyString(sandbox.extractFolder())).isEmpty()) << "the work folder stays";
}

TEST(ExtractionBounds, DeclaredSizesCountAgainstEachBound)
{
  const uint64_t quarterGiB = uint64_t(256) << 20;
  ASSERT_EQ(quarterGiB, ZipUtils::kMaxEntrySize);
  ASSERT_EQ(16 * quarterGiB, ZipUtils::kMaxExtractedSize);
  struct Case
  {
    const char* what;
    unsigned count;
    uint64_t size;
    bool refused;
  };
  // The bcf.version entry adds its few bytes to the total.
  const Case cases[] = {
      {"an entry over its bound", 1, quarterGiB + 1, true},
      {"entries over the total", 16, quarterGiB, true},
      {"entries within both bounds", 15, quarterGiB, false},
  };
  for (const Case& c : cases)
  {
    Sandbox sandbox;
    writeZip(sandbox.path("declared.bcf"), declaring(c.count, c.size));
    const KyResult result =
        ZipUtils::unzipFile(KyString(sandbox.path("declared.bcf")), KyString(sandbox.path("target/")), true);
    // Entries within the bounds are extracted and found short of their size.
    EXPECT_EQ(eFileIoError, result) << c.what;
    EXPECT_EQ(c.refused, filesUnder(sandbox.path("target/")).empty()) << c.what;
  }
}
