#pragma once

#include "BcfCameraVectors.h"

namespace KyBcf
{
// A camera with central projection; its number is the field of view.
class KyBcfPerspectiveCamera : public KyBcfElement, public KyBcfCameraVectors
{
  KY_RX_DECLARE_MEMBERS(KyBcfPerspectiveCamera);

  // Null vectors and a NaN field of view leave those fields unset.
  static KySmartPtr<KyBcfPerspectiveCamera> createObject(const KySmartPtr<KyBcfPoint>& viewPoint,
                                                         const KySmartPtr<KyBcfDirection>& direction,
                                                         const KySmartPtr<KyBcfDirection>& upVector,
                                                         double fieldOfView);

  const double& getFieldOfView() const { return m_fieldOfView; }
  bool isFieldOfViewUnset() const;

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfPerspectiveCamera();

private:
  double m_fieldOfView;
};
} // namespace KyBcf
