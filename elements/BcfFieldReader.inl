#pragma once

#include <tinyxml.h>

namespace KyBcf
{
template <class Fields>
KyResult readChildren(TiXmlElement* element, Fields&& fields)
{
  if (!element)
    return eNullPtr;
  for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
  {
    const char* text = child->GetText();
    FieldReader reader(child->Value(), text ? text : "", child);
    fields(reader);
    if (reader.result() != eOk)
      return reader.result();
  }
  return eOk;
}

template <class Fields>
KyResult readAttributes(TiXmlElement* element, Fields&& fields)
{
  if (!element)
    return eNullPtr;
  for (TiXmlAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
  {
    FieldReader reader(attribute->Name(), attribute->Value(), nullptr);
    fields(reader);
  }
  return eOk;
}
} // namespace KyBcf
