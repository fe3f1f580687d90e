#include "BcfFieldReader.h"

#include "BcfReading.h"
#include "core/BcfUtils.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace KyBcf
{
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
  if (take(name))
    field = Utils::parseNumber(m_text);
}

void FieldReader::integer(const char* name, int& field)
{
  if (take(name))
    field = std::atoi(m_text);
}

void FieldReader::boolean(const char* name, bool& field)
{
  if (take(name))
    field = Utils::parseBool(KyString(m_text, CP_SYSTEM));
}

void FieldReader::guid(const char* name, KyGUID& field)
{
  if (take(name))
    field = m_text;
}

void FieldReader::timeStamp(const char* name, KySmartPtr<KyBcfTimeStamp>& field)
{
  if (take(name))
    field = KyBcfTimeStamp::createObject(KyString(m_text, CP_SYSTEM));
}

void FieldReader::textList(const char* name, KyArray<KyString>& field)
{
  if (take(name))
    field.push_back(KyString(m_text, CP_SYSTEM));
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
