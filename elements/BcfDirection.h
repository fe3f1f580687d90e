#pragma once

#include "BcfCoordinates.h"
#include "BcfElement.h"

namespace KyBcf
{
// A direction in model space, neither normalised nor checked for length;
// the parent chooses the element's name.
class KyBcfDirection : public KyBcfElement, public KyBcfCoordinates
{
  KY_RX_DECLARE_MEMBERS(KyBcfDirection);

  // A NaN argument leaves that coordinate unset.
  static KySmartPtr<KyBcfDirection> createObject(double x, double y, double z);

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfDirection() = default;
};
} // namespace KyBcf
