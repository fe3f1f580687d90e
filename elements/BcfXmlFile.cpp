#include "BcfXmlFile.h"

#include "BcfReading.h"
#include "BcfTextEncoding.h"
#include "BcfXmlPrinter.h"
#include "BcfXmlScan.h"

#include <tinyxml.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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
  // Room for the whole file and the padding, so the text is never moved;
  // the size is only a hint, the text ends where the file does.
  struct stat info;
  if (fstat(fileno(file), &info) == 0 && info.st_size > 0)
    text.reserve(static_cast<size_t>(info.st_size) + kPadding);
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
  size_t out = text.find('\r');
  if (out == std::string::npos)
    return;
  for (size_t in = out; in < text.size(); ++in)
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

bool hasNonAscii(const std::string& text)
{
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80)
      return true;
  return false;
}

// Text of an 8-bit encoding becomes UTF-8, which the model holds, and is
// parsed as such; the structure stays as the scan saw it, as only bytes from
// 0x80 change. Text of an encoding not known here is read byte for byte, and
// what is not ASCII in it cannot be kept.
bool decodeDeclared(const std::string& encoding, std::string& text)
{
  const bool nonAscii = hasNonAscii(text);
  KyString message;
  if (decodeToUtf8(encoding, text))
  {
    if (nonAscii)
      KyBcfReading::report(KyBcfFinding::eMapped, message.format("text in %.40s is read as UTF-8", encoding.c_str()));
    return true;
  }
  if (nonAscii)
    KyBcfReading::report(KyBcfFinding::eDefaulted,
                         message.format("the encoding '%.40s' is not known: characters beyond ASCII are written as U+FFFD",
                                        encoding.c_str()));
  return false;
}

// A new, empty file at path in place of what was there. Without a rename:
// replacing a file by renaming another over it makes the file system
// write the new one out at once, which costs far more than the write
// itself. The exclusive create never follows a link put there meanwhile.
int createAfresh(const std::string& path)
{
  if (unlink(path.c_str()) != 0 && errno != ENOENT)
    return -1;
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// Whether path is a regular file that holds exactly text. Saving an
// archive again then leaves the documents that did not change as they are,
// which spares the disk most of the work.
bool holdsAlready(const std::string& path, const std::string& text)
{
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat info;
  bool same = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<size_t>(info.st_size) == text.size();
  char buffer[65536];
  for (size_t offset = 0; same && offset < text.size();)
  {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    same = count > 0 && static_cast<size_t>(count) <= text.size() - offset &&
           std::memcmp(buffer, text.data() + offset, static_cast<size_t>(count)) == 0;
    offset += count > 0 ? static_cast<size_t>(count) : 0;
  }
  close(fd);
  return same;
}

// The size of the file at path, when there is one, is the best guess of
// the text's: most saves write what they read, or a little more. Only a
// guess, so it is kept to what a document may hold at the most.
size_t expectedSize(const std::string& path)
{
  const size_t kMostExpected = size_t(256) << 20;
  struct stat info;
  if (lstat(path.c_str(), &info) != 0 || info.st_size < 0)
    return 0;
  return std::min(static_cast<size_t>(info.st_size) + 4096, kMostExpected);
}

bool writeTo(int fd, const std::string& text)
{
  size_t written = 0;
  while (written < text.size())
  {
    const ssize_t count = write(fd, text.data() + written, text.size() - written);
    if (count > 0)
      written += static_cast<size_t>(count);
    else if (count == 0 || errno != EINTR)
      break;
  }
  return close(fd) == 0 && written == text.size();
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
  const bool utf8 = scan.utf8 || decodeDeclared(scan.encoding, text);
  text.append(kPadding, '\0');
  document.Clear();
  document.Parse(text.c_str(), nullptr, utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
  return document.Error() ? eXmlLoadError : eOk;
}

KyResult save(const TiXmlDocument& document)
{
  std::string path = document.Value();
  if (path.empty())
    return eFileAccessError;
  // Printed in memory: the text is what SaveFile would print, as the two
  // differ only for an element that mixes text with elements or holds
  // CDATA, neither of which the library writes.
  XmlPrinter printer(expectedSize(path));
  document.Accept(&printer);
  if (holdsAlready(path, printer.text()))
    return eOk;
  int fd = createAfresh(path);
  if (fd < 0)
    return eFileAccessError;
  if (writeTo(fd, printer.text()))
    return eOk;
  unlink(path.c_str());
  return eFileAccessError;
}
} // namespace XmlFile
} // namespace KyBcf
