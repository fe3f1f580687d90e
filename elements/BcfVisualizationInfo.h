#pragma once

#include "BcfBitmap.h"
#include "BcfClippingPlanes.h"
#include "BcfComponents.h"
#include "BcfElement.h"
#include "BcfLines.h"
#include "BcfOrthogonalCamera.h"
#include "BcfPerspectiveCamera.h"

#include "platform/KyArray.h"
#include "platform/KyGUID.h"

namespace KyBcf
{
// What the host fills to build a viewpoint's visualization. Assigning a
// record shares its children; nothing is copied deeply.
class KyBcfVisualizationInfoData
{
public:
  KySmartPtr<KyBcfComponents> m_components;
  KySmartPtr<KyBcfOrthogonalCamera> m_orthogonalCamera;
  KySmartPtr<KyBcfPerspectiveCamera> m_perspectiveCamera;
  KySmartPtr<KyBcfLines> m_lines;
  KySmartPtr<KyBcfClippingPlanes> m_clippingPlanes;
  KyArray<KySmartPtr<KyBcfBitmap>> m_bitmap;
  KyGUID m_guid; // the GUID of the viewpoint entry that names this file
};

// The root of a viewpoint file: how the model view was set up when the
// viewpoint was taken. No child is required; the GUID is.
class KyBcfVisualizationInfo : public KyBcfElement, private KyBcfVisualizationInfoData
{
  KY_RX_DECLARE_MEMBERS(KyBcfVisualizationInfo);

  KyBcfVisualizationInfo& operator=(const KyBcfVisualizationInfoData& data);

  const KySmartPtr<KyBcfComponents>& getComponents() const { return m_components; }
  bool isComponentsUnset() const { return m_components.isNull(); }
  const KySmartPtr<KyBcfOrthogonalCamera>& getOrthogonalCamera() const { return m_orthogonalCamera; }
  bool isOrthogonalCameraUnset() const { return m_orthogonalCamera.isNull(); }
  const KySmartPtr<KyBcfPerspectiveCamera>& getPerspectiveCamera() const { return m_perspectiveCamera; }
  bool isPerspectiveCameraUnset() const { return m_perspectiveCamera.isNull(); }
  const KySmartPtr<KyBcfLines>& getLines() const { return m_lines; }
  bool isLinesUnset() const { return m_lines.isNull(); }
  const KySmartPtr<KyBcfClippingPlanes>& getClippingPlanes() const { return m_clippingPlanes; }
  bool isClippingPlanesUnset() const { return m_clippingPlanes.isNull(); }
  const KyArray<KySmartPtr<KyBcfBitmap>>& getBitmap() const { return m_bitmap; }
  bool isBitmapUnset() const { return m_bitmap.isEmpty(); }
  const KyGUID& getGuid() const { return m_guid; }
  bool isGuidUnset() const { return m_guid == KyGUID::kNull; }
  void setGuid(const KyGUID& guid) { m_guid = guid; }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfVisualizationInfo();
};
} // namespace KyBcf
