/*
 * Checks how a topic is read, written, validated and filled from code. XML fragments put together
 * by topic and withGuid go through readFrom, and written turns the object back into text that is
 * compared exactly. Writing does not depend on validity, so many expected texts are those of
 * incomplete topics. The TopicData tests cover the other way in, where a plain structure is
 * assigned to a topic, and the last test covers setters and changes through references.
 */
#include "MarkupFixtures.h"

#include "elements/BcfMarkup.h"
#include "elements/BcfTopic.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// The children a topic cannot validate without. The GUID is needed too, but as an attribute it is
// added by withGuid, which lets a case leave out either part.
const std::string kRequired = "<Title>t</Title><CreationDate>2016-05-01T12:00:00Z</CreationDate>"
                              "<CreationAuthor>a</CreationAuthor>";

// The attributes are joined directly to the element name, so a text that is not empty must begin
// with a space.
std::string topic(const std::string& attributes, const std::string& children)
{
  return "<Topic" + attributes + ">" + children + "</Topic>";
}

std::string withGuid(const std::string& children) { return topic(std::string(" Guid=\"") + kGuidA + "\"", children); }

TEST(Topic, CompleteTopicIsWrittenBackAsRead)
{
  // Already in the form the library writes: children in schema order, a space before "/>" in empty
  // elements, and the offset +02:00 kept instead of being converted to UTC. Any difference after
  // the round trip is therefore a fault in reading or writing.
  const std::string canonical =
      std::string("<Topic Guid=\"") + kGuidA +
      "\" TopicType=\"Clash\" TopicStatus=\"Open\">"
      "<ReferenceLink>https://example.com/1</ReferenceLink><ReferenceLink>https://example.com/2</ReferenceLink>"
      "<Title>Wall collides with duct</Title><Priority>High</Priority><Index>3</Index>"
      "<Labels>Architecture</Labels><Labels>MEP</Labels><Labels>Level 2</Labels>"
      "<CreationDate>2016-05-01T12:00:00Z</CreationDate><CreationAuthor>anna@example.com</CreationAuthor>"
      "<ModifiedDate>2016-05-02T08:30:00+02:00</ModifiedDate><ModifiedAuthor>ben@example.com</ModifiedAuthor>"
      "<DueDate>2016-06-01T00:00:00Z</DueDate><AssignedTo>carl@example.com</AssignedTo><Stage>Design</Stage>"
      "<Description>See the duct.</Description>"
      "<BimSnippet SnippetType=\"JSON\" isExternal=\"true\"><Reference>https://example.com/s</Reference>"
      "<ReferenceSchema>https://example.com/schema</ReferenceSchema></BimSnippet>"
      "<DocumentReference Guid=\"" +
      kGuidB +
      "\" isExternal=\"false\"><ReferencedDocument>../doc.pdf</ReferencedDocument>"
      "<Description>Data sheet</Description></DocumentReference>"
      "<DocumentReference "
      "isExternal=\"true\"><ReferencedDocument>https://example.com/d</ReferencedDocument></DocumentReference>"
      "<RelatedTopic Guid=\"" +
      kGuidB + "\" /><RelatedTopic Guid=\"" + kGuidC + "\" /></Topic>";
  KySmartPtr<KyBcfTopic> read = readFrom<KyBcfTopic>(canonical);
  EXPECT_TRUE(read->validate());
  EXPECT_EQ(canonical, written(*read, "Topic"));
  // The getters show that repeated elements became separate list entries, which equal text alone
  // would not prove.
  EXPECT_EQ(3u, read->getLabels().size());
  EXPECT_STREQ("MEP", read->getLabels()[1]);
  EXPECT_EQ(2u, read->getDocumentReference().size());
  EXPECT_EQ(2u, read->getRelatedTopic().size());
  EXPECT_EQ(3, read->getIndex());
  EXPECT_STREQ("2016-06-01T00:00:00Z", read->getDueDate()->toString());
}

