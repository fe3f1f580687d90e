/*
 * Sets, reads, writes and checks a camera's three vectors and its aspect ratio. The vectors and
 * the ratio have separate read and write methods, so a caller needs both to carry a whole camera.
 * Reading passes no verdict on completeness; areVectorsValid gives it for all four fields.
 */
#include "BcfCameraVectors.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
// Replaces all three vectors unchecked, null ones included, and leaves the aspect ratio as it was.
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

namespace
{
// 3.0 says to take 1.0 for a camera from an earlier version.
constexpr Place kAspectRatio = Place("AspectRatio").only30().fallback30("1.0");
} // namespace

void KyBcfCameraVectors::readAspectRatio(FieldReader& f) { f.number(kAspectRatio, m_aspectRatio); }

void KyBcfCameraVectors::writeAspectRatio(FieldWriter& out) const { out.number(kAspectRatio, m_aspectRatio); }

bool KyBcfCameraVectors::areVectorsValid() const
{
  // An unset ratio is accepted, but a set one must be above zero: 1.0 passes, 0 fails.
  return isSetAndValid(m_cameraViewPoint) && isSetAndValid(m_cameraDirection) && isSetAndValid(m_cameraUpVector) &&
         (isAspectRatioUnset() || m_aspectRatio > 0);
}
} // namespace KyBcf
