/*
 * Builds small BCF 2.1 archives from Topic values. pack lays out one folder per topic in a
 * temporary directory, with the markup, a stub for each viewpoint and the snapshots that have
 * bytes, and then zips the lot to the given path. GUIDs are computed from positions instead of
 * drawn at random, so a test can name a topic, comment or viewpoint before the archive exists.
 * Field text passes through escaped, while GUIDs are inserted as given and must already be fit for
 * an attribute.
 */
#include "HandMadeArchive.h"

#include "ToolRun.h"

#include "support/TestSupport.h"

#include <cstdio>

namespace HandMade
{
namespace
{
// Control characters pass through as they are, so a test can put one into the markup. The double
// quote is replaced because the result also goes into attributes.
std::string escaped(const std::string& text)
{
  std::string result;
  for (char c : text)
  {
    switch (c)
    {
    case '&': result += "&amp;"; break;
    case '<': result += "&lt;"; break;
    case '>': result += "&gt;"; break;
    case '"': result += "&quot;"; break;
    default: result += c;
    }
  }
  return result;
}

// The kind is the first digit, so it must be a hex digit: a for topics, b for viewpoints, c for
// comments. Comment 2 of topic 1 is c0000000-0000-4000-8000-000001000002. The masks hold each
// number to six digits, which keeps the last group at twelve.
std::string guid(char kind, size_t topic, size_t n)
{
  char text[64];
  std::snprintf(text, sizeof text, "%c0000000-0000-4000-8000-%06x%06x", kind, static_cast<unsigned>(topic & 0xffffff),
                static_cast<unsigned>(n & 0xffffff));
  return text;
}

std::string element(const char* name, const std::string& value)
{
  return value.empty() ? std::string() : "<" + std::string(name) + ">" + escaped(value) + "</" + name + ">";
}

// The child elements follow the sequence of the BCF 2.1 schema, so a new field has to go in at its
// place there.
std::string topicXml(const Topic& topic, const std::string& id)
{
  std::string xml = "<Topic Guid=\"" + id + "\"" + (topic.type.empty() ? "" : " TopicType=\"" + escaped(topic.type) + "\"") +
                    (topic.status.empty() ? "" : " TopicStatus=\"" + escaped(topic.status) + "\"") + ">";
  for (const std::string& link : topic.referenceLinks)
    xml += element("ReferenceLink", link);
  xml += element("Title", topic.title) + element("Priority", topic.priority);
  for (const std::string& label : topic.labels)
    xml += element("Labels", label);
  xml += element("CreationDate", topic.creationDate) + element("CreationAuthor", "Tester") +
         element("ModifiedDate", topic.modifiedDate) + (topic.modifiedDate.empty() ? "" : element("ModifiedAuthor", "Tester")) +
         element("DueDate", topic.dueDate) + element("AssignedTo", topic.assignedTo) + element("Stage", topic.stage) +
         element("Description", topic.description);
  for (const std::string& related : topic.relatedTopics)
    xml += "<RelatedTopic Guid=\"" + related + "\"/>";
  return xml + "</Topic>";
}
} // namespace

std::string topicGuid(size_t n) { return guid('a', n, 0); }

void pack(const std::string& path, const std::vector<Topic>& topics)
{
  BcfTest::TempDir folder;
  BcfTest::writeFile(folder.path() + "bcf.version",
                     "<?xml version=\"1.0\"?><Version VersionId=\"2.1\"><DetailedVersion>2.1</DetailedVersion></Version>");
  for (size_t t = 0; t < topics.size(); ++t)
  {
    const Topic& topic = topics[t];
    std::string id = topic.guid.empty() ? topicGuid(t) : topic.guid;
    std::string dir = folder.path() + id + "/";
    BcfTest::runCommand("mkdir -p " + ToolRun::shellQuoted(dir));
    std::string markup = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Markup>" + topicXml(topic, id);
    for (size_t c = 0; c < topic.comments.size(); ++c)
      markup += "<Comment Guid=\"" + guid('c', t, c) + "\"><Date>2024-01-02T00:00:00Z</Date><Author>Tester</Author>" +
                element("Comment", topic.comments[c]) +
                (c == 0 && !topic.viewpoints.empty() ? "<Viewpoint Guid=\"" + guid('b', t, 0) + "\"/>" : "") + "</Comment>";
    for (size_t v = 0; v < topic.viewpoints.size(); ++v)
    {
      const Viewpoint& viewpoint = topic.viewpoints[v];
      std::string file = "viewpoint" + std::to_string(v) + ".bcfv";
      markup += "<Viewpoints Guid=\"" + guid('b', t, v) + "\">" + element("Viewpoint", file) +
                element("Snapshot", viewpoint.snapshot) + "</Viewpoints>";
      BcfTest::writeFile(dir + file, "<?xml version=\"1.0\"?><VisualizationInfo Guid=\"" + guid('b', t, v) + "\"/>");
      // Without bytes the markup still names the snapshot but the archive does not hold it, which
      // is how a test gets a missing file.
      if (!viewpoint.bytes.empty())
        BcfTest::writeFile(dir + viewpoint.snapshot, viewpoint.bytes);
    }
    BcfTest::writeFile(dir + "markup.bcf", markup + "</Markup>");
  }
  // zip adds to an archive that already exists, so entries of an earlier one would survive.
  std::remove(path.c_str());
  // Changing into the folder puts the entry names at the root of the archive. It also means the
  // path must be absolute, since a relative one would be resolved inside the folder.
  BcfTest::runCommand("cd " + ToolRun::shellQuoted(folder.path()) + " && zip -qr " + ToolRun::shellQuoted(path) + " .");
}
} // namespace HandMade
