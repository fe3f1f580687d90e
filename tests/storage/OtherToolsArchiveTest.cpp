// Archives in the forms that other tools write: each reads, saves as valid
// 2.1, reads back with what it held, and the findings say what changed.
#include "StorageFixtures.h"

#include "storage/BcfArchive.h"
#include "storage/BcfProblems.h"
#include "storage/BcfTopicFolder.h"

#include <gtest/gtest.h>

using namespace KyBcf;
using namespace StorageTest;

namespace
{
// Held as a std::string so that it joins to string literals with +. It must be defined ahead of
// the path constants below, which are built from it at start-up.
const std::string kTopic = kTopicA;
const std::string kCamera = "<PerspectiveCamera><CameraViewPoint><X>1</X><Y>2</Y><Z>3</Z></CameraViewPoint>"
                            "<CameraDirection><X>0</X><Y>0</Y><Z>-1</Z></CameraDirection>"
                            "<CameraUpVector><X>0</X><Y>1</Y><Z>0</Z></CameraUpVector>"
                            "<FieldOfView>60</FieldOfView></PerspectiveCamera>";

// The attributes are joined straight to the element name, so a non-empty value must bring its own
// leading space. An empty one gives an info without Guid, which the first form case needs.
std::string info(const std::string& attributes, const std::string& children)
{
  return "<?xml version=\"1.0\"?><VisualizationInfo" + attributes + ">" + children + "</VisualizationInfo>";
}

std::string infoWithGuid(const std::string& guid, const std::string& children)
{
  return info(" Guid=\"" + guid + "\"", children);
}

// A markup whose topic validates, with more inside the topic and after it.
std::string markup(const std::string& inTopic, const std::string& after = "", const std::string& before = "")
{
  // A Header goes in through before, and viewpoint entries or comments through after. All three
  // parameters take ready XML, as nothing is escaped here.
  return "<?xml version=\"1.0\"?><Markup>" + before + "<Topic Guid=\"" + kTopic +
         "\"><Title>t</Title><CreationDate>2020-03-01T10:00:00Z</CreationDate>"
         "<CreationAuthor>ann</CreationAuthor>" +
         inTopic + "</Topic>" + after + "</Markup>";
}

std::string entry(const std::string& guid, const std::string& file)
{
  return "<Viewpoints Guid=\"" + guid + "\"><Viewpoint>" + file + "</Viewpoint></Viewpoints>";
}

// A topic with one viewpoint whose info holds children.
Entries oneViewpoint(const std::string& children, const std::string& version = versionXml())
{
  // The entry and the info carry the same GUID, and the file name is the one in kVisibleViewpoint,
  // so the cases built here differ in their children alone.
  return {{"bcf.version", version},
          {kTopic + "/markup.bcf", markup("", entry(kViewA, "viewpoint.bcfv"))},
          {kTopic + "/viewpoint.bcfv", infoWithGuid(kViewA, children)}};
}

// Matched as a substring after compact has run, so text is written without line breaks or
// indentation. In a gone list, an empty text asks for the whole entry to be absent.
struct Text
{
  std::string entry; // in the saved archive
  std::string text;
};

// The findings listed are a minimum: others may turn up without failing the case, so an empty list
// claims nothing about them. A finding that mentions "problem" fails any case.
struct FormCase
{
  const char* name;
  Entries entries;
  std::vector<std::string> findings; // each part of one finding's "kind file element: message"
  std::vector<Text> kept;            // in the saved archive
  std::vector<Text> gone;            // not in the saved archive
  // False skips just the external schema check; validate() must still hold. The case that keeps a
  // field of view of 90 sets it.
  bool schemaValid = true;
};

// An empty file still leaves both spaces, so a mapped finding on element Export without a file
// reads "mapped  Export: ...". The case with one top folder expects exactly that.
std::string describe(const KyBcfFinding& finding)
{
  return std::string(KyBcfFinding::kindName(finding.m_kind)) + " " + finding.m_file.utf8() + " " +
         finding.m_element.utf8() + ": " + finding.m_message.utf8();
}

std::string describeAll(const KyBcfFindings& findings)
{
  std::string text;
  for (const KyBcfFinding& finding : findings)
    text += describe(finding) + "\n";
  return text;
}

// Must stay equal to the path that oneViewpoint writes, as its cases look up the saved info under
// this name.
const std::string kVisibleViewpoint = kTopic + "/viewpoint.bcfv";
const std::string kMarkup = kTopic + "/markup.bcf";

// A case may give any fragment of describe's text as a finding: "mapped" alone accepts every
// mapped finding, while kind, file and element together pin one down. Kept texts follow the saved
// form, such as the space before "/>", so a change in how the XML is printed can fail cases here
// too.
std::vector<FormCase> formCases()
{
  // Two cases share this component with opposite outcomes. Where the saved DefaultVisibility is
  // true, Visible="false" differs from it and the component lands in Exceptions. Where it is
  // false, the two agree and the GUID must be gone. The component with Visible="true" mirrors
  // this: dropped in the first case, an exception in the second.
  const std::string hidden = "<Component IfcGuid=\"23B$bNeGHFQuMYJzvUX0FD\" Visible=\"false\"/>";
  // In the case of components listed under Components, the attributes decide where each one goes:
  // Selected="true" leads to Selection, and Color="ff00ff00" to a Coloring entry written as
  // FF00FF00, so one component can appear in both. The version 2.0 case lists "2.0" as gone, which
  // holds only if VersionId and DetailedVersion are both rewritten.
  return {
      {"a visualization info without Guid takes its entry's",
       {{"bcf.version", versionXml()},
        {kMarkup, markup("", entry(kViewA, "v.bcfv"))},
        {kTopic + "/v.bcfv", info("", kCamera)}},
       {"mapped " + kTopic + "/v.bcfv VisualizationInfo/@Guid"},
       {{kVisibleViewpoint, std::string("Guid=\"") + kViewA + "\""}},
       {{kTopic + "/v.bcfv", ""}}},
      {"components listed under Components",
       oneViewpoint("<Components><Component IfcGuid=\"0M6o7Znnv7hxsbWgeu7oQq\" Selected=\"true\" Color=\"ff00ff00\"><AuthoringToolId>x"
                    "</AuthoringToolId></Component>" +
                    hidden + "<Component IfcGuid=\"3cUkl32yn9qRSPvBJVyWw5\" Visible=\"true\"/></Components>"),
       {"mapped " + kVisibleViewpoint + " VisualizationInfo/Components/Component: 3 components"},
       {{kVisibleViewpoint, "<Selection><Component IfcGuid=\"0M6o7Znnv7hxsbWgeu7oQq\"><AuthoringToolId>x</AuthoringToolId></Component>"
                            "</Selection><Visibility DefaultVisibility=\"true\"><Exceptions><Component "
                            "IfcGuid=\"23B$bNeGHFQuMYJzvUX0FD\" /></Exceptions></Visibility><Coloring><Color Color=\"FF00FF00\">"
                            "<Component IfcGuid=\"0M6o7Znnv7hxsbWgeu7oQq\">"}},
       {{kVisibleViewpoint, "Selected="}, {kVisibleViewpoint, "IfcGuid=\"3cUkl32yn9qRSPvBJVyWw5\""}}},
      {"listed components beside a visibility join its exceptions",
       oneViewpoint("<Components><Visibility DefaultVisibility=\"false\"><Exceptions><Component IfcGuid=\"1hOSvn6df7F8_7GcBWlR72\"/>"
                    "</Exceptions></Visibility><Component IfcGuid=\"3cUkl32yn9qRSPvBJVyWw5\" Visible=\"true\"/>" +
                    hidden + "</Components>"),
       {"mapped"},
       {{kVisibleViewpoint, "<Visibility DefaultVisibility=\"false\"><Exceptions><Component IfcGuid=\"1hOSvn6df7F8_7GcBWlR72\" />"
                            "<Component IfcGuid=\"3cUkl32yn9qRSPvBJVyWw5\" /></Exceptions></Visibility>"}},
       {{kVisibleViewpoint, "IfcGuid=\"23B$bNeGHFQuMYJzvUX0FD\""}}},
      {"components without visibility get an empty one",
       oneViewpoint("<Components><Selection><Component IfcGuid=\"0M6o7Znnv7hxsbWgeu7oQq\"/></Selection></Components>"),
       {"defaulted " + kVisibleViewpoint + " VisualizationInfo/Components/Visibility"},
       {{kVisibleViewpoint, "</Selection><Visibility /></Components>"}},
       {}},
      {"empty lists read as absent",
       oneViewpoint("<Components><Selection/><Visibility DefaultVisibility=\"true\"><Exceptions/></Visibility>"
                    "<Coloring/></Components><Lines/>" +
                    kCamera),
       {"left out " + kVisibleViewpoint + " VisualizationInfo/Components/Selection: empty 'Selection'",
        "VisualizationInfo/Components/Visibility/Exceptions", "VisualizationInfo/Components/Coloring",
        "VisualizationInfo/Lines"},
       {{kVisibleViewpoint, "<Components><Visibility DefaultVisibility=\"true\" /></Components><PerspectiveCamera>"}},
       {{kVisibleViewpoint, "<Lines"}}},
      {"an empty Components and an empty Header",
       {{"bcf.version", versionXml()},
        {kMarkup, markup("", entry(kViewA, "viewpoint.bcfv"), "<Header/>")},
        {kVisibleViewpoint, infoWithGuid(kViewA, "<Components/>" + kCamera)}},
       {"left out " + kMarkup + " Markup/Header", "left out " + kVisibleViewpoint + " VisualizationInfo/Components"},
       {{kVisibleViewpoint, "<PerspectiveCamera>"}},
       {{kVisibleViewpoint, "<Components"}, {kMarkup, "<Header"}}},
      {"a comment without text, with the comment fields of 2.0",
       {{"bcf.version", versionXml()},
        {kMarkup, markup("", std::string("<Comment Guid=\"") + kViewC +
                                 "\"><Date>2020-03-01T10:00:00Z</Date><Author>ann</Author><VerbalStatus>Open"
                                 "</VerbalStatus><Status>Info</Status><Topic Guid=\"" +
                                 kTopic + "\"/></Comment>")}},
       {"defaulted " + kMarkup + " Markup/Comment/Comment", "left out " + kMarkup + " Markup/Comment/VerbalStatus",
        "Markup/Comment/Status", "Markup/Comment/Topic"},
       {{kMarkup, "<Author>ann</Author><Comment></Comment></Comment>"}},
       {{kMarkup, "VerbalStatus"}, {kMarkup, "<Status>"}}},
      {"DocumentReferences in the plural, and absent isExternal attributes",
       {{"bcf.version", versionXml()},
        {kMarkup, markup("<DocumentReferences><ReferencedDocument>a.pdf</ReferencedDocument></DocumentReferences>"
                         "<BimSnippet SnippetType=\"IFC\"><Reference>s.ifc</Reference>"
                         "<ReferenceSchema>x</ReferenceSchema></BimSnippet>",
                         "", "<Header><File><Filename>m.ifc</Filename></File></Header>")}},
       {"mapped " + kMarkup + " Markup/Topic/DocumentReferences: 'DocumentReferences' is read as 'DocumentReference'"},
       {{kMarkup, "<DocumentReference><ReferencedDocument>a.pdf</ReferencedDocument></DocumentReference>"},
        {kMarkup, "<File><Filename>m.ifc</Filename></File>"},
        {kMarkup, "<BimSnippet SnippetType=\"IFC\">"}},
       {{kMarkup, "isExternal"}}},
      {"a visibility without DefaultVisibility stays without",
       oneViewpoint("<Components><Visibility><Exceptions><Component IfcGuid=\"1hOSvn6df7F8_7GcBWlR72\"/></Exceptions></Visibility>"
                    "<ViewSetupHints OpeningsVisible=\"true\"/></Components>"),
       {},
       {{kVisibleViewpoint, "<ViewSetupHints OpeningsVisible=\"true\" /><Visibility><Exceptions>"}},
       {{kVisibleViewpoint, "DefaultVisibility"}, {kVisibleViewpoint, "SpacesVisible"}}},
      {"viewpoint GUIDs that disagree with their entries are kept, matched by file",
       {{"bcf.version", versionXml()},
        {kMarkup, markup("", entry(kViewA, "a.bcfv") + entry(kViewB, "b.bcfv"))},
        {kTopic + "/a.bcfv", infoWithGuid(kViewC, kCamera)},
        {kTopic + "/b.bcfv", infoWithGuid("f0f0f0f0-0000-4000-8000-000000000001", kCamera)}},
       {},
       {{kTopic + "/a.bcfv", kViewC}, {kTopic + "/b.bcfv", "f0f0f0f0-0000-4000-8000-000000000001"},
        {kMarkup, kViewA}, {kMarkup, kViewB}},
       {}},
      {"folders without markup, stray viewpoint files and a missing one",
       {{"bcf.version", versionXml()},
        {"Documents/plan.pdf", "pdf"},
        {"__MACOSX/._bcf.version", "mac"},
        {kMarkup, markup("", entry(kViewA, "gone.bcfv"))},
        {kTopic + "/stray.bcfv", infoWithGuid(kViewB, kCamera)}},
       {"defaulted " + kTopic + "/gone.bcfv VisualizationInfo: the file is missing"},
       {{"Documents/plan.pdf", "pdf"}, {"__MACOSX/._bcf.version", "mac"}, {kTopic + "/stray.bcfv", kViewB},
        {kMarkup, "<Viewpoint>gone.bcfv</Viewpoint>"}},
       {}},
      {"content inside one top folder",
       {{"Export/bcf.version", versionXml()}, {"Export/" + kMarkup, markup("")}, {"Export/Documents/a.txt", "a"}},
       {"mapped  Export: the content sits in the folder 'Export'"},
       {{"bcf.version", "2.1"}, {kMarkup, "<Title>t</Title>"}, {"Documents/a.txt", "a"}},
       {{"Export/bcf.version", ""}}},
      {"version 2.0 and an empty project id",
       {{"bcf.version", "<Version VersionId=\"2.0\"><DetailedVersion>2.0</DetailedVersion></Version>"},
        {"project.bcfp", "<ProjectExtension><Project ProjectId=\"\"><Name>P</Name></Project>"
                         "<ExtensionSchema></ExtensionSchema></ProjectExtension>"},
        {kMarkup, markup("")}},
       {"mapped bcf.version Version/@VersionId"},
       {{"bcf.version", "VersionId=\"2.1\"><DetailedVersion>2.1</DetailedVersion>"},
        {"project.bcfp", "<Project ProjectId=\"\"><Name>P</Name></Project>"}},
       {{"bcf.version", "2.0"}}},
      {"a version that names none", {{"bcf.version", "<Version/>"}, {kMarkup, markup("")}},
       {"defaulted bcf.version Version/@VersionId"}, {{"bcf.version", "VersionId=\"2.1\""}}, {}},
      {"a field of view beyond 60 is kept, with a warning",
       oneViewpoint("<PerspectiveCamera><CameraViewPoint><X>1</X><Y>2</Y><Z>3</Z></CameraViewPoint>"
                    "<CameraDirection><X>0</X><Y>0</Y><Z>-1</Z></CameraDirection>"
                    "<CameraUpVector><X>0</X><Y>1</Y><Z>0</Z></CameraUpVector>"
                    "<FieldOfView>90</FieldOfView></PerspectiveCamera>"),
       {"warning " + kVisibleViewpoint + " VisualizationInfo/PerspectiveCamera/FieldOfView: FieldOfView 90 is outside"},
       {{kVisibleViewpoint, "<FieldOfView>90.000000</FieldOfView>"}},
       {},
       false},
      {"unknown content and 3.0 lists inside a 2.1 topic are left out",
       {{"bcf.version", versionXml()},
        {kMarkup, markup("<Comments><Comment/></Comments><Viewpoints/><Extra a=\"1\"/>")}},
       {"left out " + kMarkup + " Markup/Topic/Comments", "left out " + kMarkup + " Markup/Topic/Viewpoints",
        "left out " + kMarkup + " Markup/Topic/Extra"},
       {{kMarkup, "<Title>t</Title>"}},
       {{kMarkup, "Comments"}, {kMarkup, "Extra"}}},
      {"lower-case hex colours are written in capitals",
       oneViewpoint("<Components><Visibility/><Coloring><Color Color=\"3498db\"><Component IfcGuid=\"2AbCdEfGhIjKlMnOpQrStU\"/></Color>"
                    "</Coloring></Components>"),
       {},
       {{kVisibleViewpoint, "Color=\"3498DB\""}},
       {}},
  };
}

// The written text without the printer's line breaks and indentation.
std::string compact(const std::string& text)
{
  // Lets the expected texts ignore how elements are spread over lines. Spaces that do not follow a
  // line break stay, so those between attributes still count in a match.
  std::string out;
  for (size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] != '\n')
    {
      out += text[i];
      continue;
    }
    // Stops on the last space of the indentation, and the loop's own increment then steps past it.
    // In "<A>\n  <B>" the break is at 3, i moves to 5, and copying resumes at 6, giving "<A><B>".
    while (i + 1 < text.size() && text[i + 1] == ' ')
      ++i;
  }
  return out;
}

