#pragma once

#include "KyCharMapper.h"

#include <string>

// 8-bit text with the code page it is in; positions count bytes.
class KyAnsiString
{
public:
  KyAnsiString() = default;
  KyAnsiString(const char* text, KyCodePageId codePage = CP_SYSTEM);
  KyAnsiString(const char* text, int length, KyCodePageId codePage);

  int getLength() const { return static_cast<int>(m_text.size()); }
  bool isEmpty() const { return m_text.empty(); }
  KyCodePageId codePage() const { return m_codePage; }
  operator const char*() const { return m_text.c_str(); }
  const char* c_str() const { return m_text.c_str(); }

  // Position of the first or last occurrence, or -1.
  int find(char ch) const;
  int find(const char* text) const;
  int reverseFind(char ch) const;
  KyAnsiString left(int count) const;
  KyAnsiString mid(int start, int count = -1) const;
  // Removes every occurrence of ch and returns how many there were.
  int remove(char ch);

private:
  std::string m_text;
  KyCodePageId m_codePage = CP_SYSTEM;
};
