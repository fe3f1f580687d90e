/*
 * Carries three yes/no hints between memory and the attributes of one XML element; reading and
 * writing use the same three attribute names, so a name changed on one side must change on the
 * other.
 */
#include "BcfViewSetupHints.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfViewSetupHints, KyBcfElement)

KySmartPtr<KyBcfViewSetupHints> KyBcfViewSetupHints::createObject(bool spacesVisible, bool spaceBoundariesVisible,
                                                                  bool openingsVisible)
{
  KySmartPtr<KyBcfViewSetupHints> hints = createObject();
  // Giving a plain bool sets the flag, so a false passed here is written too, unlike a flag that
  // was left unset.
  hints->m_spacesVisible = spacesVisible;
  hints->m_spaceBoundariesVisible = spaceBoundariesVisible;
  hints->m_openingsVisible = openingsVisible;
  return hints;
}

KyResult KyBcfViewSetupHints::inFields(TiXmlElement* element)
{
  return readAttributes(element, [this](FieldReader& f) {
    f.boolean("SpacesVisible", m_spacesVisible);
    f.boolean("SpaceBoundariesVisible", m_spaceBoundariesVisible);
    f.boolean("OpeningsVisible", m_openingsVisible);
  });
}

KyResult KyBcfViewSetupHints::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.attribute("SpacesVisible", m_spacesVisible);
  out.attribute("SpaceBoundariesVisible", m_spaceBoundariesVisible);
  out.attribute("OpeningsVisible", m_openingsVisible);
  return out.result();
}
} // namespace KyBcf
