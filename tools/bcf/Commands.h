#pragma once

#include "TopicFilter.h"

#include <string>
#include <vector>

// One function per command; each returns the exit status.
struct InfoOptions
{
  std::string archive;
  bool json = false;
};
int runInfo(const InfoOptions& options);

struct ListOptions
{
  std::string archive;
  std::string sort = "created";
  TopicCriteria criteria;
  bool json = false;
  bool csv = false;
};
int runList(const ListOptions& options);

struct ReportOptions
{
  std::string archive;
  std::string output; // standard output when empty
  std::string sort = "created";
  TopicCriteria criteria;
};
int runReport(const ReportOptions& options);

struct ShowOptions
{
  std::string archive;
  std::string topic;
  bool json = false;
};
int runShow(const ShowOptions& options);

struct ValidateOptions
{
  std::vector<std::string> archives;
  bool json = false;
};
int runValidate(const ValidateOptions& options);

struct CommentOptions
{
  std::string archive;
  std::string topic;
  std::string text;
  std::string author;
  std::string output;
  bool strict = false;
};
int runComment(const CommentOptions& options);

struct SnapshotOptions
{
  std::string archive;
  std::string topic;
  std::string image;
  std::string output;
  bool strict = false;
};
int runSnapshot(const SnapshotOptions& options);

struct NewOptions
{
  std::string output;
  std::string title;
  std::string author;
  std::string project;
  bool force = false;
};
int runNew(const NewOptions& options);

struct CopyOptions
{
  std::string input;
  std::string output;
  std::string author; // fills a missing topic or comment author when given
  bool strict = false;
  std::string to; // "2.1" or "3.0"; empty keeps the version
};
int runCopy(const CopyOptions& options);

// The user's name from the environment, for --author.
std::string defaultAuthor();
