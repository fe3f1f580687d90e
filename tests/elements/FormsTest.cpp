/*
 * Checks that BCF elements read in one of two layouts, eForm21 or eForm30, are written correctly
 * in the same or the other layout. The table cases go through convert, which reads under one form
 * scope, writes under another and gathers the findings in the caller's list. Converter hides the
 * element class, so rows for different classes fit in one table. Rows that lose nothing run in
 * four directions and must leave no findings, while lossy cases must give an exact text and a
 * finding of a stated kind. The last tests pin single inputs whose output must settle after one
 * pass or whose validity depends on the form.
 */
#include "XmlSnippet.h"

#include "elements/BcfComponentVisibility.h"
#include "elements/BcfComponents.h"
#include "elements/BcfDocumentReference.h"
#include "elements/BcfForm.h"
#include "elements/BcfHeader.h"
#include "elements/BcfMarkup.h"
#include "elements/BcfPerspCamera.h"
#include "elements/BcfReading.h"
#include "elements/BcfVersion.h"
#include "elements/BcfViewpoint.h"
#include "elements/BcfVisualizationInfo.h"

#include <functional>

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// What an element of class T read from xml in one form writes in another,
// and the findings of both.
template <class T>
std::string convert(const std::string& xml, KyBcfForm from, KyBcfForm to, const char* name, KyBcfFindings& findings)
{
  // Lives until the function returns, so what the read and the write report ends up in the same
  // list. The list belongs to the caller and is not cleared here, so findings add up when it is
  // passed to several calls.
  KyBcfReading reading(findings, "f");
  // Declared outside the inner block because the object has to outlive the scope that sets the
  // reading form.
  KySmartPtr<T> object;
  {
    // The block closes this scope before the writing scope opens, so the two forms do not nest and
    // the object is written under the target form alone.
    KyBcfFormScope form(from);
    object = readFrom<T>(xml);
  }
  KyBcfFormScope form(to);
  return written(*object, name);
}

using Converter = std::function<std::string(const std::string&, KyBcfForm, KyBcfForm, KyBcfFindings&)>;

// Binds T and name, which gives every element class the same call signature. The lambda keeps only
// the pointer, not the characters, so name has to outlive the converter; the callers here pass
// string literals.
template <class T>
Converter converter(const char* name)
{
  return [name](const std::string& xml, KyBcfForm from, KyBcfForm to, KyBcfFindings& findings) {
    return convert<T>(xml, from, to, name, findings);
  };
}

// Both strings serve as input and as expected output, so they must match what the writer produces
// character for character, including attribute order, letter case and spacing.
struct Row
{
  // Appears only in failure messages, to tell which row of the table went wrong.
  const char* what;
  Converter convert;
  std::string form21;
  std::string form30;
};

// T does not occur in the parameters, so it cannot be deduced and each call has to name it. The
// strings are taken by value and moved into the row, so a text built by concatenation is not
// copied again.
template <class T>
Row row(const char* what, const char* name, std::string form21, std::string form30)
{
  return Row{what, converter<T>(name), std::move(form21), std::move(form30)};
}

const std::string kGuid = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
const std::string kOther = "c0ffee00-1234-4567-89ab-cdef01234567";
// The Title element takes exactly the first 16 characters (7 for the start tag, 1 for the text, 8
// for the end tag). The markup row cuts at that offset to put labels between title and creation
// date, so a longer title here would break its texts.
const std::string kTopic = "<Title>T</Title><CreationDate>2024-01-02T03:04:05Z</CreationDate>"
                           "<CreationAuthor>Ann</CreationAuthor>";
const std::string kComment = "<Comment Guid=\"" + kOther + "\"><Date>2024-01-02T03:04:05Z</Date><Author>Ann</Author>"
                             "<Comment>Seen.</Comment></Comment>";