TEST(Topic, ChildrenInAnyOrderAndCaseAreWrittenInSchemaOrder)
{
  // Besides the order, the fragment leaves out the creation date: the topic is written without it
  // and no substitute appears.
  const std::string read = rewritten<KyBcfTopic>(
      topic(std::string(" topicstatus=\"Closed\" GUID=\"") + kGuidA + "\" TOPICTYPE=\"Issue\"",
            "<relatedtopic Guid=\"" + std::string(kGuidB) +
                "\"/><DESCRIPTION>d</DESCRIPTION><labels>L</labels>"
                "<creationauthor>a</creationauthor><title>t</title><referencelink>r</referencelink><INDEX>1</INDEX>"),
      "Topic");
  EXPECT_EQ(std::string("<Topic Guid=\"") + kGuidA +
                "\" TopicType=\"Issue\" TopicStatus=\"Closed\">"
                "<ReferenceLink>r</ReferenceLink><Title>t</Title><Index>1</Index><Labels>L</Labels>"
                "<CreationAuthor>a</CreationAuthor><Description>d</Description><RelatedTopic Guid=\"" +
                kGuidB + "\" /></Topic>",
            read);
}

// Children of a topic, whether the index must be unset after reading them, its value if set, and
// the topic as written.
struct IndexCase
{
  const char* children;
  bool unset;
  int value;
  const char* written;
};

// A text that is not a whole number an int holds leaves the index unset.
TEST(Topic, IndexReadsOnlyWholeNumbersAndIsWrittenOnlyWhenSet)
{
  // 0 is a set value and is written, unlike a missing or empty Index. Spaces around the number are
  // accepted, but "5th" is refused whole and not read as 5. The last row shows that 2147483647,
  // the largest 32-bit int, also ends up unset.
  const IndexCase cases[] = {
      {"", true, 0, "<Topic />"},
      {"<Index/>", true, 0, "<Topic />"},
      {"<Index>0</Index>", false, 0, "<Topic><Index>0</Index></Topic>"},
      {"<Index>42</Index>", false, 42, "<Topic><Index>42</Index></Topic>"},
      {"<Index>-7</Index>", false, -7, "<Topic><Index>-7</Index></Topic>"},
      {"<Index> 12 </Index>", false, 12, "<Topic><Index>12</Index></Topic>"},
      {"<Index>5th</Index>", true, 0, "<Topic />"},
      {"<Index>none</Index>", true, 0, "<Topic />"},
      {"<Index>99999999999999999999</Index>", true, 0, "<Topic />"},
      {"<Index>2147483647</Index>", true, 0, "<Topic />"},
  };
  for (const IndexCase& c : cases)
  {
    KySmartPtr<KyBcfTopic> read = readFrom<KyBcfTopic>(topic("", c.children));
    EXPECT_EQ(c.unset, read->isIndexUnset()) << c.children;
    // For an unset index the value column has no meaning, so getIndex is not compared.
    if (!c.unset)
    {
      EXPECT_EQ(c.value, read->getIndex()) << c.children;
    }
    EXPECT_EQ(c.written, written(*read, "Topic")) << c.children;
  }
}

struct TopicValidity
{
  std::string xml;
  bool valid;
};

TEST(Topic, ValidateNeedsTitleCreationDateAuthorGuidAndValidReferences)
{
  // Presence counts, not content: an empty Title and CreationAuthor pass, missing ones fail, and
  // ModifiedDate or ModifiedAuthor do not stand in for them. Parts are checked as well: a snippet
  // without a type fails the topic, and so does one bad related topic after a good one. An empty
  // document reference is accepted.
  const TopicValidity cases[] = {
      {withGuid(kRequired), true},
      {withGuid("<Title/><CreationDate>2016-05-01T12:00:00Z</CreationDate><CreationAuthor/>"), true},
      {withGuid("<CreationDate>2016-05-01T12:00:00Z</CreationDate><CreationAuthor>a</CreationAuthor>"), false},
      {withGuid("<Title>t</Title><CreationAuthor>a</CreationAuthor><ModifiedDate>2016-05-01T12:00:00Z</ModifiedDate>"),
       false},
      {withGuid("<Title>t</Title><CreationDate>2016-05-01T12:00:00Z</CreationDate><ModifiedAuthor>a</ModifiedAuthor>"),
       false},
      {topic("", kRequired), false},
      {topic(" Guid=\"not-a-guid\"", kRequired), false},
      {topic(" Guid=\"\"", kRequired), false},
      {withGuid(kRequired + "<BimSnippet><Reference>r</Reference></BimSnippet>"), false},
      {withGuid(kRequired + "<BimSnippet SnippetType=\"IFC\"/>"), true},
      {withGuid(kRequired + "<RelatedTopic/>"), false},
      {withGuid(kRequired + "<RelatedTopic Guid=\"" + kGuidB + "\"/><RelatedTopic Guid=\"bad\"/>"), false},
      {withGuid(kRequired + "<DocumentReference/>"), true},
  };
  for (const TopicValidity& c : cases)
    EXPECT_EQ(c.valid, readFrom<KyBcfTopic>(c.xml)->validate()) << c.xml;
}

