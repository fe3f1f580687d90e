// bcf: inspect, validate, edit and convert BCF archives from the shell.
#include "Commands.h"
#include "FilterOptions.h"
#include "ToolError.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace
{
// The flag is bound by reference and written during parsing, so it must live at least that long.
// The same goes for the strings and flags of the helpers below.
void addJson(CLI::App* command, bool& flag) { command->add_flag("--json", flag, "Print one JSON document instead of text"); }

void addOutput(CLI::App* command, std::string& output)
{
  command->add_option("-o,--output", output, "Write the result to OUT instead of replacing ARCHIVE");
}

void addSort(CLI::App* command, std::string& sort)
{
  command->add_option("--sort", sort, "Order of the topics")
      ->check(CLI::IsMember({"guid", "created", "modified", "index"}))
      ->capture_default_str();
}

void addStrict(CLI::App* command, bool& flag)
{
  command->add_flag("--strict", flag, "Refuse to save when reading mapped, filled in or left out anything");
}
} // namespace

// Works in two steps. Parsing fills the option structs and stores the chosen subcommand's work in
// command; only then is that work run, under handlers of its own. Errors in the arguments are thus
// reported by the parser, and errors of the work by the handlers at the end.
int main(int argc, char** argv)
{
  CLI::App app{"Inspect, validate, edit and convert BCF-XML 2.1 archives."};
  app.set_version_flag("--version", BCF_TOOL_VERSION);
  // Exactly one subcommand, so command is set whenever parsing succeeds. Calling an empty
  // std::function would throw.
  app.require_subcommand(1);
  std::function<int()> command;

  // This struct and the ones below stay in main's scope because the parser writes into them and
  // the stored lambdas read them later, both by reference.
  InfoOptions info;
  CLI::App* infoCommand = app.add_subcommand("info", "Version, project, archive key, counts and validity of an archive");
  infoCommand->add_option("ARCHIVE", info.archive, "The archive")->required();
  addJson(infoCommand, info.json);
  // The outer lambda runs during parsing and only stores the inner one, which does the work after
  // parsing has succeeded. The other subcommands follow the same pattern.
  infoCommand->callback([&] { command = [&] { return runInfo(info); }; });

  ListOptions list;
  CLI::App* listCommand = app.add_subcommand("list", "One row per topic: GUID, index, type, status, priority, date, author, title");
  listCommand->add_option("ARCHIVE", list.archive, "The archive")->required();
  addSort(listCommand, list.sort);
  addTopicFilters(*listCommand, list.criteria);
  // Added directly and not through addJson, which returns nothing: the option is needed to declare
  // --csv incompatible with it. Giving both is a parse error.
  CLI::Option* listJson = listCommand->add_flag("--json", list.json, "Print one JSON document instead of text");
  listCommand->add_flag("--csv", list.csv, "Print RFC 4180 CSV with a header row")->excludes(listJson);
  listCommand->callback([&] { command = [&] { return runList(list); }; });

  ReportOptions report;
  CLI::App* reportCommand =
      app.add_subcommand("report", "A self-contained HTML page of the topics, their comments and snapshots");
  reportCommand->add_option("ARCHIVE", report.archive, "The archive")->required();
  reportCommand->add_option("-o,--output", report.output, "Write the page to OUT.html instead of standard output");
  addSort(reportCommand, report.sort);
  addTopicFilters(*reportCommand, report.criteria);
  reportCommand->callback([&] { command = [&] { return runReport(report); }; });

  ShowOptions show;
  CLI::App* showCommand = app.add_subcommand("show", "Every field of a topic, its comments and its viewpoints");
  showCommand->add_option("ARCHIVE", show.archive, "The archive")->required();
  showCommand->add_option("TOPIC_GUID", show.topic, "The topic's GUID")->required();
  addJson(showCommand, show.json);
  showCommand->callback([&] { command = [&] { return runShow(show); }; });

  ValidateOptions validate;
  CLI::App* validateCommand = app.add_subcommand("validate", "Check archives; name each problem, then what reading mapped or left out");
  validateCommand->add_option("ARCHIVE", validate.archives, "The archives")->required();
  validateCommand->add_flag("--json", validate.json, "Print one JSON array, with the problems and findings of each");
  validateCommand->callback([&] { command = [&] { return runValidate(validate); }; });

  CommentOptions comment;
  // Set before parsing, which overwrites it only when --author is given.
  comment.author = defaultAuthor();
  CLI::App* commentCommand = app.add_subcommand("comment", "Add a comment to a topic and save");
  commentCommand->add_option("ARCHIVE", comment.archive, "The archive")->required();
  commentCommand->add_option("TOPIC_GUID", comment.topic, "The topic's GUID")->required();
  commentCommand->add_option("TEXT", comment.text, "The comment")->required();
  commentCommand->add_option("--author", comment.author, "Author of the comment (default: the user's name)");
  addOutput(commentCommand, comment.output);
  addStrict(commentCommand, comment.strict);
  commentCommand->callback([&] { command = [&] { return runComment(comment); }; });

  SnapshotOptions snapshot;
  CLI::App* snapshotCommand =
      app.add_subcommand("snapshot", "Add a viewpoint with an empty visualization and IMAGE as its snapshot, and save");
  snapshotCommand->add_option("ARCHIVE", snapshot.archive, "The archive")->required();
  snapshotCommand->add_option("TOPIC_GUID", snapshot.topic, "The topic's GUID")->required();
  // The check runs while parsing, so a path that names no file fails before runSnapshot is
  // entered.
  snapshotCommand->add_option("IMAGE", snapshot.image, "The snapshot image (PNG or JPEG)")->required()->check(CLI::ExistingFile);
  addOutput(snapshotCommand, snapshot.output);
  addStrict(snapshotCommand, snapshot.strict);
  snapshotCommand->callback([&] { command = [&] { return runSnapshot(snapshot); }; });

  NewOptions created;
  // As for comment: the fallback stays unless --author replaces it.
  created.author = defaultAuthor();
  CLI::App* newCommand = app.add_subcommand("new", "Write a new archive holding one topic");
  newCommand->add_option("OUT", created.output, "The archive to write")->required();
  newCommand->add_option("--title", created.title, "Title of the topic")->required();
  newCommand->add_option("--author", created.author, "Author of the topic (default: the user's name)");
  newCommand->add_option("--project", created.project, "Give the archive a project of that name");
  newCommand->add_flag("--force", created.force, "Replace OUT when it exists");
  newCommand->callback([&] { command = [&] { return runNew(created); }; });

  CopyOptions copy;
  CLI::App* copyCommand = app.add_subcommand("copy", "Load IN and save it as OUT: a round trip");
  copyCommand->add_option("IN", copy.input, "The archive to read")->required();
  copyCommand->add_option("OUT", copy.output, "The archive to write")->required();
  // Unlike comment and new, no default is set: empty tells runCopy to leave missing authors as
  // they are.
  copyCommand->add_option("--author", copy.author, "Author for topics and comments that have none");
  addStrict(copyCommand, copy.strict);
  // Other versions are refused while parsing. Without the option the string stays empty and
  // runCopy does not change the archive's version.
  copyCommand->add_option("--to", copy.to, "Save OUT in that version, converting: 2.1 or 3.0")
      ->check(CLI::IsMember({"2.1", "3.0"}));
  copyCommand->callback([&] { command = [&] { return runCopy(copy); }; });

  try
  {
    app.parse(argc, argv);
  }
  catch (const CLI::ParseError& error)
  {
    // Requests for help and version also arrive as ParseError. exit prints what is due and returns
    // 0 for those; the parser's various error codes are all reduced to kFailure.
    int status = app.exit(error);
    return status == 0 ? kSuccess : kFailure;
  }

  try
  {
    return command();
  }
  catch (const ToolError& error)
  {
    std::cerr << "bcf: " << error.what() << "\n";
    // A ToolError brings its own exit status; other exceptions end in the handler below with
    // kFailure.
    return error.status();
  }
  catch (const std::exception& error)
  {
    std::cerr << "bcf: " << error.what() << "\n";
    return kFailure;
  }
}
