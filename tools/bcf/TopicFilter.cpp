/*
 * Decides which topics of an archive a command works on, and in which order. TopicCriteria holds
 * the user's words as typed; TopicFilter folds their case and parses the dates once, and keeps
 * then tests one markup at a time against them. Different criteria must all hold, while several
 * values of one criterion are alternatives, except search words, which must all be found.
 * selectTopics ties this together by asking the session for sorted folders and keeping those that
 * pass.
 */
#include "TopicFilter.h"

#include "Findings.h"
#include "ToolError.h"

#include "core/BcfUtils.h"
#include "elements/BcfComment.h"
#include "elements/BcfMarkup.h"

#include <algorithm>
#include <locale>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

using namespace KyBcf;

namespace
{
// Unicode case rules where the system has them, ASCII ones otherwise.
const std::ctype<wchar_t>& caseRules()
{
  // Built once, on the first call. std::locale throws runtime_error for a name the system lacks,
  // which leads to the classic locale. Being static, it also keeps the returned facet alive.
  static const std::locale locale = [] {
    try
    {
      return std::locale("C.UTF-8");
    }
    catch (const std::runtime_error&)
    {
      return std::locale::classic();
    }
  }();
  return std::use_facet<std::ctype<wchar_t>>(locale);
}

std::wstring folded(const KyString& text)
{
  std::wstring wide = text.c_str();
  // Folds character by character in place, so the length stays the same. For an empty text the
  // range is empty and nothing is touched.
  caseRules().tolower(&wide[0], &wide[0] + wide.size());
  return wide;
}

std::vector<std::wstring> folded(const std::vector<std::string>& values)
{
  std::vector<std::wstring> result;
  for (const std::string& value : values)
    result.push_back(folded(KyString(value)));
  return result;
}

// Expects wanted to be folded already; only the topic's value is folded here. An unset value
// matches nothing.
bool isWanted(const KyString& value, const std::vector<std::wstring>& wanted)
{
  return !Utils::isUnset(value) && std::find(wanted.begin(), wanted.end(), folded(value)) != wanted.end();
}

// An empty list means no condition, so even an unset value passes; once a value is asked for,
// topics without one are dropped.
bool keepsValue(const KyString& value, const std::vector<std::wstring>& wanted)
{
  return wanted.empty() || isWanted(value, wanted);
}

// One matching label is enough: with "fire" and "door" wanted, a topic labelled just "Door" stays.
bool keepsAnyOf(const KyArray<KyString>& values, const std::vector<std::wstring>& wanted)
{
  return wanted.empty() ||
         std::any_of(values.begin(), values.end(), [&](const KyString& value) { return isWanted(value, wanted); });
}

// Splits at white space and forgets which text a word came from: "fire door" and "wall" become
// three words, and keepsWords demands all three.
std::vector<std::string> wordsOf(const std::vector<std::string>& texts)
{
  std::vector<std::string> words;
  for (const std::string& text : texts)
  {
    std::istringstream in(text);
    for (std::string word; in >> word;)
      words.push_back(word);
  }
  return words;
}

KySmartPtr<KyBcfTimeStamp> stamp(const std::string& text)
{
  // Null means no limit, and keeps tests for it; a text that cannot be parsed ends the command
  // instead.
  if (text.empty())
    return KySmartPtr<KyBcfTimeStamp>();
  KySmartPtr<KyBcfTimeStamp> result = KyBcfTimeStamp::createObject(KyString(text));
  if (result.isNull())
    throw ToolError(kFailure, "'" + text + "' is not a date");
  return result;
}

// The topic's last change: its modification, else its creation.
const KySmartPtr<KyBcfTimeStamp>& lastChange(const KyBcfTopic& topic)
{
  return topic.getModifiedDate().isNull() ? topic.getCreationDate() : topic.getModifiedDate();
}

// Appends one criterion to the summary, for example "status Open, Closed; type Clash". Unused
// criteria add neither name nor separator.
void describe(std::string& summary, const char* name, const std::vector<std::string>& values)
{
  if (values.empty())
    return;
  summary += (summary.empty() ? "" : "; ") + std::string(name);
  for (size_t i = 0; i < values.size(); ++i)
    summary += (i ? ", " : " ") + values[i];
}
} // namespace

std::string TopicCriteria::summary() const
{
  std::string result;
  describe(result, "status", statuses);
  describe(result, "type", types);
  describe(result, "priority", priorities);
  describe(result, "label", labels);
  describe(result, "assigned to", assignees);
  describe(result, "stage", stages);
  // A date is a single text, so it is wrapped in a list of one, or of none when empty, to fit
  // describe.
  describe(result, "due before", dueBefore.empty() ? std::vector<std::string>() : std::vector<std::string>{dueBefore});
  describe(result, "modified since",
           modifiedSince.empty() ? std::vector<std::string>() : std::vector<std::string>{modifiedSince});
  describe(result, "text", texts);
  return result;
}

