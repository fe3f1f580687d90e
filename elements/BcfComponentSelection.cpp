/*
 * Holds the components of a selection and moves them to and from repeated Component elements.
 */
#include "BcfComponentSelection.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfComponentSelection, KyBcfElement)

KySmartPtr<KyBcfComponentSelection> KyBcfComponentSelection::createObject(
    const KyArray<KySmartPtr<KyBcfComponent>>& component)
{
  KySmartPtr<KyBcfComponentSelection> selection = createObject();
  selection->m_component = component;
  return selection;
}

KyResult KyBcfComponentSelection::inFields(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) { f.append("Component", m_component); });
}

KyResult KyBcfComponentSelection::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.children("Component", m_component);
  return out.result();
}

// Both tests are needed: a list with a single null entry passes the second, which skips nulls, but
// fails the first under 2.1, as it would write no child.
bool KyBcfComponentSelection::validate() const { return hasEntryIfRequired(m_component) && areEntriesValid(m_component); }
} // namespace KyBcf
