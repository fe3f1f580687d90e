#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace BcfTest
{
// A fresh folder under the system's temporary folder, removed with all its
// content when the object goes. path() ends with "/".
class TempDir
{
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return m_path; }

private:
  std::string m_path;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
bool fileExists(const std::string& path);

// The folder of the official schemas and sample archives, or "" when absent.
std::string sharedDir();
// Paths of the sample archives (*.bcf) of that version, sorted; empty when absent.
std::vector<std::string> sampleArchives(const std::string& version = "2.1");
// A zip file holding the entries in this order, their names written verbatim.
void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries);
// The entries of a zip file by name; empty when it cannot be read.
std::map<std::string, std::string> readZip(const std::string& path);
// Runs a shell command and returns its exit status and standard output.
int runCommand(const std::string& command, std::string* output = nullptr);
} // namespace BcfTest
