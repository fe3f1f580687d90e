/*
 * Runs the documents of the sample archives through the library and checks that nothing changes or
 * gets lost. One test writes each valid document twice, with a read in between, and compares the
 * two files and the comment texts. The other compares the source file with its copy by collecting
 * "path=value" strings from both with TinyXML alone, so that a value the library ignores shows up
 * as lost. Those values are first brought to the form in which the library writes them. Archives
 * are unpacked by the unzip command into temporary folders.
 */
#include "RootFiles.h"

#include "elements/BcfMarkup.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdlib>
#include <sstream>

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// The size is tested first because the subtraction is unsigned and would wrap for a text shorter
// than the ending.
bool endsWith(const std::string& text, const std::string& end)
{
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The XML documents of an archive, extracted into folder.
std::vector<std::string> xmlDocumentsOf(const std::string& archive, const std::string& folder)
{
  std::vector<std::string> documents;
  std::string listing;
  // The -q option keeps unzip's own messages out of the listing, which should hold nothing but the
  // paths from find. With -o unzip overwrites instead of waiting for an answer.
  EXPECT_EQ(0, runCommand("unzip -q -o '" + archive + "' -d '" + folder + "' && find '" + folder + "' -type f",
                          &listing));
  std::istringstream lines(listing);
  // No extension in the list is the ending of another: "a.bcfv" does not end with ".bcf". A path
  // is therefore added at most once.
  for (std::string path; std::getline(lines, path);)
    for (const char* extension : {".bcf", ".bcfv", ".bcfp", ".version", ".xsd"})
      if (endsWith(path, extension))
        documents.push_back(path);
  // find promises no order; sorting makes the documents run in the same order each time.
  std::sort(documents.begin(), documents.end());
  return documents;
}

// In the pattern a 9 stands for any hexadecimal digit and every other character for itself. Only
// the beginning of the text is compared: "2017-03-01T10:00:00Z" matches "9999-99-99T".
bool matches(const std::string& text, const char* pattern)
{
  if (text.size() < std::strlen(pattern))
    return false;
  // The cast matters because isxdigit is undefined for negative values, which bytes above 127 can
  // be when char is signed.
  for (size_t i = 0; pattern[i]; ++i)
    if (pattern[i] == '9' ? !std::isxdigit(static_cast<unsigned char>(text[i])) : text[i] != pattern[i])
      return false;
  return true;
}

// A value as the library writes it back: numbers in the "%f" form, GUIDs in
// lower case, date-times at the precision of a time stamp.
std::string normalised(const char* text)
{
  std::string value = text;
  char* end;
  // The text counts as a number only when strtod uses it to the end: "3" becomes "3.000000", while
  // "3rd" stays. A text such as "2.1" that is no number by meaning is changed too, which does no
  // harm as both files get the same treatment.
  double number = std::strtod(text, &end);
  if (*text && !*end)
    return KyString().format("%f", number).utf8();
  // matches accepts longer texts, so the length of 36 is what limits this to a bare GUID.
  if (value.size() == 36 && matches(value, "99999999-9999-9999-9999-999999999999"))
  {
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
    return value;
  }
  // The library's own time stamp does the rounding, so the source value gets the precision that
  // the copy was written with.
  if (matches(value, "9999-99-99T"))
    return KyBcfTimeStamp::createObject(KyString(value))->toString().utf8();
  return value;
}

// Colours are written in upper case, whatever case was read.
std::string attributeValue(const TiXmlAttribute& attribute)
{
  std::string value = normalised(attribute.Value());
  if (std::string(attribute.Name()) == "Color")
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::toupper(c); });
  return value;
}

// Every element text and attribute value below element, as "path=value".
void collectValues(const TiXmlElement* element, const std::string& parent, std::vector<std::string>& values)
{
  // The path is built from element names without positions, as in "/Markup/Topic@Guid=...".
  // Repeated elements therefore share one path, and a change in their order goes unnoticed.
  const std::string path = parent + "/" + element->Value();
  // Attributes beginning with "xmlns" declare namespaces and hold no value of the document.
  for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next())
    if (std::string(a->Name()).compare(0, 5, "xmlns") != 0)
      values.push_back(path + "@" + a->Name() + "=" + attributeValue(*a));
  // GetText gives null unless the first child is text, so empty elements and those that merely
  // hold other elements add no entry of their own.
  if (element->GetText())
    values.push_back(path + "=" + normalised(element->GetText()));
  for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
    collectValues(child, path, values);
}

