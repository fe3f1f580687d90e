#pragma once

#include "BcfCameraVectors.h"

namespace KyBcf
{
// A camera with parallel projection; its number is the view-to-world scale.
class KyBcfOrthogonalCamera : public KyBcfElement, public KyBcfCameraVectors
{
  KY_RX_DECLARE_MEMBERS(KyBcfOrthogonalCamera);

  // Null vectors and a NaN scale leave those fields unset.
  static KySmartPtr<KyBcfOrthogonalCamera> createObject(const KySmartPtr<KyBcfPoint>& viewPoint,
                                                        const KySmartPtr<KyBcfDirection>& direction,
                                                        const KySmartPtr<KyBcfDirection>& upVector,
                                                        double viewToWorldScale);

  const double& getViewToWorldScale() const { return m_viewToWorldScale; }
  bool isViewToWorldScaleUnset() const;

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfOrthogonalCamera();

private:
  double m_viewToWorldScale;
};
} // namespace KyBcf
