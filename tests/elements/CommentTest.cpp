/*
 * Checks how a comment element is read from XML, validated, changed through setters and written
 * back. Most tests parse a short snippet into an object, then compare the text it writes,
 * character for character, with an expected string. The helpers below build both sides of that
 * comparison, so their spelling, child order and spacing have to match what the writer produces.
 * The last two tests change an object that already holds values, first by a second read and then
 * through setters and a returned reference.
 */
#include "MarkupFixtures.h"

#include "elements/BcfComment.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// Date comes before Author because that is the order in which they are written, and this text
// opens many expected outputs. Swapping them would break those comparisons.
const std::string kRequired = "<Date>2016-05-01T12:00:00Z</Date><Author>a@example.com</Author>";

// Wraps the children in an element that carries kGuidA. The result serves both as input and as
// expected output, so a missing Guid has to be tested with a literal string instead.
std::string comment(const std::string& children)
{
  return std::string("<Comment Guid=\"") + kGuidA + "\">" + children + "</Comment>";
}

TEST(Comment, CompleteCommentIsWrittenBackAsRead)
{
  // The fraction and the +02:00 offset must survive unchanged, so a time stamp is not normalised
  // to UTC on the way through. The space before the Viewpoint's "/>" is the written form.
  const std::string canonical = comment(
      kRequired + "<Comment>Please check.</Comment><Viewpoint Guid=\"" + kGuidB +
      "\" /><ModifiedDate>2016-05-02T08:30:00.250+02:00</ModifiedDate><ModifiedAuthor>b@example.com</ModifiedAuthor>");
  KySmartPtr<KyBcfComment> read = readFrom<KyBcfComment>(canonical);
  EXPECT_TRUE(read->validate());
  EXPECT_EQ(canonical, written(*read, "Comment"));
  EXPECT_STREQ("Please check.", read->getComment());
  EXPECT_STREQ("2016-05-01T12:00:00Z", read->getDate()->toString());
}

TEST(Comment, ChildrenInAnyOrderAndCaseAreWrittenInSchemaOrder)
{
  // Status is no known child here, so it is dropped without failing the read, while the other
  // names are matched whatever their case.
  EXPECT_EQ(comment(kRequired + "<Comment>c</Comment>"),
            rewritten<KyBcfComment>(std::string("<COMMENT guid=\"") + kGuidA +
                                        "\"><comment>c</comment><author>a@example.com</author>"
                                        "<DATE>2016-05-01T12:00:00Z</DATE><Status>Open</Status></COMMENT>",
                                    "Comment"));
}

struct CommentValidity
{
  std::string xml;
  bool valid;
};

TEST(Comment, ValidateNeedsDateAuthorTextAndGuid)
{
  // The false cases leave out one required part at a time. ModifiedDate does not stand in for
  // Date, nor ModifiedAuthor for Author, and a Guid of "x" fails just as an absent one does.
  const CommentValidity cases[] = {
      {comment(kRequired + "<Comment>c</Comment>"), true},
      {comment(kRequired + "<Comment/>"), true},
      {comment(kRequired + "<Comment></Comment>"), true},
      // Comments that only date a viewpoint leave the text out; it reads as empty text.
      {comment(kRequired), true},
      {comment("<Author>a</Author><Comment>c</Comment><ModifiedDate>2016-05-01T12:00:00Z</ModifiedDate>"), false},
      {comment("<Date>2016-05-01T12:00:00Z</Date><Comment>c</Comment><ModifiedAuthor>a</ModifiedAuthor>"), false},
      {"<Comment>" + kRequired + "<Comment>c</Comment></Comment>", false},
      {"<Comment Guid=\"x\">" + kRequired + "<Comment>c</Comment></Comment>", false},
      {comment(kRequired + "<Comment>c</Comment><Viewpoint/>"), false},
      {comment(kRequired + "<Comment>c</Comment><Viewpoint Guid=\"" + kGuidB + "\"/>"), true},
  };
  for (const CommentValidity& c : cases)
    EXPECT_EQ(c.valid, readFrom<KyBcfComment>(c.xml)->validate()) << c.xml;
}

