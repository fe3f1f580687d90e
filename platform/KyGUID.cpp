/*
 * Stores an identifier as 16 bytes in the order its text shows them, two hexadecimal digits to a
 * byte. Assignment from text goes through parse and toString writes the same layout, with
 * dashFollows placing the dashes for both. Comparison works on the raw bytes.
 */
#include "KyGUID.h"

#include <cstring>

namespace
{
const char kDigits[] = "0123456789abcdef";
// Byte index at which each dash of the text form comes.
bool dashFollows(int byteIndex) { return byteIndex == 3 || byteIndex == 5 || byteIndex == 7 || byteIndex == 9; }

int hexValue(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

bool parse(const char* text, uint8_t (&bytes)[16])
{
  // Checking the length first keeps the digit loop within the string: 32 digits and 4 dashes make
  // 36, or 38 with braces.
  size_t length = std::strlen(text);
  if (length == 38 && text[0] == '{' && text[37] == '}')
  {
    ++text;
    length = 36;
  }
  if (length != 36)
    return false;
  for (int i = 0; i < 16; ++i)
  {
    int high = hexValue(text[0]), low = hexValue(text[1]);
    if (high < 0 || low < 0)
      return false;
    bytes[i] = static_cast<uint8_t>(high * 16 + low);
    text += 2;
    if (dashFollows(i) && *text++ != '-')
      return false;
  }
  return true;
}
} // namespace

const KyGUID KyGUID::kNull;

KyGUID::KyGUID() { std::memset(m_bytes, 0, sizeof m_bytes); }

KyGUID::KyGUID(const uint8_t (&bytes)[16]) { std::memcpy(m_bytes, bytes, sizeof m_bytes); }

// Parses into a local array because parse can fail halfway; the identifier is then zeroed, not
// left half written. Null text zeroes it too.
KyGUID& KyGUID::operator=(const char* text)
{
  uint8_t bytes[16];
  if (text && parse(text, bytes))
    std::memcpy(m_bytes, bytes, sizeof m_bytes);
  else
    std::memset(m_bytes, 0, sizeof m_bytes);
  return *this;
}

KyString KyGUID::toString(int format) const
{
  std::string text;
  text.reserve(38);
  for (int i = 0; i < 16; ++i)
  {
    text.push_back(kDigits[m_bytes[i] >> 4]);
    text.push_back(kDigits[m_bytes[i] & 15]);
    if (dashFollows(i))
      text.push_back('-');
  }
  return KyString(format == 1 ? text : "{" + text + "}");
}

bool KyGUID::operator==(const KyGUID& other) const
{
  return std::memcmp(m_bytes, other.m_bytes, sizeof m_bytes) == 0;
}

// memcmp compares unsigned bytes from the first on, so this order is also that of the lower-case
// text forms.
bool KyGUID::operator<(const KyGUID& other) const
{
  return std::memcmp(m_bytes, other.m_bytes, sizeof m_bytes) < 0;
}
