#pragma once

#include <string>
#include <vector>

// Archives packed by hand with the fields a test needs, as other tools
// write them.
namespace HandMade
{
struct Viewpoint
{
  std::string snapshot; // file name in the markup; empty for none
  std::string bytes;    // the snapshot file; not packed when empty
};

struct Topic
{
  std::string title;
  std::string status, type, priority, assignedTo, stage, description; // left out when empty
  std::string dueDate, modifiedDate;                                  // likewise
  std::string creationDate = "2024-01-01T00:00:00Z";
  std::vector<std::string> labels, referenceLinks, relatedTopics, comments;
  std::vector<Viewpoint> viewpoints;
  std::string guid; // drawn from the position when empty
};

// The GUID of the n-th topic of pack when the topic leaves it empty.
std::string topicGuid(size_t n);

// Writes the archive; the first comment of a topic refers to its first viewpoint.
void pack(const std::string& path, const std::vector<Topic>& topics);
} // namespace HandMade
