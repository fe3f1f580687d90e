/*
 * Turns the JSON of one topic into one section of an HTML page. writeTopicSection builds a
 * short-lived Section around the caller's writer, topic and context, and its write puts out the
 * blocks in page order: heading, fields, description, comments, viewpoints. The free functions
 * only put values into words; the members of Section do the writing, and each closes the elements
 * it opens, so the next block starts at the right depth. The topic is read through const
 * references, where operator[] on an absent key is undefined: unset values have to be present as
 * null, except where contains is asked first.
 */
#include "TopicSection.h"

#include "EmbeddedImage.h"

#include <cmath>
#include <cstdio>

using nlohmann::json;

namespace
{
const char* const kUnset = "\xe2\x80\x94"; // an em dash

// Three decimals at most, as building models measure; exponents for the rest.
std::string decimal(double value)
{
  // Ample for both formats: below the limit, "%.3f" gives 15 characters at most, as in
  // "-1000000000.000" after rounding.
  char buffer[64];
  // Negated so that NaN comes here too, since every comparison with it is false. 1e9 itself also
  // does and gives "1e+09".
  if (!(std::fabs(value) < 1e9))
  {
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
  }
  // The fixed decimals guarantee a point, which stops the trimming: "2.500" becomes "2.5", and
  // "100.000" becomes "100." and then "100", not "1".
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text = buffer;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.')
    text.pop_back();
  // A small negative value such as -0.0004 prints as "-0.000" and is trimmed to "-0".
  return text == "-0" ? "0" : text;
}

// Needs an array of at least three numbers; get throws on an entry of another type.
std::string triple(const json& coordinates)
{
  return "(" + decimal(coordinates[0].get<double>()) + ", " + decimal(coordinates[1].get<double>()) + ", " +
         decimal(coordinates[2].get<double>()) + ")";
}

bool isWebLink(const std::string& link)
{
  return link.compare(0, 7, "http://") == 0 || link.compare(0, 8, "https://") == 0;
}

// Empty for a viewpoint without GUID, which then gets no id. Otherwise topic a and viewpoint b
// give "topic-a-viewpoint-b"; the topic's part keeps ids apart when two topics list the same
// viewpoint GUID.
std::string viewpointAnchor(const json& topic, const json& viewpoint)
{
  return viewpoint["guid"].is_null() ? std::string() : topicAnchor(topic) + "-viewpoint-" + textOf(viewpoint["guid"]);
}

// "Perspective camera at (4, 22, 6), looking along (0, -1, 0), up (0, 0, 1), field of view 60°."
std::string cameraInWords(const json& camera)
{
  if (camera.is_null())
    return "No camera.";
  // Any kind other than "perspective" is worded as orthogonal.
  std::string words = camera["kind"] == "perspective" ? "Perspective camera" : "Orthogonal camera";
  if (!camera["position"].is_null())
    words += " at " + triple(camera["position"]);
  if (!camera["direction"].is_null())
    words += ", looking along " + triple(camera["direction"]);
  if (!camera["upVector"].is_null())
    words += ", up " + triple(camera["upVector"]);
  // The two camera kinds need not both have this key or the next one, hence contains before
  // operator[]. Position, direction and up vector are read without it and must be there, if only
  // as null.
  if (camera.contains("fieldOfView") && !camera["fieldOfView"].is_null())
    words += ", field of view " + decimal(camera["fieldOfView"].get<double>()) + "\xc2\xb0";
  if (camera.contains("viewToWorldScale") && !camera["viewToWorldScale"].is_null())
    words += ", view-to-world scale " + decimal(camera["viewToWorldScale"].get<double>());
  return words + ".";
}

std::string componentsInWords(const json& counts)
{
  if (counts.is_null())
    return "No visualization information.";
  return "Components: " + textOf(counts["selected"]) + " selected, " + textOf(counts["hiddenExceptions"]) +
         " visibility exceptions, " + textOf(counts["coloured"]) + " coloured.";
}

// One dash when both are null. With only the author known the dash stands for the date, as in "—
// by Ann"; with only the date known, the date stands alone.
std::string dateAndAuthor(const json& date, const json& author)
{
  if (date.is_null() && author.is_null())
    return kUnset;
  std::string words = date.is_null() ? std::string(kUnset) : textOf(date);
  return author.is_null() ? words : words + " by " + textOf(author);
}

// Holds references only, so writer, topic and context must outlive it; writeTopicSection uses it
// as a temporary within one statement.
class Section
{
public:
  Section(HtmlWriter& html, const json& topic, const SectionContext& context)
      : m_html(html), m_topic(topic), m_context(context)
  {
  }

  void write(size_t number);

private:
  void field(const char* name, const json& value, const char* style = nullptr);
  void labels();
  // A field whose value is a list, one line per entry.
  template <class WriteEntry>
  void linkList(const char* name, const json& entries, WriteEntry writeEntry);
  void referenceLinks();
  void relatedTopics();
  void comments();
  void comment(const json& comment);
  void viewpoints();
  void viewpoint(const json& viewpoint, size_t number);
  void snapshot(const json& viewpoint, size_t number);
  // The number of the viewpoint of that GUID in the topic, or 0.
  size_t viewpointNumber(const json& guid) const;

