// bcf report: the topics of an archive as one self-contained HTML page.
#include "Commands.h"
#include "HtmlReport.h"
#include "OutputFile.h"
#include "ProgressBar.h"
#include "Reports.h"
#include "ToolError.h"

#include <sys/stat.h>

#include <iostream>

using namespace KyBcf;

namespace
{
// Compares device and inode instead of the path text, so a relative path, a symbolic link or a
// hard link to the same file also matches. If either stat fails, as for an output that does not
// exist yet, the answer is false.
bool sameFile(const std::string& a, const std::string& b)
{
  struct stat first, second;
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}
} // namespace

int runReport(const ReportOptions& options)
{
  // A page in place of the archive would lose it.
  if (!options.output.empty() && sameFile(options.output, options.archive))
    throw ToolError(kFailure, "cannot write '" + options.output + "': it is the archive");
  Tool tool(defaultAuthor());
  KyString key = tool.load(options.archive);
  ReportContent content;
  content.archive = archiveInfo(tool, key, options.archive);
  content.filters = options.criteria.summary();
  content.topics = nlohmann::json::array();
  for (const KySmartPtr<KyBcfTopicFolder>& folder :
       selectTopics(tool, key, topicOrder(options.sort), TopicFilter(options.criteria)))
    content.topics.push_back(topicDetails(folder));
  // Holds tool and key by reference, so content must not outlive this function's locals.
  content.snapshotPath = [&](const std::string& topic, const std::string& file) {
    KyGUID guid;
    guid = topic.c_str();
    return tool.session().getScreenshot(key, guid, KyString(file), nullptr).utf8();
  };

  ProgressBar progress;
  if (options.output.empty())
  {
    writeHtmlReport(std::cout, content, progress);
    // Buffered output may fail only when it is flushed, so the stream is tested after the flush.
    std::cout.flush();
    if (!std::cout)
      throw ToolError(kFailure, "cannot write the report to standard output");
    return kSuccess;
  }
  OutputFile file(options.output);
  writeHtmlReport(file.stream(), content, progress);
  // Reached only when the whole page was written: an exception from writeHtmlReport skips the
  // commit.
  file.commit();
  return kSuccess;
}
