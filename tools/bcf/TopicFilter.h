#pragma once

#include "Tool.h"

#include "core/BcfTimeStamp.h"
#include "elements/BcfTopic.h"

#include <string>
#include <vector>

// What list and report keep. Every criterion given narrows the topics; the
// values given for one criterion are alternatives. Texts compare without
// regard to case.
struct TopicCriteria
{
  std::vector<std::string> statuses;
  std::vector<std::string> types;
  std::vector<std::string> priorities;
  std::vector<std::string> labels;
  std::vector<std::string> assignees;
  std::vector<std::string> stages;
  std::string dueBefore;     // a date as isFilterDate takes it, or empty
  std::string modifiedSince; // likewise
  std::vector<std::string> texts; // each word must appear in the title, description or a comment

  // The criteria given, as "status Open, Closed; text door", for a page that
  // says what it leaves out; empty when there are none.
  std::string summary() const;
};

// A date of the filters: YYYY-MM-DD, optionally followed by Thh:mm, seconds,
// a fraction and a zone (Z or +hh:mm). Without zone it is universal time.
bool isFilterDate(const std::string& text);

class TopicFilter
{
public:
  // Needs the module: the dates become time stamps.
  explicit TopicFilter(const TopicCriteria& criteria);

  bool keeps(const KyBcf::KyBcfMarkup& markup) const;

private:
  bool keepsWords(const KyBcf::KyBcfMarkup& markup) const;

  std::vector<std::wstring> m_statuses, m_types, m_priorities, m_labels, m_assignees, m_stages;
  std::vector<std::wstring> m_words;
  KySmartPtr<KyBcf::KyBcfTimeStamp> m_dueBefore, m_modifiedSince;
};

// The order of --sort: guid, created, modified or index.
KyBcf::KyBcfSession::eSortParameter topicOrder(const std::string& name);

// The topic folders of the archive that the filter keeps, in the given
// order; folders without a topic are left out.
std::vector<KySmartPtr<KyBcf::KyBcfTopicFolder>> selectTopics(Tool& tool, const KyString& key,
                                                              KyBcf::KyBcfSession::eSortParameter order,
                                                              const TopicFilter& filter);
