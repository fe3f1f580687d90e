/*
 * Collects the fields of a new topic through chained setters and turns them into the SDK's record.
 * The setters store plain standard values; conversion to SDK types waits until record(), which
 * uses the helpers of Text.h for everything but the title.
 */
#include "modern/TopicBuilder.h"

#include "modern/Text.h"

#include "elements/BcfTopic.h"

namespace bcf
{
using namespace detail;

TopicBuilder::TopicBuilder(std::string title) : m_title(std::move(title)) {}

TopicBuilder& TopicBuilder::type(std::string value) { m_type = std::move(value); return *this; }
TopicBuilder& TopicBuilder::status(std::string value) { m_status = std::move(value); return *this; }
TopicBuilder& TopicBuilder::priority(std::string value) { m_priority = std::move(value); return *this; }
TopicBuilder& TopicBuilder::assignedTo(std::string value) { m_assignedTo = std::move(value); return *this; }
TopicBuilder& TopicBuilder::stage(std::string value) { m_stage = std::move(value); return *this; }
TopicBuilder& TopicBuilder::description(std::string value) { m_description = std::move(value); return *this; }
TopicBuilder& TopicBuilder::dueDate(std::string value) { m_dueDate = std::move(value); return *this; }
TopicBuilder& TopicBuilder::index(int value) { m_index = value; return *this; }
// Appends, while the other setters overwrite: calling type twice keeps the last value, calling
// label twice keeps two labels in call order, duplicates included.
TopicBuilder& TopicBuilder::label(std::string value) { m_labels.push_back(std::move(value)); return *this; }

// Leaves the builder unchanged, so one builder can yield several records.
KyBcf::KyBcfTopicData TopicBuilder::record() const
{
  KyBcf::KyBcfTopicData data;
  data.m_title = KyString(m_title);
  data.m_topicType = kyText(m_type);
  data.m_topicStatus = kyText(m_status);
  data.m_priority = kyText(m_priority);
  data.m_assignedTo = kyText(m_assignedTo);
  data.m_stage = kyText(m_stage);
  data.m_description = kyText(m_description);
  data.m_dueDate = kyDate(m_dueDate);
  data.m_index = kyInt(m_index);
  data.m_labels = kyTexts(m_labels);
  return data;
}
} // namespace bcf
