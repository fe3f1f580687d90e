/*
 * Turns field text into values and back, and supplies the marker of an unset text. The parsers
 * trim XML blanks first and then accept only a text that matches as a whole. A number that fails
 * comes back as its unset value, while parseBool reports failure through its result and fills
 * value only on success.
 */
#include "BcfUtils.h"

#include "BcfTimeStamp.h"
#include "platform/KyTimeStamp.h"

#include <tinyxml.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace KyBcf
{
namespace Utils
{
template <>
const KyString& getUnset<KyString>()
{
  static const KyString unset(Consts::KyStringUnset, CP_SYSTEM);
  return unset;
}

bool isUnset(const KyString& text)
{
  return text.utf8().size() == 1 && text.compare(Consts::KyStringUnset) == 0;
}

namespace
{
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
} // namespace

std::string trimBlanks(const std::string& value)
{
  size_t start = 0, end = value.size();
  while (start < end && isBlank(value[start]))
    ++start;
  // Stopping at start makes a text of nothing but blanks come out empty.
  while (end > start && isBlank(value[end - 1]))
    --end;
  return value.substr(start, end - start);
}

bool parseBool(const char* text, bool& value)
{
  std::string word = trimBlanks(text);
  for (const char* form : {"true", "1", "false", "0"})
    if (Ky_stricmp(word.c_str(), form) == 0)
    {
      // Judged from the matched form, not from the input, so "TRUE" matches "true" and gives true.
      value = form[0] == 't' || form[0] == '1';
      return true;
    }
  return false;
}

const KyString& boolToString(bool value)
{
  static const KyString sTrue("true");
  static const KyString sFalse("false");
  return value ? sTrue : sFalse;
}

double parseNumber(const char* text)
{
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  std::string number = trimBlanks(text);
  char* end = nullptr;
  errno = 0;
  double value = strtod_l(number.c_str(), &end, cLocale);
  // ERANGE can also signal underflow, so only an infinite result counts as overflow; a spelled-out
  // "INF" sets no error and stays infinite.
  bool overflow = errno == ERANGE && std::isinf(value);
  if (number.empty() || *end != '\0' || overflow)
    return Consts::KyNan;
  return value;
}

int parseInteger(const char* text)
{
  std::string number = trimBlanks(text);
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(number.c_str(), &end, 10);
  // 2147483647 is the unset value itself, so the largest number accepted is 2147483646.
  if (number.empty() || *end != '\0' || errno == ERANGE || value < INT_MIN || value >= Consts::KyIntUnset)
    return Consts::KyIntUnset;
  return static_cast<int>(value);
}

KyString numberToString(double value)
{
  if (std::isinf(value))
    return KyString(value > 0 ? "INF" : "-INF");
  // The longest output has 317 characters: a sign, 309 digits, the point and 6 decimals.
  char buffer[400];
  std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  return KyString(std::string(buffer, written.ptr));
}

KyResult createTextChild(TiXmlElement* parent, const char* name, const char* text)
{
  // The parent owns the linked node from here on, so nothing is deleted in this function.
  TiXmlNode* child = parent->LinkEndChild(new TiXmlElement(name));
  if (!child)
    return eXmlError;
  return child->LinkEndChild(new TiXmlText(text)) ? eOk : eXmlError;
}

KySmartPtr<KyBcfTimeStamp> getCurrentTime()
{
  return KyBcfTimeStamp::createObject(KyTimeStamp(KyTimeStamp::kInitLocalTime));
}
} // namespace Utils
} // namespace KyBcf