// Numbers carry six decimals because that is how they are written back; a plain 1 would read the
// same but fail the comparison of texts.
const std::string kVectors = "<CameraViewPoint><X>1.000000</X><Y>2.000000</Y><Z>3.000000</Z></CameraViewPoint>"
                             "<CameraDirection><X>0.000000</X><Y>1.000000</Y><Z>0.000000</Z></CameraDirection>"
                             "<CameraUpVector><X>0.000000</X><Y>0.000000</Y><Z>1.000000</Z></CameraUpVector>";
// Kept apart because its place differs: directly under Components in 2.1, inside Visibility in
// 3.0.
const std::string kHints = "<ViewSetupHints SpacesVisible=\"true\" SpaceBoundariesVisible=\"false\" "
                           "OpeningsVisible=\"false\" />";

// The content of a viewpoint entry is the same in both forms and only the element name changes:
// Viewpoints for each entry in 2.1, ViewPoint inside a Viewpoints list in 3.0.
std::string entry(const char* name)
{
  return std::string("<") + name + " Guid=\"" + kGuid + "\"><Viewpoint>v.bcfv</Viewpoint></" + name + ">";
}

// Matches the end of the element path, so a case can name just the last part, such as @TopicType,
// without spelling out where it sits. An empty elementEnd matches any finding of the given kind.
bool has(const KyBcfFindings& findings, KyBcfFinding::eKind kind, const std::string& elementEnd)
{
  for (const KyBcfFinding& finding : findings)
  {
    const std::string& element = finding.m_element.utf8();
    // The size test has to come first: with a path shorter than elementEnd the unsigned
    // subtraction would wrap, and compare would throw for a position beyond the string.
    if (finding.m_kind == kind && element.size() >= elementEnd.size() &&
        element.compare(element.size() - elementEnd.size(), elementEnd.size(), elementEnd) == 0)
      return true;
  }
  return false;
}
} // namespace

// Each row is the same content in both forms: read in either, it writes
// the other's text, and its own again, with nothing to report.
TEST(Forms, EachLayoutReadsAndWritesTheOther)
{
  // The forms differ here in wrappers (Files, ReferenceLinks, Labels, Comments), in placement
  // (comments move into Topic in 3.0), in attribute case (isExternal against IsExternal) and in
  // values (PNG as Bitmap against png as Format).
  const Row rows[] = {
      row<KyBcfHeader>("files", "Header", "<Header><File isExternal=\"true\"><Filename>a.ifc</Filename></File></Header>",
                       "<Header><Files><File IsExternal=\"true\"><Filename>a.ifc</Filename></File></Files></Header>"),
      row<KyBcfMarkup>(
          "markup lists", "Markup",
          "<Markup><Topic Guid=\"" + kGuid + "\" TopicType=\"Issue\" TopicStatus=\"Open\"><ReferenceLink>r1</ReferenceLink>"
              "<ReferenceLink>r2</ReferenceLink>" + kTopic.substr(0, 16) + "<Labels>a</Labels><Labels>b</Labels>" +
              kTopic.substr(16) + "<RelatedTopic Guid=\"" + kOther + "\" /></Topic>" + kComment + entry("Viewpoints") +
              "</Markup>",
          "<Markup><Topic Guid=\"" + kGuid + "\" TopicType=\"Issue\" TopicStatus=\"Open\"><ReferenceLinks>"
              "<ReferenceLink>r1</ReferenceLink><ReferenceLink>r2</ReferenceLink></ReferenceLinks>" +
              kTopic.substr(0, 16) + "<Labels><Label>a</Label><Label>b</Label></Labels>" + kTopic.substr(16) +
              "<RelatedTopics><RelatedTopic Guid=\"" + kOther + "\" /></RelatedTopics><Comments>" + kComment +
              "</Comments><Viewpoints>" + entry("ViewPoint") + "</Viewpoints></Topic></Markup>"),
      row<KyBcfComponents>(
          "components", "Components",
          "<Components>" + kHints + "<Selection><Component IfcGuid=\"0KkZ20so9BsO1d1hFcfLOl\" /></Selection>"
              "<Visibility DefaultVisibility=\"true\"><Exceptions><Component IfcGuid=\"1bbI761TbBCOoIa5Kt6PXt\" />"
              "</Exceptions></Visibility><Coloring><Color Color=\"FF0000\"><Component IfcGuid=\"3D9pjHJ0HCnggyepvsht8s\" />"
              "</Color></Coloring></Components>",
          "<Components><Selection><Component IfcGuid=\"0KkZ20so9BsO1d1hFcfLOl\" /></Selection>"
              "<Visibility DefaultVisibility=\"true\">" + kHints + "<Exceptions><Component IfcGuid=\"1bbI761TbBCOoIa5Kt6PXt\" />"
              "</Exceptions></Visibility><Coloring><Color Color=\"FF0000\"><Components><Component "
              "IfcGuid=\"3D9pjHJ0HCnggyepvsht8s\" /></Components></Color></Coloring></Components>"),
      row<KyBcfVisualizationInfo>(
          "bitmaps", "VisualizationInfo",
          "<VisualizationInfo Guid=\"" + kGuid + "\"><Bitmap><Bitmap>PNG</Bitmap><Reference>b.png</Reference>"
              "</Bitmap></VisualizationInfo>",
          "<VisualizationInfo Guid=\"" + kGuid + "\"><Bitmaps><Bitmap><Format>png</Format><Reference>b.png</Reference>"
              "</Bitmap></Bitmaps></VisualizationInfo>"),
  };
  for (const Row& r : rows)
  {
    // Fresh for each row but shared by its four conversions, so a finding from any direction fails
    // that row and does not spill into the next.
    KyBcfFindings findings;
    EXPECT_EQ(r.form21, r.convert(r.form30, eForm30, eForm21, findings)) << r.what;
    EXPECT_EQ(r.form30, r.convert(r.form21, eForm21, eForm30, findings)) << r.what;
    EXPECT_EQ(r.form21, r.convert(r.form21, eForm21, eForm21, findings)) << r.what;
    EXPECT_EQ(r.form30, r.convert(r.form30, eForm30, eForm30, findings)) << r.what;
    // The streamed operands are evaluated only when the expectation fails, that is when the list
    // has an entry, so findings[0] is not reached on an empty list.
    EXPECT_TRUE(findings.isEmpty()) << r.what << ": " << findings[0].m_element.utf8() << " " << findings[0].m_message.utf8();
  }
}

