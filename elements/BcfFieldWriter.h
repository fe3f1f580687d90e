#pragma once

#include "BcfFlag.h"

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
// Writes the fields of an element in the order they are listed; unset
// fields are skipped. The first failure is kept and every later write is
// left out, so an outFields lists its fields once and returns result():
//
//   FieldWriter out(element);
//   out.text("Filename", m_filename);
//   out.timeStamp("Date", m_date);
//   return out.result();
class FieldWriter
{
public:
  // A null element gives eNullPtr and writes nothing.
  explicit FieldWriter(TiXmlElement* element);

  void text(const char* name, const KyString& value);
  // "%f"; a NaN is left out.
  void number(const char* name, double value);
  void integer(const char* name, int value);
  // Always written, as "true" or "false".
  void boolean(const char* name, bool value);
  void guid(const char* name, const KyGUID& value);
  void timeStamp(const char* name, const KySmartPtr<KyBcfTimeStamp>& value);
  // One text child per entry that is set.
  void textList(const char* name, const KyArray<KyString>& values);

  template <class T>
  void child(const char* name, const KySmartPtr<T>& value)
  {
    if (ready() && !value.isNull())
      m_result = Utils::createConstructedChild(m_element, name, value.get());
  }

  // One child per entry; null entries are left out.
  template <class T>
  void children(const char* name, const KyArray<KySmartPtr<T>>& values)
  {
    for (const KySmartPtr<T>& value : values)
      child(name, value);
  }

  void attribute(const char* name, const KyString& value);
  void attribute(const char* name, const KyGUID& value);
  // Written when set, as "true" or "false".
  void attribute(const char* name, const KyBcfFlag& value);

  TiXmlElement* element() const { return m_element; }
  bool ready() const { return m_result == eOk; }
  void fail(KyResult result) { m_result = result; }
  KyResult result() const { return m_result; }

private:
  void textChild(const char* name, const char* text);

  TiXmlElement* m_element;
  KyResult m_result;
};
} // namespace KyBcf
