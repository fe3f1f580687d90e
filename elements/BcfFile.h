#pragma once

#include "BcfElement.h"
#include "BcfFileAttributesGroup.h"

#include "module/BcfTimeStamp.h"
#include "module/BcfUtils.h"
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

  const KyString& getFilename() const { return m_filename; }
  KyString& getFilename() { return m_filename; }
  void setFilename(const KyString& filename) { m_filename = filename; }
  bool isFilenameUnset() const { return Utils::isUnset(m_filename); }

  const KyString& getReference() const { return m_reference; }
  KyString& getReference() { return m_reference; }
  void setReference(const KyString& reference) { m_reference = reference; }
  bool isReferenceUnset() const { return Utils::isUnset(m_reference); }

  const KyBcfFileAttributesGroup& getFileAttributes() const { return m_fileAttributes; }
  KyBcfFileAttributesGroup& getFileAttributes() { return m_fileAttributes; }
  void setFileAttributes(const KyBcfFileAttributesGroup& attributes) { m_fileAttributes = attributes; }
  // True when neither IFC GUID is set; isExternal is always written.
  bool isFileAttributesUnset() const;

  const KySmartPtr<KyBcfTimeStamp>& getDate() const { return m_date; }
  KySmartPtr<KyBcfTimeStamp>& getDate() { return m_date; }
  void setDate(const KySmartPtr<KyBcfTimeStamp>& date) { m_date = date; }
  bool isDateUnset() const { return m_date.isNull(); }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfFile() = default;
};
} // namespace KyBcf
