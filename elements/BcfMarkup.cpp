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
    f.child("Header", m_header);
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
  return isUnsetOrValid(m_header) && isSetAndValid(m_topic) && areEntriesValid(m_comment) &&
         areEntriesValid(m_viewpoints);
}
} // namespace KyBcf
