/*
 * Checks the elements a topic refers to: the BIM snippet, the document reference and the related
 * topic's GUID. Each test runs a table of XML fragments through readFrom, then compares the text
 * that written gives and the answer of validate. The tables mix spellings and orders on the way
 * in, while the expected output has one fixed form.
 */
#include "MarkupFixtures.h"

#include "elements/BcfBimSnippet.h"
#include "elements/BcfDocumentReference.h"
#include "elements/BcfGUIDAttribute.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// An XML fragment to read, the exact text expected on writing it back, and whether the element
// read from it validates. An invalid element is still written in these tests.
struct WrittenForm
{
  std::string read;
  std::string written;
  bool valid;
};

TEST(BimSnippet, KeepsBothTextsApartAndWritesThemInSchemaOrder)
{
  // The second row swaps the children, changes the case of names and gives "1" for isExternal, yet
  // must be written like the first, with "true". The last two rows separate empty from absent:
  // SnippetType="" is kept and valid, a snippet without the attribute is not.
  const WrittenForm cases[] = {
      {"<BimSnippet SnippetType=\"IFC\" "
       "isExternal=\"true\"><Reference>r</Reference><ReferenceSchema>s</ReferenceSchema></BimSnippet>",
       "<BimSnippet SnippetType=\"IFC\" "
       "isExternal=\"true\"><Reference>r</Reference><ReferenceSchema>s</ReferenceSchema></BimSnippet>",
       true},
      {"<BimSnippet isExternal=\"1\" "
       "snippettype=\"IFC\"><referenceschema>s</referenceschema><REFERENCE>r</REFERENCE></BimSnippet>",
       "<BimSnippet SnippetType=\"IFC\" "
       "isExternal=\"true\"><Reference>r</Reference><ReferenceSchema>s</ReferenceSchema></BimSnippet>",
       true},
      {"<BimSnippet SnippetType=\"\"><ReferenceSchema>s</ReferenceSchema></BimSnippet>",
       "<BimSnippet SnippetType=\"\"><ReferenceSchema>s</ReferenceSchema></BimSnippet>", true},
      {"<BimSnippet><Reference>r</Reference></BimSnippet>",
       "<BimSnippet><Reference>r</Reference></BimSnippet>", false},
  };
  for (const WrittenForm& c : cases)
  {
    KySmartPtr<KyBcfBimSnippet> snippet = readFrom<KyBcfBimSnippet>(c.read);
    EXPECT_EQ(c.written, written(*snippet, "BimSnippet"));
    EXPECT_EQ(c.valid, snippet->validate()) << c.read;
  }
}

TEST(DocumentReference, GuidIsOptionalAndIsExternalWrittenWhenRead)
{
  // In the last row the unreadable GUID is dropped on writing, and the reference stays valid
  // because its GUID is optional. The related topic below has the opposite rule.
  const WrittenForm cases[] = {
      {"<DocumentReference><ReferencedDocument>a.pdf</ReferencedDocument></DocumentReference>",
       "<DocumentReference><ReferencedDocument>a.pdf</ReferencedDocument></DocumentReference>",
       true},
      {std::string("<documentreference ISEXTERNAL=\"TRUE\" guid=\"") + kGuidB +
           "\"><description>d</description><referenceddocument>u</referenceddocument></documentreference>",
       std::string("<DocumentReference Guid=\"") + kGuidB +
           "\" "
           "isExternal=\"true\"><ReferencedDocument>u</ReferencedDocument><Description>d</Description></"
           "DocumentReference>",
       true},
      {"<DocumentReference Guid=\"not-a-guid\"/>", "<DocumentReference />", true},
  };
  for (const WrittenForm& c : cases)
  {
    KySmartPtr<KyBcfDocumentReference> reference = readFrom<KyBcfDocumentReference>(c.read);
    EXPECT_EQ(c.written, written(*reference, "DocumentReference"));
    EXPECT_EQ(c.valid, reference->validate()) << c.read;
  }
}

// A GUID that cannot be read becomes the null GUID: the element then fails
// validation instead of carrying an arbitrary GUID.
TEST(GUIDAttribute, GuidTextConversion)
{
  // The same GUID as kGuidA in upper case, so the accepted spellings all lead to one canonical
  // text.
  const std::string upper = "3F2504E0-4F89-11D3-9A0C-0305E82C3301";
  const std::string canonical = std::string("<RelatedTopic Guid=\"") + kGuidA + "\" />";
  // Either case and enclosing braces are accepted. One digit too many, a leading space, a "g"
  // among the digits, or a GUID given as a child element instead of an attribute each leave it
  // unset, so no attribute is written and validation fails.
  const WrittenForm cases[] = {
      {std::string("<RelatedTopic Guid=\"") + kGuidA + "\"/>", canonical, true},
      {"<RelatedTopic guid=\"" + upper + "\"/>", canonical, true},
      {"<RelatedTopic Guid=\"{" + upper + "}\"/>", canonical, true},
      {"<RelatedTopic/>", "<RelatedTopic />", false},
      {"<RelatedTopic Guid=\"\"/>", "<RelatedTopic />", false},
      {"<RelatedTopic Guid=\"not-a-guid\"/>", "<RelatedTopic />", false},
      {"<RelatedTopic Guid=\"" + upper + "0\"/>", "<RelatedTopic />", false},
      {"<RelatedTopic Guid=\" " + upper + "\"/>", "<RelatedTopic />", false},
      {"<RelatedTopic Guid=\"3f2504e0-4f89-11d3-9a0c-0305e82c330g\"/>", "<RelatedTopic />", false},
      {"<RelatedTopic Other=\"x\"><Guid>" + upper + "</Guid></RelatedTopic>", "<RelatedTopic />", false},
  };
  for (const WrittenForm& c : cases)
  {
    KySmartPtr<KyBcfGUIDAttribute> attribute = readFrom<KyBcfGUIDAttribute>(c.read);
    EXPECT_EQ(c.written, written(*attribute, "RelatedTopic"));
    EXPECT_EQ(c.valid, attribute->validate()) << c.read;
  }
}
} // namespace
