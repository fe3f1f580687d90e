#include "BcfComponents.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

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
  return readChildren(element, [this](FieldReader& f) {
    f.child("ViewSetupHints", m_viewSetupHints);
    f.child("Selection", m_selection);
    f.child("Visibility", m_visibility);
    f.child("Coloring", m_coloring);
  });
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
