#include "BcfComponents.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"
#include "BcfListedComponents.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfComponents, KyBcfElement)

KySmartPtr<KyBcfComponents> KyBcfComponents::createObject(const KySmartPtr<KyBcfComponentVisibility>& visibility,
                                                          const KySmartPtr<KyBcfViewSetupHints>& viewSetupHints,
                                                          const KySmartPtr<KyBcfComponentSelection>& selection,
                                                          const KySmartPtr<KyBcfComponentColoring>& coloring)
{
  KySmartPtr<KyBcfComponents> components = createObject();
  components->m_viewSetupHints = viewSetupHints;
  components->m_selection = selection;
  components->m_visibility = visibility;
  components->m_coloring = coloring;
  return components;
}

KyResult KyBcfComponents::inFields(TiXmlElement* element)
{
  ListedComponents listed;
  KyResult result = readChildren(element, [this, &listed](FieldReader& f) {
    f.child("ViewSetupHints", m_viewSetupHints);
    f.list("Selection", m_selection, &KyBcfComponentSelection::isComponentUnset);
    f.child("Visibility", m_visibility);
    f.list("Coloring", m_coloring, &KyBcfComponentColoring::isColorUnset);
    f.element("Component", [&listed](TiXmlElement* child) { return listed.read(child); });
  });
  if (result != eOk)
    return result;
  listed.mapOnto(m_selection, m_visibility, m_coloring);
  requireVisibility();
  return eOk;
}

// A Visibility is required; an empty one says no more than the file did.
void KyBcfComponents::requireVisibility()
{
  if (!m_visibility.isNull() || isEmpty())
    return;
  m_visibility = KyBcfComponentVisibility::createObject();
  KyBcfReading::report(KyBcfFinding::eDefaulted, "no 'Visibility': an empty one is written", "Visibility");
}

bool KyBcfComponents::isEmpty() const
{
  return m_viewSetupHints.isNull() && m_selection.isNull() && m_visibility.isNull() && m_coloring.isNull();
}

KyResult KyBcfComponents::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.child("ViewSetupHints", m_viewSetupHints);
  out.child("Selection", m_selection);
  out.child("Visibility", m_visibility);
  out.child("Coloring", m_coloring);
  return out.result();
}

bool KyBcfComponents::validate() const
{
  return isUnsetOrValid(m_viewSetupHints) && isUnsetOrValid(m_selection) && isSetAndValid(m_visibility) &&
         isUnsetOrValid(m_coloring);
}
} // namespace KyBcf
