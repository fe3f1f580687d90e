/*
 * Implements searching and slicing of 8-bit text by byte offsets, clamping out-of-range arguments
 * instead of failing and passing the code page on to the pieces.
 */
#include "KyAnsiString.h"

#include <algorithm>

namespace
{
int position(size_t found) { return found == std::string::npos ? -1 : static_cast<int>(found); }
} // namespace

KyAnsiString::KyAnsiString(const char* text, KyCodePageId codePage)
    : m_text(text ? text : ""), m_codePage(codePage)
{
}

KyAnsiString::KyAnsiString(const char* text, int length, KyCodePageId codePage)
    : m_text(text && length > 0 ? std::string(text, length) : std::string()), m_codePage(codePage)
{
}

int KyAnsiString::find(char ch) const { return position(m_text.find(ch)); }

int KyAnsiString::find(const char* text) const { return position(m_text.find(text ? text : "")); }

int KyAnsiString::reverseFind(char ch) const { return position(m_text.rfind(ch)); }

KyAnsiString KyAnsiString::left(int count) const
{
  return KyAnsiString(m_text.c_str(), std::min<int>(std::max(count, 0), getLength()), m_codePage);
}

KyAnsiString KyAnsiString::mid(int start, int count) const
{
  // For "abcdef", mid(4, 10) clamps the length to the 2 bytes left and gives "ef"; a negative
  // count takes the rest.
  start = std::min(std::max(start, 0), getLength());
  int available = getLength() - start;
  int length = count < 0 ? available : std::min(count, available);
  return KyAnsiString(m_text.c_str() + start, length, m_codePage);
}

int KyAnsiString::remove(char ch)
{
  size_t before = m_text.size();
  // std::remove moves the kept bytes forward and erase cuts the tail, so removing '-' from "a-b-c"
  // shrinks it from 5 to 3 bytes and returns 2.
  m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
  return static_cast<int>(before - m_text.size());
}
