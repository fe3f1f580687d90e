// The commands that read an archive: info, list, show, validate.
#include "Commands.h"
#include "Printable.h"
#include "Problems.h"
#include "Reports.h"
#include "ToolError.h"

#include <iostream>

using namespace KyBcf;

namespace
{
void printJson(const nlohmann::json& document) { std::cout << document.dump(2) << "\n"; }
} // namespace

int runInfo(const InfoOptions& options)
{
  Tool tool(defaultAuthor());
  nlohmann::json info = archiveInfo(tool, tool.load(options.archive), options.archive);
  options.json ? printJson(info) : printInfo(std::cout, info);
  return kSuccess;
}

int runList(const ListOptions& options)
{
  Tool tool(defaultAuthor());
  KyString key = tool.load(options.archive);
  nlohmann::json topics = topicList(selectTopics(tool, key, topicOrder(options.sort), TopicFilter(options.criteria)));
  if (options.json)
    printJson(topics);
  else if (options.csv)
    printListCsv(std::cout, topics);
  else
    printList(std::cout, topics);
  return kSuccess;
}

int runShow(const ShowOptions& options)
{
  Tool tool(defaultAuthor());
  KyString key = tool.load(options.archive);
  KyGUID guid;
  nlohmann::json details = topicDetails(tool.topic(key, options.topic, guid));
  options.json ? printJson(details) : printDetails(std::cout, details);
  return kSuccess;
}

int runValidate(const ValidateOptions& options)
{
  int status = kSuccess;
  for (const std::string& path : options.archives)
  {
    try
    {
      Tool tool(defaultAuthor());
      KyString key = tool.load(path);
      if (tool.session().validateArchive(key, nullptr))
      {
        std::cout << path << ": valid\n";
        continue;
      }
      std::cout << path << ": invalid\n";
      for (const std::string& problem : archiveProblems(*tool.archive(key)))
        std::cout << "  " << printable(problem) << "\n";
      status = std::max(status, static_cast<int>(kInvalid));
    }
    catch (const ToolError& error)
    {
      std::cerr << "bcf: " << error.what() << "\n";
      status = std::max(status, static_cast<int>(error.status()));
    }
  }
  return status;
}
