#include "RootFiles.h"

#include "elements/BcfMarkup.h"
#include "elements/BcfTopic.h"

#include <gtest/gtest.h>

#include <string>

using namespace BcfTest;
using namespace KyBcf;

namespace
{
std::string markupWith(const std::string& topicChildren)
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Markup><Topic Guid=\"3f2504e0-4f89-11d3-9a0c-0305e82c3301\">"
         "<Title>Crack</Title><CreationAuthor>ann@example.com</CreationAuthor>" +
         topicChildren + "</Topic></Markup>";
}
} // namespace

// A document that validates is written, read back and written again: the
// second file must equal the first, or something was lost on the way.
// The cases are what the fuzz targets found.
TEST(RoundTrip, WrittenDocumentsReadBackAsWritten)
{
  const std::string documents[] = {
      // A control character that is left out on writing leaves white space
      // alone, which TinyXML would drop from plain text.
      "<ProjectExtension><Project ProjectId=\"p1\"><Name>&#x1; </Name></Project>"
      "<ExtensionSchema>x.xsd</ExtensionSchema></ProjectExtension>",
      markupWith("<CreationDate>2017-03-01T10:00:00Z</CreationDate><Description>\n\t </Description>"),
      // A year before 1000, and a fraction finer than milliseconds.
      markupWith("<CreationDate>0526-03-02T08:00:00Z</CreationDate>"),
      markupWith("<CreationDate>2017-03-01T10:00:00.0429879Z</CreationDate>"),
      // Text of byte-order marks alone, which TinyXML skips like white space.
      "<?xml version=\"1.0\" encoding=\"UTF-7CreationAuthor\" ?>\n<Version VersionId=\"2.1\">"
      "<DetailedVersion>\xEF\xBB\xBF</DetailedVersion></Version>",
  };
  for (const std::string& document : documents)
  {
    TempDir folder;
    KySmartPtr<KyBcfElement> element;
    ASSERT_EQ(eOk, readText(document, &element)) << document;
    ASSERT_TRUE(!element.isNull() && element->validate()) << document;
    ASSERT_EQ(eOk, writeRoot(element, folder.path() + "first"));
    ASSERT_EQ(eOk, writeRoot(readElement(folder.path() + "first"), folder.path() + "second"));
    EXPECT_EQ(readFile(folder.path() + "first"), readFile(folder.path() + "second")) << document;
  }
}

// TinyXML skips white space and byte-order marks before an element's text.
TEST(RoundTrip, TextOfWhiteSpaceAloneSurvives)
{
  for (const char* text : {"\n\t ", "\xEF\xBB\xBF", " \xEF\xBB\xBF\n\xEF\xBB\xBF"})
  {
    TempDir folder;
    KySmartPtr<KyBcfElement> element;
    ASSERT_EQ(eOk, readText(markupWith("<CreationDate>2017-03-01T10:00:00Z</CreationDate>"), &element));
    KySmartPtr<KyBcfMarkup> markup = kyRxCast<KyBcfMarkup>(element.get());
    markup->getTopic()->setDescription(text);
    ASSERT_EQ(eOk, writeRoot(element, folder.path() + "written"));
    KySmartPtr<KyBcfMarkup> reread = kyRxCast<KyBcfMarkup>(readElement(folder.path() + "written").get());
    ASSERT_FALSE(reread.isNull());
    EXPECT_EQ(text, reread->getTopic()->getDescription().utf8());
    EXPECT_TRUE(isWellFormed(folder.path() + "written"));
  }
}
