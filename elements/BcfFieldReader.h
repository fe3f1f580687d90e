#pragma once

#include "BcfFlag.h"
#include "BcfPlace.h"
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
// The name matching and element queries of the field reading.
namespace FieldReading
{
bool sameName(const char* a, const char* b);
const char* textOf(TiXmlElement* element);
TiXmlElement* childNamed(TiXmlElement* parent, const char* name);
// No attribute, no text, and only elements that hold nothing.
bool holdsNothing(const TiXmlElement* element);
} // namespace FieldReading

// One XML name (of a child element or an attribute) with its text, offered to
// the fields of a class in turn. The first field whose name matches, without
// regard to case, takes the text; the others let it pass. So an inFields
// lists its fields once, like the field table:
//
//   return readChildren(element, [this](FieldReader& f) {
//     f.text("Filename", m_filename);
//     f.timeStamp("Date", m_date);
//   });
//
// A field reads from its place in the form of this thread (see Place): the
// entries of a wrapper, or the part of a sibling's element that belongs to
// it. Such a part is taken out of the sibling's element, so a field inside
// a sibling is listed before the sibling.
class FieldReader
{
public:
  // child: the child element, or null for an attribute.
  FieldReader(const char* name, const char* text, TiXmlElement* child);

  void text(const Place& place, KyString& field);
  void number(const Place& place, double& field);
  void integer(const Place& place, int& field);
  void boolean(const Place& place, KyBcfFlag& field);
  void guid(const Place& place, KyGUID& field);
  void timeStamp(const Place& place, KySmartPtr<KyBcfTimeStamp>& field);
  // Appends the text to a list.
  void textList(const Place& place, KyArray<KyString>& field);

  // A nested element replaces the held one, then reads the child.
  template <class T>
  void child(const Place& place, KySmartPtr<T>& field)
  {
    each(place, [&](TiXmlElement* element, const char*) { readChild(element, field); });
  }

  // A repeated nested element is appended, then reads the child.
  template <class T>
  void append(const Place& place, KyArray<KySmartPtr<T>>& field)
  {
    each(place, [&](TiXmlElement* element, const char*) {
      if (!element)
        return;
      KySmartPtr<T> object = T::createObject();
      field.push_back(object);
      m_result = object->inFields(element);
    });
  }

  // A list element, such as Selection, whose isEmpty() tells that it holds
  // no entry: an empty one carries nothing and is read as absent.
  template <class T>
  void list(const Place& place, KySmartPtr<T>& field, bool (T::*isEmpty)() const)
  {
    each(place, [&](TiXmlElement* element, const char*) {
      readChild(element, field);
      if (m_result == eOk && !field.isNull() && ((*field).*isEmpty)())
      {
        field = nullptr;
        reportEmpty();
      }
    });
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
  template <class T>
  void readChild(TiXmlElement* element, KySmartPtr<T>& field)
  {
    if (!element)
      return;
    field = T::createObject();
    m_result = field->inFields(element);
  }

  // Calls read(element, text) for each occurrence of the field in what is
  // offered: the element or attribute itself, or the entries of its wrapper.
  template <class Read>
  void each(const Place& place, Read&& read);
  template <class Read>
  void entries(TiXmlElement* wrapper, const char* name, Read& read);
  const char* nameOf(const TiXmlElement* element) const;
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