bool hasFinding(const KyBcfFindings& findings, const std::string& part)
{
  for (const KyBcfFinding& finding : findings)
    if (describe(finding).find(part) != std::string::npos)
      return true;
  return false;
}

// A problem names the file, the element and the rule it breaks.
TEST(OtherTools, ProblemsNameTheirFileElementAndRule)
{
  // Two rules are broken on purpose: the topic has no CreationAuthor, and the comment points to
  // kViewB although the markup has no Viewpoints entry at all.
  KySmartPtr<KyBcfMarkup> markup = parseMarkup(
      "<Markup><Topic Guid=\"" + kTopic + "\"><Title>t</Title><CreationDate>2020-03-01T10:00:00Z</CreationDate></Topic>"
      "<Comment Guid=\"" + std::string(kViewC) + "\"><Date>2020-03-01T10:00:00Z</Date><Author>a</Author><Comment>c</Comment>"
      "<Viewpoint Guid=\"" + std::string(kViewB) + "\"/></Comment></Markup>");
  KySmartPtr<KyBcfTopicFolder> folder = KyBcfTopicFolder::createObject(markup, {});
  // The whole text is compared, so a third problem or another order fails as well. The folder name
  // "T" passed in becomes the start of the file path. The message shortens the comment's GUID to
  // its first eight digits but gives the viewpoint's in full.
  EXPECT_EQ("problem T/markup.bcf Markup/Topic: Topic has no CreationAuthor\n"
            "problem T/markup.bcf Markup/Comment: Comment c56a4180 names viewpoint " + std::string(kViewB) +
                ", which no Viewpoints entry of the topic carries\n",
            describeAll(Problems::ofTopicFolder(*folder, "T")));
  EXPECT_FALSE(folder->validate());
}

