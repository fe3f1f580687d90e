#include "BcfXmlFile.h"

#include "BcfXmlScan.h"

#include <tinyxml.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

namespace KyBcf
{
namespace XmlFile
{
namespace
{
// TinyXML may read up to three bytes past a multi-byte lead byte.
const size_t kPadding = 4;

bool readWhole(const char* path, std::string& text)
{
  FILE* file = std::fopen(path, "rb");
  if (!file)
    return false;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    text.append(buffer, n);
  bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

// CR LF and a lone CR become LF, as an XML processor must read them.
void normalizeLineEnds(std::string& text)
{
  size_t out = 0;
  for (size_t in = 0; in < text.size(); ++in)
  {
    if (text[in] != '\r')
      text[out++] = text[in];
    else
    {
      text[out++] = '\n';
      if (in + 1 < text.size() && text[in + 1] == '\n')
        ++in;
    }
  }
  text.resize(out);
}

// A new, empty file beside path whose name no one else uses.
int createTemporary(const std::string& path, std::string& temporary)
{
  static std::atomic<unsigned> counter{0};
  for (;;)
  {
    temporary = path + "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
}

bool writeTo(int fd, const TiXmlDocument& document)
{
  FILE* file = fdopen(fd, "w");
  if (!file)
  {
    close(fd);
    return false;
  }
  bool written = document.SaveFile(file);
  return std::fclose(file) == 0 && written;
}
} // namespace

KyResult load(TiXmlDocument& document)
{
  std::string text;
  if (!readWhole(document.Value(), text))
    return eXmlLoadError;
  normalizeLineEnds(text);
  XmlScan scan = scanXml(text);
  if (!scan.safe)
    return eXmlLoadError;
  text.append(kPadding, '\0');
  document.Clear();
  document.Parse(text.c_str(), nullptr, scan.utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
  return document.Error() ? eXmlLoadError : eOk;
}

KyResult save(const TiXmlDocument& document)
{
  std::string path = document.Value();
  if (path.empty())
    return eFileAccessError;
  std::string temporary;
  int fd = createTemporary(path, temporary);
  if (fd < 0)
    return eFileAccessError;
  if (writeTo(fd, document) && std::rename(temporary.c_str(), path.c_str()) == 0)
    return eOk;
  std::remove(temporary.c_str());
  return eFileAccessError;
}
} // namespace XmlFile
} // namespace KyBcf
