#pragma once

#include "BcfAccessors.h"
#include "BcfDirection.h"
#include "BcfPoint.h"

namespace KyBcf
{
class FieldReader;
class FieldWriter;

// Where a camera stands, where it looks and which way is up: the part that
// both kinds of camera share. The vectors are shared, never copied.
class KyBcfCameraVectors
{
public:
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfPoint>, CameraViewPoint, m_cameraViewPoint)
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfDirection>, CameraDirection, m_cameraDirection)
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfDirection>, CameraUpVector, m_cameraUpVector)
  // Width over height of the view; 3.0 holds it, 2.1 has no place for it.
  KY_BCF_FIELD(double, AspectRatio, m_aspectRatio)

protected:
  KyBcfCameraVectors() = default;
  ~KyBcfCameraVectors() = default;

  void setVectors(const KySmartPtr<KyBcfPoint>& viewPoint, const KySmartPtr<KyBcfDirection>& direction,
                  const KySmartPtr<KyBcfDirection>& upVector);
  void readVectors(FieldReader& f);
  void writeVectors(FieldWriter& out) const;
  // After the kind's own field, as the schemas order it.
  void readAspectRatio(FieldReader& f);
  void writeAspectRatio(FieldWriter& out) const;
  // Each vector is set and valid.
  bool areVectorsValid() const;

  KySmartPtr<KyBcfPoint> m_cameraViewPoint;
  KySmartPtr<KyBcfDirection> m_cameraDirection;
  KySmartPtr<KyBcfDirection> m_cameraUpVector;
  double m_aspectRatio = Consts::KyNan;
};
} // namespace KyBcf