TEST(Topic, WithoutGuidItReadsButMakesItsMarkupInvalid)
{
  // Reading succeeds so that the incomplete topic can still be inspected; the missing GUID shows
  // up in validate, which the markup passes on from its topic.
  XmlSnippet snippet("<Markup>" + topic("", kRequired) + "</Markup>");
  KySmartPtr<KyBcfMarkup> markup = KyBcfMarkup::createObject();
  EXPECT_EQ(eOk, markup->inFields(snippet.root()));
  EXPECT_TRUE(markup->getTopic()->isGuidUnset());
  EXPECT_FALSE(markup->validate());
}

TEST(Topic, ReadingAgainAppendsToListsAndReplacesSingleFields)
{
  KySmartPtr<KyBcfTopic> read = readFrom<KyBcfTopic>(
      withGuid("<ReferenceLink>r1</ReferenceLink><Title>first</Title><Labels>L1</Labels><DocumentReference/>"
               "<RelatedTopic Guid=\"" +
               std::string(kGuidB) + "\"/><BimSnippet SnippetType=\"A\"/>"));
  // Holding the first snippet keeps it alive, so the comparison below cannot be confused by a new
  // object at the same address.
  KySmartPtr<KyBcfBimSnippet> firstSnippet = read->getBimSnippet();
  XmlSnippet again(topic(" TopicType=\"T\"", "<ReferenceLink>r2</ReferenceLink><Title>second</Title><Labels>L2</Labels>"
                                             "<DocumentReference/><RelatedTopic Guid=\"" +
                                                 std::string(kGuidC) + "\"/><BimSnippet SnippetType=\"B\"/>"));
  // Reads into the same topic again. Lists grow from one entry to two, while the title and the
  // snippet are replaced.
  ASSERT_EQ(eOk, read->inFields(again.root()));
  EXPECT_EQ(2u, read->getReferenceLink().size());
  EXPECT_EQ(2u, read->getLabels().size());
  EXPECT_EQ(2u, read->getDocumentReference().size());
  EXPECT_EQ(2u, read->getRelatedTopic().size());
  EXPECT_STREQ("second", read->getTitle());
  EXPECT_NE(firstSnippet, read->getBimSnippet());
  // The second fragment has no Guid attribute, so the one from the first read must stay.
  EXPECT_EQ(KyString(kGuidA), read->getGuid().toString(1));
  EXPECT_STREQ("T", read->getTopicType());
}

TEST(Topic, UnsetLabelsAndLinksAreNotWritten)
{
  KySmartPtr<KyBcfTopic> read = readFrom<KyBcfTopic>(topic("", "<Labels>a</Labels><Labels/>"));
  // Four entries result: "a", the empty text from <Labels/>, an unset one and "b". The unset entry
  // is skipped on writing, but the empty one is written as an element.
  read->getLabels().push_back(Utils::getUnset<KyString>());
  read->getLabels().push_back("b");
  // A list holding nothing but an unset text must write no ReferenceLink at all.
  read->setReferenceLink({Utils::getUnset<KyString>()});
  EXPECT_EQ(4u, read->getLabels().size());
  EXPECT_EQ("<Topic><Labels>a</Labels><Labels></Labels><Labels>b</Labels></Topic>", written(*read, "Topic"));
}

