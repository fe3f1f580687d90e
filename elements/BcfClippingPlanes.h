#pragma once

#include "BcfAccessors.h"
#include "BcfClippingPlane.h"
#include "BcfElement.h"

#include "platform/KyArray.h"

namespace KyBcf
{
// The clipping planes of a viewpoint; an empty list is allowed.
class KyBcfClippingPlanes : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfClippingPlanes);

  // Shares the list's entries.
  static KySmartPtr<KyBcfClippingPlanes> createObject(const KyArray<KySmartPtr<KyBcfClippingPlane>>& clippingPlane);

  KY_BCF_READ_ONLY_FIELD(KyArray<KySmartPtr<KyBcfClippingPlane>>, ClippingPlane, m_clippingPlane)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfClippingPlanes() = default;

private:
  KyArray<KySmartPtr<KyBcfClippingPlane>> m_clippingPlane;
};
} // namespace KyBcf
