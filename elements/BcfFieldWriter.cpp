#include "BcfFieldWriter.h"

#include <tinyxml.h>

namespace KyBcf
{
FieldWriter::FieldWriter(TiXmlElement* element) : m_element(element), m_result(element ? eOk : eNullPtr) {}

void FieldWriter::textChild(const char* name, const char* text)
{
  if (ready())
    m_result = Utils::createTextChild(m_element, name, text);
}

void FieldWriter::text(const char* name, const KyString& value)
{
  if (!Utils::isUnset(value))
    textChild(name, value);
}

void FieldWriter::number(const char* name, double value)
{
  if (!Utils::isUnset(value))
    textChild(name, Utils::numberToString(value));
}

void FieldWriter::integer(const char* name, int value)
{
  if (!Utils::isUnset(value))
    textChild(name, KyString().format("%d", value));
}

void FieldWriter::boolean(const char* name, bool value) { textChild(name, Utils::boolToString(value)); }

void FieldWriter::guid(const char* name, const KyGUID& value)
{
  if (value != KyGUID::kNull)
    textChild(name, value.toString(1));
}

void FieldWriter::timeStamp(const char* name, const KySmartPtr<KyBcfTimeStamp>& value)
{
  if (!value.isNull())
    textChild(name, value->toString());
}

void FieldWriter::textList(const char* name, const KyArray<KyString>& values)
{
  for (const KyString& value : values)
    text(name, value);
}

void FieldWriter::attribute(const char* name, const KyString& value)
{
  if (ready() && !Utils::isUnset(value))
    m_element->SetAttribute(name, value);
}

void FieldWriter::attribute(const char* name, const KyGUID& value)
{
  if (ready() && value != KyGUID::kNull)
    m_element->SetAttribute(name, value.toString(1));
}

void FieldWriter::attribute(const char* name, const KyBcfFlag& value)
{
  if (ready() && value.isSet())
    m_element->SetAttribute(name, Utils::boolToString(value));
}
} // namespace KyBcf
