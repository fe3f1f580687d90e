/*
 * Maps the root of a viewpoint file to and from XML: the camera, component, line, clipping plane
 * and bitmap children first, then the GUID attribute. Validation combines the children's own
 * checks with a rule on cameras that depends on the current form.
 */
#include "BcfVisualizationInfo.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfVisualizationInfo, KyBcfElement)

namespace
{
// Shared by reading and writing, so that both look for bitmaps in the same place.
constexpr Place kBitmap = Place("Bitmap").wrapped30("Bitmaps");
}

KyBcfVisualizationInfo::KyBcfVisualizationInfo() { m_guid = KyGUID::kNull; }

KyBcfVisualizationInfo& KyBcfVisualizationInfo::operator=(const KyBcfVisualizationInfoData& data)
{
  if (&data != static_cast<const KyBcfVisualizationInfoData*>(this))
    KyBcfVisualizationInfoData::operator=(data);
  return *this;
}

KyResult KyBcfVisualizationInfo::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) {
    f.list("Components", m_components, &KyBcfComponents::isEmpty);
    f.child("OrthogonalCamera", m_orthogonalCamera);
    f.child("PerspectiveCamera", m_perspectiveCamera);
    f.list("Lines", m_lines, &KyBcfLines::isLineUnset);
    f.child("ClippingPlanes", m_clippingPlanes);
    f.append(kBitmap, m_bitmap);
  });
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) { f.guid("Guid", m_guid); });
}

KyResult KyBcfVisualizationInfo::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.list("Components", m_components);
  out.child("OrthogonalCamera", m_orthogonalCamera);
  out.child("PerspectiveCamera", m_perspectiveCamera);
  out.list("Lines", m_lines);
  out.list("ClippingPlanes", m_clippingPlanes);
  out.children(kBitmap, m_bitmap);
  out.attribute("Guid", m_guid);
  return out.result();
}

bool KyBcfVisualizationInfo::validate() const
{
  // An absent child passes, while one that is there must itself be valid. The GUID is needed in
  // every form.
  return isUnsetOrValid(m_components) && isUnsetOrValid(m_orthogonalCamera) && isUnsetOrValid(m_perspectiveCamera) &&
         isUnsetOrValid(m_lines) && isUnsetOrValid(m_clippingPlanes) && areEntriesValid(m_bitmap) && !isGuidUnset() &&
         hasCameraForForm();
}

// 3.0 requires exactly one camera; 2.1 allows none.
bool KyBcfVisualizationInfo::hasCameraForForm() const
{
  // The two tests differ only when exactly one camera is set: with both, false != false fails;
  // with none, true != true fails. For 2.1 the first test decides alone, so even two cameras pass.
  return KyBcfFormScope::current() == eForm21 || isOrthogonalCameraUnset() != isPerspectiveCameraUnset();
}
} // namespace KyBcf
