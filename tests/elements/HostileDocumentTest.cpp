/*
 * Feeds broken, oversized and deeply nested documents to readText and checks that each gives a
 * definite result in bounded time. Small generators build the texts, and a parameterized test
 * compares the result code and the presence of a root element with the table. Cases on both sides
 * of the depth and attribute limits pin where reading starts to refuse. Two further tests check
 * that very long values within those limits are read in full.
 */
#include "RootFiles.h"

#include "elements/BcfVersion.h"
#include "elements/BcfXmlScan.h"

#include <chrono>
#include <functional>

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// Reserves the final size first, so a million pieces are appended without the string being
// reallocated on the way.
std::string repeat(const std::string& piece, size_t times)
{
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i)
    text += piece;
  return text;
}

// A version whose root element holds depth - 1 further levels.
std::string nested(size_t depth, const std::string& inside = "")
{
  // The root counts as a level: nested(64) is Version around 63 elements. depth must be at least
  // 1, since depth - 1 is unsigned and would wrap for 0.
  return "<Version>" + repeat("<a>", depth - 1) + inside + repeat("</a>", depth - 1) + "</Version>";
}

std::string withAttributes(size_t count)
{
  std::string text = "<Version";
  // Numbers the names a0, a1 and so on, because a repeated attribute name is an error of its own
  // and would hide the effect of the count.
  for (size_t i = 0; i < count; ++i)
    text += " a" + std::to_string(i) + "=\"1\"";
  return text + "/>";
}

struct HostileCase
{
  const char* what;
  // A function and not a string, so that texts of several megabytes are built when their case runs
  // instead of all at once when the tests are registered.
  std::function<std::string()> document;
  KyResult expected;
  // Needed beside the result code because success does not imply an element: an unknown root and a
  // DOCTYPE both give eOk with nothing to return.
  bool hasRoot;
};

// GoogleTest prints parameters through this operator, so a case is shown by its label.
std::ostream& operator<<(std::ostream& out, const HostileCase& c) { return out << c.what; }

class HostileDocuments : public ::testing::TestWithParam<HostileCase>
{
};

TEST_P(HostileDocuments, GiveAResultAndNoCrash)
{
  const HostileCase& c = GetParam();
  KySmartPtr<KyBcfElement> element;
  // Building the text falls inside the measured time, since document() is called in the next
  // statement. The limit of five seconds has to cover both.
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(c.expected, readText(c.document(), &element)) << c.what;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.what;
  EXPECT_EQ(c.hasRoot, !element.isNull()) << c.what;
}

// Expansion would multiply: a is 10 characters, b is 80, c is 640, and three uses of c make 1920.
// The table expects eOk without a root for it.
const char kEntities[] = "<!DOCTYPE Version [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
                         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                         "<Version><DetailedVersion>&c;&c;&c;</DetailedVersion></Version>";

