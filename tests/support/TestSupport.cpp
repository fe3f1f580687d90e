/*
 * Gives the tests scratch folders, whole-file reads and writes, zip packing and unpacking, and
 * shell commands. A folder or zip that cannot be made throws, while the reading side answers
 * trouble with an empty string, an empty container or -1, which a test then meets as a failed
 * expectation. TempDir deletes its folder through runCommand, and sampleArchives starts from what
 * sharedDir finds.
 */
#include "TestSupport.h"

#include <zip.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace BcfTest
{
TempDir::TempDir()
{
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/bcf-test-XXXXXX";
  // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy of the
  // pattern.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data()))
    throw std::runtime_error("mkdtemp failed");
  m_path = std::string(buffer.data()) + "/";
}

TempDir::~TempDir() { runCommand("rm -rf '" + m_path + "'"); }

std::string readFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  // A file that cannot be opened yields no characters, so its result equals that of an empty file.
  content << in.rdbuf();
  return content.str();
}

void writeFile(const std::string& path, const std::string& content)
{
  std::ofstream out(path, std::ios::binary);
  out << content;
}

bool fileExists(const std::string& path)
{
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

std::string sharedDir()
{
  std::string dir = BCF_SHARED_DIR;
  return fileExists(dir + "/bcf-xml-2.1/schemas/markup.xsd") ? dir : std::string();
}

std::vector<std::string> sampleArchives(const std::string& version)
{
  std::vector<std::string> archives;
  std::string shared = sharedDir();
  if (shared.empty())
    return archives;
  std::string folder = shared + "/bcf-xml-" + version + "/cases/";
  if (DIR* dir = opendir(folder.c_str()))
  {
    while (dirent* entry = readdir(dir))
    {
      std::string name = entry->d_name;
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bcf") == 0)
        archives.push_back(folder + name);
    }
    closedir(dir);
  }
  // readdir gives no fixed order; sorting makes the runs repeatable.
  std::sort(archives.begin(), archives.end());
  return archives;
}

void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries)
{
  zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  if (!archive)
    throw std::runtime_error("cannot create " + path);
  for (const auto& entry : entries)
  {
    // The final 0 leaves the bytes with the caller. libzip reads them in zip_close, so entries
    // must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, entry.second.data(), entry.second.size(), 0);
    if (!source || zip_file_add(archive, entry.first.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
      throw std::runtime_error("cannot add " + entry.first);
  }
  if (zip_close(archive) != 0)
    throw std::runtime_error("cannot write " + path);
}

std::map<std::string, std::string> readZip(const std::string& path)
{
  std::map<std::string, std::string> entries;
  zip* archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
  if (!archive)
    return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
  {
    zip_stat_t stat;
    zip_stat_index(archive, i, 0, &stat);
    std::string content(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, i, 0);
    // An entry that opens or reads short is left out of the map rather than stored in part.
    if (file && zip_fread(file, &content[0], stat.size) == static_cast<zip_int64_t>(stat.size))
      entries[stat.name] = content;
    if (file)
      zip_fclose(file);
  }
  zip_discard(archive);
  return entries;
}

int runCommand(const std::string& command, std::string* output)
{
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe)
    return -1;
  char buffer[4096];
  size_t n;
  // The pipe is drained even when no output is wanted, so that the command cannot block on a full
  // pipe.
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    if (output)
      output->append(buffer, n);
  int status = pclose(pipe);
  // A shell that exits with 3 gives 3; one ended by a signal gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace BcfTest