// Takes each form through a full round trip: zip the entries, read them, check the findings, save,
// look into the saved zip as plain text, then read it again. The text check shows what was really
// written, which a second read alone could not, since the reader accepts the odd forms too.
TEST(OtherTools, EveryFormReadsSavesAsValidAndReadsBack)
{
  for (const FormCase& c : formCases())
  {
    SCOPED_TRACE(c.name);
    Sandbox sandbox;
    // Starts as a failure, so the check below cannot pass on the initial value.
    KyResult result = eNotInitialized;
    KySmartPtr<KyBcfArchive> archive = sandbox.accessor->getArchive(sandbox.archive("in.bcf", c.entries), &result);
    // A failed ASSERT leaves the whole test, so the cases after this one do not run; the archive
    // is used right below and must be there.
    ASSERT_EQ(eOk, result);
    // Joined with what Problems reports about the loaded archive, so a case can expect a finding
    // from either source.
    KyBcfFindings findings = archive->getFindings();
    for (const KyBcfFinding& finding : Problems::ofArchive(*archive))
      findings.push_back(finding);
    for (const std::string& part : c.findings)
      EXPECT_TRUE(hasFinding(findings, part)) << part << " in\n" << describeAll(findings);
    // The word is searched in the whole description, so it must not occur in the file, element or
    // message of an accepted finding either.
    EXPECT_FALSE(hasFinding(findings, "problem")) << describeAll(findings);
    ASSERT_TRUE(archive->validate());

    std::string saved = sandbox.path("saved.bcf");
    ASSERT_EQ(eOk, sandbox.accessor->putArchive(KyString(saved), archive));
    // Not const, because the texts are compacted in place and looked up with []. A missing entry
    // then reads as empty text, and a kept text that was expected in it fails with a message.
    std::map<std::string, std::string> files = readZip(saved);
    for (auto& file : files)
      file.second = compact(file.second);
    for (const Text& kept : c.kept)
      EXPECT_NE(std::string::npos, files[kept.entry].find(kept.text)) << kept.text << " in\n" << files[kept.entry];
    // With an empty text only the first half can hold, so the entry itself must be absent, like
    // v.bcfv once its info is saved as viewpoint.bcfv. Otherwise the entry may exist as long as
    // the text is not in it.
    for (const Text& gone : c.gone)
      EXPECT_TRUE(!files.count(gone.entry) || (!gone.text.empty() && files[gone.entry].find(gone.text) == std::string::npos))
          << gone.entry << " holds " << gone.text;

    KySmartPtr<KyBcfArchive> again = sandbox.accessor->getArchive(KyString(saved), &result);
    ASSERT_EQ(eOk, result);
    EXPECT_TRUE(again->validate());
    EXPECT_EQ(archive->getTopics().size(), again->getTopics().size());
    // Topics are paired by key, and only the number of viewpoint infos is compared; their content
    // is left to the kept texts.
    for (const auto& topic : archive->getTopics())
      EXPECT_EQ(topic.second->getVisualizationInfo().size(),
                again->getTopics()[topic.first]->getVisualizationInfo().size());

    // Without a shared folder the schema check is skipped silently, and the test can pass without
    // it.
    if (c.schemaValid && !BcfTest::sharedDir().empty())
    {
      std::string report;
      EXPECT_EQ(0, BcfTest::runCommand(BcfTest::sharedDir() + "/tools/bcf-schema-check '" + saved + "' 2>&1", &report))
          << report;
    }
  }
}
} // namespace
