#pragma once

#include "BcfCoordinates.h"
#include "BcfElement.h"

namespace KyBcf
{
// A position in model space; the parent chooses the element's name.
class KyBcfPoint : public KyBcfElement, public KyBcfCoordinates
{
  KY_RX_DECLARE_MEMBERS(KyBcfPoint);

  // A NaN argument leaves that coordinate unset.
  static KySmartPtr<KyBcfPoint> createObject(double x, double y, double z);

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfPoint() = default;
};
} // namespace KyBcf