TEST(Comment, ViewpointWithoutGuidIsWrittenEmptyAndFailsValidation)
{
  KySmartPtr<KyBcfComment> read = readFrom<KyBcfComment>(comment(kRequired + "<Comment>c</Comment><Viewpoint/>"));
  // An empty Viewpoint element is held as an object without a guid, which differs from having no
  // viewpoint at all.
  EXPECT_FALSE(read->isViewpointUnset());
  EXPECT_EQ(comment(kRequired + "<Comment>c</Comment><Viewpoint />"), written(*read, "Comment"));
}

TEST(Comment, SecondViewpointReplacesTheFirst)
{
  KySmartPtr<KyBcfComment> read = readFrom<KyBcfComment>(
      comment(std::string("<Viewpoint Guid=\"") + kGuidB + "\"/><Viewpoint Guid=\"" + kGuidC + "\"/>"));
  // The text element is written even though the input had none, whereas the missing Date and
  // Author leave no trace.
  EXPECT_EQ(comment(std::string("<Comment></Comment><Viewpoint Guid=\"") + kGuidC + "\" />"), written(*read, "Comment"));
}

TEST(Comment, ReadingAgainKeepsFieldsTheElementDoesNotName)
{
  KySmartPtr<KyBcfComment> read = readFrom<KyBcfComment>(comment(kRequired + "<Comment>first</Comment>"));
  // This root has no Guid, Date or Author. The object keeps its old ones, and only the text is
  // replaced and the modifying author added.
  XmlSnippet edit("<Comment><Comment>second</Comment><ModifiedAuthor>m</ModifiedAuthor></Comment>");
  ASSERT_EQ(eOk, read->inFields(edit.root()));
  EXPECT_EQ(comment(kRequired + "<Comment>second</Comment><ModifiedAuthor>m</ModifiedAuthor>"),
            written(*read, "Comment"));
}

TEST(Comment, SettersAndInPlaceChangesShowInWhatIsWritten)
{
  KySmartPtr<KyBcfComment> made = KyBcfComment::createObject();
  KySmartPtr<KyBcfTimeStamp> date = KyBcfTimeStamp::createObject(KyString("2016-05-01T12:00:00Z"));
  made->setDate(date);
  made->setAuthor("a@example.com");
  made->setComment("c");
  made->setGuid(guidOf(kGuidA));
  EXPECT_TRUE(made->validate());
  EXPECT_EQ(comment(kRequired + "<Comment>c</Comment>"), written(*made, "Comment"));

  made->setModifiedDate(date);
  made->setModifiedAuthor("m");
  made->setViewpoint(readFrom<KyBcfGUIDAttribute>(std::string("<V Guid=\"") + kGuidB + "\"/>"));
  // getComment() hands out a reference into the object, so assigning to it changes the text
  // without a setter call.
  made->getComment() = "edited";
  // Compares pointers: the object holds the very time stamp it was given, here shared by both date
  // fields.
  EXPECT_EQ(date, made->getModifiedDate());
  EXPECT_EQ(comment(kRequired + "<Comment>edited</Comment><Viewpoint Guid=\"" + kGuidB +
                    "\" /><ModifiedDate>2016-05-01T12:00:00Z</ModifiedDate><ModifiedAuthor>m</ModifiedAuthor>"),
            written(*made, "Comment"));

  // A null viewpoint and the null guid put both fields back to unset. The missing guid alone is
  // enough to fail validation.
  made->setViewpoint(nullptr);
  made->setGuid(KyGUID::kNull);
  EXPECT_TRUE(made->isViewpointUnset());
  EXPECT_TRUE(made->isGuidUnset());
  EXPECT_FALSE(made->validate());
}
} // namespace