  HtmlWriter& m_html;
  const json& m_topic;
  const SectionContext& m_context;
};

void Section::write(size_t number)
{
  // This id is what the links of relatedTopics and the prefix of the viewpoint anchors rely on.
  m_html.open("section", {{"class", "topic"}, {"id", topicAnchor(m_topic)}});
  m_html.element("a", "Topics \xe2\x86\x91", {{"class", "up"}, {"href", "#contents"}});
  m_html.open("h2");
  m_html.element("span", std::to_string(number) + ".", {{"class", "number"}});
  m_html.markup(" ");
  m_html.element("span", topicTitle(m_topic), {{"class", "title"}});
  m_html.close();
  m_html.element("p", textOf(m_topic["guid"]), {{"class", "guid"}});
  m_html.open("dl", {{"class", "fields"}});
  field("Status", m_topic["status"], "badge");
  field("Type", m_topic["type"]);
  field("Priority", m_topic["priority"]);
  field("Index", m_topic["index"]);
  labels();
  field("Assigned to", m_topic["assignedTo"]);
  field("Stage", m_topic["stage"]);
  field("Due date", m_topic["dueDate"]);
  // The returned string converts to a JSON string, which is never null, so field writes a dash
  // from dateAndAuthor as ordinary text.
  field("Created", dateAndAuthor(m_topic["creationDate"], m_topic["creationAuthor"]));
  field("Modified", dateAndAuthor(m_topic["modifiedDate"], m_topic["modifiedAuthor"]));
  referenceLinks();
  relatedTopics();
  m_html.close();
  // empty() holds for null as well as for an empty array, so both mean a topic without problems.
  // Several problems are joined by textOf with "; ".
  if (!m_topic["problems"].empty())
    m_html.element("p", "Does not validate: " + textOf(m_topic["problems"]), {{"class", "problems"}});
  m_html.element("h3", "Description");
  m_topic["description"].is_null() ? m_html.element("p", "No description.", {{"class", "none"}})
                                   : m_html.element("p", textOf(m_topic["description"]), {{"class", "description"}});
  comments();
  viewpoints();
  m_html.close();
}

// Only null shows the dash; an empty string leaves the dd empty. A style becomes the class of a
// span around the value, but not around the dash.
void Section::field(const char* name, const json& value, const char* style)
{
  m_html.element("dt", name);
  m_html.open("dd");
  if (value.is_null())
    m_html.text(kUnset);
  else if (style)
    m_html.element("span", textOf(value), {{"class", style}});
  else
    m_html.text(textOf(value));
  m_html.close();
}

void Section::labels()
{
  m_html.element("dt", "Labels");
  m_html.open("dd");
  if (m_topic["labels"].empty())
    m_html.text(kUnset);
  // Runs zero times for null and for an empty array, so the dash above then stands alone.
  for (const json& label : m_topic["labels"])
    m_html.element("span", textOf(label), {{"class", "label"}});
  m_html.close();
}

// writeEntry gets each entry as text while its li is open, and must close whatever it opens there.
// The list is made only when there are entries, so an empty ul is never written.
template <class WriteEntry>
void Section::linkList(const char* name, const json& entries, WriteEntry writeEntry)
{
  m_html.element("dt", name);
  m_html.open("dd");
  if (entries.empty())
    m_html.text(kUnset);
  else
  {
    m_html.open("ul", {{"class", "links"}});
    for (const json& entry : entries)
    {
      m_html.open("li");
      writeEntry(textOf(entry));
      m_html.close();
    }
    m_html.close();
  }
  m_html.close();
}

void Section::referenceLinks()
{
  linkList("Reference links", m_topic["referenceLinks"], [&](const std::string& link) {
    // Only web links become links: others (javascript:, file:) stay text.
    if (isWebLink(link))
      m_html.element("a", link, {{"href", link}, {"rel", "noopener noreferrer"}});
    else
      m_html.text(link);
  });
}

void Section::relatedTopics()
{
  linkList("Related topics", m_topic["relatedTopics"], [&](const std::string& guid) {
    auto onPage = m_context.titles.find(guid);
    // The href spells out the prefix that topicAnchor uses; change both together or the links lead
    // nowhere. The GUID must match a key of titles exactly, case included.
    if (onPage != m_context.titles.end())
      m_html.element("a", onPage->second, {{"href", "#topic-" + guid}});
    else
      m_html.text(guid + " (not in this report)");
  });
}

void Section::comments()
{
  const json& list = m_topic["comments"];
  m_html.element("h3", "Comments (" + std::to_string(list.size()) + ")");
  if (list.empty())
    return m_html.element("p", "No comments.", {{"class", "none"}});
  m_html.open("ol", {{"class", "comments"}});
  for (const json& entry : list)
    comment(entry);
  m_html.close();
}

void Section::comment(const json& comment)
{
  m_html.open("li", {{"class", "comment"}, {"data-guid", textOf(comment["guid"])}});
  m_html.open("p", {{"class", "meta"}});
  m_html.element("span", comment["author"].is_null() ? "(no author)" : textOf(comment["author"]), {{"class", "author"}});
  m_html.text(" \xc2\xb7 " + (comment["date"].is_null() ? std::string(kUnset) : textOf(comment["date"])));
  // Either value is enough: dateAndAuthor copes with the other being null.
  if (!comment["modifiedDate"].is_null() || !comment["modifiedAuthor"].is_null())
    m_html.text(" \xc2\xb7 changed " + dateAndAuthor(comment["modifiedDate"], comment["modifiedAuthor"]));
  if (!comment["viewpoint"].is_null())
  {
    m_html.text(" \xc2\xb7 on ");
    // The number counts from 1, so 0 is free to mean "not listed" and number - 1 is the index. The
    // anchor is built from the same entry that viewpoint() uses for its id, so the two agree.
    size_t number = viewpointNumber(comment["viewpoint"]);
    if (number)
      m_html.element("a", "viewpoint " + std::to_string(number),
                     {{"href", "#" + viewpointAnchor(m_topic, m_topic["viewpoints"][number - 1])}});
    else
      m_html.text("viewpoint " + textOf(comment["viewpoint"]) + ", which the topic does not list");
  }
  m_html.close();
  m_html.element("p", textOf(comment["comment"]), {{"class", "text"}});
  m_html.close();
}

// Compares JSON values exactly, and the first match wins if a GUID occurs twice. A null GUID would
// match a viewpoint without one, so the caller rules out null first.
size_t Section::viewpointNumber(const json& guid) const
{
  const json& list = m_topic["viewpoints"];
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]["guid"] == guid)
      return i + 1;
  return 0;
}

