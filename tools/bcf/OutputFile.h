#pragma once

#include <fstream>
#include <string>

// A file written under a temporary name beside its place, which takes the
// place only when commit() finds it complete: a failed write leaves whatever
// was there before. The temporary file goes when the object does.
class OutputFile
{
public:
  explicit OutputFile(const std::string& path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::ostream& stream() { return m_stream; }
  // ToolError when the file cannot be completed.
  void commit();

private:
  std::string m_path;
  std::string m_temporary;
  std::ofstream m_stream;
};
