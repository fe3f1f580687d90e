#include "BcfUtils.h"

#include "BcfTimeStamp.h"
#include "platform/KyTimeStamp.h"

#include <tinyxml.h>

#include <charconv>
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

bool parseBool(const KyString& text) { return Ky_stricmp(text, "true") == 0 || Ky_stricmp(text, "1") == 0; }

const KyString& boolToString(bool value)
{
  static const KyString sTrue("true");
  static const KyString sFalse("false");
  return value ? sTrue : sFalse;
}

double parseNumber(const char* text)
{
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(text, nullptr, cLocale);
}

KyString numberToString(double value)
{
  if (std::isinf(value))
    return KyString(value > 0 ? "INF" : "-INF");
  char buffer[400];
  std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  return KyString(std::string(buffer, written.ptr));
}

KyResult createTextChild(TiXmlElement* parent, const char* name, const char* text)
{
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
