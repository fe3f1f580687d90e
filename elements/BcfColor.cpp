/*
 * Reads, writes and checks a colour and the components shown in it. The colour is kept in the case
 * it was read in and put in upper case only on the way out, so getColor() may return lower-case
 * digits.
 */
#include "BcfColor.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

#include <cctype>
#include <string>

namespace KyBcf
{
// The text must be bare digits: FF8800 has 6 and 80FF8800 has 8, but #FF8800 has 7 characters and
// fails.
bool KyBcfColor::isValidColor(const KyString& color)
{
  const std::string& text = color.utf8();
  if (text.size() != 6 && text.size() != 8)
    return false;
  // The cast is needed because isxdigit is undefined for the negative values that a signed char
  // gives to bytes above 127.
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c)))
      return false;
  return true;
}

namespace
{
// The schema's pattern takes upper-case digits only, whatever case was read.
KyString upperCase(const KyString& color)
{
  // No error is raised here: a text such as red is written as it was read, and validate() is what
  // rejects it.
  if (!KyBcfColor::isValidColor(color))
    return color;
  std::string text = color.utf8();
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return KyString(text);
}

constexpr Place kComponent = Place("Component").wrapped30("Components");
} // namespace

KyBcfColorData::KyBcfColorData() : m_color(Utils::getUnset<KyString>()) {}

KY_RX_DEFINE_MEMBERS(KyBcfColor, KyBcfElement)

KyBcfColor& KyBcfColor::operator=(const KyBcfColorData& data)
{
  if (&data != static_cast<const KyBcfColorData*>(this))
    KyBcfColorData::operator=(data);
  return *this;
}

bool KyBcfColor::isColorUnset() const { return Utils::isUnset(m_color); }

KyResult KyBcfColor::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) { f.append(kComponent, m_component); });
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) { f.text("Color", m_color); });
}

KyResult KyBcfColor::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.children(kComponent, m_component);
  out.attribute("Color", upperCase(m_color));
  return out.result();
}

// 2.1 may leave the colour out; 3.0 requires it.
bool KyBcfColor::validate() const
{
  const bool color = isColorUnset() ? KyBcfFormScope::current() == eForm21 : isValidColor(m_color);
  return !isComponentUnset() && areEntriesValid(m_component) && color;
}
} // namespace KyBcf
