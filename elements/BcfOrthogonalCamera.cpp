/*
 * Adds a view-to-world scale to the vectors and aspect ratio that the camera base reads and
 * writes. NaN stands for an unset scale throughout: the constructor starts with it, the writer
 * leaves it out and validation refuses it. The scale stands between the vectors and the aspect
 * ratio in both directions.
 */
#include "BcfOrthogonalCamera.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfOrthogonalCamera, KyBcfElement)

KyBcfOrthogonalCamera::KyBcfOrthogonalCamera() : m_viewToWorldScale(Consts::KyNan) {}

KySmartPtr<KyBcfOrthogonalCamera> KyBcfOrthogonalCamera::createObject(const KySmartPtr<KyBcfPoint>& viewPoint,
                                                                      const KySmartPtr<KyBcfDirection>& direction,
                                                                      const KySmartPtr<KyBcfDirection>& upVector,
                                                                      double viewToWorldScale)
{
  KySmartPtr<KyBcfOrthogonalCamera> camera = createObject();
  camera->setVectors(viewPoint, direction, upVector);
  camera->m_viewToWorldScale = viewToWorldScale;
  return camera;
}

// NaN compares unequal even to itself, so a test with == against the constant would not find an
// unset scale.
bool KyBcfOrthogonalCamera::isViewToWorldScaleUnset() const { return Utils::isUnset(m_viewToWorldScale); }

KyResult KyBcfOrthogonalCamera::inFields(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) {
    readVectors(f);
    f.number("ViewToWorldScale", m_viewToWorldScale);
    readAspectRatio(f);
  });
}

KyResult KyBcfOrthogonalCamera::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  writeVectors(out);
  out.number("ViewToWorldScale", m_viewToWorldScale);
  writeAspectRatio(out);
  return out.result();
}

// Sets no range for the scale, and does not ask for an aspect ratio.
bool KyBcfOrthogonalCamera::validate() const { return areVectorsValid() && !isViewToWorldScaleUnset(); }
} // namespace KyBcf
