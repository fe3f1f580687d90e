/*
 * Reads and writes seven independent lists of words through one table of places. The lists differ
 * only in their names, so a further list needs a place and a line in each of isEmpty, inFields and
 * outFields.
 */
#include "BcfExtensions.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfExtensions, KyBcfElement)

namespace
{
// Each place pairs an entry's name with the wrapper that 3.0 puts around the entries: two labels
// become one TopicLabels element with two TopicLabel children.
constexpr Place kTopicType = Place("TopicType").wrapped30("TopicTypes");
constexpr Place kTopicStatus = Place("TopicStatus").wrapped30("TopicStatuses");
constexpr Place kPriority = Place("Priority").wrapped30("Priorities");
constexpr Place kTopicLabel = Place("TopicLabel").wrapped30("TopicLabels");
constexpr Place kUser = Place("User").wrapped30("Users");
constexpr Place kSnippetType = Place("SnippetType").wrapped30("SnippetTypes");
constexpr Place kStage = Place("Stage").wrapped30("Stages");
} // namespace

bool KyBcfExtensions::isEmpty() const
{
  return m_topicTypes.isEmpty() && m_topicStatuses.isEmpty() && m_priorities.isEmpty() && m_topicLabels.isEmpty() &&
         m_users.isEmpty() && m_snippetTypes.isEmpty() && m_stages.isEmpty();
}

KyResult KyBcfExtensions::inFields(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) {
    // The order of these lines does not matter for reading, as no two lists share a name.
    f.textList(kTopicType, m_topicTypes);
    f.textList(kTopicStatus, m_topicStatuses);
    f.textList(kPriority, m_priorities);
    f.textList(kTopicLabel, m_topicLabels);
    f.textList(kUser, m_users);
    f.textList(kSnippetType, m_snippetTypes);
    f.textList(kStage, m_stages);
  });
}

KyResult KyBcfExtensions::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  // The order of these calls is the order of the lists in the file. A list with no entry to write
  // leaves no wrapper behind.
  out.textList(kTopicType, m_topicTypes);
  out.textList(kTopicStatus, m_topicStatuses);
  out.textList(kPriority, m_priorities);
  out.textList(kTopicLabel, m_topicLabels);
  out.textList(kUser, m_users);
  out.textList(kSnippetType, m_snippetTypes);
  out.textList(kStage, m_stages);
  return out.result();
}
} // namespace KyBcf
