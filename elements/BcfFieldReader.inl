#pragma once

#include "BcfReading.h"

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
    KyBcfReading::Element open(child->Value());
    const char* text = child->GetText();
    FieldReader reader(child->Value(), text ? text : "", child);
    fields(reader);
    if (reader.result() != eOk)
      return reader.result();
    if (!reader.taken())
      reportUnknownElement(child->Value());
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
    if (!reader.taken())
      reportUnknownAttribute(attribute->Name());
  }
  return eOk;
}
} // namespace KyBcf