TEST(Forms, DocumentReferencesMapTheirUrlAndFile)
{
  KyBcfFindings findings;
  // A Url in 3.0 corresponds to a ReferencedDocument marked external in 2.1, and the two texts
  // convert into each other.
  const std::string url = "<DocumentReference Guid=\"" + kGuid + "\"><Url>https://x/y</Url></DocumentReference>";
  const std::string external = "<DocumentReference Guid=\"" + kGuid + "\" isExternal=\"true\"><ReferencedDocument>"
                               "https://x/y</ReferencedDocument></DocumentReference>";
  EXPECT_EQ(external, convert<KyBcfDocumentReference>(url, eForm30, eForm21, "DocumentReference", findings));
  EXPECT_EQ(url, convert<KyBcfDocumentReference>(external, eForm21, eForm30, "DocumentReference", findings));
  // One finding for each of the two conversions above. The count has to be taken before the next
  // conversion, which uses the same list.
  EXPECT_EQ(2u, findings.size());
  EXPECT_TRUE(has(findings, KyBcfFinding::eMapped, ""));

  // A document known by its GUID becomes a path in 2.1: the GUID is appended to ../Documents/ and
  // isExternal is written as false.
  const std::string document = "<DocumentReference Guid=\"" + kGuid + "\"><DocumentGuid>" + kOther +
                               "</DocumentGuid></DocumentReference>";
  EXPECT_EQ("<DocumentReference Guid=\"" + kGuid + "\" isExternal=\"false\"><ReferencedDocument>../Documents/" + kOther +
                "</ReferencedDocument></DocumentReference>",
            convert<KyBcfDocumentReference>(document, eForm30, eForm21, "DocumentReference", findings));
}

