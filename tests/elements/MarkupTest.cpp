/*
 * Tests how the markup element and its header and file parts are read, validated, written and
 * assigned. Most tests join small XML snippets, read them into a fresh object and compare the
 * written text with an expected string. Others change the object in between through its setters,
 * its factory or the lists that its getters expose. The last test runs over fresh objects of nine
 * element types through their common base class.
 */
#include "MarkupFixtures.h"

#include "elements/BcfMarkup.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// This snippet and the three after it are spelled exactly as the writer prints them: no white
// space between elements, and attributes and children in the writer's order. Tests compare joined
// snippets with written text as plain strings, so an equivalent but different spelling here would
// break them.
const std::string kTopic = std::string("<Topic Guid=\"") + kGuidA +
                           "\"><Title>t</Title><CreationDate>2016-05-01T12:00:00Z</CreationDate>"
                           "<CreationAuthor>a</CreationAuthor></Topic>";
const std::string kComment = std::string("<Comment Guid=\"") + kGuidB +
                             "\"><Date>2016-05-01T12:00:00Z</Date><Author>a</Author><Comment>c</Comment></Comment>";
const std::string kViewpoint =
    std::string("<Viewpoints Guid=\"") + kGuidC + "\"><Viewpoint>viewpoint.bcfv</Viewpoint></Viewpoints>";
const std::string kHeader = "<Header><File isExternal=\"true\"><Filename>m.ifc</Filename></File></Header>";

std::string markup(const std::string& children) { return "<Markup>" + children + "</Markup>"; }

TEST(Markup, WritesItsChildrenInSchemaOrderWhateverTheReadOrder)
{
  const std::string canonical = markup(kHeader + kTopic + kComment + kComment + kViewpoint + kViewpoint);
  EXPECT_EQ(canonical, rewritten<KyBcfMarkup>(canonical, "Markup"));
  // The same six children in mixed order must come out grouped by kind. Both comments are
  // identical, as are both viewpoints, so the comparison does not depend on the order within a
  // kind.
  EXPECT_EQ(canonical,
            rewritten<KyBcfMarkup>(markup(kViewpoint + kComment + kTopic + kViewpoint + kHeader + kComment), "Markup"));
}

TEST(Markup, ReadsChildNamesInAnyCaseAndSkipsUnknownOnes)
{
  KySmartPtr<KyBcfMarkup> read =
      readFrom<KyBcfMarkup>("<markup><HEADER><file/></HEADER><topic/><comment/><VIEWPOINTS/><Extension>x</Extension></markup>");
  // The header counts as set because it holds a file element, even an empty one. The empty topic,
  // comment and viewpoint give objects as well; whether they are complete is a matter for
  // validate(), not for reading.
  EXPECT_FALSE(read->isHeaderUnset());
  EXPECT_FALSE(read->isTopicUnset());
  EXPECT_EQ(1u, read->getComment().size());
  EXPECT_EQ(1u, read->getViewpoints().size());
}

TEST(Markup, OnlyATopicWritesNoHeader)
{
  KySmartPtr<KyBcfMarkup> read = readFrom<KyBcfMarkup>(markup(kTopic));
  EXPECT_TRUE(read->isHeaderUnset());
  EXPECT_TRUE(read->isCommentUnset());
  EXPECT_TRUE(read->isViewpointsUnset());
  EXPECT_TRUE(read->validate());
  EXPECT_EQ(markup(kTopic), written(*read, "Markup"));
}

TEST(Markup, SecondTopicReplacesTheFirst)
{
  KySmartPtr<KyBcfMarkup> read = readFrom<KyBcfMarkup>(markup(kTopic + "<Topic><Title>second</Title></Topic>"));
  EXPECT_STREQ("second", read->getTopic()->getTitle());
  // The second topic names no GUID, so a GUID still present here would mean that its fields had
  // been merged into the first topic instead of a new object taking its place.
  EXPECT_TRUE(read->getTopic()->isGuidUnset());
}

