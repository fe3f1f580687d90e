/*
 * Gives a direction its XML form by passing reading, writing and checking on to the shared
 * coordinates.
 */
#include "BcfDirection.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfDirection, KyBcfElement)

KySmartPtr<KyBcfDirection> KyBcfDirection::createObject(double x, double y, double z)
{
  KySmartPtr<KyBcfDirection> object = createObject();
  object->setCoordinates(x, y, z);
  return object;
}

KyResult KyBcfDirection::inFields(TiXmlElement* element) { return readCoordinates(element); }

KyResult KyBcfDirection::outFields(TiXmlElement* element) const { return writeCoordinates(element); }

// Only presence is checked, so a direction of (0, 0, 0) passes.
bool KyBcfDirection::validate() const { return areCoordinatesSet(); }
} // namespace KyBcf
