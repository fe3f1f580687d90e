// The commands that read an archive: info, list, show, validate.
#include "Commands.h"
#include "Findings.h"
#include "Printable.h"
#include "Reports.h"
#include "ToolError.h"

#include <iostream>

using namespace KyBcf;

namespace
{
void printJson(const nlohmann::json& document) { std::cout << document.dump(2) << "\n"; }
} // namespace

// The JSON document is built in either case, and the text output is drawn from it, so a new fact
// has to enter through archiveInfo first. A ToolError passes through to the caller.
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
  // Filtering and sorting are done before the output form is chosen, so all three forms start from
  // the same topics in the same order. When both flags are set, json wins over csv.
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
  // The topic's problems by the rules of the archive's version.
  KyBcfFormScope form(tool.archive(key)->getForm());
  // The form scope must already be in place when the details are worked out, and it lasts until
  // the function returns.
  nlohmann::json details = topicDetails(tool.topic(key, options.topic, guid));
  options.json ? printJson(details) : printDetails(std::cout, details);
  return kSuccess;
}

namespace
{
nlohmann::json findingsJson(const KyBcfFindings& findings)
{
  // Starting from an explicit array makes an empty list print as [] where a default json value
  // would print as null.
  nlohmann::json list = nlohmann::json::array();
  for (const KyBcfFinding& finding : findings)
    list.push_back(findingJson(finding));
  return list;
}

// The problems first, then the other findings under them.
void printValidation(const std::string& path, bool valid, const KyBcfFindings& findings)
{
  std::cout << path << ": " << (valid ? "valid" : "invalid") << "\n";
  // The braced list owns both parts for as long as the loop runs.
  for (const KyBcfFindings& part : {problemsOf(findings), notesOf(findings)})
    for (const KyBcfFinding& finding : part)
      std::cout << "  " << printable(describeFinding(finding)) << "\n";
}
} // namespace

// Goes on to the next archive after a failure and returns the highest status met, so the order of
// the paths does not change the result. Text is printed archive by archive, whereas JSON is
// collected and printed as one array at the end.
int runValidate(const ValidateOptions& options)
{
  int status = kSuccess;
  nlohmann::json results = nlohmann::json::array();
  for (const std::string& path : options.archives)
  {
    try
    {
      // Each path gets a Tool of its own, which is gone before the next archive is loaded.
      Tool tool(defaultAuthor());
      KyString key = tool.load(path);
      bool valid = tool.session().validateArchive(key, nullptr);
      KyBcfFindings findings = tool.session().getFindings(key, nullptr);
      if (options.json)
        results.push_back({{"file", path},
                           {"valid", valid},
                           {"problems", findingsJson(problemsOf(findings))},
                           {"findings", findingsJson(notesOf(findings))}});
      else
        printValidation(path, valid, findings);
      if (!valid)
        status = std::max(status, static_cast<int>(kInvalid));
    }
    catch (const ToolError& error)
    {
      // An archive that ends here is reported on standard error alone, so the JSON array can hold
      // fewer entries than there were paths.
      std::cerr << "bcf: " << error.what() << "\n";
      status = std::max(status, static_cast<int>(error.status()));
    }
  }
  if (options.json)
    printJson(results);
  return status;
}
