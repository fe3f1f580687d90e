#include "BcfCameraVectors.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
void KyBcfCameraVectors::setVectors(const KySmartPtr<KyBcfPoint>& viewPoint,
                                    const KySmartPtr<KyBcfDirection>& direction,
                                    const KySmartPtr<KyBcfDirection>& upVector)
{
  m_cameraViewPoint = viewPoint;
  m_cameraDirection = direction;
  m_cameraUpVector = upVector;
}

void KyBcfCameraVectors::readVectors(FieldReader& f)
{
  f.child("CameraViewPoint", m_cameraViewPoint);
  f.child("CameraDirection", m_cameraDirection);
  f.child("CameraUpVector", m_cameraUpVector);
}

void KyBcfCameraVectors::writeVectors(FieldWriter& out) const
{
  out.child("CameraViewPoint", m_cameraViewPoint);
  out.child("CameraDirection", m_cameraDirection);
  out.child("CameraUpVector", m_cameraUpVector);
}

bool KyBcfCameraVectors::areVectorsValid() const
{
  return isSetAndValid(m_cameraViewPoint) && isSetAndValid(m_cameraDirection) && isSetAndValid(m_cameraUpVector);
}
} // namespace KyBcf
