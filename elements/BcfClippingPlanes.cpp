/*
 * Carries a list of clipping planes to and from repeated ClippingPlane elements, and accepts it
 * when the planes that are not null are valid. Reading and writing must keep the same element
 * name.
 */
#include "BcfClippingPlanes.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfClippingPlanes, KyBcfElement)

KySmartPtr<KyBcfClippingPlanes> KyBcfClippingPlanes::createObject(
    const KyArray<KySmartPtr<KyBcfClippingPlane>>& clippingPlane)
{
  KySmartPtr<KyBcfClippingPlanes> planes = createObject();
  planes->m_clippingPlane = clippingPlane;
  return planes;
}

KyResult KyBcfClippingPlanes::inFields(TiXmlElement* element)
{
  // Uses append rather than child, as the element may occur more than once.
  return readChildren(element, [this](FieldReader& f) { f.append("ClippingPlane", m_clippingPlane); });
}

KyResult KyBcfClippingPlanes::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.children("ClippingPlane", m_clippingPlane);
  return out.result();
}

// Unlike lines, an empty list of planes is valid.
bool KyBcfClippingPlanes::validate() const { return areEntriesValid(m_clippingPlane); }
} // namespace KyBcf
