/*
 * Text is held as UTF-8 bytes in m_text, and c_str() builds a wide copy in m_wide when first
 * asked. Character positions are found by stepping through the bytes with
 * KyCharMapper::sequenceLength, so getLength, left, mid, right and reverseFind take time in
 * proportion to the text. A method that alters m_text must call changed() afterwards to drop the
 * wide copy, or c_str() would go on returning the old text.
 */
#include "KyString.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <vector>

const KyString KyString::kEmpty;

KyString::KyString(const wchar_t* text)
{
  if (text)
    m_text = KyCharMapper::toUtf8(text, std::wcslen(text));
}

KyString::KyString(const char* utf8) : m_text(utf8 ? utf8 : "") {}

KyString::KyString(const char* text, KyCodePageId) : KyString(text) {}

KyString::KyString(std::string utf8) : m_text(std::move(utf8)) {}

// The wide form is not copied; the new object builds its own when c_str() is called.
KyString::KyString(const KyString& other) : m_text(other.m_text) {}

KyString::KyString(KyString&& other) noexcept : m_text(std::move(other.m_text))
{
  // A moved-from std::string may hold different text, so the wide form cached for it no longer
  // fits.
  other.changed();
}

KyString& KyString::operator=(const KyString& other)
{
  if (this != &other)
  {
    m_text = other.m_text;
    changed();
  }
  return *this;
}

KyString& KyString::operator=(KyString&& other) noexcept
{
  if (this != &other)
  {
    m_text = std::move(other.m_text);
    changed();
    other.changed();
  }
  return *this;
}

KyString::~KyString() = default;

int KyString::getLength() const
{
  int count = 0;
  for (size_t i = 0; i < m_text.size(); ++count)
    i += KyCharMapper::sequenceLength(m_text.data() + i, m_text.size() - i);
  return count;
}

const wchar_t* KyString::c_str() const
{
  if (!m_wide)
    m_wide.reset(new std::wstring(KyCharMapper::toUnicode(m_text.data(), m_text.size())));
  return m_wide->c_str();
}

KyString& KyString::operator+=(const KyString& other)
{
  m_text += other.m_text;
  changed();
  return *this;
}

KyString KyString::operator+(const KyString& other) const
{
  return KyString(m_text + other.m_text);
}

size_t KyString::byteOffset(int charIndex) const
{
  // An index past the end gives the byte size, which keeps the substr calls in left and mid within
  // range.
  size_t i = 0;
  for (int c = 0; c < charIndex && i < m_text.size(); ++c)
    i += KyCharMapper::sequenceLength(m_text.data() + i, m_text.size() - i);
  return i;
}

KyString KyString::left(int count) const
{
  return count <= 0 ? KyString() : KyString(m_text.substr(0, byteOffset(count)));
}

KyString KyString::mid(int start, int count) const
{
  if (start < 0)
    start = 0;
  size_t from = byteOffset(start);
  if (count < 0)
    return KyString(m_text.substr(from));
  size_t to = from;
  for (int c = 0; c < count && to < m_text.size(); ++c)
    to += KyCharMapper::sequenceLength(m_text.data() + to, m_text.size() - to);
  return KyString(m_text.substr(from, to - from));
}

KyString KyString::right(int count) const
{
  int length = getLength();
  // For "abcde", right(2) becomes mid(3) and gives "de"; a negative count becomes mid(5), which is
  // empty.
  return count >= length ? *this : mid(length - (count < 0 ? 0 : count));
}

int KyString::reverseFind(wchar_t ch) const
{
  int found = -1;
  int index = 0;
  for (size_t i = 0; i < m_text.size(); ++index)
  {
    size_t n = KyCharMapper::sequenceLength(m_text.data() + i, m_text.size() - i);
    if (KyCharMapper::toUnicode(m_text.data() + i, n)[0] == ch)
      found = index;
    i += n;
  }
  return found;
}

int KyString::replace(wchar_t oldChar, wchar_t newChar)
{
  return replace(KyString(std::wstring(1, oldChar).c_str()), KyString(std::wstring(1, newChar).c_str()));
}

int KyString::replace(const KyString& oldText, const KyString& newText)
{
  // An empty search text would be found at every position without moving from forward, and the
  // loop would not end.
  if (oldText.m_text.empty())
    return 0;
  int count = 0;
  std::string result;
  size_t from = 0;
  // Matches do not overlap and inserted text is not searched again: replacing "aa" by "b" in "aaa"
  // gives "ba" and counts 1.
  for (size_t at; (at = m_text.find(oldText.m_text, from)) != std::string::npos; ++count)
  {
    result.append(m_text, from, at - from).append(newText.m_text);
    from = at + oldText.m_text.size();
  }
  if (count > 0)
  {
    result.append(m_text, from, std::string::npos);
    m_text.swap(result);
    changed();
  }
  return count;
}

KyString& KyString::format(const char* fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  va_list copy;
  // Measuring uses up a va_list, so it works on a copy and leaves args for the second pass.
  va_copy(copy, args);
  int needed = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  // needed leaves out the terminating zero, hence one extra byte. A formatting error gives a
  // negative count and ends as empty text.
  std::vector<char> buffer(needed > 0 ? needed + 1 : 1, '\0');
  if (needed > 0)
    std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
  va_end(args);
  m_text.assign(buffer.data(), needed > 0 ? needed : 0);
  changed();
  return *this;
}

int KyString::compare(const char* other) const
{
  return std::strcmp(m_text.c_str(), other ? other : "");
}

int Ky_stricmp(const char* a, const char* b)
{
  for (;; ++a, ++b)
  {
    unsigned char ca = static_cast<unsigned char>(*a), cb = static_cast<unsigned char>(*b);
    // Names mostly match as they are spelt.
    if (ca == cb)
    {
      if (ca == 0)
        return 0;
      continue;
    }
    if (ca >= 'A' && ca <= 'Z')
      ca = ca - 'A' + 'a';
    if (cb >= 'A' && cb <= 'Z')
      cb = cb - 'A' + 'a';
    // Only the letters A to Z are folded: "Ab" against "aC" passes the first pair and returns 'b'
    // - 'c', which is -1.
    if (ca != cb || ca == 0)
      return ca - cb;
  }
}
