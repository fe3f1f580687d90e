#pragma once

#include "BcfFlag.h"
#include "BcfReading.h"

#include "core/BcfTimeStamp.h"
#include "platform/KyArray.h"
#include "platform/KyGUID.h"
#include "platform/KyResult.h"
#include "platform/KySmartPtr.h"
#include "platform/KyString.h"

class TiXmlElement;

namespace KyBcf
{
// One XML name (of a child element or an attribute) with its text, offered to
// the fields of a class in turn. The first field whose name matches, without
// regard to case, takes the text; the others let it pass. So an inFields
// lists its fields once, like the field table:
//
//   return readChildren(element, [this](FieldReader& f) {
//     f.text("Filename", m_filename);
//     f.timeStamp("Date", m_date);
//   });
class FieldReader
{
public:
  // child: the child element, or null for an attribute.
  FieldReader(const char* name, const char* text, TiXmlElement* child);

  void text(const char* name, KyString& field);
  void number(const char* name, double& field);
  void integer(const char* name, int& field);
  void boolean(const char* name, KyBcfFlag& field);
  void guid(const char* name, KyGUID& field);
  void timeStamp(const char* name, KySmartPtr<KyBcfTimeStamp>& field);
  // Appends the text to a list.
  void textList(const char* name, KyArray<KyString>& field);

  // A nested element replaces the held one, then reads the child.
  template <class T>
  void child(const char* name, KySmartPtr<T>& field)
  {
    if (m_child && take(name))
    {
      field = T::createObject();
      m_result = field->inFields(m_child);
    }
  }

  // A repeated nested element is appended, then reads the child.
  template <class T>
  void append(const char* name, KyArray<KySmartPtr<T>>& field)
  {
    if (m_child && take(name))
    {
      KySmartPtr<T> object = T::createObject();
      field.push_back(object);
      m_result = object->inFields(m_child);
    }
  }

  // A list element, such as Selection, whose isEmpty() tells that it holds
  // no entry: an empty one carries nothing and is read as absent.
  template <class T>
  void list(const char* name, KySmartPtr<T>& field, bool (T::*isEmpty)() const)
  {
    const bool offered = !m_taken;
    child(name, field);
    if (offered && m_taken && m_result == eOk && !field.isNull() && ((*field).*isEmpty)())
    {
      field = nullptr;
      reportEmpty();
    }
  }

  // A repeated element under the name an earlier version gave it, held as
  // the element of the model's name.
  template <class T>
  void appendFormer(const char* formerName, const char* name, KyArray<KySmartPtr<T>>& field)
  {
    const bool offered = !m_taken;
    append(formerName, field);
    if (offered && m_taken && m_result == eOk)
      reportMapped(name);
  }

  // A child element that read(child) reads in a way of its own.
  template <class Read>
  void element(const char* name, Read&& read)
  {
    if (m_child && take(name))
      m_result = read(m_child);
  }

  // Claims the name for a field of a kind of its own; true when it matched.
  bool take(const char* name);
  bool taken() const { return m_taken; }
  TiXmlElement* childElement() const { return m_child; }
  const char* valueText() const { return m_text; }
  KyResult result() const { return m_result; }

private:
  void reportEmpty() const;
  void reportMapped(const char* name) const;

  const char* m_name;
  const char* m_text;
  TiXmlElement* m_child;
  bool m_taken = false;
  KyResult m_result = eOk;
};

// What the model has no field for is left out, as a finding of the reading.
void reportUnknownElement(const char* name);
// Namespace declarations and schema hints are not content and pass quietly.
void reportUnknownAttribute(const char* name);
// A required text that the element left out reads as empty text, reported.
void fillMissingText(KyString& field, const char* name);

// Offers each child element of element, in document order, to fields(reader);
// stops at the first failing nested read. Null element: eNullPtr.
template <class Fields>
KyResult readChildren(TiXmlElement* element, Fields&& fields);
// The same for the attributes of element.
template <class Fields>
KyResult readAttributes(TiXmlElement* element, Fields&& fields);
} // namespace KyBcf

#include "BcfFieldReader.inl"
