#pragma once

#include "BcfAccessors.h"
#include "BcfComment.h"
#include "BcfElement.h"
#include "BcfHeader.h"
#include "BcfTopic.h"
#include "BcfViewpoint.h"

#include "platform/KyArray.h"

namespace KyBcf
{
// The root of a topic's markup.bcf: the optional header, the topic, its
// comments and its viewpoint entries.
class KyBcfMarkup : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfMarkup);

  // The children are shared, not copied.
  static KySmartPtr<KyBcfMarkup> createObject(const KySmartPtr<KyBcfTopic>& topic,
                                              const KySmartPtr<KyBcfHeader>& header,
                                              const KyArray<KySmartPtr<KyBcfComment>>& comments,
                                              const KyArray<KySmartPtr<KyBcfViewPoint>>& viewpoints);

  KY_BCF_FIELD(KySmartPtr<KyBcfHeader>, Header, m_header)
  KY_BCF_FIELD(KySmartPtr<KyBcfTopic>, Topic, m_topic)
  KY_BCF_FIELD(KyArray<KySmartPtr<KyBcfComment>>, Comment, m_comment)
  KY_BCF_FIELD(KyArray<KySmartPtr<KyBcfViewPoint>>, Viewpoints, m_viewpoints)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  // A markup needs a valid topic, and every comment that names a viewpoint
  // names one of its entries.
  bool validate() const override;

  // Whether a viewpoint entry carries the GUID.
  bool hasViewpoint(const KyGUID& guid) const;
  // Whether the comment's viewpoint, when it names one, is an entry here.
  bool isViewpointOfComment(const KyBcfComment& comment) const;

protected:
  KyBcfMarkup() = default;

private:
  KySmartPtr<KyBcfHeader> m_header;
  KySmartPtr<KyBcfTopic> m_topic;
  KyArray<KySmartPtr<KyBcfComment>> m_comment;
  KyArray<KySmartPtr<KyBcfViewPoint>> m_viewpoints;
};
} // namespace KyBcf