TEST(Markup, ReadingAgainAppendsCommentsAndViewpoints)
{
  XmlSnippet snippet(markup(kTopic + kComment + kViewpoint));
  KySmartPtr<KyBcfMarkup> read = KyBcfMarkup::createObject();
  ASSERT_EQ(eOk, read->inFields(snippet.root()));
  // The second pass over the same root adds to the lists, giving 1 + 1 = 2 entries each. Code that
  // reuses a markup object for another file has to empty both lists first.
  ASSERT_EQ(eOk, read->inFields(snippet.root()));
  EXPECT_EQ(2u, read->getComment().size());
  EXPECT_EQ(2u, read->getViewpoints().size());
}

struct MarkupValidity
{
  std::string children;
  bool valid;
};

TEST(Markup, ValidateNeedsAValidTopicAndValidOptionalParts)
{
  // The children without a topic fail, as does a topic with a title alone. A header with an empty
  // File passes, since a file has no required fields. The last two rows show that an optional
  // part, once present, must be valid itself: the comment has nothing but its GUID, and the
  // viewpoint has no GUID.
  const MarkupValidity cases[] = {
      {kTopic, true},
      {kHeader + kTopic + kComment + kViewpoint, true},
      {"", false},
      {"<Topic><Title>t</Title></Topic>", false},
      {"<Header/>" + kTopic, true}, // an empty header reads as none
      {"<Header><File/></Header>" + kTopic, true},
      {kTopic + "<Comment Guid=\"" + kGuidB + "\"/>", false},
      {kTopic + "<Viewpoints><Viewpoint>viewpoint.bcfv</Viewpoint></Viewpoints>", false},
  };
  for (const MarkupValidity& c : cases)
    EXPECT_EQ(c.valid, readFrom<KyBcfMarkup>(markup(c.children))->validate()) << c.children;
}

TEST(Markup, NullEntriesOfTheListsAreSkippedOnWritingAndValidating)
{
  KySmartPtr<KyBcfMarkup> read = readFrom<KyBcfMarkup>(markup(kTopic + kComment + kViewpoint));
  // getComment() gives access to the list itself, so push_back changes the markup.
  read->getComment().push_back(nullptr);
  // The list is now comment, null, comment. Writing skips the null but not the repeated object,
  // which is why the expected text holds the comment twice.
  read->getComment().push_back(read->getComment()[0]);
  read->getViewpoints().push_back(nullptr);
  EXPECT_TRUE(read->validate());
  EXPECT_EQ(markup(kTopic + kComment + kComment + kViewpoint), written(*read, "Markup"));
}

TEST(Markup, FactorySharesTheGivenObjects)
{
  KySmartPtr<KyBcfTopic> topic = readFrom<KyBcfTopic>(kTopic);
  KySmartPtr<KyBcfHeader> header = readFrom<KyBcfHeader>(kHeader);
  KySmartPtr<KyBcfComment> comment = readFrom<KyBcfComment>(kComment);
  KySmartPtr<KyBcfViewPoint> viewpoint = readFrom<KyBcfViewPoint>(kViewpoint);
  // The factory takes the topic before the header, while the written order is header first. The
  // viewpoint is passed twice and stays in the list twice.
  KySmartPtr<KyBcfMarkup> made = KyBcfMarkup::createObject(topic, header, {comment}, {viewpoint, viewpoint});

  EXPECT_EQ(topic, made->getTopic());
  EXPECT_EQ(header, made->getHeader());
  ASSERT_EQ(1u, made->getComment().size());
  EXPECT_EQ(comment, made->getComment()[0]);
  ASSERT_EQ(2u, made->getViewpoints().size());
  EXPECT_EQ(viewpoint, made->getViewpoints()[1]);
  EXPECT_EQ(markup(kHeader + kTopic + kComment + kViewpoint + kViewpoint), written(*made, "Markup"));

  // A change made through the caller's own pointer shows up in the markup, so a topic given to two
  // markups would change in both.
  topic->setTitle("changed");
  EXPECT_STREQ("changed", made->getTopic()->getTitle());
}

