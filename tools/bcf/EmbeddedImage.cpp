/*
 * Turns an image file into a data: URI. embedImage checks the path, reads the whole file, takes
 * the media type from imageType and appends the base64 text. Each failure returns early with
 * problem set and dataUri empty; success does the reverse.
 */
#include "EmbeddedImage.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

namespace
{
bool startsWith(const std::string& bytes, const std::string& signature)
{
  return bytes.compare(0, signature.size(), signature) == 0;
}

bool isRegularFile(const std::string& path)
{
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
} // namespace

const char* imageType(const std::string& bytes)
{
  if (startsWith(bytes, std::string("\x89PNG\r\n\x1a\n", 8)))
    return "image/png";
  if (startsWith(bytes, "\xff\xd8\xff"))
    return "image/jpeg";
  return nullptr;
}

std::string base64(const std::string& bytes)
{
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t whole = bytes.size() / 3 * 3;
  // Four digits per three bytes begun, prefilled with '=' so that the padding is whatever the code
  // below leaves untouched: 4 bytes give (4 + 2) / 3 * 4 = 8 characters, the last two '='.
  std::string result((bytes.size() + 2) / 3 * 4, '=');
  char* out = &result[0];
  for (size_t i = 0; i < whole; i += 3, out += 4)
  {
    unsigned int group = in[i] << 16 | in[i + 1] << 8 | in[i + 2];
    out[0] = kDigits[group >> 18];
    out[1] = kDigits[(group >> 12) & 63];
    out[2] = kDigits[(group >> 6) & 63];
    out[3] = kDigits[group & 63];
  }
  if (size_t left = bytes.size() - whole)
  {
    unsigned int group = in[whole] << 16 | (left > 1 ? in[whole + 1] << 8 : 0);
    out[0] = kDigits[group >> 18];
    out[1] = kDigits[(group >> 12) & 63];
    if (left > 1)
      out[2] = kDigits[(group >> 6) & 63];
  }
  return result;
}

EmbeddedImage embedImage(const std::string& path)
{
  if (path.empty() || !isRegularFile(path))
    return {"", "the snapshot file is not in the archive"};
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // The file is opened at its end, so tellg gives the size. After a failed open it gives -1, which
  // becomes 0 here, and the stream check after the read reports the failure.
  std::string bytes(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
  if (!in)
    return {"", "the snapshot file cannot be read"};
  const char* type = imageType(bytes);
  if (!type)
    return {"", "the snapshot is neither a PNG nor a JPEG image"};
  return {std::string("data:") + type + ";base64," + base64(bytes), ""};
}
