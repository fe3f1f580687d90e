#pragma once

#include "BcfElement.h"
#include "BcfGUIDAttribute.h"

#include "module/BcfTimeStamp.h"
#include "module/BcfUtils.h"
#include "platform/KyGUID.h"
#include "platform/KyString.h"

namespace KyBcf
{
// A remark on a topic, with its author and date, the date and author of its
// last change and, optionally, the viewpoint entry it refers to.
class KyBcfComment : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfComment);

  const KySmartPtr<KyBcfTimeStamp>& getDate() const { return m_date; }
  KySmartPtr<KyBcfTimeStamp>& getDate() { return m_date; }
  void setDate(const KySmartPtr<KyBcfTimeStamp>& date) { m_date = date; }
  bool isDateUnset() const { return m_date.isNull(); }

  const KyString& getAuthor() const { return m_author; }
  KyString& getAuthor() { return m_author; }
  void setAuthor(const KyString& author) { m_author = author; }
  bool isAuthorUnset() const { return Utils::isUnset(m_author); }

  const KyString& getComment() const { return m_comment; }
  KyString& getComment() { return m_comment; }
  void setComment(const KyString& comment) { m_comment = comment; }
  bool isCommentUnset() const { return Utils::isUnset(m_comment); }

  const KySmartPtr<KyBcfGUIDAttribute>& getViewpoint() const { return m_viewpoint; }
  KySmartPtr<KyBcfGUIDAttribute>& getViewpoint() { return m_viewpoint; }
  void setViewpoint(const KySmartPtr<KyBcfGUIDAttribute>& viewpoint) { m_viewpoint = viewpoint; }
  bool isViewpointUnset() const { return m_viewpoint.isNull(); }

  const KySmartPtr<KyBcfTimeStamp>& getModifiedDate() const { return m_modifiedDate; }
  KySmartPtr<KyBcfTimeStamp>& getModifiedDate() { return m_modifiedDate; }
  void setModifiedDate(const KySmartPtr<KyBcfTimeStamp>& date) { m_modifiedDate = date; }
  bool isModifiedDateUnset() const { return m_modifiedDate.isNull(); }

  const KyString& getModifiedAuthor() const { return m_modifiedAuthor; }
  KyString& getModifiedAuthor() { return m_modifiedAuthor; }
  void setModifiedAuthor(const KyString& author) { m_modifiedAuthor = author; }
  bool isModifiedAuthorUnset() const { return Utils::isUnset(m_modifiedAuthor); }

  const KyGUID& getGuid() const { return m_guid; }
  KyGUID& getGuid() { return m_guid; }
  void setGuid(const KyGUID& guid) { m_guid = guid; }
  bool isGuidUnset() const { return m_guid == KyGUID::kNull; }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfComment();

private:
  KySmartPtr<KyBcfTimeStamp> m_date;
  KyString m_author;
  KyString m_comment;
  KySmartPtr<KyBcfGUIDAttribute> m_viewpoint;
  KySmartPtr<KyBcfTimeStamp> m_modifiedDate;
  KyString m_modifiedAuthor;
  KyGUID m_guid;
};
} // namespace KyBcf
