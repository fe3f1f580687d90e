#pragma once

#include "BcfAccessors.h"
#include "BcfElement.h"
#include "BcfGUIDAttribute.h"

#include "core/BcfTimeStamp.h"
#include "core/BcfUtils.h"
#include "platform/KyGUID.h"
#include "platform/KyString.h"

namespace KyBcf
{
// A remark on a topic, with its author and date, the date and author of its
// last change and, optionally, the viewpoint entry it refers to.
class KyBcfComment : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfComment);

  KY_BCF_FIELD(KySmartPtr<KyBcfTimeStamp>, Date, m_date)
  KY_BCF_FIELD(KyString, Author, m_author)
  KY_BCF_FIELD(KyString, Comment, m_comment)
  KY_BCF_FIELD(KySmartPtr<KyBcfGUIDAttribute>, Viewpoint, m_viewpoint)
  KY_BCF_FIELD(KySmartPtr<KyBcfTimeStamp>, ModifiedDate, m_modifiedDate)
  KY_BCF_FIELD(KyString, ModifiedAuthor, m_modifiedAuthor)
  KY_BCF_FIELD(KyGUID, Guid, m_guid)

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
