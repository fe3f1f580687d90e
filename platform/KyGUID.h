#pragma once

#include "KyString.h"

#include <cstdint>

// A 128-bit identifier. Its text form 1 is 8-4-4-4-12 hexadecimal digits
// without braces (lower case); reading accepts either case, with or without
// braces, and gives kNull for anything else.
class KyGUID
{
public:
  static const KyGUID kNull;

  KyGUID();
  explicit KyGUID(const uint8_t (&bytes)[16]);
  KyGUID& operator=(const char* text);
  KyGUID& operator=(const KyString& text) { return *this = static_cast<const char*>(text); }

  // Format 1: "3f2504e0-4f89-11d3-9a0c-0305e82c3301"; any other format
  // gives the same text in braces.
  KyString toString(int format = 1) const;

  bool operator==(const KyGUID& other) const;
  bool operator!=(const KyGUID& other) const { return !(*this == other); }
  bool operator<(const KyGUID& other) const;

  const uint8_t* bytes() const { return m_bytes; }

private:
  uint8_t m_bytes[16];
};
