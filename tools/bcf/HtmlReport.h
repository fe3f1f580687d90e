#pragma once

#include "platform/KyProgressMeter.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>
#include <string>

// What the report page shows, as the tool's JSON documents hold it.
struct ReportContent
{
  nlohmann::json archive;  // as `info --json` prints it
  nlohmann::json topics;   // an array of topics as `show --json` prints them
  std::string filters;     // what the page leaves out, in words; empty for nothing
  // The path of a topic's snapshot file, from the topic GUID and the file name;
  // empty when it has none.
  std::function<std::string(const std::string&, const std::string&)> snapshotPath;
};

// Writes the self-contained page: a header with the archive and its counts,
// a table of contents, then one section per topic. The meter moves once per
// topic.
void writeHtmlReport(std::ostream& out, const ReportContent& content, KyDbHostAppProgressMeter& progress);
