#pragma once

#include <cstddef>
#include <string>

// Code page identifiers of 8-bit text. On this platform both are UTF-8.
enum KyCodePageId
{
  CP_UTF_8 = 45,
  CP_SYSTEM = 46
};

// Conversion between wide text and UTF-8.
//
// Bytes that are not valid UTF-8 become the lone surrogates U+DC80..U+DCFF
// on the way in and the same bytes on the way out, so any byte sequence
// survives a round trip and never turns into a character that valid UTF-8
// could also produce.
class KyCharMapper
{
public:
  // Writes the UTF-8 form of srcLength wide characters into dst (at most
  // dstSize bytes, no terminator) and returns the number of bytes written.
  static int unicodeToUtf8(const wchar_t* src, int srcLength, char* dst, int dstSize);

  static std::string toUtf8(const wchar_t* src, size_t srcLength);
  static std::wstring toUnicode(const char* src, size_t srcLength);

  // Length in bytes of the character that starts at text[0]: that of a valid
  // UTF-8 sequence, or 1 for a byte that does not start one.
  static size_t sequenceLength(const char* text, size_t available);
};
