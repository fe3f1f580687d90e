/*
 * Binds the topic filter options of a command to a TopicCriteria. CLI11 keeps references to its
 * members and fills them while it parses, so the criteria must outlive the parsing. Options that
 * may repeat collect their values in vectors, while each date is one string that is checked during
 * parsing.
 */
#include "FilterOptions.h"

#include <CLI/CLI.hpp>

namespace
{
// Each value is one more alternative; the names follow the topic fields of
// the BCF API (topic_status, assigned_to, ...).
void addValues(CLI::App& command, const char* name, const char* field, std::vector<std::string>& values)
{
  // Each occurrence takes one value only, so in "--label a b" the b is left over for a positional
  // argument instead of becoming a second label.
  command.add_option(name, values, std::string("Keep topics whose ") + field + " is VALUE, in any case; may repeat")
      ->option_text("VALUE")
      ->allow_extra_args(false);
}

void addDate(CLI::App& command, const char* name, const char* what, std::string& date)
{
  CLI::Validator dateCheck(
      [](std::string& text) {
        // CLI11 reads an empty result as success and any other text as the error message.
        return isFilterDate(text) ? std::string() : "'" + text + "' is not a date YYYY-MM-DD[Thh:mm[:ss][Z|+hh:mm]]";
      },
      "DATE");
  command.add_option(name, date, std::string("Keep topics ") + what + " DATE: YYYY-MM-DD or a date-time, UTC unless it has a zone")
      ->option_text("DATE")
      ->check(dateCheck);
}
} // namespace

void addTopicFilters(CLI::App& command, TopicCriteria& criteria)
{
  addValues(command, "--status", "status (topic_status)", criteria.statuses);
  addValues(command, "--type", "type (topic_type)", criteria.types);
  addValues(command, "--priority", "priority", criteria.priorities);
  addValues(command, "--label", "labels hold one that", criteria.labels);
  addValues(command, "--assigned-to", "assignee (assigned_to)", criteria.assignees);
  addValues(command, "--stage", "stage", criteria.stages);
  addDate(command, "--due-before", "due (due_date) before", criteria.dueBefore);
  addDate(command, "--modified-since", "last changed (modified_date, else creation_date) at or after", criteria.modifiedSince);
  command
      .add_option("--text", criteria.texts,
                  "Keep topics whose title, description or comments hold every word of WORDS, in any case; may repeat")
      ->option_text("WORDS")
      ->allow_extra_args(false);
}
