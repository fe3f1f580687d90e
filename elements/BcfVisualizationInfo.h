#pragma once

#include "BcfAccessors.h"
#include "BcfBitmap.h"
#include "BcfClippingPlanes.h"
#include "BcfComponents.h"
#include "BcfElement.h"
#include "BcfLines.h"
#include "BcfOrthogonalCamera.h"
#include "BcfPerspCamera.h"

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

  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfComponents>, Components, m_components)
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfOrthogonalCamera>, OrthogonalCamera, m_orthogonalCamera)
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfPerspectiveCamera>, PerspectiveCamera, m_perspectiveCamera)
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfLines>, Lines, m_lines)
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfClippingPlanes>, ClippingPlanes, m_clippingPlanes)
  KY_BCF_READ_ONLY_FIELD(KyArray<KySmartPtr<KyBcfBitmap>>, Bitmap, m_bitmap)
  KY_BCF_READ_ONLY_FIELD(KyGUID, Guid, m_guid)
  void setGuid(const KyGUID& guid) { m_guid = guid; }

  // The file of its topic folder that it was read from or last saved to,
  // which ties it to its markup entry when their GUIDs differ; empty for one
  // a host made. Not part of the document.
  const KyString& getFileName() const { return m_fileName; }
  void setFileName(const KyString& fileName) { m_fileName = fileName; }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfVisualizationInfo();

private:
  bool hasCameraForForm() const;
  KyString m_fileName;
};
} // namespace KyBcf
