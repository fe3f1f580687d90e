#pragma once

#include "BcfAccessors.h"
#include "BcfDirection.h"
#include "BcfElement.h"
#include "BcfPoint.h"

namespace KyBcf
{
// A plane through a location that cuts away the model on the side its
// direction points to.
class KyBcfClippingPlane : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfClippingPlane);

  // Shares the given objects; null leaves a field unset.
  static KySmartPtr<KyBcfClippingPlane> createObject(const KySmartPtr<KyBcfPoint>& location,
                                                     const KySmartPtr<KyBcfDirection>& direction);

  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfPoint>, Location, m_location)
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfDirection>, Direction, m_direction)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfClippingPlane() = default;

private:
  KySmartPtr<KyBcfPoint> m_location;
  KySmartPtr<KyBcfDirection> m_direction;
};
} // namespace KyBcf