// What one form holds and the other lacks or requires: the written text
// and the finding that says so.
TEST(Forms, WhatAFormCannotHoldOrRequiresIsAFinding)
{
  using F = KyBcfFinding;
  // The end tag is missing on purpose, so that each case can add an AspectRatio, or nothing,
  // before closing the element.
  const std::string perspective = "<PerspectiveCamera>" + kVectors + "<FieldOfView>50.000000</FieldOfView>";
  const struct
  {
    const char* what;
    Converter convert;
    KyBcfForm from;
    KyBcfForm to;
    std::string in;
    // Equal to the input in the cases that only warn: the Index of 4 and the s.bmp snapshot are
    // written unchanged, and the finding is the sole sign of trouble.
    std::string out;
    // Tells what became of the content: eLeftOut when it is dropped, eDefaulted when a value is
    // filled in, such as Unknown for a missing TopicType or 1.000000 for a missing AspectRatio,
    // and eWarning when it is kept.
    F::eKind kind;
    // End of the path as has expects it; attributes start with an @ sign.
    const char* element;
  } cases[] = {
      {"server id", converter<KyBcfTopic>("Topic"), eForm30, eForm21,
       "<Topic Guid=\"" + kGuid + "\" ServerAssignedId=\"7\" TopicType=\"a\" TopicStatus=\"b\">" + kTopic + "</Topic>",
       "<Topic Guid=\"" + kGuid + "\" TopicType=\"a\" TopicStatus=\"b\">" + kTopic + "</Topic>", F::eLeftOut,
       "@ServerAssignedId"},
      {"aspect ratio", converter<KyBcfPerspectiveCamera>("PerspectiveCamera"), eForm30, eForm21,
       perspective + "<AspectRatio>1.5</AspectRatio></PerspectiveCamera>", perspective + "</PerspectiveCamera>",
       F::eLeftOut, "AspectRatio"},
      {"no aspect ratio", converter<KyBcfPerspectiveCamera>("PerspectiveCamera"), eForm21, eForm30,
       perspective + "</PerspectiveCamera>", perspective + "<AspectRatio>1.000000</AspectRatio></PerspectiveCamera>",
       F::eDefaulted, "AspectRatio"},
      {"no type", converter<KyBcfTopic>("Topic"), eForm21, eForm30, "<Topic Guid=\"" + kGuid + "\">" + kTopic + "</Topic>",
       "<Topic Guid=\"" + kGuid + "\" TopicType=\"Unknown\" TopicStatus=\"Unknown\">" + kTopic + "</Topic>",
       F::eDefaulted, "@TopicType"},
      {"blank text", converter<KyBcfTopic>("Topic"), eForm21, eForm30,
       "<Topic Guid=\"" + kGuid + "\" TopicType=\"a\" TopicStatus=\"b\">" + kTopic + "<Stage> </Stage></Topic>",
       "<Topic Guid=\"" + kGuid + "\" TopicType=\"a\" TopicStatus=\"b\">" + kTopic + "</Topic>", F::eLeftOut, "Stage"},
      {"index", converter<KyBcfTopic>("Topic"), eForm21, eForm30,
       "<Topic Guid=\"" + kGuid + "\" TopicType=\"a\" TopicStatus=\"b\"><Title>T</Title><Index>4</Index></Topic>",
       "<Topic Guid=\"" + kGuid + "\" TopicType=\"a\" TopicStatus=\"b\"><Title>T</Title><Index>4</Index></Topic>",
       F::eWarning, "Index"},
      {"no visibility", converter<KyBcfComponents>("Components"), eForm30, eForm21,
       "<Components><Selection><Component IfcGuid=\"0KkZ20so9BsO1d1hFcfLOl\" /></Selection></Components>",
       "<Components><Selection><Component IfcGuid=\"0KkZ20so9BsO1d1hFcfLOl\" /></Selection><Visibility /></Components>",
       F::eDefaulted, "Visibility"},
      {"detailed version", converter<KyBcfVersion>("Version"), eForm21, eForm30,
       "<Version VersionId=\"2.1\"><DetailedVersion>2.1</DetailedVersion></Version>", "<Version VersionId=\"2.1\" />",
       F::eLeftOut, "DetailedVersion"},
      {"snapshot kind", converter<KyBcfViewPoint>("ViewPoint"), eForm21, eForm30,
       "<ViewPoint Guid=\"" + kGuid + "\"><Snapshot>s.bmp</Snapshot></ViewPoint>",
       "<ViewPoint Guid=\"" + kGuid + "\"><Snapshot>s.bmp</Snapshot></ViewPoint>", F::eWarning, "Snapshot"},
      // A list of entries that carry nothing is written as absent, as it reads.
      {"empty entries", converter<KyBcfComponentVisibility>("Visibility"), eForm30, eForm30,
       "<Visibility DefaultVisibility=\"true\"><Exceptions><Component Other=\"x\" /></Exceptions></Visibility>",
       "<Visibility DefaultVisibility=\"true\" />", F::eLeftOut, "@Other"},
      // The other form's layout is unknown where it is read.
      {"3.0 lists in 2.1", converter<KyBcfMarkup>("Markup"), eForm21, eForm21,
       "<Markup><Topic Guid=\"" + kGuid + "\" TopicType=\"a\" TopicStatus=\"b\">" + kTopic + "<Comments>" + kComment +
           "</Comments></Topic></Markup>",
       "<Markup><Topic Guid=\"" + kGuid + "\" TopicType=\"a\" TopicStatus=\"b\">" + kTopic + "</Topic></Markup>",
       F::eLeftOut, "Comments"},
  };
  for (const auto& c : cases)
  {
    KyBcfFindings findings;
    EXPECT_EQ(c.out, c.convert(c.in, c.from, c.to, findings)) << c.what;
    // Looks for one finding and does not count them, because a case may give more: without type
    // and status both attributes are filled in, yet only @TopicType is named.
    EXPECT_TRUE(has(findings, c.kind, c.element)) << c.what;
  }
}

