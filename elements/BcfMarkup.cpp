/*
 * Ties a topic to its header, comments and viewpoint entries, and checks that they fit together.
 * Reading and writing use the same Place constants, which hide where each form puts the two lists.
 * Validation first checks each part by itself and then looks up the viewpoint that each comment
 * names.
 */
#include "BcfMarkup.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfMarkup, KyBcfElement)

namespace
{
// 3.0 keeps the comments and viewpoint entries in lists inside the topic.
constexpr Place kComment = Place("Comment").wrapped30("Comments").inside30("Topic");
// In 2.1 each entry is a Viewpoints element directly under the root; in 3.0 it is a ViewPoint
// within Topic/Viewpoints.
constexpr Place kViewpoints = Place("Viewpoints").as30("ViewPoint").wrapped30("Viewpoints").inside30("Topic");
} // namespace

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
    f.append(kComment, m_comment);
    f.append(kViewpoints, m_viewpoints);
    f.child("Topic", m_topic);
  });
}

KyResult KyBcfMarkup::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.list("Header", m_header);
  // In 3.0 the two lists below go inside the Topic element, so the topic is written first.
  out.child("Topic", m_topic);
  out.children(kComment, m_comment);
  out.children(kViewpoints, m_viewpoints);
  return out.result();
}

bool KyBcfMarkup::validate() const
{
  // The header may be absent, but the topic may not.
  if (!isUnsetOrValid(m_header) || !isSetAndValid(m_topic) || !areEntriesValid(m_comment) ||
      !areEntriesValid(m_viewpoints))
    return false;
  // Null comments are passed over, as the writer leaves null entries out too.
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
  // A comment without a reference, or with one whose GUID is unset, names no viewpoint and passes
  // without a search.
  return viewpoint.isNull() || viewpoint->isGuidUnset() || hasViewpoint(viewpoint->getGuid());
}
} // namespace KyBcf
