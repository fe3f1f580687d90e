/*
 * Walks the text one UTF-8 sequence at a time, copying what is harmless to show and writing the
 * rest as visible escapes.
 */
#include "Printable.h"

#include "platform/KyCharMapper.h"

#include <cstdio>
#include <cstring>

namespace
{
std::string escape(const char* form, unsigned value)
{
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, form, value);
  return buffer;
}
} // namespace

std::string printable(const std::string& text, const char* kept)
{
  std::string safe;
  safe.reserve(text.size());
  for (size_t i = 0; i < text.size();)
  {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    // For a byte of 0x80 or more, a length of 1 is taken below as a malformed sequence and
    // escaped.
    const size_t length = byte < 0x80 ? 1 : KyCharMapper::sequenceLength(text.data() + i, text.size() - i);
    const bool control = byte < 0x20 || byte == 0x7F;
    // U+0080..U+009F are C2 80..C2 9F.
    const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    // A zero byte must not reach strchr, which would match the terminator of kept and let it pass.
    if (control && !(byte && std::strchr(kept, byte)))
      safe += escape("\\x%02x", byte);
    else if (c1)
      safe += escape("\\u%04x", static_cast<unsigned char>(text[i + 1]));
    else if (byte >= 0x80 && length == 1)
      safe += escape("\\x%02x", byte);
    else
      safe.append(text, i, length);
    i += length;
  }
  return safe;
}
