#pragma once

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
  const KySmartPtr<KyBcfPoint>& getCameraViewPoint() const { return m_cameraViewPoint; }
  bool isCameraViewPointUnset() const { return m_cameraViewPoint.isNull(); }
  const KySmartPtr<KyBcfDirection>& getCameraDirection() const { return m_cameraDirection; }
  bool isCameraDirectionUnset() const { return m_cameraDirection.isNull(); }
  const KySmartPtr<KyBcfDirection>& getCameraUpVector() const { return m_cameraUpVector; }
  bool isCameraUpVectorUnset() const { return m_cameraUpVector.isNull(); }

protected:
  KyBcfCameraVectors() = default;
  ~KyBcfCameraVectors() = default;

  void setVectors(const KySmartPtr<KyBcfPoint>& viewPoint, const KySmartPtr<KyBcfDirection>& direction,
                  const KySmartPtr<KyBcfDirection>& upVector);
  void readVectors(FieldReader& f);
  void writeVectors(FieldWriter& out) const;
  // Each vector is set and valid.
  bool areVectorsValid() const;

  KySmartPtr<KyBcfPoint> m_cameraViewPoint;
  KySmartPtr<KyBcfDirection> m_cameraDirection;
  KySmartPtr<KyBcfDirection> m_cameraUpVector;
};
} // namespace KyBcf
