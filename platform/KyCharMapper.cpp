/*
 * Converts between wide text and UTF-8 one character at a time. toUnicode and sequenceLength share
 * decode, while toUtf8 and unicodeToUtf8 share encode, and neither direction reports an error. A
 * byte that decode refuses is carried as kEscapeBase plus its value, and encode turns that back
 * into the byte. No state is kept between calls.
 */
#include "KyCharMapper.h"

namespace
{
const unsigned kEscapeBase = 0xDC00;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one valid UTF-8 sequence; returns its length, or 0 when the bytes
// are not a valid, shortest-form encoding of a scalar value.
size_t decode(const unsigned char* p, size_t available, unsigned& codePoint)
{
  // Read before available is looked at, so callers pass at least one byte.
  unsigned char lead = p[0];
  if (lead < 0x80)
  {
    codePoint = lead;
    return 1;
  }
  size_t length;
  // The smallest code point that needs this length. A lower result is an overlong form: C0 80
  // would give 0, below the 0x80 of two-byte sequences.
  unsigned minimum;
  if ((lead & 0xE0) == 0xC0)
  {
    length = 2;
    minimum = 0x80;
    codePoint = lead & 0x1F;
  }
  else if ((lead & 0xF0) == 0xE0)
  {
    length = 3;
    minimum = 0x800;
    codePoint = lead & 0x0F;
  }
  else if ((lead & 0xF8) == 0xF0)
  {
    length = 4;
    minimum = 0x10000;
    codePoint = lead & 0x07;
  }
  else
    return 0;
  if (length > available)
    return 0;
  for (size_t i = 1; i < length; ++i)
  {
    if (!isContinuation(p[i]))
      return 0;
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    codePoint = (codePoint << 6) | (p[i] & 0x3F);
  }
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return 0;
  return length;
}

size_t encode(unsigned codePoint, char* out)
{
  // Must come before the surrogate test below, which would turn an escaped byte into U+FFFD.
  // U+DCE9 gives the single byte 0xE9.
  if (codePoint >= kEscapeBase + 0x80 && codePoint <= kEscapeBase + 0xFF)
  {
    out[0] = static_cast<char>(codePoint - kEscapeBase);
    return 1;
  }
  if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
    codePoint = 0xFFFD;
  if (codePoint < 0x80)
  {
    out[0] = static_cast<char>(codePoint);
    return 1;
  }
  if (codePoint < 0x800)
  {
    out[0] = static_cast<char>(0xC0 | (codePoint >> 6));
    out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 2;
  }
  if (codePoint < 0x10000)
  {
    out[0] = static_cast<char>(0xE0 | (codePoint >> 12));
    out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (codePoint >> 18));
  out[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
  return 4;
}
} // namespace

int KyCharMapper::unicodeToUtf8(const wchar_t* src, int srcLength, char* dst, int dstSize)
{
  int written = 0;
  char buffer[4];
  for (int i = 0; i < srcLength; ++i)
  {
    size_t n = encode(static_cast<unsigned>(src[i]), buffer);
    // A character that does not fit whole ends the conversion, so dst never ends in a partial
    // sequence.
    if (written + static_cast<int>(n) > dstSize)
      break;
    for (size_t k = 0; k < n; ++k)
      dst[written++] = buffer[k];
  }
  return written;
}

std::string KyCharMapper::toUtf8(const wchar_t* src, size_t srcLength)
{
  std::string result;
  result.reserve(srcLength);
  char buffer[4];
  for (size_t i = 0; i < srcLength; ++i)
    result.append(buffer, encode(static_cast<unsigned>(src[i]), buffer));
  return result;
}

std::wstring KyCharMapper::toUnicode(const char* src, size_t srcLength)
{
  std::wstring result;
  result.reserve(srcLength);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(src);
  size_t i = 0;
  while (i < srcLength)
  {
    unsigned codePoint = 0;
    size_t n = decode(p + i, srcLength - i, codePoint);
    if (n == 0)
    {
      // Only bytes from 0x80 up can fail to decode, so the escape falls in U+DC80..U+DCFF.
      // Consuming one byte lets decoding resume at the next.
      codePoint = kEscapeBase + p[i];
      n = 1;
    }
    result.push_back(static_cast<wchar_t>(codePoint));
    i += n;
  }
  return result;
}

size_t KyCharMapper::sequenceLength(const char* text, size_t available)
{
  unsigned codePoint = 0;
  size_t n = decode(reinterpret_cast<const unsigned char*>(text), available, codePoint);
  return n == 0 ? 1 : n;
}
