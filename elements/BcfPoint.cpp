/*
 * Hands reading, writing and the validity check of a point to its KyBcfCoordinates base, so a
 * point is valid once its coordinates are set.
 */
#include "BcfPoint.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfPoint, KyBcfElement)

KySmartPtr<KyBcfPoint> KyBcfPoint::createObject(double x, double y, double z)
{
  KySmartPtr<KyBcfPoint> object = createObject();
  object->setCoordinates(x, y, z);
  return object;
}

KyResult KyBcfPoint::inFields(TiXmlElement* element) { return readCoordinates(element); }

KyResult KyBcfPoint::outFields(TiXmlElement* element) const { return writeCoordinates(element); }

bool KyBcfPoint::validate() const { return areCoordinatesSet(); }
} // namespace KyBcf
