/*
 * Unpacks, parses and repacks an archive with plain libzip and TinyXML calls, as the yardstick for
 * the SDK's times. extractArchive writes the tree that parseXmlFiles and packFolder then walk, and
 * roundTrip chains the three and deletes the tree. Functions stop at the first failure and return
 * false, leaving what is already on disk to the caller.
 */
#include "Floors.h"

#include <tinyxml.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace Bench
{
namespace
{
// The buffer that the SDK's extraction uses too.
const size_t kChunkSize = 64 * 1024;

bool isImage(const std::string& name)
{
  // The comparison is case-sensitive: "a.PNG" is no image here. Whatever is not an image gets
  // parsed, deflated and counted as XML.
  const std::string extension = fs::path(name).extension().string();
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

struct ZipDiscarder
{
  // Frees the archive without writing, so a pack that stops halfway produces no zip file.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipDiscarder>;

bool copyEntry(zip_t* archive, zip_uint64_t index, const std::string& path, std::vector<char>& buffer)
{
  zip_file_t* entry = zip_fopen_index(archive, index, 0);
  if (!entry)
    return false;
  FILE* output = std::fopen(path.c_str(), "wb");
  bool ok = output != nullptr;
  zip_int64_t count;
  while (ok && (count = zip_fread(entry, buffer.data(), buffer.size())) > 0)
    ok = std::fwrite(buffer.data(), 1, static_cast<size_t>(count), output) == static_cast<size_t>(count);
  // fclose stands before ok so that the file is closed after a failed write too, and a failing
  // last flush counts.
  if (output)
    ok = std::fclose(output) == 0 && ok;
  return zip_fclose(entry) == 0 && ok;
}

// The archives of the benchmark have one level of folders.
void makeParentFolder(const std::string& folder, const std::string& name)
{
  // "abc/markup.bcf" creates "abc" below folder. The result of mkdir is ignored because later
  // entries of "abc" find it there already; if it is really missing, copyEntry cannot open its
  // output.
  const size_t slash = name.rfind('/');
  if (slash != std::string::npos)
    mkdir((folder + name.substr(0, slash)).c_str(), 0777);
}
} // namespace

bool extractArchive(const std::string& zipPath, const std::string& folder)
{
  ZipPtr archive(zip_open(zipPath.c_str(), ZIP_RDONLY, nullptr));
  // An existing folder makes mkdir fail, so entries never mix with an older tree.
  if (!archive || mkdir(folder.c_str(), 0777) != 0)
    return false;
  std::vector<char> buffer(kChunkSize);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index)
  {
    const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(index), 0);
    if (!name)
      return false;
    makeParentFolder(folder + "/", name);
    if (!copyEntry(archive.get(), static_cast<zip_uint64_t>(index), folder + "/" + name, buffer))
      return false;
  }
  return true;
}

bool parseXmlFiles(const std::string& folder)
{
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
  {
    if (!entry.is_regular_file() || isImage(entry.path().string()))
      continue;
    // Each document is freed before the next is read, so the peak follows the largest one, not
    // their sum.
    TiXmlDocument document(entry.path().string());
    if (!document.LoadFile())
      return false;
  }
  return true;
}

bool packFolder(const std::string& folder, const std::string& zipPath)
{
  ZipPtr archive(zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_EXCL, nullptr));
  if (!archive)
    return false;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
  {
    if (!entry.is_regular_file())
      continue;
    const std::string path = entry.path().string();
    // The source only records the path; libzip reads and compresses the file in zip_close, so the
    // folder must stay until then.
    zip_source_t* source = zip_source_file(archive.get(), path.c_str(), 0, 0);
    if (!source)
      return false;
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0)
    {
      // zip_file_add takes over the source only when it succeeds.
      zip_source_free(source);
      return false;
    }
    if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index),
                                 isImage(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, kDeflateLevel) != 0)
      return false;
  }
  if (zip_close(archive.get()) != 0)
    return false;
  // A successful zip_close has freed the archive, and the deleter must not free it again; after a
  // failed one the deleter still has to.
  archive.release();
  return true;
}

bool roundTrip(const std::string& zipPath, const std::string& folder, const std::string& target)
{
  return extractArchive(zipPath, folder) && parseXmlFiles(folder) && packFolder(folder, target) &&
         fs::remove_all(folder) > 0;
}

uint64_t xmlBytes(const std::string& zipPath)
{
  ZipPtr archive(zip_open(zipPath.c_str(), ZIP_RDONLY, nullptr));
  if (!archive)
    return 0;
  uint64_t total = 0;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index)
  {
    zip_stat_t info;
    // Sizes come from the zip's directory, so nothing is inflated.
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &info) == 0 && !isImage(info.name))
      total += info.size;
  }
  return total;
}
} // namespace Bench
