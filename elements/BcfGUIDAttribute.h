#pragma once

#include "BcfAccessors.h"
#include "BcfElement.h"

#include "platform/KyGUID.h"

namespace KyBcf
{
// An element whose whole content is a Guid attribute, such as a topic's
// RelatedTopic or a comment's Viewpoint; the owner chooses the element's name.
class KyBcfGUIDAttribute : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfGUIDAttribute);

  // A reference to the object of that GUID, for hosts that link a comment
  // to a viewpoint or a topic to another.
  static KySmartPtr<KyBcfGUIDAttribute> createObject(const KyGUID& guid);

  KY_BCF_READ_ONLY_FIELD(KyGUID, Guid, m_guid)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfGUIDAttribute() = default;

private:
  KyGUID m_guid;
};
} // namespace KyBcf