void Section::viewpoints()
{
  const json& list = m_topic["viewpoints"];
  m_html.element("h3", "Viewpoints (" + std::to_string(list.size()) + ")");
  if (list.empty())
    return m_html.element("p", "No viewpoint, no snapshot.", {{"class", "no-snapshot"}});
  m_html.open("div", {{"class", "viewpoints"}});
  // Position plus one, the same count as in viewpointNumber, so that "viewpoint 2" in a comment
  // and in a caption mean the same entry.
  for (size_t i = 0; i < list.size(); ++i)
    viewpoint(list[i], i + 1);
  m_html.close();
}

void Section::viewpoint(const json& viewpoint, size_t number)
{
  std::string anchor = viewpointAnchor(m_topic, viewpoint);
  // The id is left out when there is no anchor, as several viewpoints without GUID would otherwise
  // share an empty one.
  m_html.open("figure", anchor.empty() ? HtmlWriter::Attributes{{"class", "viewpoint"}}
                                       : HtmlWriter::Attributes{{"class", "viewpoint"}, {"id", anchor}});
  snapshot(viewpoint, number);
  m_html.open("figcaption");
  m_html.text("Viewpoint " + std::to_string(number) +
              (viewpoint["file"].is_null() ? std::string() : " (" + textOf(viewpoint["file"]) + ")") + ". " +
              cameraInWords(viewpoint["camera"]) + " " + componentsInWords(viewpoint["components"]));
  m_html.close();
  m_html.close();
}

void Section::snapshot(const json& viewpoint, size_t number)
{
  if (viewpoint["snapshot"].is_null())
    return m_html.element("p", "No snapshot.", {{"class", "no-snapshot"}});
  // The context turns topic GUID and file name into a path, and the image goes into the page
  // itself as a data URI. An empty URI means failure, with the reason in problem; the page then
  // shows that reason and goes on.
  EmbeddedImage image = embedImage(m_context.snapshotPath(textOf(m_topic["guid"]), textOf(viewpoint["snapshot"])));
  if (image.dataUri.empty())
    return m_html.element("p", "No snapshot: " + image.problem + ".", {{"class", "no-snapshot"}});
  m_html.single("img", {{"class", "snapshot"},
                        {"src", image.dataUri},
                        {"alt", "Snapshot of viewpoint " + std::to_string(number)},
                        {"data-file", textOf(viewpoint["snapshot"])}});
}
} // namespace

std::string topicAnchor(const json& topic) { return "topic-" + textOf(topic["guid"]); }

// Only null counts as no title; an empty string stays empty.
std::string topicTitle(const json& topic) { return topic["title"].is_null() ? "(no title)" : textOf(topic["title"]); }

std::string textOf(const json& value)
{
  if (value.is_null())
    return std::string();
  if (value.is_string())
    return value.get<std::string>();
  if (value.is_array())
  {
    std::string joined;
    // The separator depends on what is joined so far: ["a", "b"] gives "a; b", while ["", "b"]
    // gives just "b". Nested arrays are flattened by the recursion.
    for (const json& entry : value)
      joined += (joined.empty() ? "" : "; ") + textOf(entry);
    return joined;
  }
  // Numbers, booleans and objects in their JSON spelling: 3 gives "3".
  return value.dump();
}

void writeTopicSection(HtmlWriter& html, const json& topic, size_t number, const SectionContext& context)
{
  Section(html, topic, context).write(number);
}
