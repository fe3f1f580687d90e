/*
 * Converts 8-bit text to UTF-8 through a table of 256 code points. The table starts as ISO-8859-1,
 * where each byte is its own code point, and the departures of the named encoding then overwrite
 * single entries. An unknown name returns before the text is touched.
 */
#include "BcfTextEncoding.h"

#include "platform/KyString.h"

#include <utility>
#include <vector>

namespace KyBcf
{
namespace
{
// An encoding by its names, with the bytes where it departs from
// ISO-8859-1 and their code points.
struct Encoding
{
  std::vector<const char*> names;
  std::vector<std::pair<unsigned char, char32_t>> departures;
};

const Encoding* find(const std::string& name)
{
  static const std::vector<Encoding> kEncodings = {
      {{"ISO-8859-1", "ISO8859-1", "ISO_8859-1", "LATIN1", "LATIN-1", "L1", "CP819"}, {}},
      {{"ISO-8859-15", "ISO8859-15", "ISO_8859-15", "LATIN9", "LATIN-9", "L9"},
       {{0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D}, {0xB8, 0x017E}, {0xBC, 0x0152},
        {0xBD, 0x0153}, {0xBE, 0x0178}}},
      // The five bytes that Windows-1252 leaves undefined keep their own code points.
      {{"WINDOWS-1252", "CP1252", "X-CP1252"},
       {{0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020},
        {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152},
        {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},
        {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
        {0x9C, 0x0153}, {0x9E, 0x017E}, {0x9F, 0x0178}}},
  };
  for (const Encoding& known : kEncodings)
    for (const char* alias : known.names)
      if (Ky_stricmp(alias, name.c_str()) == 0)
        return &known;
  return nullptr;
}

void appendUtf8(std::string& text, char32_t c)
{
  if (c < 0x80)
    text += static_cast<char>(c);
  else if (c < 0x800)
  {
    // Two bytes carry 11 bits: 0xE9 becomes C3 A9.
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  else
  {
    // Three bytes carry 16 bits, enough for the highest code point in the tables, 0x2122. The euro
    // sign, 0x20AC, becomes E2 82 AC. A table entry above 0xFFFF would need a four-byte branch
    // here.
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}
} // namespace

bool decodeToUtf8(const std::string& name, std::string& text)
{
  const Encoding* encoding = find(name);
  if (!encoding)
    return false;
  char32_t codePoints[256];
  for (unsigned byte = 0; byte < 256; ++byte)
    codePoints[byte] = byte;
  for (const auto& departure : encoding->departures)
    codePoints[departure.first] = departure.second;
  std::string decoded;
  decoded.reserve(text.size() + text.size() / 8);
  // Where char is signed, the byte 0xE9 is -23, so without the cast it would index in front of the
  // table.
  for (char byte : text)
    appendUtf8(decoded, codePoints[static_cast<unsigned char>(byte)]);
  text.swap(decoded);
  return true;
}
} // namespace KyBcf