TEST(TopicData, StartsUnsetSoThatATopicMadeFromItWritesNothing)
{
  // Relies on the default constructor alone: texts and the index start at their unset values, the
  // GUID is null and the date is a null pointer.
  KyBcfTopicData data;
  EXPECT_TRUE(Utils::isUnset(data.m_title));
  EXPECT_TRUE(Utils::isUnset(data.m_index));
  EXPECT_EQ(KyGUID::kNull, data.m_guid);
  EXPECT_TRUE(data.m_creationDate.isNull());

  KySmartPtr<KyBcfTopic> made = KyBcfTopic::createObject();
  *made = data;
  EXPECT_EQ("<Topic />", written(*made, "Topic"));
  // Empty text a host gives is still written.
  data.m_stage = "";
  *made = data;
  EXPECT_EQ("<Topic><Stage></Stage></Topic>", written(*made, "Topic"));
}

TEST(TopicData, AssignmentCopiesValuesAndSharesObjects)
{
  KyBcfTopicData data;
  data.m_title = "title";
  data.m_index = 9;
  data.m_labels = {"x", "y"};
  // Time stamps, snippets and related topics are held by smart pointer, in contrast to the texts
  // and the index, which are plain values.
  data.m_creationDate = KyBcfTimeStamp::createObject(KyString("2016-05-01T12:00:00Z"));
  data.m_creationAuthor = "author";
  data.m_bimSnippet = readFrom<KyBcfBimSnippet>("<BimSnippet SnippetType=\"IFC\"/>");
  data.m_relatedTopic = {readFrom<KyBcfGUIDAttribute>(std::string("<R Guid=\"") + kGuidB + "\"/>")};
  data.m_guid = guidOf(kGuidA);

  // Starts from a topic that has a title, a label and a GUID, to show that assignment replaces old
  // content. The label "old" must be gone, leaving two labels and not three.
  KySmartPtr<KyBcfTopic> made = readFrom<KyBcfTopic>(withGuid("<Title>old</Title><Labels>old</Labels>"));
  *made = data;
  // Changed after the assignment: data now has three labels and another title, while the topic
  // must keep the two labels and "title".
  data.m_title = "later";
  data.m_labels.push_back("z");

  EXPECT_STREQ("title", made->getTitle());
  EXPECT_EQ(9, made->getIndex());
  EXPECT_EQ(2u, made->getLabels().size());
  // Pointer comparison: topic and data refer to the same object, so a change made to it through
  // one is seen through the other.
  EXPECT_EQ(data.m_creationDate, made->getCreationDate());
  EXPECT_EQ(data.m_bimSnippet, made->getBimSnippet());
  EXPECT_EQ(data.m_relatedTopic[0], made->getRelatedTopic()[0]);
  EXPECT_EQ(data.m_guid, made->getGuid());
  EXPECT_TRUE(made->validate());
}

TEST(Topic, SettersAndInPlaceChangesShowInWhatIsWritten)
{
  KySmartPtr<KyBcfTopic> made = KyBcfTopic::createObject();
  made->setTitle("t");
  // Zero is an ordinary index and must be written, not taken for unset.
  made->setIndex(0);
  made->setLabels({"a"});
  // getLabels gives a reference to the topic's own list, so the push adds to what is written.
  // getTopicStatus is used the same way below, by assigning to its result.
  made->getLabels().push_back("b");
  made->setCreationDate(KyBcfTimeStamp::createObject(KyString("2016-05-01T12:00:00Z")));
  made->setCreationAuthor("a");
  // A reference with nothing set does not make the topic invalid and is written as an empty
  // element.
  made->getDocumentReference().push_back(KyBcfDocumentReference::createObject());
  made->setGuid(guidOf(kGuidA));
  made->getTopicStatus() = "Open";
  EXPECT_TRUE(made->validate());
  EXPECT_EQ(std::string("<Topic Guid=\"") + kGuidA +
                "\" TopicStatus=\"Open\"><Title>t</Title><Index>0</Index>"
                "<Labels>a</Labels><Labels>b</Labels><CreationDate>2016-05-01T12:00:00Z</CreationDate>"
                "<CreationAuthor>a</CreationAuthor><DocumentReference /></Topic>",
            written(*made, "Topic"));

  // A null pointer clears the date. As it is a required field, the topic that validated before
  // must now fail.
  made->setCreationDate(nullptr);
  EXPECT_TRUE(made->isCreationDateUnset());
  EXPECT_FALSE(made->validate());
}
} // namespace
