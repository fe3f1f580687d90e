// The filters that list and report share.
#include "HandMadeArchive.h"
#include "ToolRun.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

using namespace ToolRun;
using nlohmann::json;

namespace
{
// The order matters: the tests name these topics by position, door being 0 and bare 3, because
// pack draws their GUIDs from it. Moving or adding a topic means going through the expected sets
// again.
std::vector<HandMade::Topic> filterTopics()
{
  HandMade::Topic door;
  door.title = "Fire door swings the wrong way";
  door.status = "Open";
  door.type = "Issue";
  door.priority = "High";
  door.labels = {"Fire safety", "Architecture"};
  door.assignedTo = "jonas@example.org";
  door.stage = "Design";
  // The bound 2024-03-01 must leave this topic out and a bound one second later must keep it, so
  // --due-before excludes its own instant.
  door.dueDate = "2024-03-01T00:00:00Z";
  door.modifiedDate = "2024-02-10T10:00:00Z";
  door.comments = {"Check the hardware"};

  HandMade::Topic duct;
  duct.title = "Duct clashes with beam";
  duct.status = "open";
  duct.type = "Clash";
  duct.priority = "Normal";
  duct.labels = {"MEP"};
  duct.assignedTo = "Mara@Example.org";
  // The bytes are UTF-8 for a lower-case u with umlaut. The stage case asks with the upper-case
  // letter, so ignoring case has to reach beyond ASCII.
  duct.stage = "Ausf\xc3\xbchrung";
  // This is 10:00 UTC once the offset is taken off: the bound 10:00Z leaves the topic out,
  // 10:00:00.001Z lets it in.
  duct.dueDate = "2024-04-15T12:00:00+02:00";
  // With no modified date set, the creation date has to count for --modified-since.
  duct.creationDate = "2024-03-05T00:00:00Z";
  duct.description = "Beam B-14";
  duct.comments = {"First note", "Reroute the DUCT below"};

  HandMade::Topic handrail;
  handrail.title = "Handrail missing";
  handrail.status = "Closed";
  handrail.type = "Request";
  handrail.priority = "Low";
  handrail.labels = {"Architecture"};
  handrail.creationDate = "2023-12-01T00:00:00Z";
  // Equals 2024-03-01T23:00:00Z. Here a bound at the same instant keeps the topic, and one a
  // millisecond later drops it.
  handrail.modifiedDate = "2024-03-02T00:00:00+01:00";

  HandMade::Topic bare;
  bare.title = "Remark";
  bare.creationDate = "2024-02-01T00:00:00Z";
  return {door, duct, handrail, bare};
}

std::set<std::string> guidsOf(std::initializer_list<size_t> topics)
{
  std::set<std::string> guids;
  for (size_t topic : topics)
    guids.insert(HandMade::topicGuid(topic));
  return guids;
}

// The filters go in unquoted because they are several shell words and bring their own quotes where
// a value has a space.
std::vector<std::string> listed(const std::string& archive, const std::string& filters)
{
  std::vector<std::string> guids;
  for (const json& row : bcfJson("list --json " + filters + " " + shellQuoted(archive)))
    guids.push_back(row["guid"]);
  return guids;
}

std::vector<std::string> listedAsCsv(const std::string& archive, const std::string& filters)
{
  Outcome run = bcf("list --csv " + filters + " " + shellQuoted(archive));
  EXPECT_EQ(0, run.status) << filters;
  std::vector<std::string> guids;
  std::istringstream lines(run.out);
  std::string line;
  std::getline(lines, line); // the header
  // A GUID takes 36 characters, 32 hex digits and 4 hyphens, and has to open the row. A line break
  // inside a field would split a row here; the topics above have none.
  while (std::getline(lines, line))
    guids.push_back(line.substr(0, 36));
  return guids;
}

std::vector<std::string> reported(const std::string& archive, const std::string& filters, const std::string& page)
{
  EXPECT_EQ(0, bcf("report " + filters + " -o " + shellQuoted(page) + " " + shellQuoted(archive)).status) << filters;
  std::string html = BcfTest::readFile(page);
  static const std::regex section("<section class=\"topic\" id=\"topic-([0-9a-f-]{36})\"");
  std::vector<std::string> guids;
  for (std::sregex_iterator match(html.begin(), html.end(), section), end; match != end; ++match)
    guids.push_back((*match)[1]);
  return guids;
}

TEST(Filters, NarrowListAndReportAlikeAloneAndCombined)
{
  BcfTest::TempDir dir;
  std::string archive = dir.path() + "filters.bcf";
  HandMade::pack(archive, filterTopics());
  struct Case
  {
    std::string filters;
    std::set<std::string> kept;
  };
  // Repeating --status, --type or --priority widens the result, while different options narrow it:
  // issue or clash gives 0 and 1, modified since March gives 1 and 2, and together they leave 1. A
  // label has to match whole; the words of one --text may sit in different fields.
  const Case cases[] = {
      {"", guidsOf({0, 1, 2, 3})},
      {"--status OPEN", guidsOf({0, 1})},
      {"--status open --status closed", guidsOf({0, 1, 2})},
      {"--type clash", guidsOf({1})},
      {"--priority high --priority LOW", guidsOf({0, 2})},
      {"--label architecture", guidsOf({0, 2})},
      {"--label 'fire SAFETY'", guidsOf({0})},
      {"--label fire", guidsOf({})},
      {"--assigned-to mara@example.org", guidsOf({1})},
      {"--stage 'AUSF\xc3\x9cHRUNG'", guidsOf({1})},
      {"--due-before 2024-03-01", guidsOf({})},
      {"--due-before 2024-03-01T00:00:01Z", guidsOf({0})},
      {"--due-before 2024-04-15T10:00Z", guidsOf({0})},
      {"--due-before 2024-04-15T10:00:00.001Z", guidsOf({0, 1})},
      {"--modified-since 2024-03-01", guidsOf({1, 2})},
      {"--modified-since 2024-03-02T00:00+01:00", guidsOf({1, 2})},
      {"--modified-since 2024-03-01T23:00:00.001Z", guidsOf({1})},
      {"--text DOOR", guidsOf({0})},
      {"--text duct", guidsOf({1})},
      {"--text 'reroute beam'", guidsOf({1})},
      {"--text reroute --text b-14", guidsOf({1})},
      {"--text 'door beam'", guidsOf({})},
      {"--status open --label architecture", guidsOf({0})},
      {"--type issue --type clash --modified-since 2024-03-01", guidsOf({1})},
      {"--label mep --priority high", guidsOf({})},
  };
  for (const Case& c : cases)
  {
    std::vector<std::string> list = listed(archive, c.filters);
    // The set ignores order and repeats. The two vector comparisons after it do not, so the CSV
    // and the page must agree with the JSON list row for row.
    EXPECT_EQ(c.kept, std::set<std::string>(list.begin(), list.end())) << c.filters;
    EXPECT_EQ(list, listedAsCsv(archive, c.filters)) << c.filters;
    EXPECT_EQ(list, reported(archive, c.filters, dir.path() + "page.html")) << c.filters;
  }
}

TEST(Filters, AMalformedDateIsAUsageError)
{
  BcfTest::TempDir dir;
  std::string archive = dir.path() + "filters.bcf";
  HandMade::pack(archive, filterTopics());
  // One value is no date at all, one lacks the two-digit month and day, and one has an hour out of
  // range.
  for (const char* filter : {"--due-before yesterday", "--modified-since 2024-1-5", "--due-before 2024-03-01T25:00Z"})
    for (const char* command : {"list", "report"})
    {
      Outcome run = bcf(std::string(command) + " " + filter + " " + shellQuoted(archive), dir.path() + "err.txt");
      EXPECT_EQ(2, run.status) << command << " " << filter;
      EXPECT_NE(std::string::npos, BcfTest::readFile(dir.path() + "err.txt").find("is not a date")) << filter;
    }
}
} // namespace
