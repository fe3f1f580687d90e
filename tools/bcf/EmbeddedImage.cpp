#include "EmbeddedImage.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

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
  std::string result;
  result.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3)
  {
    size_t left = bytes.size() - i;
    unsigned int group = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1)
      group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2)
      group |= static_cast<unsigned char>(bytes[i + 2]);
    result += kDigits[(group >> 18) & 63];
    result += kDigits[(group >> 12) & 63];
    result += left > 1 ? kDigits[(group >> 6) & 63] : '=';
    result += left > 2 ? kDigits[group & 63] : '=';
  }
  return result;
}

EmbeddedImage embedImage(const std::string& path)
{
  if (path.empty() || !isRegularFile(path))
    return {"", "the snapshot file is not in the archive"};
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad())
    return {"", "the snapshot file cannot be read"};
  const char* type = imageType(bytes);
  if (!type)
    return {"", "the snapshot is neither a PNG nor a JPEG image"};
  return {std::string("data:") + type + ";base64," + base64(bytes), ""};
}
