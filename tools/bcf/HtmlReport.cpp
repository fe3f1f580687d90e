/*
 * Builds the report page in one pass from prepared JSON: the head, the archive header with its
 * count tables, the list of contents, then a section per topic. All parts write through one
 * HtmlWriter, which keeps a stack of open tags, so each helper must close exactly what it opens or
 * later closes end the wrong element. Contents and sections both number the same topic array from
 * 1, which keeps their numbers in step.
 */
#include "HtmlReport.h"

#include "HtmlWriter.h"
#include "ReportStyle.h"
#include "TopicSection.h"

#include <map>

using nlohmann::json;

namespace
{
const char* const kNone = "(none)";

std::string projectName(const json& archive)
{
  // Looking up a missing key in a const json is undefined, so the archive document must hold every
  // key read here, with null for an absent value. The project is tested before its name for the
  // same reason.
  const json& project = archive["project"];
  return project.is_null() || project["name"].is_null() ? std::string("BCF archive") : textOf(project["name"]);
}

void head(HtmlWriter& html, const json& archive)
{
  html.markup("<!DOCTYPE html>\n");
  html.open("html", {{"lang", "en"}});
  html.open("head");
  html.single("meta", {{"charset", "utf-8"}});
  // The page fetches nothing and runs nothing: styles inline, images as data.
  html.single("meta", {{"http-equiv", "Content-Security-Policy"},
                       {"content", "default-src 'none'; img-src data:; style-src 'unsafe-inline'"}});
  html.single("meta", {{"name", "viewport"}, {"content", "width=device-width, initial-scale=1"}});
  html.element("title", projectName(archive) + " \xe2\x80\x93 BCF report");
  html.open("style");
  // The styles go out unescaped, since browsers do not decode character references inside a style
  // element.
  html.markup(kReportStyle);
  html.close();
  html.close();
}

void fact(HtmlWriter& html, const char* name, const std::string& value)
{
  html.element("dt", name);
  html.element("dd", value);
}

// Topics per value of one field, in the order of the values.
void countTable(HtmlWriter& html, const char* title, const char* field, const json& topics)
{
  std::map<std::string, int> counts;
  // Topics without a value count under "(none)", which is sorted among the others: Open, null,
  // Open gives the rows "(none)" 1 and "Open" 2.
  for (const json& topic : topics)
    ++counts[topic[field].is_null() ? kNone : textOf(topic[field])];
  html.open("table");
  html.open("tr");
  html.element("th", title);
  html.element("th", "Topics");
  html.close();
  for (const auto& entry : counts)
  {
    html.open("tr");
    html.element("td", entry.first);
    html.element("td", std::to_string(entry.second), {{"class", "count"}});
    html.close();
  }
  html.close();
}

void archiveHeader(HtmlWriter& html, const ReportContent& content)
{
  const json& archive = content.archive;
  html.open("header", {{"class", "archive"}});
  html.element("h1", projectName(archive));
  html.open("dl", {{"class", "facts"}});
  fact(html, "Archive", textOf(archive["file"]));
  fact(html, "Version", archive["version"].is_null() ? kNone : textOf(archive["version"]));
  if (!archive["project"].is_null())
    fact(html, "Project id", archive["project"]["id"].is_null() ? kNone : textOf(archive["project"]["id"]));
  // content.topics holds what the filters left, so with filters the line sets it against the
  // archive's own count, as in "3 of 12".
  std::string shown = std::to_string(content.topics.size());
  fact(html, "Topics", content.filters.empty() ? shown : shown + " of " + textOf(archive["topics"]));
  if (!content.filters.empty())
    fact(html, "Filters", content.filters);
  fact(html, "Validates", archive["valid"].get<bool>() ? "yes" : "no (bcf validate names the failing parts)");
  html.close();
  html.open("div", {{"class", "counts"}});
  countTable(html, "Status", "status", content.topics);
  countTable(html, "Type", "type", content.topics);
  countTable(html, "Priority", "priority", content.topics);
  html.close();
  html.close();
}

void contents(HtmlWriter& html, const json& topics)
{
  html.open("nav", {{"class", "contents"}, {"id", "contents"}});
  html.element("h2", "Topics");
  // Only nav is open at this point, so the early way out needs a single close; the full way closes
  // the table as well.
  if (topics.empty())
  {
    html.element("p", "No topic matches.", {{"class", "none"}});
    return html.close();
  }
  html.open("table");
  html.open("tr");
  for (const char* column : {"", "Title", "Status", "Type", "Priority", "Assigned to", "Due date"})
    html.element("th", column);
  html.close();
  size_t number = 0;
  for (const json& topic : topics)
  {
    html.open("tr");
    html.element("td", std::to_string(++number) + ".", {{"class", "number"}});
    html.open("td");
    html.element("a", topicTitle(topic), {{"href", "#" + topicAnchor(topic)}});
    html.close();
    for (const char* field : {"status", "type", "priority", "assignedTo", "dueDate"})
      html.element("td", textOf(topic[field]));
    html.close();
  }
  html.close();
  html.close();
}
} // namespace

void writeHtmlReport(std::ostream& out, const ReportContent& content, KyDbHostAppProgressMeter& progress)
{
  SectionContext context;
  context.snapshotPath = content.snapshotPath;
  // The titles are gathered before any section is written, so that the context already holds those
  // of topics further down the page.
  for (const json& topic : content.topics)
    context.titles.emplace(textOf(topic["guid"]), topicTitle(topic));

  HtmlWriter html(out);
  head(html, content.archive);
  html.open("body");
  html.open("div", {{"class", "page"}});
  archiveHeader(html, content);
  contents(html, content.topics);
  html.open("main");
  // The limit has to be set before the start: ProgressBar draws in start() and draws nothing while
  // its limit is 0.
  progress.setLimit(static_cast<int>(content.topics.size()));
  progress.start();
  size_t number = 0;
  for (const json& topic : content.topics)
  {
    writeTopicSection(html, topic, ++number, context);
    progress.meterProgress();
  }
  progress.stop();
  // This ends main, so that the footer sits beside it within the page div. The three closes after
  // the footer end the div, body and html.
  html.close();
  html.element("footer", "Written by bcf " BCF_TOOL_VERSION);
  html.close();
  html.close();
  html.close();
  out << "\n";
}
