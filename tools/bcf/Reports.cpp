/*
 * Turns archives and topics into JSON documents and renders such documents as aligned text or CSV.
 * The builders read the BCF objects and write unset fields as null; the printers see nothing but
 * the JSON. Each printer first passes its document through printableTexts, naming the control
 * characters it can lay out, and then picks values by key. Builders and printers therefore share
 * the key names: a key renamed in one half must be renamed in the other, because the printers look
 * keys up in const objects, where a missing key is not allowed.
 */
#include "Reports.h"

#include "Csv.h"
#include "Findings.h"
#include "Printable.h"

#include "elements/BcfComment.h"
#include "elements/BcfMarkup.h"
#include "elements/BcfProject.h"
#include "elements/BcfProjectExtension.h"
#include "elements/BcfTopic.h"
#include "elements/BcfVersion.h"
#include "elements/BcfViewpoint.h"
#include "elements/BcfVisualizationInfo.h"
#include "core/BcfUtils.h"
#include "storage/BcfArchive.h"
#include "storage/BcfProblems.h"
#include "storage/BcfTopicFolder.h"

#include <sys/stat.h>

#include <algorithm>
#include <iomanip>

using namespace KyBcf;
using nlohmann::json;

namespace
{
// Unset fields are null in JSON.
json text(const KyString& value) { return Utils::isUnset(value) ? json() : json(value.utf8()); }
json number(int value) { return Utils::isUnset(value) ? json() : json(value); }
json date(const KySmartPtr<KyBcfTimeStamp>& value) { return value.isNull() ? json() : json(value->toString().utf8()); }
json guid(const KyGUID& value) { return value == KyGUID::kNull ? json() : json(value.toString(1).utf8()); }

// Gives an array even for no values, unlike the single fields, which become null; shown prints
// both as "-".
json texts(const KyArray<KyString>& values)
{
  json list = json::array();
  for (const KyString& value : values)
    list.push_back(value.utf8());
  return list;
}

// Counts regular files only, so a folder of that name does not pass. An empty path is refused
// before stat is called.
bool fileExists(const KyString& path)
{
  struct stat info;
  return !path.isEmpty() && stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// Viewpoint entries whose snapshot file lies in the topic folder.
int snapshotFiles(Tool& tool, const KyString& key, const KyGUID& topicGuid, const KyBcfMarkup& markup)
{
  // Counts entries, not distinct files: two viewpoints that name the same existing snapshot add 2.
  int count = 0;
  for (const KySmartPtr<KyBcfViewPoint>& entry : markup.getViewpoints())
    if (!entry.isNull() && !entry->isSnapshotUnset() &&
        fileExists(tool.session().getScreenshot(key, topicGuid, entry->getSnapshot(), nullptr)))
      ++count;
  return count;
}

json project(const KyBcfArchive& archive)
{
  // Null stands for "no project at all"; a project that merely lacks a name or an id is still an
  // object, with null in that field.
  const KySmartPtr<KyBcfProjectExtension>& extension = archive.getProjectExtension();
  if (extension.isNull() || extension->getProject().isNull())
    return json();
  const KyBcfProject& project = *extension->getProject();
  return {{"name", text(project.getName())}, {"id", text(project.getProjectId())}};
}

json topicRow(const KyBcfTopic& topic)
{
  return {{"guid", guid(topic.getGuid())},
          {"index", number(topic.getIndex())},
          {"type", text(topic.getTopicType())},
          {"status", text(topic.getTopicStatus())},
          {"priority", text(topic.getPriority())},
          {"creationDate", date(topic.getCreationDate())},
          {"creationAuthor", text(topic.getCreationAuthor())},
          {"title", text(topic.getTitle())}};
}

json comment(const KyBcfComment& comment)
{
  // The reference is reduced to the GUID of the viewpoint, or null when the comment refers to
  // none.
  const KySmartPtr<KyBcfGUIDAttribute>& viewpoint = comment.getViewpoint();
  return {{"guid", guid(comment.getGuid())},
          {"date", date(comment.getDate())},
          {"author", text(comment.getAuthor())},
          {"comment", text(comment.getComment())},
          {"viewpoint", viewpoint.isNull() ? json() : guid(viewpoint->getGuid())},
          {"modifiedDate", date(comment.getModifiedDate())},
          {"modifiedAuthor", text(comment.getModifiedAuthor())}};
}

// A point or a direction.
template <class Coordinates>
json coordinates(const KySmartPtr<Coordinates>& value)
{
  // A missing vector stays null, so it cannot be mistaken for the point [0, 0, 0].
  if (value.isNull())
    return json();
  return json::array({value->getX(), value->getY(), value->getZ()});
}

// The last key depends on the kind of camera: "fieldOfView" for perspective, "viewToWorldScale"
// for orthogonal. Readers must look at "kind" before they ask for either.
json camera(const char* kind, const KyBcfCameraVectors& vectors, const char* scaleName, double scale)
{
  return {{"kind", kind},
          {"position", coordinates(vectors.getCameraViewPoint())},
          {"direction", coordinates(vectors.getCameraDirection())},
          {"upVector", coordinates(vectors.getCameraUpVector())},
          {scaleName, Utils::isUnset(scale) ? json() : json(scale)}};
}

// The perspective camera wins if both are set; null means that the viewpoint has neither.
json camera(const KyBcfVisualizationInfo& info)
{
  if (const KySmartPtr<KyBcfPerspectiveCamera>& perspective = info.getPerspectiveCamera())
    return camera("perspective", *perspective, "fieldOfView", perspective->getFieldOfView());
  if (const KySmartPtr<KyBcfOrthogonalCamera>& orthogonal = info.getOrthogonalCamera())
    return camera("orthogonal", *orthogonal, "viewToWorldScale", orthogonal->getViewToWorldScale());
  return json();
}

// Works for any list held by a smart pointer that offers getComponent(); an absent list counts as
// 0.
template <class List>
int countOf(const List& list)
{
  return list.isNull() ? 0 : static_cast<int>(list->getComponent().size());
}

json componentCounts(const KyBcfVisualizationInfo& info)
{
  // All three stay 0 when the viewpoint has no components element. The coloured count is a sum
  // over the colours: one colour with 3 components and another with 1 give 4, and a component
  // listed under two colours counts twice.
  int selected = 0, exceptions = 0, coloured = 0;
  if (const KySmartPtr<KyBcfComponents>& components = info.getComponents())
  {
    selected = countOf(components->getSelection());
    if (const KySmartPtr<KyBcfComponentVisibility>& visibility = components->getVisibility())
      exceptions = countOf(visibility->getExceptions());
    if (const KySmartPtr<KyBcfComponentColoring>& coloring = components->getColoring())
      for (const KySmartPtr<KyBcfColor>& color : coloring->getColor())
        coloured += color.isNull() ? 0 : static_cast<int>(color->getComponent().size());
  }
  return {{"selected", selected}, {"hiddenExceptions", exceptions}, {"coloured", coloured}};
}

// Returns a pointer borrowed from the folder, valid only as long as the folder keeps that object.
// The first match wins, and nullptr means that no visualization info has this GUID.
const KyBcfVisualizationInfo* infoOf(const KyBcfTopicFolder& folder, const KyGUID& guid)
{
  for (const KySmartPtr<KyBcfVisualizationInfo>& info : folder.getVisualizationInfo())
    if (!info.isNull() && info->getGuid() == guid)
      return info.get();
  return nullptr;
}

// Joins two sources: the markup entry gives the file names and the index, while camera and
// components come from the visualization info with the same GUID. Without such info both are null,
// which differs from components that are present and count 0.
json viewpoint(const KyBcfViewPoint& entry, const KyBcfTopicFolder& folder)
{
  json result = {{"guid", guid(entry.getGuid())},
                 {"file", text(entry.getViewpoint())},
                 {"snapshot", text(entry.getSnapshot())},
                 {"index", number(entry.getIndex())}};
  const KyBcfVisualizationInfo* info = infoOf(folder, entry.getGuid());
  result["camera"] = info ? camera(*info) : json();
  result["components"] = info ? componentCounts(*info) : json();
  return result;
}

// The document with every text made printable; keeps the characters in kept.
json printableTexts(const json& value, const char* kept)
{
  // Strings end the recursion here, and numbers, booleans and null below; arrays and objects go
  // one level deeper.
  if (value.is_string())
    return printable(value.get<std::string>(), kept);
  if (!value.is_structured())
    return value;
  // Works on a copy, so the caller's document keeps its raw texts. Object keys are left as they
  // are; only the values are rewritten.
  json result = value;
  for (auto& entry : result.items())
    entry.value() = printableTexts(entry.value(), kept);
  return result;
}

// What text output keeps of the control characters: line breaks and tabs
// lay out, they cannot command the terminal.
const char kTextKeeps[] = "\t\n";

// A value as text: "-" for null, lists of texts joined with ", ".
std::string shown(const json& value)
{
  // Must come before the array case below, which reads value[0] and so needs at least one entry.
  if (value.is_null() || (value.is_array() && value.empty()))
    return "-";
  if (value.is_string())
    return value.get<std::string>();
  // The first entry decides for the whole array: texts are joined, so "A" and "B" give "A, B",
  // while an array of numbers falls through to the dump.
  if (value.is_array() && value[0].is_string())
  {
    std::string joined;
    for (const json& entry : value)
      joined += (joined.empty() ? "" : ", ") + entry.get<std::string>();
    return joined;
  }
  // Numbers and coordinates take JSON notation: 3 gives 3, and a position gives [1.0,2.5,0.0].
  return value.dump();
}
} // namespace

json archiveInfo(Tool& tool, const KyString& key, const std::string& path)
{
  // The pointer is used unchecked, so key must belong to an archive that is open in the session.
  KySmartPtr<KyBcfArchive> archive = tool.archive(key);
  int comments = 0, viewpoints = 0, snapshots = 0;
  for (const auto& entry : archive->getTopics())
  {
    // The conditional yields a temporary smart pointer, and binding it to a const reference keeps
    // it alive until the end of the loop body. A null folder thus takes the same way out as a
    // folder without markup.
    const KySmartPtr<KyBcfMarkup>& markup = entry.second.isNull() ? KySmartPtr<KyBcfMarkup>() : entry.second->getMarkup();
    if (markup.isNull())
      continue;
    // Comments and viewpoints are plain list sizes, while a snapshot needs its file on disk, so
    // snapshots can be lower than viewpoints.
    comments += static_cast<int>(markup->getComment().size());
    viewpoints += static_cast<int>(markup->getViewpoints().size());
    snapshots += snapshotFiles(tool, key, entry.first, *markup);
  }
  const KySmartPtr<KyBcfVersion>& version = archive->getVersion();
  // "valid" is worked out by a validation run on every call, so it reflects the archive as it is
  // in the session now.
  return {{"file", path},
          {"version", version.isNull() ? json() : text(version->getVersionId())},
          {"detailedVersion", version.isNull() ? json() : text(version->getDetailedVersion())},
          {"project", project(*archive)},
          {"key", key.utf8()},
          {"topics", archive->getTopics().size()},
          {"comments", comments},
          {"viewpoints", viewpoints},
          {"snapshots", snapshots},
          {"valid", tool.session().validateArchive(key, nullptr)}};
}

json topicList(const std::vector<KySmartPtr<KyBcfTopicFolder>>& folders)
{
  // Keeps the order of the folders. The result may have fewer rows than there are folders, so a
  // row's position is no index into them.
  json rows = json::array();
  for (const KySmartPtr<KyBcfTopicFolder>& folder : folders)
    if (const KyBcfTopic* topic = topicOf(folder))
      rows.push_back(topicRow(*topic));
  return rows;
}

// Extends the row that list shows, so both documents use the same keys for the shared fields. A
// folder without a topic gives null, which printDetails cannot render; callers have to check for
// it first.
json topicDetails(const KySmartPtr<KyBcfTopicFolder>& folder)
{
  const KyBcfTopic* topic = topicOf(folder);
  if (!topic)
    return json();
  json result = topicRow(*topic);
  result["modifiedDate"] = date(topic->getModifiedDate());
  result["modifiedAuthor"] = text(topic->getModifiedAuthor());
  result["dueDate"] = date(topic->getDueDate());
  result["assignedTo"] = text(topic->getAssignedTo());
  result["stage"] = text(topic->getStage());
  result["serverAssignedId"] = text(topic->getServerAssignedId());
  result["description"] = text(topic->getDescription());
  result["labels"] = texts(topic->getLabels());
  result["referenceLinks"] = texts(topic->getReferenceLink());
  // Null references are skipped here, as are null comments and viewpoints below, so the arrays can
  // be shorter than the lists they come from.
  json related = json::array();
  for (const KySmartPtr<KyBcfGUIDAttribute>& reference : topic->getRelatedTopic())
    if (!reference.isNull())
      related.push_back(guid(reference->getGuid()));
  result["relatedTopics"] = related;
  // Dereferenced without a check because a topic was found above, and the topic is held by the
  // markup.
  const KyBcfMarkup& markup = *folder->getMarkup();
  json comments = json::array();
  for (const KySmartPtr<KyBcfComment>& entry : markup.getComment())
    if (!entry.isNull())
      comments.push_back(comment(*entry));
  result["comments"] = comments;
  json viewpoints = json::array();
  for (const KySmartPtr<KyBcfViewPoint>& entry : markup.getViewpoints())
    if (!entry.isNull())
      viewpoints.push_back(viewpoint(*entry, *folder));
  result["viewpoints"] = viewpoints;
  json problems = json::array();
  // Takes the problems of this one folder, not of the archive, and keeps just their messages.
  for (const KyBcfFinding& problem : problemsOf(Problems::ofTopicFolder(*folder, topic->getGuid().toString(1))))
    problems.push_back(problem.m_message.utf8());
  result["problems"] = problems;
  return result;
}

void printInfo(std::ostream& out, const json& document)
{
  // The copy is const, so looking up a key cannot add it; the document must have every key that
  // archiveInfo writes.
  const json info = printableTexts(document, kTextKeeps);
  const json& project = info["project"];
  // The project is tested before its name and id are read, since indexing a null value by key
  // throws. The counts are streamed as JSON numbers and need no shown.
  out << "file:        " << shown(info["file"]) << "\n"
      << "version:     " << shown(info["version"]) << "\n"
      << "project:     " << (project.is_null() ? "-" : shown(project["name"]) + " (" + shown(project["id"]) + ")") << "\n"
      << "key:         " << shown(info["key"]) << "\n"
      << "topics:      " << info["topics"] << "\n"
      << "comments:    " << info["comments"] << "\n"
      << "viewpoints:  " << info["viewpoints"] << "\n"
      << "snapshots:   " << info["snapshots"] << "\n"
      << "valid:       " << (info["valid"].get<bool>() ? "yes" : "no") << "\n";
}

namespace
{
// Names the keys of topicRow, and with them the CSV header and the order of the fields. The column
// titles in printList follow the same order by position, so a column added here needs a title
// there.
const char* const kListColumns[] = {"guid", "index", "type", "status", "priority", "creationDate", "creationAuthor", "title"};

// Unset becomes an empty text: CSV leaves the cell empty, and printList puts "-" in its place.
std::vector<std::string> listFields(const json& row)
{
  std::vector<std::string> fields;
  for (const char* column : kListColumns)
    fields.push_back(row[column].is_null() ? std::string() : shown(row[column]));
  return fields;
}
} // namespace

// Aligned columns under a header; unset fields show as "-".
void printList(std::ostream& out, const json& document)
{
  // A row is one line: line breaks are shown escaped too.
  const json topics = printableTexts(document, "");
  // The titles are row 0 of the table, so they are measured and padded like the data, and an empty
  // list still prints its header.
  std::vector<std::vector<std::string>> table{{"GUID", "INDEX", "TYPE", "STATUS", "PRIORITY", "CREATED", "AUTHOR", "TITLE"}};
  for (const json& row : topics)
  {
    table.push_back(listFields(row));
    for (std::string& field : table.back())
      if (field.empty())
        field = "-";
  }
  // Each column becomes as wide as its longest field, plus two characters of gap when printed: a
  // longest field of 8 gives a width of 10.
  std::vector<size_t> widths(table[0].size(), 0);
  for (const std::vector<std::string>& row : table)
    for (size_t i = 0; i < row.size(); ++i)
      widths[i] = std::max(widths[i], row[i].size());
  for (const std::vector<std::string>& row : table)
  {
    // Stops before the last column, which is written without padding, so lines do not end in
    // blanks.
    for (size_t i = 0; i + 1 < row.size(); ++i)
      out << std::left << std::setw(static_cast<int>(widths[i] + 2)) << row[i];
    out << row.back() << "\n";
  }
}

void printListCsv(std::ostream& out, const json& document)
{
  // Line breaks and tabs are quoted data in CSV.
  const json topics = printableTexts(document, "\t\r\n");
  // The header uses the JSON keys, not the titles of the text table.
  writeCsvRecord(out, std::vector<std::string>(std::begin(kListColumns), std::end(kListColumns)));
  for (const json& row : topics)
    writeCsvRecord(out, listFields(row));
}

void printDetails(std::ostream& out, const json& document)
{
  // Line breaks are kept, so a description or a comment may run over several output lines.
  const json topic = printableTexts(document, kTextKeeps);
  // The longest labels, such as "creationAuthor:", have 15 characters, so a width of 16 leaves one
  // blank before the value. A longer field name needs a larger width.
  for (const char* field : {"guid", "title", "type", "status", "priority", "index", "labels", "creationDate",
                            "creationAuthor", "modifiedDate", "modifiedAuthor", "dueDate", "assignedTo", "stage",
                            "referenceLinks", "relatedTopics", "description"})
    out << std::left << std::setw(16) << (std::string(field) + ":") << shown(topic[field]) << "\n";
  out << "comments:\n";
  for (const json& c : topic["comments"])
    out << "  " << shown(c["date"]) << "  " << shown(c["author"]) << "  [" << shown(c["guid"]) << "]\n    "
        << shown(c["comment"]) << "\n";
  out << "viewpoints:\n";
  for (const json& v : topic["viewpoints"])
  {
    // Either may be null, when the entry has no matching visualization info or that info has no
    // camera. Both are tested below before a key is read from them.
    const json& camera = v["camera"];
    const json& counts = v["components"];
    out << "  " << shown(v["file"]) << "  snapshot " << shown(v["snapshot"]) << "  [" << shown(v["guid"]) << "]\n"
        << "    camera " << (camera.is_null() ? "-" : shown(camera["kind"]) + " at " + shown(camera["position"]))
        << "; components: " << (counts.is_null() ? "-" : shown(counts["selected"]) + " selected, " +
                                                              shown(counts["hiddenExceptions"]) + " hidden exceptions, " +
                                                              shown(counts["coloured"]) + " coloured")
        << "\n";
  }
}
