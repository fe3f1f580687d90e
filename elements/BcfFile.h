#pragma once

#include "BcfAccessors.h"
#include "BcfElement.h"
#include "BcfFileAttributesGroup.h"

#include "core/BcfTimeStamp.h"
#include "core/BcfUtils.h"
#include "platform/KyString.h"

namespace KyBcf
{
// What fills a File entry of a header. Every field starts unset; isExternal
// starts true.
class KyBcfFileData
{
public:
  KyString m_filename;
  KyString m_reference;
  KyBcfFileAttributesGroup m_fileAttributes;
  KySmartPtr<KyBcfTimeStamp> m_date;

  KyBcfFileData();
};

// One model file that a topic refers to.
class KyBcfFile : public KyBcfElement, private KyBcfFileData
{
  KY_RX_DECLARE_MEMBERS(KyBcfFile);

  // Copies the record; the time stamp is shared, not copied.
  KyBcfFile& operator=(const KyBcfFileData& data);

  KY_BCF_FIELD(KyString, Filename, m_filename)
  KY_BCF_FIELD(KyString, Reference, m_reference)

  const KyBcfFileAttributesGroup& getFileAttributes() const { return m_fileAttributes; }
  KyBcfFileAttributesGroup& getFileAttributes() { return m_fileAttributes; }
  void setFileAttributes(const KyBcfFileAttributesGroup& attributes) { m_fileAttributes = attributes; }
  // True when neither IFC GUID is set; isExternal is written when set.
  bool isFileAttributesUnset() const;

  KY_BCF_FIELD(KySmartPtr<KyBcfTimeStamp>, Date, m_date)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfFile();
};
} // namespace KyBcf