// The cases with a NUL byte pass an explicit length (9 + 1 + 10 = 20), since the string would
// otherwise end at the NUL. Labels such as 64 levels are plain text and do not follow kMaxXmlDepth
// or kMaxXmlAttributes. The cases built from 40 and 100 repeats rest on the depth limit too: 40
// must stay below it, while 80 and 100 must exceed it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileDocuments,
    ::testing::Values(
        HostileCase{"empty file", [] { return std::string(); }, eXmlLoadError, false},
        HostileCase{"bare byte-order mark", [] { return std::string("\xEF\xBB\xBF"); }, eXmlLoadError, false},
        HostileCase{"white space only", [] { return std::string(" \n\t "); }, eXmlLoadError, false},
        HostileCase{"truncated", [] { return std::string("<Version VersionId=\"2.1\"><DetailedVer"); }, eXmlLoadError,
                    false},
        HostileCase{"unterminated comment", [] { return std::string("<Version/><!-- "); }, eXmlLoadError, false},
        HostileCase{"unknown root", [] { return std::string("<Versions><Version/></Versions>"); }, eOk, false},
        HostileCase{"DOCTYPE with internal entities", [] { return std::string(kEntities); }, eOk, false},
        HostileCase{"NUL byte", [] { return std::string("<Version>\0</Version>", 20); }, eXmlLoadError, false},
        HostileCase{"NUL byte after the root", [] { return std::string("<Version/>\0<x", 13); }, eXmlLoadError,
                    false},
        HostileCase{"invalid UTF-8", [] { return std::string("<Version VersionId=\"\xC3(\"/>"); }, eXmlLoadError,
                    false},
        HostileCase{"lead byte as last byte", [] { return std::string("<Version/>\xF0"); }, eXmlLoadError, false},
        HostileCase{"lead byte last in legacy encoding",
                    [] { return std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Version/>\xF0"); }, eOk,
                    true},
        HostileCase{"64 levels", [] { return nested(kMaxXmlDepth); }, eOk, true},
        HostileCase{"65 levels", [] { return nested(kMaxXmlDepth + 1); }, eXmlLoadError, false},
        HostileCase{"10^5 levels", [] { return nested(100000); }, eXmlLoadError, false},
        HostileCase{"10^6 levels", [] { return nested(1000000); }, eXmlLoadError, false},
        HostileCase{"10^6 levels never closed", [] { return repeat("<a>", 1000000); }, eXmlLoadError, false},
        HostileCase{"128 attributes", [] { return withAttributes(kMaxXmlAttributes); }, eOk, true},
        HostileCase{"129 attributes", [] { return withAttributes(kMaxXmlAttributes + 1); }, eXmlLoadError, false},
        HostileCase{"10^5 attributes", [] { return withAttributes(100000); }, eXmlLoadError, false},
        // Markup that TinyXML reads as text does not count as nesting ...
        HostileCase{"elements inside comment, CDATA and attribute",
                    [] {
                      // Really 11 levels deep: ten from nested and the one that carries the
                      // attribute. Counting the 100 tags inside the comment, the CDATA section or
                      // the attribute value would pass the limit and refuse a harmless document.
                      return nested(10, "<!--" + repeat("<a>", 100) + "--><![CDATA[" + repeat("<a>", 100) +
                                            "]]><a v='" + repeat("<a>", 100) + "'/>");
                    },
                    eOk, true},
        // ... and end tags that TinyXML does not see cannot hide nesting.
        HostileCase{"end tags inside comments",
                    [] { return nested(40, "<!--" + repeat("</a>", 40) + "-->" + repeat("<a>", 40) + repeat("</a>", 40)); },
                    eXmlLoadError, false},
        HostileCase{"end tags inside a declaration",
                    [] {
                      // The true depth is 40 + 40 = 80. Were the 40 end tags in the declaration
                      // counted, the depth would fall back to 0 and then reach only 40, which is
                      // within the limit.
                      return nested(40, "<?xml version='" + repeat("</a>", 40) + "'?>" + repeat("<a>", 40) +
                                            repeat("</a>", 40));
                    },
                    eXmlLoadError, false},
        HostileCase{"end tags after a '>' in a declaration",
                    [] { return nested(3, "<?xml a' version='b></a></a>'?>"); }, eXmlLoadError, false}));

TEST(HostileDocuments, AttributeOfAMillionCharactersReadsWhole)
{
  // The table checks only the result and the presence of a root, so a shortened value would go
  // unnoticed there; comparing the lengths here shows it.
  const std::string value(1000000, 'v');
  KySmartPtr<KyBcfElement> element;
  ASSERT_EQ(eOk, readText("<Version VersionId=\"" + value + "\"/>", &element));
  // Comes back null if the element is of another class, so the assertion has to stand before the
  // first use of version.
  KySmartPtr<KyBcfVersion> version = kyRxCast<KyBcfVersion>(element.get());
  ASSERT_FALSE(version.isNull());
  EXPECT_EQ(value.size(), version->getVersionId().utf8().size());
}

TEST(HostileDocuments, TextOfFiftyMegabytesReadsWhole)
{
  // 50 times 2^20, or 52428800 bytes. All of it is a single text node, which neither the depth nor
  // the attribute limit restricts.
  const size_t size = 50u << 20;
  std::string text = "<Version><DetailedVersion>";
  text.append(size, 't');
  text += "</DetailedVersion></Version>";
  KySmartPtr<KyBcfElement> element;
  ASSERT_EQ(eOk, readText(text, &element));
  KySmartPtr<KyBcfVersion> version = kyRxCast<KyBcfVersion>(element.get());
  ASSERT_FALSE(version.isNull());
  EXPECT_EQ(size, version->getDetailedVersion().utf8().size());
}
} // namespace
