#include "BcfMarkup.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfMarkup, KyBcfElement)

KySmartPtr<KyBcfMarkup> KyBcfMarkup::createObject(const KySmartPtr<KyBcfTopic>& topic,
                                                  const KySmartPtr<KyBcfHeader>& header,
                                                  const KyArray<KySmartPtr<KyBcfComment>>& comments,
                                                  const KyArray<KySmartPtr<KyBcfViewPoint>>& viewpoints)
{
  KySmartPtr<KyBcfMarkup> markup = createObject();
  markup->setTopic(topic);
  markup->setHeader(header);
  markup->setComment(comments);
  markup->setViewpoints(viewpoints);
  return markup;
}

KyResult KyBcfMarkup::inFields(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) {
    f.list("Header", m_header, &KyBcfHeader::isFileUnset);
    f.child("Topic", m_topic);
    f.append("Comment", m_comment);
    f.append("Viewpoints", m_viewpoints);
  });
}

KyResult KyBcfMarkup::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.child("Header", m_header);
  out.child("Topic", m_topic);
  out.children("Comment", m_comment);
  out.children("Viewpoints", m_viewpoints);
  return out.result();
}

bool KyBcfMarkup::validate() const
{
  if (!isUnsetOrValid(m_header) || !isSetAndValid(m_topic) || !areEntriesValid(m_comment) ||
      !areEntriesValid(m_viewpoints))
    return false;
  for (const KySmartPtr<KyBcfComment>& comment : m_comment)
    if (!comment.isNull() && !isViewpointOfComment(*comment))
      return false;
  return true;
}

bool KyBcfMarkup::hasViewpoint(const KyGUID& guid) const
{
  for (const KySmartPtr<KyBcfViewPoint>& entry : m_viewpoints)
    if (!entry.isNull() && entry->getGuid() == guid)
      return true;
  return false;
}

bool KyBcfMarkup::isViewpointOfComment(const KyBcfComment& comment) const
{
  const KySmartPtr<KyBcfGUIDAttribute>& viewpoint = comment.getViewpoint();
  return viewpoint.isNull() || viewpoint->isGuidUnset() || hasViewpoint(viewpoint->getGuid());
}
} // namespace KyBcf
