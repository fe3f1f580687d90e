#pragma once

#include "platform/KyAnsiString.h"
#include "platform/KyArray.h"
#include "platform/KyGUID.h"
#include "platform/KyResult.h"
#include "platform/KySmartPtr.h"
#include "platform/KyString.h"

#include <cstdint>
#include <cstring>
#include <string>

class TiXmlElement;

namespace KyBcf
{
class KyBcfElement;
class KyBcfTimeStamp;

// The unset values of the fields. Every source file has its own copy.
namespace Consts
{
static const char KyStringUnset[] = {'\xFF', '\0'};

inline double nanFromBits(uint64_t bits)
{
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
inline float nanfFromBits(uint32_t bits)
{
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

static const double KyNan = nanFromBits(0x7ff0000000000001ULL);
static const float KyNanf = nanfFromBits(0x7ff00001U);
static const KyAnsiString AnsiStringUnset(KyStringUnset, CP_SYSTEM);
static const int KyIntUnset = 0x7fffffff;
} // namespace Consts

namespace Utils
{
template <class T>
const T& getUnset();

template <>
const KyString& getUnset<KyString>();

// Whether a field holds its unset value.
bool isUnset(const KyString& text);
inline bool isUnset(double value) { return value != value; }
inline bool isUnset(int value) { return value == Consts::KyIntUnset; }
inline bool isUnset(const KyGUID& value) { return value == KyGUID::kNull; }
template <class T>
bool isUnset(const KySmartPtr<T>& value)
{
  return value.isNull();
}
template <class T>
bool isUnset(const KyArray<T>& value)
{
  return value.isEmpty();
}

// The text without the XML blanks (space, tab, line feed, carriage return)
// around it, as XML Schema reads a value.
std::string trimBlanks(const std::string& text);

// "true" and "1" are true, "false" and "0" false, in any letter case and
// between blanks; false for any other text, which leaves value as it was.
bool parseBool(const char* text, bool& value);
const KyString& boolToString(bool value);

// Numbers as the files hold them, whatever locale the host has set: strtod
// and "%f" in the C locale. Infinities are written "INF" and "-INF", the
// forms XML Schema gives them. A text that is not one number as a whole
// (between blanks), "NaN" and a number beyond the range of double read as
// the unset NaN.
double parseNumber(const char* text);
KyString numberToString(double value);
// A whole decimal number between blanks, or KyIntUnset for any other text
// and for numbers that an int cannot hold apart from the unset value.
int parseInteger(const char* text);

// Appends <name>text</name> to parent.
KyResult createTextChild(TiXmlElement* parent, const char* name, const char* text);
// Appends <name/> to parent and lets element fill it (defined with the
// element base, which it calls).
KyResult createConstructedChild(TiXmlElement* parent, const char* name, const KyBcfElement* element);

// The current local time with its offset from universal time.
KySmartPtr<KyBcfTimeStamp> getCurrentTime();

// ZipUtils::formatDir and ZipUtils::createDir (defined with them).
KyString formatDir(const KyString& path);
int createDir(const KyString& path);
} // namespace Utils
} // namespace KyBcf
