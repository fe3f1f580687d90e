#pragma once

#include "BcfFlag.h"
#include "BcfPlace.h"
#include "core/BcfTimeStamp.h"
#include "core/BcfUtils.h"
#include "platform/KyArray.h"
#include "platform/KyGUID.h"
#include "platform/KyResult.h"
#include "platform/KySmartPtr.h"
#include "platform/KyString.h"

class TiXmlElement;

namespace KyBcf
{
class KyBcfElement;

// Writes the fields of an element in the order they are listed; unset
// fields are skipped. The first failure is kept and every later write is
// left out, so an outFields lists its fields once and returns result():
//
//   FieldWriter out(element);
//   out.text("Filename", m_filename);
//   out.timeStamp("Date", m_date);
//   return out.result();
//
// Each field goes to its place in the form of this thread (see Place). A
// value that the form has no place for, a blank text in 3.0 and a required
// value written as its fallback are findings of the writing.
class FieldWriter
{
public:
  // A null element gives eNullPtr and writes nothing.
  explicit FieldWriter(TiXmlElement* element);

  void text(const Place& place, const KyString& value);
  // "%f"; a NaN is left out.
  void number(const Place& place, double value);
  void integer(const Place& place, int value);
  // Always written, as "true" or "false".
  void boolean(const Place& place, bool value);
  void guid(const Place& place, const KyGUID& value);
  void timeStamp(const Place& place, const KySmartPtr<KyBcfTimeStamp>& value);
  // One text child per entry that is set.
  void textList(const Place& place, const KyArray<KyString>& values);

  template <class T>
  void child(const Place& place, const KySmartPtr<T>& value)
  {
    if (value.isNull())
      return writeRequiredEmpty(place);
    if (TiXmlElement* parent = ready() ? parentFor(place) : nullptr)
      writeChild(parent, place, value.get());
  }

  // A child whose content is a list: the same, but in 3.0 one that holds
  // nothing is left out, as reading would take it for absent.
  template <class T>
  void list(const Place& place, const KySmartPtr<T>& value)
  {
    if (!ready() || value.isNull())
      return;
    if (TiXmlElement* parent = parentFor(place))
      dropIfEmpty(parent, writeChild(parent, place, value.get()));
  }

  // One child per entry; null entries are left out.
  template <class T>
  void children(const Place& place, const KyArray<KySmartPtr<T>>& values)
  {
    TiXmlElement* parent = nullptr;
    for (const KySmartPtr<T>& value : values)
      if (ready() && !value.isNull() && (parent || (parent = parentFor(place))))
        writeChild(parent, place, value.get());
  }

  void attribute(const Place& place, const KyString& value);
  void attribute(const Place& place, const KyGUID& value);
  // Written when set, as "true" or "false".
  void attribute(const Place& place, const KyBcfFlag& value);

  TiXmlElement* element() const { return m_element; }
  bool ready() const { return m_result == eOk; }
  void fail(KyResult result) { m_result = result; }
  KyResult result() const { return m_result; }

private:
  // The element a field with a value goes into: this one, the sibling it
  // sits inside, or its wrapper; null, as a finding, where the form has
  // no place for it.
  TiXmlElement* parentFor(const Place& place);
  TiXmlElement* newChild(TiXmlElement* parent, const Place& place);
  TiXmlElement* writeChild(TiXmlElement* parent, const Place& place, const KyBcfElement* value);
  void dropIfEmpty(TiXmlElement* parent, TiXmlElement* child);
  // An empty element where the form requires one and the model has none.
  void writeRequiredEmpty(const Place& place);
  void textChild(const Place& place, const char* text);
  void addText(TiXmlElement* parent, const Place& place, const char* text);
  // The text to write for a set value, or null: a blank text in 3.0 is
  // left out, an unset one falls back where the place says so.
  const char* textToWrite(const Place& place, const KyString& value, const char* below);

  TiXmlElement* m_element;
  KyResult m_result;
};
} // namespace KyBcf
