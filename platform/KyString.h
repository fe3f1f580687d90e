#pragma once

#include "KyCharMapper.h"

#include <memory>
#include <string>

// The kernel's text. It holds UTF-8 bytes; positions and lengths count
// characters, where a byte that is not part of valid UTF-8 counts as one
// character of its own.
//
// Like std::string, one object is not to be changed by two threads at once;
// const access from several threads is safe except c_str(), which builds the
// wide form on first use.
class KyString
{
public:
  static const KyString kEmpty;

  KyString() = default;
  KyString(const wchar_t* text);
  KyString(const char* utf8);
  KyString(const char* text, KyCodePageId codePage);
  explicit KyString(std::string utf8);
  KyString(const KyString& other);
  KyString(KyString&& other) noexcept;
  KyString& operator=(const KyString& other);
  KyString& operator=(KyString&& other) noexcept;
  ~KyString();

  int getLength() const;
  bool isEmpty() const { return m_text.empty(); }

  // Wide form, valid until the text changes.
  const wchar_t* c_str() const;
  // UTF-8 form, valid until the text changes.
  operator const char*() const { return m_text.c_str(); }
  const std::string& utf8() const { return m_text; }

  KyString& operator+=(const KyString& other);
  KyString operator+(const KyString& other) const;

  KyString left(int count) const;
  KyString mid(int start, int count = -1) const;
  KyString right(int count) const;
  // Position of the last occurrence of ch, or -1.
  int reverseFind(wchar_t ch) const;
  // Replaces every occurrence and returns how many there were.
  int replace(wchar_t oldChar, wchar_t newChar);
  int replace(const KyString& oldText, const KyString& newText);
  // printf-style; %s takes UTF-8 text.
  KyString& format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  // 0 when equal byte for byte, negative or positive otherwise.
  int compare(const char* other) const;

  bool operator==(const KyString& other) const { return m_text == other.m_text; }
  bool operator!=(const KyString& other) const { return m_text != other.m_text; }
  bool operator<(const KyString& other) const { return m_text < other.m_text; }

private:
  size_t byteOffset(int charIndex) const;
  void changed() { m_wide.reset(); }

  std::string m_text;
  mutable std::unique_ptr<std::wstring> m_wide;
};

// Case-insensitive comparison of ASCII letters; 0 when equal.
int Ky_stricmp(const char* a, const char* b);
