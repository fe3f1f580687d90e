/*
 * Reads, writes and checks a comment on a topic. Child elements are read first and the Guid
 * attribute last, so a failure in the children ends the read before the Guid is set.
 */
#include "BcfComment.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfComment, KyBcfElement)

KyBcfComment::KyBcfComment()
    : m_author(Utils::getUnset<KyString>()), m_comment(Utils::getUnset<KyString>()),
      m_modifiedAuthor(Utils::getUnset<KyString>())
{}

KyResult KyBcfComment::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) {
    f.timeStamp("Date", m_date);
    f.text("Author", m_author);
    f.text("Comment", m_comment);
    f.child("Viewpoint", m_viewpoint);
    f.timeStamp("ModifiedDate", m_modifiedDate);
    f.text("ModifiedAuthor", m_modifiedAuthor);
  });
  if (result != eOk)
    return result;
  // Has to wait for the children: until they are read, an unset m_comment does not tell whether
  // the file has a text.
  fillMissingText(m_comment, "Comment");
  return readAttributes(element, [this](FieldReader& f) { f.guid("Guid", m_guid); });
}

KyResult KyBcfComment::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.timeStamp("Date", m_date);
  out.text("Author", m_author);
  out.text("Comment", m_comment);
  out.child("Viewpoint", m_viewpoint);
  out.timeStamp("ModifiedDate", m_modifiedDate);
  out.text("ModifiedAuthor", m_modifiedAuthor);
  out.attribute("Guid", m_guid);
  return out.result();
}

// ModifiedDate and ModifiedAuthor are not checked, so a comment may hold either without the other.
// With the other fields set, a viewpoint without text passes under 3.0 and fails under 2.1.
bool KyBcfComment::validate() const
{
  // 3.0 lets a comment that refers to a viewpoint go without text.
  const bool hasText = isRequiredTextSet(m_comment) || (KyBcfFormScope::current() == eForm30 && !isViewpointUnset());
  return !isDateUnset() && isRequiredTextSet(m_author) && hasText && isUnsetOrValid(m_viewpoint) && !isGuidUnset();
}
} // namespace KyBcf
