// bcf report: the topics of an archive as one self-contained HTML page.
#include "Commands.h"
#include "HtmlReport.h"
#include "OutputFile.h"
#include "ProgressBar.h"
#include "Reports.h"
#include "ToolError.h"

#include <iostream>

using namespace KyBcf;

int runReport(const ReportOptions& options)
{
  Tool tool(defaultAuthor());
  KyString key = tool.load(options.archive);
  ReportContent content;
  content.archive = archiveInfo(tool, key, options.archive);
  content.filters = options.criteria.summary();
  content.topics = nlohmann::json::array();
  for (const KySmartPtr<KyBcfTopicFolder>& folder :
       selectTopics(tool, key, topicOrder(options.sort), TopicFilter(options.criteria)))
    content.topics.push_back(topicDetails(folder));
  content.snapshotPath = [&](const std::string& topic, const std::string& file) {
    KyGUID guid;
    guid = topic.c_str();
    return tool.session().getScreenshot(key, guid, KyString(file), nullptr).utf8();
  };

  ProgressBar progress;
  if (options.output.empty())
  {
    writeHtmlReport(std::cout, content, progress);
    std::cout.flush();
    if (!std::cout)
      throw ToolError(kFailure, "cannot write the report to standard output");
    return kSuccess;
  }
  OutputFile file(options.output);
  writeHtmlReport(file.stream(), content, progress);
  file.commit();
  return kSuccess;
}
