/*
 * Checks the bounds that ZipUtils::unzipFile sets on a zip: the size of one entry, the total size,
 * the growth over the archive's own size, and entries that overlap. Ordinary use of a zip library
 * does not give such files, so helpers build them: writeZip feeds libzip from EntrySource objects,
 * which make up their data or merely declare a size, and writeSharingZip rewrites the bytes of a
 * finished zip. unzip then extracts into the sandbox's target/ folder, and the tests compare the
 * result, the cause in words and the files left there.
 */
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

  // libzip keeps a bare pointer to this object and calls it until zip_close is done, so the object
  // must neither move nor die before then.
  zip_source_t* open(zip* archive) { return zip_source_function(archive, &EntrySource::call, this); }

private:
  EntrySource(zip_uint64_t size, bool declaredOnly) : m_size(size), m_declaredOnly(declaredOnly) {}

  // Bridges libzip's C callback to the object whose address open passed as user data.
  static zip_int64_t call(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command)
  {
    return static_cast<EntrySource*>(self)->answer(data, length, command);
  }

  zip_int64_t answer(void* data, zip_uint64_t length, zip_source_cmd_t command)
  {
    switch (command)
    {
    // Rewinds, so that a source opened a second time delivers its data from the start again.
    case ZIP_SOURCE_OPEN:
      m_offset = 0;
      return 0;
    case ZIP_SOURCE_READ:
      return read(static_cast<char*>(data), length);
    // Nothing to release: the object belongs to the vector in writeZip, not to libzip.
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
      return 0;
    case ZIP_SOURCE_STAT:
      describe(*static_cast<zip_stat_t*>(data));
      return sizeof(zip_stat_t);
    case ZIP_SOURCE_ERROR:
      return 2 * sizeof(int);
    // Seeking is not on the list, so libzip has to read from front to back. The -1 ends the
    // variable argument list.
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      return -1;
    }
  }

  // Returns the number of bytes delivered, and 0 once the data is used up, which libzip takes as
  // the end. A declaring source with room for both its bytes delivers 2 on the first read and 0 on
  // the next, whatever m_size says.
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
    // Zeros get only their size described, and libzip compresses them. A declaring source says
    // that its data is deflated already, so libzip copies it as it is and records m_size as the
    // size. The checksum 0 is that of no data.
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
  // The sources point into entries, and version is lent to libzip without a copy, as the last 0 of
  // zip_source_buffer says. Both must live until zip_close, which does the actual reading and
  // writing.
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

// Lets a test declare gigabytes while the file on disk holds two bytes of data for each entry.
SourceEntries declaring(unsigned count, zip_uint64_t size)
{
  SourceEntries entries;
  for (unsigned i = 0; i < count; ++i)
    entries.emplace_back("T/part" + std::to_string(i) + ".png", EntrySource::declaring(size));
  return entries;
}

