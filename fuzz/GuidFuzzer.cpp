// GUID text: anything reads to a GUID or to kNull, and a GUID's text, with
// or without braces, in either case, reads back to the same GUID.
#include "FuzzSupport.h"

#include "platform/KyGUID.h"

#include <cctype>

namespace
{
KyGUID guidOf(const KyString& text)
{
  KyGUID guid;
  guid = text;
  return guid;
}

KyString upperCase(const KyString& text)
{
  std::string bytes = text.utf8();
  for (char& c : bytes)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return KyString(bytes);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const KyGUID guid = guidOf(KyString(std::string(reinterpret_cast<const char*>(data), size)));
  if (guid == KyGUID::kNull)
    return 0;
  const KyString text = guid.toString(1);
  if (guidOf(text) != guid || guidOf(guid.toString(0)) != guid || guidOf(upperCase(text)) != guid)
    BcfFuzz::fail("a GUID's text reads back to another GUID");
  if (guidOf(text).toString(1) != text)
    BcfFuzz::fail("a GUID read back writes another text");
  return 0;
}
