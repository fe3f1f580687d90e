/*
 * Holds a list of components and passes it through the shared reader and writer as repeated
 * Component children.
 */
#include "BcfExceptions.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfExceptions, KyBcfElement)

KySmartPtr<KyBcfExceptions> KyBcfExceptions::createObject(const KyArray<KySmartPtr<KyBcfComponent>>& component)
{
  KySmartPtr<KyBcfExceptions> exceptions = createObject();
  exceptions->m_component = component;
  return exceptions;
}

KyResult KyBcfExceptions::inFields(TiXmlElement* element)
{
  // Entries are appended to those already held, so reading into an object that has components adds
  // to them and does not replace them.
  return readChildren(element, [this](FieldReader& f) { f.append("Component", m_component); });
}

KyResult KyBcfExceptions::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.children("Component", m_component);
  return out.result();
}

// Two separate conditions: whether the list may be empty, and whether the entries it has are
// valid.
bool KyBcfExceptions::validate() const { return hasEntryIfRequired(m_component) && areEntriesValid(m_component); }
} // namespace KyBcf
