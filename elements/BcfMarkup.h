#pragma once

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

  const KySmartPtr<KyBcfHeader>& getHeader() const { return m_header; }
  KySmartPtr<KyBcfHeader>& getHeader() { return m_header; }
  void setHeader(const KySmartPtr<KyBcfHeader>& header) { m_header = header; }
  bool isHeaderUnset() const { return m_header.isNull(); }

  const KySmartPtr<KyBcfTopic>& getTopic() const { return m_topic; }
  KySmartPtr<KyBcfTopic>& getTopic() { return m_topic; }
  void setTopic(const KySmartPtr<KyBcfTopic>& topic) { m_topic = topic; }
  bool isTopicUnset() const { return m_topic.isNull(); }

  const KyArray<KySmartPtr<KyBcfComment>>& getComment() const { return m_comment; }
  KyArray<KySmartPtr<KyBcfComment>>& getComment() { return m_comment; }
  void setComment(const KyArray<KySmartPtr<KyBcfComment>>& comments) { m_comment = comments; }
  bool isCommentUnset() const { return m_comment.isEmpty(); }

  const KyArray<KySmartPtr<KyBcfViewPoint>>& getViewpoints() const { return m_viewpoints; }
  KyArray<KySmartPtr<KyBcfViewPoint>>& getViewpoints() { return m_viewpoints; }
  void setViewpoints(const KyArray<KySmartPtr<KyBcfViewPoint>>& viewpoints) { m_viewpoints = viewpoints; }
  bool isViewpointsUnset() const { return m_viewpoints.isEmpty(); }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  // A markup needs a valid topic.
  bool validate() const override;

protected:
  KyBcfMarkup() = default;

private:
  KySmartPtr<KyBcfHeader> m_header;
  KySmartPtr<KyBcfTopic> m_topic;
  KyArray<KySmartPtr<KyBcfComment>> m_comment;
  KyArray<KySmartPtr<KyBcfViewPoint>> m_viewpoints;
};
} // namespace KyBcf