// Zip numbers are little-endian: the bytes 01 02 00 00 read as 0x0201, which is 513. The cast to
// unsigned char keeps bytes from 0x80 up from turning negative.
uint32_t get32(const std::string& bytes, size_t offset)
{
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

uint16_t get16(const std::string& bytes, size_t offset)
{
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                               static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

void put32(std::string& bytes, size_t offset, uint32_t value)
{
  for (int i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A zip whose central directory lists count entries that all point at one
// local entry of data: written normally, then every local entry but the
// first dropped and every central entry pointed at it.
void writeSharingZip(const std::string& path, unsigned count, const std::string& data)
{
  Entries entries;
  for (unsigned i = 0; i < count; ++i)
    entries.emplace_back("T/part" + std::to_string(i) + ".xml", data);
  StorageTest::writeZip(path, entries);
  std::string bytes = BcfTest::readFile(path);
  // The end record stands last, so the search runs backwards. Its field at 16 holds the offset of
  // the central directory.
  const size_t end = bytes.rfind("PK\x05\x06");
  const size_t central = get32(bytes, end + 16);
  // A local entry is a 30-byte header, the name, the extra field and the compressed data, whose
  // lengths stand at 26, 28 and 18. Where the first one ends, the directory will start once the
  // others are dropped.
  const size_t firstLocal = 30 + get16(bytes, 26) + get16(bytes, 28) + get32(bytes, 18);
  std::string shared = bytes.substr(0, firstLocal) + bytes.substr(central);
  // A directory record takes 46 bytes plus name, extra field and comment. Its field at 42 is the
  // offset of the local entry, and 0 is the one kept. Moving the directory does not change its
  // length, end - central.
  for (size_t at = firstLocal; at < firstLocal + (end - central); at += 46 + get16(shared, at + 28) +
                                                                         get16(shared, at + 30) + get16(shared, at + 32))
    put32(shared, at + 42, 0);
  // The end record takes 22 bytes when it carries no comment. Its entry count is left alone, so
  // the zip still lists count entries.
  put32(shared, shared.size() - 22 + 16, static_cast<uint32_t>(firstLocal));
  BcfTest::writeFile(path, shared);
}

KyResult unzip(const Sandbox& sandbox, const std::string& name, KyString& cause)
{
  return ZipUtils::unzipFile(KyString(sandbox.path(name)), KyString(sandbox.path("target/")), nullptr, &cause);
}
} // namespace

// One byte over the limit is the smallest size that must fail. bcf.version comes first in the zip
// and is within bounds, yet target/ stays empty, so the sizes are checked before the first entry
// is written.
TEST(ExtractionBounds, ZipBombIsRefusedBeforeAnythingIsWritten)
{
  Sandbox sandbox;
  // Some 1.3 MB on disk.
  writeZip(sandbox.path("bomb.bcf"), {{"T/markup.bcf", EntrySource::zeros(ZipUtils::kMaxEntrySize + 1)}});
  KyString cause;
  EXPECT_EQ(eFileIoError, unzip(sandbox, "bomb.bcf", cause));
  EXPECT_TRUE(filesUnder(sandbox.path("target/")).empty());
  EXPECT_EQ("entry 'T/markup.bcf' declares 268435457 bytes, more than the 268435456 bytes an entry may hold",
            cause.utf8());

  // The same file through the accessor, which passes on the result and the cause unchanged.
  KyResult result = eOk;
  EXPECT_TRUE(sandbox.accessor->getArchive(KyString(sandbox.path("bomb.bcf")), &result).isNull());
  EXPECT_EQ(eFileIoError, result);
  EXPECT_EQ(cause, sandbox.accessor->getLastError());
  EXPECT_TRUE(ZipUtils::getDirList(KyString(sandbox.extractFolder())).isEmpty()) << "the work folder stays";
}

TEST(ExtractionBounds, DeclaredSizesCountAgainstEachBound)
{
  const uint64_t MiB = uint64_t(1) << 20;
  // A changed limit stops the test here, because the cases below are worked out from these values.
  ASSERT_EQ(256 * MiB, ZipUtils::kMaxEntrySize);
  ASSERT_EQ(4096 * MiB, ZipUtils::kMaxExtractedSize);
  ASSERT_EQ(100u, ZipUtils::kMaxExpansion);
  ASSERT_EQ(64 * MiB, ZipUtils::kExpansionAllowance);
  // Sixteen entries of 256 MiB make exactly 4096 MiB, and two of 32 MiB exactly the 64 MiB
  // allowance; the few bytes of bcf.version push each sum over. Fifteen of 256 MiB make 3840 MiB,
  // below the total, and fall to the ratio. One of 32 MiB stays under the allowance, so the ratio
  // does not refuse it.
  struct Case
  {
    unsigned count;
    uint64_t size;
    const char* cause;  // a part of it; "" when within every bound
  };
  // Every entry here holds a few bytes: the bcf.version entry adds its own.
  const Case cases[] = {
      {1, 256 * MiB + 1, "entry 'T/part0.png' declares 268435457 bytes, more than the 268435456 bytes an entry"},
      {16, 256 * MiB, " bytes in all, more than the 4294967296 bytes an archive may hold"},
      {15, 256 * MiB, " bytes, more than 100 times the archive's "},
      {2, 32 * MiB, " bytes, more than 100 times the archive's "},
      {1, 32 * MiB, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.count) + " entries of " + std::to_string(c.size));
    Sandbox sandbox;
    writeZip(sandbox.path("declared.bcf"), declaring(c.count, c.size));
    KyString cause;
    EXPECT_EQ(eFileIoError, unzip(sandbox, "declared.bcf", cause));
    const bool refused = *c.cause != '\0';
    // A refusal must leave nothing, while the case within the bounds must leave at least one file:
    // there the error comes only during extraction, when the data runs out.
    EXPECT_EQ(refused, filesUnder(sandbox.path("target/")).empty());
    if (refused)
      EXPECT_NE(std::string::npos, cause.utf8().find(c.cause)) << cause.utf8();
    else  // extracted, and found short of its size
      EXPECT_EQ("entry 'T/part0.png' holds less data than it declares", cause.utf8());
  }
}

// Entries that share one entry's data would multiply it past every ratio.
TEST(ExtractionBounds, OverlappingEntriesAreRefused)
{
  Sandbox sandbox;
  // Scrambled bytes hardly shrink, and 16 times 4000 bytes stay far below the 64 MiB allowance, so
  // the size bounds cannot be what refuses this zip.
  std::string data(4000, '\0');
  for (size_t i = 0; i < data.size(); ++i)
    data[i] = static_cast<char>(i * 2654435761u >> 13);
  writeSharingZip(sandbox.path("shared.bcf"), 16, data);
  // Makes sure that the patched file still opens as a zip with 16 entries, so that the refusal is
  // not owed to a broken fixture.
  ASSERT_EQ(16u, zipEntryNames(sandbox.path("shared.bcf")).size());
  KyString cause;
  EXPECT_EQ(eFileIoError, unzip(sandbox, "shared.bcf", cause));
  EXPECT_EQ(0u, cause.utf8().find("entries overlap")) << cause.utf8();
  EXPECT_TRUE(filesUnder(sandbox.path("target/")).empty());

  // The same fixture with one entry is a plain zip.
  writeSharingZip(sandbox.path("single.bcf"), 1, data);
  EXPECT_EQ(eOk, unzip(sandbox, "single.bcf", cause));
  EXPECT_EQ(data, BcfTest::readFile(sandbox.path("target/T/part0.xml")));
}