TEST(Markup, SettersReplaceAndClear)
{
  KySmartPtr<KyBcfMarkup> read = readFrom<KyBcfMarkup>(markup(kHeader + kTopic + kComment + kViewpoint));
  read->setHeader(nullptr);
  read->setComment({});
  read->setViewpoints({});
  KySmartPtr<KyBcfTopic> topic = read->getTopic();
  // Sets the very object the markup already holds; it must still be there and intact afterwards,
  // as the pointer comparison and the written text show.
  read->setTopic(topic);
  EXPECT_EQ(topic, read->getTopic());
  EXPECT_EQ(markup(kTopic), written(*read, "Markup"));
}

// One row of the round trip: name labels a failure, text is what gets set, and readBack is what
// must be found after loading. They are separate so that a row could expect a different result.
struct TextCase
{
  const char* name;
  std::string text;
  std::string readBack;
};

// Every kind of text goes out to a printed document and back: as element
// text in comments, titles and file names, and as attribute values.
// (Characters XML forbids are left out when a whole file is saved.)
TEST(Markup, TextSurvivesSavingAndLoadingExactly)
{
  // Each row breaks under a typical XML shortcut. The runs of blanks would shrink if white space
  // were condensed, and a bare carriage return before a line feed would be lost to line-end
  // normalisation. In the references row the text "&#x41;" must return as those six characters and
  // not as "A", so the ampersand itself has to be escaped on writing.
  const TextCase cases[] = {
      {"lines", "first line\nsecond line\n\nfourth", "first line\nsecond line\n\nfourth"},
      {"blanks", "  two  spaces   three\tand tab  ", "  two  spaces   three\tand tab  "},
      {"carriage return", "dos\r\nline", "dos\r\nline"},
      {"non-ASCII", "Grüße – 中文 ✓ 😀", "Grüße – 中文 ✓ 😀"},
      {"markup characters", "a < b && c > \"d\" 'e' </Comment>", "a < b && c > \"d\" 'e' </Comment>"},
      {"references", "&amp; &#x41; &#65; &lt;", "&amp; &#x41; &#65; &lt;"},
      {"empty", "", ""},
  };
  for (const TextCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    KySmartPtr<KyBcfMarkup> original = readFrom<KyBcfMarkup>(markup(kHeader + kTopic + kComment));
    // Title, comment and filename travel as element text, topic type and IFC project as attribute
    // values. Each text thus passes through both ways of escaping, which differ in what they must
    // protect, such as quotes.
    original->getTopic()->setTitle(KyString(c.text));
    original->getTopic()->setTopicType(KyString(c.text));
    original->getComment()[0]->setComment(KyString(c.text));
    original->getHeader()->getFile()[0]->setFilename(KyString(c.text));
    original->getHeader()->getFile()[0]->getFileAttributes().m_ifcProject = KyString(c.text);

    KySmartPtr<KyBcfMarkup> loaded = savedAndLoaded<KyBcfMarkup>(*original, "Markup");
    EXPECT_EQ(c.readBack, loaded->getTopic()->getTitle().utf8());
    EXPECT_EQ(c.readBack, loaded->getTopic()->getTopicType().utf8());
    EXPECT_EQ(c.readBack, loaded->getComment()[0]->getComment().utf8());
    EXPECT_EQ(c.readBack, loaded->getHeader()->getFile()[0]->getFilename().utf8());
    EXPECT_EQ(c.readBack, loaded->getHeader()->getFile()[0]->getFileAttributes().m_ifcProject.utf8());
  }
}

TEST(Header, ValidateNeedsAtLeastOneFile)
{
  // The unknown child is skipped, which leaves a header object without files. Read on its own it
  // exists and is written as an empty element, but it is not valid.
  KySmartPtr<KyBcfHeader> header = readFrom<KyBcfHeader>("<Header><Other/></Header>");
  EXPECT_TRUE(header->isFileUnset());
  EXPECT_FALSE(header->validate());
  EXPECT_EQ("<Header />", written(*header, "Header"));

  header->getFile().push_back(KyBcfFile::createObject());
  EXPECT_TRUE(header->validate());
}

