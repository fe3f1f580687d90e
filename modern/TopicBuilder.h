#pragma once

#include <optional>
#include <string>
#include <vector>

namespace KyBcf
{
class KyBcfTopicData;
}

namespace bcf
{
// The fields of a new topic; what is left alone stays unset. Dates are
// ISO 8601 texts, such as "2024-03-04T09:15:00+01:00".
//
//   archive.addTopic(bcf::TopicBuilder("Door swings the wrong way").type("Issue").status("Open"));
class TopicBuilder
{
public:
  explicit TopicBuilder(std::string title);

  TopicBuilder& type(std::string value);
  TopicBuilder& status(std::string value);
  TopicBuilder& priority(std::string value);
  TopicBuilder& assignedTo(std::string value);
  TopicBuilder& stage(std::string value);
  TopicBuilder& description(std::string value);
  TopicBuilder& dueDate(std::string value);
  TopicBuilder& index(int value);
  TopicBuilder& label(std::string value);

  // The SDK's record of these fields.
  KyBcf::KyBcfTopicData record() const;

private:
  std::string m_title;
  std::optional<std::string> m_type, m_status, m_priority, m_assignedTo, m_stage, m_description, m_dueDate;
  std::optional<int> m_index;
  std::vector<std::string> m_labels;
};
} // namespace bcf
