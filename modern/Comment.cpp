/*
 * Reads and edits one comment through a handle that keeps GUIDs instead of a copy. Each getter
 * looks the comment up again by element(), so a handle whose comment has gone throws at its next
 * read.
 */
#include "modern/Comment.h"

#include "modern/ArchiveState.h"
#include "modern/Text.h"

namespace bcf
{
using namespace detail;

KySmartPtr<KyBcf::KyBcfComment> Comment::element() const
{
  // The loop tests i before it subtracts: size 3 visits 2, 1, 0, and size 0 visits nothing
  // although i is unsigned.
  const KyArray<KySmartPtr<KyBcf::KyBcfComment>>& comments = m_state->folder(m_topic)->getMarkup()->getComment();
  // The last of equal GUIDs, as the session edits it.
  for (unsigned int i = comments.size(); i-- > 0;)
    if (!comments[i].isNull() && comments[i]->getGuid() == m_guid)
      return comments[i];
  // Throws in every case, as the code passed is a failure; the return below only completes the
  // function.
  m_state->check(eObjectNotFound, "no comment " + guidText(m_guid) + " in topic " + guidText(m_topic));
  return nullptr;
}

std::string Comment::text() const { return optionalText(element()->getComment()).value_or(""); }
std::optional<std::string> Comment::author() const { return optionalText(element()->getAuthor()); }
std::optional<std::string> Comment::date() const { return optionalDate(element()->getDate()); }
std::optional<std::string> Comment::modifiedDate() const { return optionalDate(element()->getModifiedDate()); }
std::optional<std::string> Comment::modifiedAuthor() const { return optionalText(element()->getModifiedAuthor()); }

std::optional<std::string> Comment::viewpoint() const
{
  const KySmartPtr<KyBcf::KyBcfGUIDAttribute>& reference = element()->getViewpoint();
  // A reference object whose GUID is unset counts as no viewpoint.
  if (reference.isNull() || reference->isGuidUnset())
    return std::nullopt;
  return guidText(reference->getGuid());
}

void Comment::setText(const std::string& text)
{
  KyResult result = eOk;
  m_state->session().editComment(m_state->key(), m_topic, m_guid, KyString(text), &result);
  m_state->check(result, "cannot edit comment " + guid());
}
} // namespace bcf