TEST(Header, FactoryAndReadingAgainKeepEveryFile)
{
  KySmartPtr<KyBcfFile> file = readFrom<KyBcfFile>("<File><Filename>a.ifc</Filename></File>");
  // The null entry is kept in the list but neither fails validation nor gets written. Reading then
  // appends two files behind it, so three File elements come out: a.ifc, b.ifc and the empty one.
  KySmartPtr<KyBcfHeader> header = KyBcfHeader::createObject({file, nullptr});
  EXPECT_EQ(file, header->getFile()[0]);
  EXPECT_TRUE(header->validate());

  XmlSnippet more("<Header><file><Filename>b.ifc</Filename></file><File/></Header>");
  ASSERT_EQ(eOk, header->inFields(more.root()));
  EXPECT_EQ("<Header><File><Filename>a.ifc</Filename></File>"
            "<File><Filename>b.ifc</Filename></File><File /></Header>",
            written(*header, "Header"));
}

TEST(File, WritesChildrenAndAttributesInSchemaOrder)
{
  const std::string canonical =
      "<File IfcProject=\"0M6o7Znnv7hxsbWgeu7oQq\" IfcSpatialStructureElement=\"23B$bNeGHFQuMYJzvUX0FD\" "
      "isExternal=\"false\"><Filename>model.ifc</Filename><Date>2016-05-01T12:00:00+02:00</Date>"
      "<Reference>https://example.com/model.ifc</Reference></File>";
  EXPECT_EQ(canonical, rewritten<KyBcfFile>(canonical, "File"));
  EXPECT_EQ(canonical, rewritten<KyBcfFile>(
                           "<FILE ISEXTERNAL=\"false\" ifcspatialstructureelement=\"23B$bNeGHFQuMYJzvUX0FD\" "
                           "IfcProject=\"0M6o7Znnv7hxsbWgeu7oQq\"><reference>https://example.com/model.ifc</reference>"
                           "<date>2016-05-01T12:00:00+02:00</date><filename>model.ifc</filename></FILE>",
                           "File"));
}

// A text that is not a boolean leaves the flag unset, as an absent one.
TEST(File, IsExternalStaysAbsentWhenAbsentAndReadsOnlyBooleans)
{
  EXPECT_EQ("<File />", rewritten<KyBcfFile>("<File/>", "File"));
  // Pairs an attribute text with the value the flag then shows. Texts that are no boolean show
  // false, just like "false" and "0", so the value alone does not tell an unset flag from a false
  // one. The leading blank in the last text is enough to make it no boolean.
  const std::pair<const char*, bool> cases[] = {{"true", true}, {"TRUE", true}, {"1", true}, {"false", false},
                                                {"0", false},   {"yes", false}, {"", false}, {" false", false}};
  for (const auto& c : cases)
  {
    KySmartPtr<KyBcfFile> file = readFrom<KyBcfFile>(std::string("<File isExternal=\"") + c.first + "\"/>");
    EXPECT_EQ(c.second, file->getFileAttributes().m_isExternal) << c.first;
  }
}

TEST(File, FileAttributesAreUnsetExactlyWhenBothIfcGuidsAre)
{
  // The second column is "1" where the attributes must count as unset. isExternal has no influence
  // on that, and an empty IfcProject counts as set because the attribute is there.
  const char* cases[][2] = {{"<File/>", "1"},
                            {"<File isExternal=\"false\"/>", "1"},
                            {"<File IfcProject=\"0M6o7Znnv7hxsbWgeu7oQq\"/>", "0"},
                            {"<File IfcSpatialStructureElement=\"23B$bNeGHFQuMYJzvUX0FD\"/>", "0"},
                            {"<File IfcProject=\"\"/>", "0"}};
  for (const auto& c : cases)
    EXPECT_EQ(c[1][0] == '1', readFrom<KyBcfFile>(c[0])->isFileAttributesUnset()) << c[0];
}

