#pragma once

#include "BcfAccessors.h"
#include "BcfDirection.h"
#include "BcfElement.h"
#include "BcfPoint.h"

#include "platform/KyGUID.h"
#include "platform/KyString.h"

namespace KyBcf
{
// What the host fills to place an image in model space. Every field starts
// unset.
class KyBcfBitmapData
{
public:
  KyString m_bitmap;    // the image format, such as PNG
  KyString m_reference; // the image the bitmap shows
  KySmartPtr<KyBcfPoint> m_location;
  KySmartPtr<KyBcfDirection> m_normal;
  KySmartPtr<KyBcfDirection> m_up;
  double m_height;
  KyGUID m_guid;

  KyBcfBitmapData();
};

// An image placed in model space. Its GUID identifies it while the archive
// is open; it is read from a file that carries one but never written.
class KyBcfBitmap : public KyBcfElement, private KyBcfBitmapData
{
  KY_RX_DECLARE_MEMBERS(KyBcfBitmap);

  // Copies the record; the three vectors are shared, not copied.
  KyBcfBitmap& operator=(const KyBcfBitmapData& data);

  const KyString& getBitmap() const { return m_bitmap; }
  bool isBitmapUnset() const;
  const KyString& getReference() const { return m_reference; }
  bool isReferenceUnset() const;
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfPoint>, Location, m_location)
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfDirection>, Normal, m_normal)
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfDirection>, Up, m_up)
  const double& getHeight() const { return m_height; }
  bool isHeightUnset() const;
  KY_BCF_READ_ONLY_FIELD(KyGUID, Guid, m_guid)
  void setGuid(const KyGUID& guid) { m_guid = guid; }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfBitmap() = default;
};
} // namespace KyBcf
