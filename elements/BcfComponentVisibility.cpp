/*
 * Reads and writes the default visibility and the exceptions to it, keeping a default that was
 * left out apart from one that says false. The exceptions are read before the attribute; if they
 * fail, the flag stays as it was.
 */
#include "BcfComponentVisibility.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfComponentVisibility, KyBcfElement)

// Read without DefaultVisibility, the attribute stays out: viewers differ in
// what its absence means. The record says false.
KyBcfComponentVisibility::KyBcfComponentVisibility() { m_defaultVisibility = KyBcfFlag(); }

// Assigning a fresh record turns an unset default into an explicit false, which is then written.
KyBcfComponentVisibility& KyBcfComponentVisibility::operator=(const KyBcfComponentVisibilityData& data)
{
  if (&data != static_cast<const KyBcfComponentVisibilityData*>(this))
    KyBcfComponentVisibilityData::operator=(data);
  return *this;
}

KyResult KyBcfComponentVisibility::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) { f.list("Exceptions", m_exceptions, &KyBcfExceptions::isComponentUnset); });
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) { f.boolean("DefaultVisibility", m_defaultVisibility); });
}

KyResult KyBcfComponentVisibility::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.list("Exceptions", m_exceptions);
  out.attribute("DefaultVisibility", m_defaultVisibility);
  return out.result();
}

// An unset default visibility is no error.
bool KyBcfComponentVisibility::validate() const { return isUnsetOrValid(m_exceptions); }
} // namespace KyBcf