TEST(File, AssignmentFromRecordCopiesTextsAndSharesTheDate)
{
  KyBcfFileData data;
  EXPECT_TRUE(Utils::isUnset(data.m_filename));
  EXPECT_TRUE(Utils::isUnset(data.m_reference));
  EXPECT_TRUE(data.m_date.isNull());

  // The file starts with old values to show that assigning a record clears the fields the record
  // leaves unset, rather than keeping them.
  KySmartPtr<KyBcfFile> file = readFrom<KyBcfFile>("<File IfcProject=\"old\"><Filename>old.ifc</Filename></File>");
  *file = data;
  EXPECT_TRUE(file->isFilenameUnset());
  EXPECT_TRUE(file->isFileAttributesUnset());
  // The flag of a fresh record is true and is written after the assignment, whereas a file read
  // from an element without the attribute writes none.
  EXPECT_EQ("<File isExternal=\"true\" />", written(*file, "File"));

  data.m_filename = "model.ifc";
  data.m_reference = "ref";
  data.m_fileAttributes.m_ifcProject = "0M6o7Znnv7hxsbWgeu7oQq";
  data.m_fileAttributes.m_isExternal = false;
  data.m_date = KyBcfTimeStamp::createObject(KyString("2016-05-01T12:00:00Z"));
  *file = data;
  // Changing the record after the assignment must not reach the file, which has its own copy of
  // the text. The date is different: both hold the same object, so an in-place change to it would
  // show in both.
  data.m_filename = "later.ifc";
  EXPECT_STREQ("model.ifc", file->getFilename());
  EXPECT_EQ(data.m_date, file->getDate());
  EXPECT_EQ("<File IfcProject=\"0M6o7Znnv7hxsbWgeu7oQq\" isExternal=\"false\"><Filename>model.ifc</Filename>"
            "<Date>2016-05-01T12:00:00Z</Date><Reference>ref</Reference></File>",
            written(*file, "File"));
  EXPECT_TRUE(file->validate());
}

TEST(File, SettersAndInPlaceChanges)
{
  KySmartPtr<KyBcfFile> file = KyBcfFile::createObject();
  EXPECT_TRUE(file->isDateUnset());
  EXPECT_TRUE(file->isReferenceUnset());
  KyBcfFileAttributesGroup attributes;
  attributes.m_ifcSpatialStructureElement = "23B$bNeGHFQuMYJzvUX0FD";
  attributes.m_isExternal = false;
  file->setFileAttributes(attributes);
  file->setReference("r");
  // The getter returns a reference, so assigning to it sets the field just as a setter would.
  file->getFilename() = "f";
  EXPECT_FALSE(file->isFileAttributesUnset());
  // IfcProject was never set in the group and is left out, while the other two attributes are
  // written.
  EXPECT_EQ("<File IfcSpatialStructureElement=\"23B$bNeGHFQuMYJzvUX0FD\" isExternal=\"false\">"
            "<Filename>f</Filename><Reference>r</Reference></File>",
            written(*file, "File"));
}

// Holds the object by its base class so that one loop can write, validate and null-check every
// element type. The name is passed along because the caller chooses the tag: a GUID attribute is
// written here as RelatedTopic.
struct FreshElement
{
  KySmartPtr<KyBcfElement> element;
  const char* name;
  const char* written;
  bool valid;
};

// Every field starts unset: nothing is written, and only elements without
// required fields validate.
TEST(MarkupElements, FreshObjectsWriteNothing)
{
  const FreshElement cases[] = {
      {KyBcfMarkup::createObject(), "Markup", "<Markup />", false},
      {KyBcfHeader::createObject(), "Header", "<Header />", false},
      {KyBcfFile::createObject(), "File", "<File />", true},
      {KyBcfTopic::createObject(), "Topic", "<Topic />", false},
      {KyBcfBimSnippet::createObject(), "BimSnippet", "<BimSnippet />", false},
      {KyBcfDocumentReference::createObject(), "DocumentReference", "<DocumentReference />", true},
      {KyBcfComment::createObject(), "Comment", "<Comment />", false},
      {KyBcfGUIDAttribute::createObject(), "RelatedTopic", "<RelatedTopic />", false},
      {KyBcfViewPoint::createObject(), "Viewpoints", "<Viewpoints />", false},
  };
  for (const FreshElement& c : cases)
  {
    EXPECT_EQ(c.written, written(*c.element, c.name));
    EXPECT_EQ(c.valid, c.element->validate()) << c.name;
    // A null XML element is reported by return value in both directions.
    EXPECT_EQ(eNullPtr, c.element->inFields(nullptr)) << c.name;
    EXPECT_EQ(eNullPtr, c.element->outFields(nullptr)) << c.name;
  }
}
} // namespace