// Found by fuzzing: components whose only entry is left out on writing
// were written as an empty element, which reads back as no components.
TEST(Forms, ComponentsThatWriteNothingAreLeftOutIn30)
{
  KyBcfFindings findings;
  // Components holds stray text and a Component with one unknown attribute, so nothing in it
  // survives the reading that could be written again.
  std::string once = convert<KyBcfVisualizationInfo>(
      "<VisualizationInfo Guid='817b50b5-f6b2-4e5d-8a37-b692d67cdd91'><Components>text<Selection>"
      "<Component fcGui2d='3uY8CtC'/></Selection></Components></VisualizationInfo>",
      eForm30, eForm30, "VisualizationInfo", findings);
  EXPECT_EQ(std::string::npos, once.find("Components")) << once;
  // Feeding the output back in must reproduce it exactly. An empty Components element in the first
  // output would vanish in the second and make the two differ.
  EXPECT_EQ(once, convert<KyBcfVisualizationInfo>(once, eForm30, eForm30, "VisualizationInfo", findings));
}

// Found by fuzzing: a version id of blanks and characters XML cannot hold
// is none once written, so in 3.0 the document does not validate.
TEST(Forms, AVersionIdThatWritesAsBlankDoesNotValidateIn30)
{
  // The ids mix control characters and the noncharacters U+FFFE and U+FFFF, which XML 1.0 does not
  // allow, with line breaks or blanks, so only white space is left of them.
  for (const char* id : {"&#x1;&#x4;&#xA;", "&#x16;\xEF\xBF\xBE&#xD;", " \xEF\xBF\xBF "})
  {
    KySmartPtr<KyBcfVersion> version = readFrom<KyBcfVersion>(std::string("<Version VersionId='") + id + "'/>");
    KyBcfFormScope form(eForm30);
    EXPECT_FALSE(version->validate()) << id;
    // Opened while the 3.0 scope is still alive. The inner scope takes effect, so the same object,
    // not read again, is now judged by the 2.1 rules and passes.
    KyBcfFormScope earlier(eForm21);
    EXPECT_TRUE(version->validate()) << id;
  }
}
