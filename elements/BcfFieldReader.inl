#pragma once

#include "BcfReading.h"

#include <tinyxml.h>

namespace KyBcf
{
template <class Read>
void FieldReader::entries(TiXmlElement* wrapper, const char* name, Read& read)
{
  for (TiXmlElement* entry = wrapper->FirstChildElement(); entry && m_result == eOk;
       entry = entry->NextSiblingElement())
  {
    KyBcfReading::Element open(entry->Value());
    if (FieldReading::sameName(entry->Value(), name))
      read(entry, FieldReading::textOf(entry));
    else
      reportUnknownElement(entry->Value());
  }
}

template <class Read>
void FieldReader::each(const Place& place, Read&& read)
{
  const char* name = place.name();
  if (!name || m_result != eOk)
    return;
  if (place.inside())
  {
    if (!m_child || !FieldReading::sameName(m_name, place.inside()))
      return;
    TiXmlElement* part = FieldReading::childNamed(m_child, place.wrapper() ? place.wrapper() : name);
    if (!part)
      return;
    {
      KyBcfReading::Element open(part->Value());
      if (place.wrapper())
        entries(part, name, read);
      else
        read(part, FieldReading::textOf(part));
    }
    m_child->RemoveChild(part);
    return;
  }
  if (place.wrapper())
  {
    if (m_child && take(place.wrapper()))
      entries(m_child, name, read);
    return;
  }
  if (take(name))
    read(m_child, m_text);
}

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
