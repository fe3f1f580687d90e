/*
 * Checks that markup written by KyBcfMarkup passes an external schema check. Text is parsed by
 * readMarkup, printed again by markupFile, and laid out by expectSchemaValid as a folder that is
 * handed to the checker tool. One test feeds a hand-written markup with its parts out of order,
 * the other feeds the markups unpacked from sample archives. Both skip themselves when the
 * material beside the project is absent.
 */
#include "MarkupFixtures.h"

#include "elements/BcfMarkup.h"
#include "support/TestSupport.h"

#include <sstream>
#include <vector>

using namespace KyBcf;
using namespace BcfTest;

namespace
{
const char kVersion[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<Version VersionId=\"2.1\"><DetailedVersion>2.1</DetailedVersion></Version>\n";

// Writes markup as a saved markup.bcf file is written: declaration, then the
// indented element tree.
std::string markupFile(const KyBcfMarkup& markup)
{
  TiXmlDocument document;
  // The document owns every node linked into it and deletes it with itself, so the raw news here
  // need no delete.
  document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  TiXmlElement* root = new TiXmlElement("Markup");
  document.LinkEndChild(root);
  EXPECT_EQ(eOk, markup.outFields(root));
  TiXmlPrinter printer;
  document.Accept(&printer);
  return printer.Str();
}

KySmartPtr<KyBcfMarkup> readMarkup(const std::string& text)
{
  TiXmlDocument document;
  document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
  KySmartPtr<KyBcfMarkup> markup = KyBcfMarkup::createObject();
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not compile
  // in a function that returns one. For text without a root element RootElement() is null;
  // inFields then gives eNullPtr, the test fails, and a markup is still returned.
  EXPECT_EQ(eOk, markup->inFields(document.RootElement()));
  return markup;
}

// Runs the schema check on a folder holding bcf.version and one topic
// folder per markup text.
void expectSchemaValid(const std::vector<std::string>& markups)
{
  TempDir folder;
  writeFile(folder.path() + "bcf.version", kVersion);
  for (size_t i = 0; i < markups.size(); ++i)
  {
    const std::string topicFolder = folder.path() + "topic" + std::to_string(i) + "/";
    // A failing ASSERT leaves only this helper, not the calling test. The folders are named by
    // index: topic0/, topic1/ and so on.
    ASSERT_EQ(0, runCommand("mkdir -p '" + topicFolder + "'"));
    writeFile(topicFolder + "markup.bcf", markups[i]);
  }
  std::string report;
  // 2>&1 sends the tool's error output into report too, so a failure shows what the tool
  // complained about.
  EXPECT_EQ(0, runCommand(sharedDir() + "/tools/bcf-schema-check '" + folder.path() + "' 2>&1", &report)) << report;
}

TEST(MarkupSchema, CompleteMarkupIsWrittenSchemaValid)
{
  if (sharedDir().empty())
    GTEST_SKIP() << "the schemas beside the project are absent";
  // The children stand in reverse: Viewpoints, Comment, Topic, Header. The text passes only if the
  // writer puts them, and the fields within them, back into schema order.
  const std::string complete =
      std::string("<Markup><Viewpoints Guid=\"") + kGuidC +
      "\"><Index>1</Index><Snapshot>snapshot.png</Snapshot><Viewpoint>viewpoint.bcfv</Viewpoint>"
      "</Viewpoints><Comment Guid=\"" +
      kGuidB +
      "\"><ModifiedAuthor>m</ModifiedAuthor><ModifiedDate>2016-05-02T10:00:00+02:00</ModifiedDate>"
      "<Viewpoint Guid=\"" +
      kGuidC +
      "\"/><Comment>Two\nlines &amp; more</Comment><Author>a</Author>"
      "<Date>2016-05-01T12:00:00Z</Date></Comment>"
      "<Topic TopicStatus=\"Open\" TopicType=\"Clash\" Guid=\"" +
      kGuidA + "\"><RelatedTopic Guid=\"" + kGuidB + "\"/><DocumentReference isExternal=\"true\" Guid=\"" + kGuidC +
      "\"><Description>d</Description><ReferencedDocument>https://example.com/d.pdf</ReferencedDocument>"
      "</DocumentReference><BimSnippet SnippetType=\"JSON\"><ReferenceSchema>http://json-schema.org"
      "</ReferenceSchema><Reference>snippet.json</Reference></BimSnippet><Description>Grüße</Description>"
      "<Stage>Design</Stage><AssignedTo>b</AssignedTo><DueDate>2016-06-01T00:00:00Z</DueDate>"
      "<ModifiedAuthor>m</ModifiedAuthor><ModifiedDate>2016-05-02T10:00:00Z</ModifiedDate>"
      "<CreationAuthor>a</CreationAuthor><CreationDate>2016-05-01T12:00:00Z</CreationDate>"
      "<Labels>L1</Labels><Labels>L2</Labels><Index>0</Index><Priority>High</Priority>"
      "<Title>t</Title><ReferenceLink>https://example.com</ReferenceLink></Topic>"
      "<Header><File isExternal=\"false\" IfcProject=\"0M6o7Znnv7hxsbWgeu7oQq\" "
      "IfcSpatialStructureElement=\"23B$bNeGHFQuMYJzvUX0FD\"><Reference>../m.ifc</Reference>"
      "<Date>2014-10-27T16:27:27Z</Date><Filename>m.ifc</Filename></File></Header></Markup>";
  KySmartPtr<KyBcfMarkup> markup = readMarkup(complete);
  ASSERT_TRUE(markup->validate());
  expectSchemaValid({markupFile(*markup)});
}

// The markups of the sample archives, some of them not schema-valid
// themselves, come out valid when they validate; and what is written reads
// back to the same fields, which shows as the same text when written again.
TEST(MarkupSchema, SampleMarkupsAreRewrittenValidAndStable)
{
  if (sampleArchives().empty())
    GTEST_SKIP() << "the sample archives beside the project are absent";
  TempDir extracted;
  std::vector<std::string> written;
  std::vector<std::string> invalid;
  for (const std::string& archive : sampleArchives())
  {
    std::string list;
    // The number is the count of markups stored so far: after three valid and one invalid markup
    // the next archive goes to 4/.
    const std::string folder = extracted.path() + std::to_string(written.size() + invalid.size()) + "/";
    // The cd makes find print paths relative to the folder, so they can be appended to it below;
    // sort fixes the order of reading.
    ASSERT_EQ(0, runCommand("unzip -q -o '" + archive + "' -d '" + folder + "' && cd '" + folder +
                                "' && find . -name markup.bcf | sort",
                            &list));
    std::istringstream paths(list);
    for (std::string path; std::getline(paths, path);)
    {
      SCOPED_TRACE(archive + ": " + path);
      KySmartPtr<KyBcfMarkup> markup = readMarkup(readFile(folder + path));
      const std::string once = markupFile(*markup);
      // Compares the first output with the second, not with the sample, whose layout and order may
      // differ from the writer's.
      EXPECT_EQ(once, markupFile(*readMarkup(once)));
      (markup->validate() ? written : invalid).push_back(once);
    }
  }
  // One topic of the maximum-information sample has no creation author.
  EXPECT_EQ(8u, written.size());
  // Both counts belong to the present set of sample archives and change with it.
  EXPECT_EQ(1u, invalid.size());
  expectSchemaValid(written);
}
} // namespace