std::vector<std::string> valuesOf(const std::string& path)
{
  TiXmlDocument document(path.c_str());
  EXPECT_TRUE(document.LoadFile(TIXML_ENCODING_UTF8)) << path;
  std::vector<std::string> values;
  if (document.RootElement())
    collectValues(document.RootElement(), "", values);
  // std::set_difference, to which the lists are passed, requires both to be sorted.
  std::sort(values.begin(), values.end());
  return values;
}

// The comment texts of a markup; empty for other elements.
std::vector<std::string> commentsOf(const KySmartPtr<KyBcfElement>& element)
{
  std::vector<std::string> texts;
  // The cast yields null for the other kinds of document, which leaves the list empty.
  if (KySmartPtr<KyBcfMarkup> markup = kyRxCast<KyBcfMarkup>(element.get()))
    for (const KySmartPtr<KyBcfComment>& comment : markup->getComment())
      texts.push_back(comment->getComment().utf8());
  return texts;
}

// Reads every XML document of every sample archive; each one that validates
// is written, read again and written once more.
class SampleDocuments : public ::testing::Test
{
protected:
  // Skipping in SetUp keeps the test body from running, where the counts at the end would fail
  // without any documents.
  void SetUp() override
  {
    if (sampleArchives().empty())
      GTEST_SKIP() << "the sample archives beside the project are absent";
  }
};

TEST_F(SampleDocuments, EveryDocumentReadsAndEveryValidOneRoundTrips)
{
  // The counts guard against a run that passes because it compared nothing.
  size_t documents = 0, rewritten = 0, multiLineComments = 0;
  for (const std::string& archive : sampleArchives())
  {
    TempDir extracted, written;
    for (const std::string& path : xmlDocumentsOf(archive, extracted.path()))
    {
      SCOPED_TRACE(path);
      ++documents;
      KyResult result;
      KySmartPtr<KyBcfRoot> first = readRoot(path, result);
      EXPECT_EQ(eOk, result);
      // Every document must read, but just the valid ones can be written. One whose root is
      // unknown ends here as well, since a root without an element does not validate.
      if (!first->validate())
        continue;
      ++rewritten;
      const std::string once = written.path() + "once", twice = written.path() + "twice";
      ASSERT_EQ(eOk, writeRoot(first->getRoot(), once));
      KySmartPtr<KyBcfRoot> second = readRoot(once, result);
      ASSERT_EQ(eOk, result);
      ASSERT_EQ(eOk, writeRoot(second->getRoot(), twice));
      // Every field of the second read equals the first, as written.
      EXPECT_EQ(readFile(once), readFile(twice));
      // Equal files would not reveal a loss in the first write, because the second would lack the
      // same text. Comparing the comments of both reads does.
      const std::vector<std::string> comments = commentsOf(first->getRoot());
      EXPECT_EQ(comments, commentsOf(second->getRoot()));
      multiLineComments += std::count_if(comments.begin(), comments.end(),
                                         [](const std::string& text) { return text.find('\n') != std::string::npos; });
    }
  }
  // Requires at least one document that was read but not rewritten, so the branch above is known
  // to be used.
  EXPECT_GT(documents, rewritten);
  EXPECT_GT(rewritten, 0u);
  EXPECT_GT(multiLineComments, 0u);
}

TEST_F(SampleDocuments, WritingBackLosesNoValueOfTheFile)
{
  for (const std::string& archive : sampleArchives())
  {
    TempDir extracted, written;
    for (const std::string& path : xmlDocumentsOf(archive, extracted.path()))
    {
      SCOPED_TRACE(path);
      KyResult result;
      KySmartPtr<KyBcfRoot> root = readRoot(path, result);
      // A failed read is already reported by the test above, so it is passed over here.
      if (result != eOk || !root->validate())
        continue;
      const std::string copy = written.path() + "copy";
      ASSERT_EQ(eOk, writeRoot(root->getRoot(), copy));
      const std::vector<std::string> original = valuesOf(path), rewritten = valuesOf(copy);
      std::vector<std::string> lost;
      // Takes what the source has and the copy lacks; additions in the copy are not reported.
      // Repeated entries are counted: a value found twice in the source and once in the copy is
      // listed once as lost.
      std::set_difference(original.begin(), original.end(), rewritten.begin(), rewritten.end(),
                          std::back_inserter(lost));
      std::string report;
      for (const std::string& value : lost)
        report += "  " + value + "\n";
      EXPECT_TRUE(lost.empty()) << "lost:\n" << report;
    }
  }
}
} // namespace
