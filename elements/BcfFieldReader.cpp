#include "BcfFieldReader.h"

#include "BcfReading.h"
#include "core/BcfUtils.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace KyBcf
{
namespace
{
// A text that does not read as its field's type leaves a finding at the
// element, or at the attribute when child is null.
void reportUnreadable(const char* name, const char* text, const TiXmlElement* child, const char* what,
                      const char* outcome)
{
  // Long enough to recognise the value, short enough for one line; cut
  // between characters.
  std::string shown(text);
  size_t cut = std::min<size_t>(shown.size(), 64);
  while (cut > 0 && cut < shown.size() && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
    --cut;
  shown.resize(cut);
  KyString message;
  message.format("'%s' is not %s: the field is %s", shown.c_str(), what, outcome);
  const std::string attribute = std::string("@") + name;
  KyBcfReading::report(KyBcfFinding::eDefaulted, message, child ? nullptr : attribute.c_str());
}
} // namespace

FieldReader::FieldReader(const char* name, const char* text, TiXmlElement* child)
    : m_name(name), m_text(text), m_child(child)
{
}

bool FieldReader::take(const char* name)
{
  if (m_taken || Ky_stricmp(m_name, name) != 0)
    return false;
  m_taken = true;
  return true;
}

void FieldReader::text(const char* name, KyString& field)
{
  if (take(name))
    field = KyString(m_text, CP_SYSTEM);
}

void FieldReader::number(const char* name, double& field)
{
  if (!take(name))
    return;
  field = Utils::parseNumber(m_text);
  if (Utils::isUnset(field))
    reportUnreadable(m_name, m_text, m_child, "a number the field can hold", "left unset");
}

void FieldReader::integer(const char* name, int& field)
{
  if (!take(name))
    return;
  field = Utils::parseInteger(m_text);
  if (Utils::isUnset(field))
    reportUnreadable(m_name, m_text, m_child, "an integer from -2147483648 to 2147483646", "left unset");
}

void FieldReader::boolean(const char* name, KyBcfFlag& field)
{
  bool value = false;
  if (!take(name))
    return;
  if (Utils::parseBool(m_text, value))
    field = value;
  else
    reportUnreadable(m_name, m_text, m_child, "true or false", "left unset");
}

void FieldReader::guid(const char* name, KyGUID& field)
{
  if (!take(name))
    return;
  field = m_text;
  if (Utils::isUnset(field))
    reportUnreadable(m_name, m_text, m_child, "a GUID", "left unset");
}

void FieldReader::timeStamp(const char* name, KySmartPtr<KyBcfTimeStamp>& field)
{
  if (!take(name))
    return;
  field = KyBcfTimeStamp::createObject(KyString(m_text, CP_SYSTEM));
  if (field.isNull())
    reportUnreadable(m_name, m_text, m_child, "a date-time", "left unset");
}


void FieldReader::textList(const char* name, KyArray<KyString>& field)
{
  if (take(name))
    field.push_back(KyString(m_text, CP_SYSTEM));
}

void FieldReader::reportEmpty() const
{
  KyString message;
  message.format("empty '%s' holds nothing and is left out", m_name);
  KyBcfReading::report(KyBcfFinding::eLeftOut, message);
}

void FieldReader::reportMapped(const char* name) const
{
  KyString message;
  message.format("'%s' is read as '%s'", m_name, name);
  KyBcfReading::report(KyBcfFinding::eMapped, message);
}

void fillMissingText(KyString& field, const char* name)
{
  if (!Utils::isUnset(field))
    return;
  field = KyString::kEmpty;
  KyString message;
  message.format("no '%s': read as empty text", name);
  KyBcfReading::report(KyBcfFinding::eDefaulted, message, name);
}

void reportUnknownElement(const char* name)
{
  KyString message;
  message.format("unknown element '%s' is left out", name);
  KyBcfReading::report(KyBcfFinding::eLeftOut, message);
}

void reportUnknownAttribute(const char* name)
{
  if (std::strncmp(name, "xmlns", 5) == 0 || std::strncmp(name, "xsi:", 4) == 0)
    return;
  KyString message;
  message.format("unknown attribute '%s' is left out", name);
  KyBcfReading::report(KyBcfFinding::eLeftOut, message, (std::string("@") + name).c_str());
}
} // namespace KyBcf