bool isFilterDate(const std::string& text)
{
  // The time is optional, and so are its seconds and zone, but a zone needs a time before it.
  // T23:59 passes and T24:00 does not. regex_match must cover the whole text, so trailing
  // characters fail.
  static const std::regex date("\\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\\d|3[01])"
                               "(T([01]\\d|2[0-3]):[0-5]\\d(:[0-5]\\d(\\.\\d+)?)?(Z|[+-]([01]\\d|2[0-3]):[0-5]\\d)?)?");
  return std::regex_match(text, date);
}

// Throws ToolError if a date cannot be parsed, so a bad limit shows up before any topic is tested.
TopicFilter::TopicFilter(const TopicCriteria& criteria)
    : m_statuses(folded(criteria.statuses)), m_types(folded(criteria.types)), m_priorities(folded(criteria.priorities)),
      m_labels(folded(criteria.labels)), m_assignees(folded(criteria.assignees)), m_stages(folded(criteria.stages)),
      m_words(folded(wordsOf(criteria.texts))), m_dueBefore(stamp(criteria.dueBefore)),
      m_modifiedSince(stamp(criteria.modifiedSince))
{
}

bool TopicFilter::keeps(const KyBcfMarkup& markup) const
{
  const KySmartPtr<KyBcfTopic>& pointer = markup.getTopic();
  if (pointer.isNull())
    return false;
  const KyBcfTopic& topic = *pointer;
  const KySmartPtr<KyBcfTimeStamp>& due = topic.getDueDate();
  const KySmartPtr<KyBcfTimeStamp>& changed = lastChange(topic);
  // The due limit is exclusive and the change limit inclusive: a topic due exactly at the limit is
  // dropped, one changed exactly at it is kept. A topic lacking the date fails a limit that is
  // set. The word search comes last because it folds the title, the description and every comment,
  // and && skips it once another test has failed.
  return keepsValue(topic.getTopicStatus(), m_statuses) && keepsValue(topic.getTopicType(), m_types) &&
         keepsValue(topic.getPriority(), m_priorities) && keepsAnyOf(topic.getLabels(), m_labels) &&
         keepsValue(topic.getAssignedTo(), m_assignees) && keepsValue(topic.getStage(), m_stages) &&
         (m_dueBefore.isNull() || (!due.isNull() && *due < *m_dueBefore)) &&
         (m_modifiedSince.isNull() || (!changed.isNull() && !(*changed < *m_modifiedSince))) && keepsWords(markup);
}

bool TopicFilter::keepsWords(const KyBcfMarkup& markup) const
{
  if (m_words.empty())
    return true;
  // Relies on keeps having refused a markup without a topic.
  const KyBcfTopic& topic = *markup.getTopic();
  // Texts stay separate, so a word cannot match across the end of one and the start of the next.
  std::vector<std::wstring> texts;
  for (const KyString* text : {&topic.getTitle(), &topic.getDescription()})
    if (!Utils::isUnset(*text))
      texts.push_back(folded(*text));
  for (const KySmartPtr<KyBcfComment>& comment : markup.getComment())
    if (!comment.isNull() && !Utils::isUnset(comment->getComment()))
      texts.push_back(folded(comment->getComment()));
  // Words may be found in different texts, "fire" in the title and "door" in a comment. They match
  // as substrings, so "door" also finds "doors".
  return std::all_of(m_words.begin(), m_words.end(), [&](const std::wstring& word) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::wstring& text) { return text.find(word) != std::wstring::npos; });
  });
}

KyBcfSession::eSortParameter topicOrder(const std::string& name)
{
  static const std::map<std::string, KyBcfSession::eSortParameter> orders = {
      {"guid", KyBcfSession::eSortByGuid},
      {"created", KyBcfSession::eSortByCreationDate},
      {"modified", KyBcfSession::eSortByModifiedDate},
      {"index", KyBcfSession::eSortByIndex}};
  // Throws std::out_of_range for any other name, so names must be checked before they get here.
  return orders.at(name);
}

std::vector<KySmartPtr<KyBcfTopicFolder>> selectTopics(Tool& tool, const KyString& key,
                                                       KyBcfSession::eSortParameter order, const TopicFilter& filter)
{
  // Keeps the session's order. topicOf is asked first, so the markup is not dereferenced for a
  // folder without a topic.
  std::vector<KySmartPtr<KyBcfTopicFolder>> kept;
  for (const KySmartPtr<KyBcfTopicFolder>& folder : tool.session().getTopics(key, order, nullptr))
    if (topicOf(folder) && filter.keeps(*folder->getMarkup()))
      kept.push_back(folder);
  return kept;
}
