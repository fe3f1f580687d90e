/*
 * Reads a clipping plane from its XML element, writes it back and checks that it is complete.
 * Reading and writing name the same two children, so a name must change in both or a written plane
 * would not read back.
 */
#include "BcfClippingPlane.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfClippingPlane, KyBcfElement)

KySmartPtr<KyBcfClippingPlane> KyBcfClippingPlane::createObject(const KySmartPtr<KyBcfPoint>& location,
                                                                const KySmartPtr<KyBcfDirection>& direction)
{
  KySmartPtr<KyBcfClippingPlane> plane = createObject();
  plane->m_location = location;
  plane->m_direction = direction;
  return plane;
}

KyResult KyBcfClippingPlane::inFields(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) {
    f.child("Location", m_location);
    f.child("Direction", m_direction);
  });
}

KyResult KyBcfClippingPlane::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.child("Location", m_location);
  out.child("Direction", m_direction);
  return out.result();
}

// Both are required in either form: a plane with a location and a null direction fails.
bool KyBcfClippingPlane::validate() const { return isSetAndValid(m_location) && isSetAndValid(m_direction); }
} // namespace KyBcf
