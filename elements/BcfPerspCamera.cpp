/*
 * Reads, writes and checks a camera made of shared vectors and one number of its own. The vectors
 * and the aspect ratio are handled by the KyBcfCameraVectors base, so both directions here only
 * place the field of view between those two steps. NaN marks a field of view that nobody has set.
 */
#include "BcfPerspCamera.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfPerspectiveCamera, KyBcfElement)

KyBcfPerspectiveCamera::KyBcfPerspectiveCamera() : m_fieldOfView(Consts::KyNan) {}

KySmartPtr<KyBcfPerspectiveCamera> KyBcfPerspectiveCamera::createObject(const KySmartPtr<KyBcfPoint>& viewPoint,
                                                                        const KySmartPtr<KyBcfDirection>& direction,
                                                                        const KySmartPtr<KyBcfDirection>& upVector,
                                                                        double fieldOfView)
{
  KySmartPtr<KyBcfPerspectiveCamera> camera = createObject();
  camera->setVectors(viewPoint, direction, upVector);
  camera->m_fieldOfView = fieldOfView;
  return camera;
}

bool KyBcfPerspectiveCamera::isFieldOfViewUnset() const { return Utils::isUnset(m_fieldOfView); }

KyResult KyBcfPerspectiveCamera::inFields(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) {
    readVectors(f);
    f.number("FieldOfView", m_fieldOfView);
    readAspectRatio(f);
  });
}

KyResult KyBcfPerspectiveCamera::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  writeVectors(out);
  out.number("FieldOfView", m_fieldOfView);
  writeAspectRatio(out);
  return out.result();
}

// A camera fresh from the default constructor fails here, since its NaN counts as unset until a
// number is read or given.
bool KyBcfPerspectiveCamera::validate() const { return areVectorsValid() && !isFieldOfViewUnset(); }
} // namespace KyBcf
