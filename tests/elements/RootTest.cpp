/*
 * Reads and writes whole BCF files on disk through KyBcfRoot and checks the result codes, the
 * bytes written and what is left in the folder. Typed elements come from the complete...
 * factories, go out through writeRoot and come back through readElement, while hand-written XML
 * goes in through readText. Three parameterised suites run over tables: the kinds of file, writes
 * that must be refused, and texts to be decoded. Each test that touches the disk with its own data
 * works in a fresh TempDir, so a folder listing shows what that one write left behind.
 */
#include "CompleteDocuments.h"
#include "RootFiles.h"

#include "elements/BcfPoint.h"

#include <dirent.h>

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// Compared byte for byte with the start of each file, so the space before "?>" and the line end
// after it are part of what is expected.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

// One kind of file: the element name expected at its root, a factory and the class expected after
// reading. The last two are function pointers, so the element is built while the test runs and not
// when the table is registered.
struct FileKindCase
{
  const char* rootName;
  KySmartPtr<KyBcfElement> (*make)();
  KyRxClass* (*desc)();
};

// A pointer to a function returning KySmartPtr<KyBcfMarkup> does not convert to one returning
// KySmartPtr<KyBcfElement>, though the returned pointer does. Taking the factory as a template
// argument gives a plain function with the signature FileKindCase::make needs.
template <class T, KySmartPtr<T> (*Make)()>
KySmartPtr<KyBcfElement> make()
{
  return Make();
}

// GoogleTest prints a parameter through this operator; without it a failing case would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const FileKindCase& c) { return out << c.rootName; }

class RootFileKinds : public ::testing::TestWithParam<FileKindCase>
{
};

// The write and the non-null element are asserted because the lines after them depend on both; the
// other checks let the test go on.
TEST_P(RootFileKinds, WritesDeclarationAndRootThenReadsTheSameClass)
{
  const FileKindCase& c = GetParam();
  TempDir folder;
  const std::string path = folder.path() + "file";
  ASSERT_EQ(eOk, writeRoot(c.make(), path));
  // The expected start ends at the name, without ">", because attributes may follow. For a version
  // it is the declaration, a new line and "<Version".
  const std::string start = std::string(kDeclaration) + "<" + c.rootName;
  EXPECT_EQ(start, readFile(path).substr(0, start.size()));
  KySmartPtr<KyBcfElement> element = readElement(path);
  ASSERT_FALSE(element.isNull());
  // Compares the class descriptor itself, which is stricter than the isKindOf used where the kind
  // is enough.
  EXPECT_EQ(c.desc(), element->isA());
  EXPECT_TRUE(element->validate());
}

// Each row pairs a root name with the wrapped factory and the descriptor of the same class. A
// further kind of file needs a row here to be covered.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RootFileKinds,
    ::testing::Values(FileKindCase{"Markup", make<KyBcfMarkup, completeMarkup>, &KyBcfMarkup::desc},
                      FileKindCase{"VisualizationInfo", make<KyBcfVisualizationInfo, completeVisualizationInfo>,
                                   &KyBcfVisualizationInfo::desc},
                      FileKindCase{"ProjectExtension", make<KyBcfProjectExtension, completeProjectExtension>,
                                   &KyBcfProjectExtension::desc},
                      FileKindCase{"Version", make<KyBcfVersion, completeVersion>, &KyBcfVersion::desc}));

TEST(Root, RootElementNameMatchesInAnyCase)
{
  KySmartPtr<KyBcfElement> element;
  // The topic has neither a GUID nor a title. Reading still gives eOk, since validity is a matter
  // for validate and not for inFields.
  ASSERT_EQ(eOk, readText("<markup><Topic/></markup>", &element));
  ASSERT_FALSE(element.isNull());
  EXPECT_TRUE(element->isKindOf(KyBcfMarkup::desc()));
}

TEST(Root, UnknownRootReadsWithoutElementAndKeepsTheHeldOne)
{
  KySmartPtr<KyBcfElement> element;
  // The name of the outermost element alone decides: the Version inside Other is not picked up,
  // and an unknown root is no error.
  EXPECT_EQ(eOk, readText("<Other><Version/></Other>", &element));
  EXPECT_TRUE(element.isNull());

  TempDir folder;
  writeFile(folder.path() + "other.xml", "<Other/>");
  KySmartPtr<KyBcfVersion> version = completeVersion();
  // The root is made by hand here, because readText starts from an empty one and could not show
  // that an element held before the read stays in place.
  KySmartPtr<KyBcfRoot> root = KyBcfRoot::createObject(version);
  TiXmlDocument document((folder.path() + "other.xml").c_str());
  EXPECT_EQ(eOk, root->inFields(asElement(document)));
  EXPECT_EQ(version, root->getRoot());
  // The root leaves itself in the document's user data, even after a read that recognised no
  // element.
  EXPECT_EQ(root.get(), document.GetUserData());
}

TEST(Root, UnreadableFilesGiveXmlLoadError)
{
  // DetailedVersion is not closed, so the text is no well-formed XML.
  EXPECT_EQ(eXmlLoadError, readText("<Version><DetailedVersion>2.1</Version>"));
  KyResult result;
  // The returned root is dropped; the code alone matters here.
  readRoot("/nonexistent/bcf.version", result);
  EXPECT_EQ(eXmlLoadError, result);
  TempDir folder;
  // The path names an existing folder, which opens differently from a missing file but must give
  // the same code.
  readRoot(folder.path(), result);
  EXPECT_EQ(eXmlLoadError, result);
}

TEST(Root, NullOrNonDocumentGivesNullPtr)
{
  KySmartPtr<KyBcfRoot> root = KyBcfRoot::createObject(completeVersion());
  EXPECT_EQ(eNullPtr, root->inFields(nullptr));
  EXPECT_EQ(eNullPtr, root->outFields(nullptr));
  // A real element, unlike the document that asElement passes under the same pointer type.
  // inFields and outFields have to tell the two apart and refuse this one.
  TiXmlElement element("Version");
  EXPECT_EQ(eNullPtr, root->inFields(&element));
  EXPECT_EQ(eNullPtr, root->outFields(&element));
  // The refused calls must not clear the element the root was created with.
  EXPECT_FALSE(root->getRoot().isNull());
}

// An empty root is invalid, and otherwise the answer is that of the element: a complete version
// passes, a project extension with nothing filled in fails.
TEST(Root, ValidateFollowsTheHeldElement)
{
  EXPECT_FALSE(KyBcfRoot::createObject()->validate());
  EXPECT_TRUE(KyBcfRoot::createObject(completeVersion())->validate());
  EXPECT_FALSE(KyBcfRoot::createObject(KyBcfProjectExtension::createObject())->validate());
}

// The entries of a folder other than "." and "..".
std::vector<std::string> entriesOf(const std::string& folder)
{
  // Names come in the order readdir gives them, and files whose names begin with a dot are
  // included. A folder that cannot be opened yields an empty list, just like an empty folder.
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str()))
  {
    while (dirent* entry = readdir(dir))
      if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
        names.push_back(entry->d_name);
    closedir(dir);
  }
  return names;
}

// A write that must fail: a label for messages, the factory of the element to write and the code
// expected from writeRoot.
struct RefusedWrite
{
  const char* what;
  KySmartPtr<KyBcfElement> (*make)();
  KyResult expected;
};

std::ostream& operator<<(std::ostream& out, const RefusedWrite& c) { return out << c.what; }

class RootRefusedWrites : public ::testing::TestWithParam<RefusedWrite>
{
};

KySmartPtr<KyBcfElement> nothing() { return nullptr; }
// A proper element that is not one of the four that can stand at the root of a file.
KySmartPtr<KyBcfElement> point() { return KyBcfPoint::createObject(1, 2, 3); }
KySmartPtr<KyBcfElement> markupWithInvalidTopic()
{
  // Unsetting the title, rather than setting it to an empty text, is what makes the markup fail
  // validation.
  KySmartPtr<KyBcfMarkup> markup = completeMarkup();
  markup->getTopic()->setTitle(Utils::getUnset<KyString>());
  return markup;
}

// Looks at the whole folder instead of the one path, so a half-written file under a temporary name
// would fail the test too.
TEST_P(RootRefusedWrites, LeaveNoFileBehind)
{
  const RefusedWrite& c = GetParam();
  TempDir folder;
  EXPECT_EQ(c.expected, writeRoot(c.make(), folder.path() + "markup.bcf")) << c.what;
  EXPECT_TRUE(entriesOf(folder.path()).empty()) << c.what;
}

// The refusal has to come before the old file is touched. The count of one shows that nothing was
// added next to it.
TEST_P(RootRefusedWrites, KeepTheEarlierFile)
{
  const RefusedWrite& c = GetParam();
  TempDir folder;
  const std::string path = folder.path() + "markup.bcf";
  writeFile(path, "earlier");
  EXPECT_EQ(c.expected, writeRoot(c.make(), path)) << c.what;
  EXPECT_EQ("earlier", readFile(path)) << c.what;
  EXPECT_EQ(1u, entriesOf(folder.path()).size()) << c.what;
}

// The codes separate two reasons: eXmlError when there is nothing that could be a file's root,
// eInvalidInput when the kind is right but the content does not validate.
INSTANTIATE_TEST_SUITE_P(Cases, RootRefusedWrites,
                         ::testing::Values(RefusedWrite{"no element", nothing, eXmlError},
                                           RefusedWrite{"no file kind", point, eXmlError},
                                           RefusedWrite{"invalid markup", markupWithInvalidTopic, eInvalidInput}));

TEST(Root, FailedSaveGivesFileAccessErrorAndLeavesNothingBehind)
{
  TempDir folder;
  // The folder "missing" is not there and must not be created by the save; the listing below would
  // show it.
  EXPECT_EQ(eFileAccessError, writeRoot(completeVersion(), folder.path() + "missing/bcf.version"));
  // Here the target path is taken by a folder, so no file can be put in its place. Both that
  // folder and its emptiness must outlast the failed save.
  const std::string occupied = folder.path() + "bcf.version";
  ASSERT_EQ(0, runCommand("mkdir '" + occupied + "'"));
  EXPECT_EQ(eFileAccessError, writeRoot(completeVersion(), occupied));
  EXPECT_EQ(std::vector<std::string>{"bcf.version"}, entriesOf(folder.path()));
  EXPECT_TRUE(entriesOf(occupied).empty());
}

TEST(Root, SaveReplacesAnEarlierFile)
{
  TempDir folder;
  const std::string path = folder.path() + "bcf.version";
  // A long earlier content: if the save wrote over it without cutting the file, the remaining x
  // characters would follow the root element and spoil the document.
  writeFile(path, std::string(10000, 'x'));
  ASSERT_EQ(eOk, writeRoot(completeVersion(), path));
  KySmartPtr<KyBcfVersion> version = kyRxCast<KyBcfVersion>(readElement(path).get());
  ASSERT_FALSE(version.isNull());
  EXPECT_STREQ("2.1", version->getVersionId());
  EXPECT_EQ(1u, entriesOf(folder.path()).size());
}

// Writes a version with text as both fields and reads it back.
KySmartPtr<KyBcfVersion> throughDisk(const std::string& text, std::string* file = nullptr)
{
  TempDir folder;
  const std::string path = folder.path() + "bcf.version";
  // DetailedVersion is written as element text and VersionId as an attribute, so one text goes
  // through both ways of escaping.
  KySmartPtr<KyBcfVersion> version = KyBcfVersion::createObject();
  version->setDetailedVersion(KyString(text));
  version->setVersionId(KyString(text));
  // EXPECT is used because the function returns a value; the ASSERT macros need a function
  // returning void.
  EXPECT_EQ(eOk, writeRoot(version, path));
  std::string report;
  EXPECT_TRUE(isWellFormed(path, &report)) << report;
  if (file)
    *file = readFile(path);
  return kyRxCast<KyBcfVersion>(readElement(path).get());
}

TEST(Root, TextSurvivesTheDiskByteForByte)
{
  // Each part is a trap: spaces at the ends, line ends and tabs that an attribute would lose if
  // written raw, and "]]>", which plain text may not hold. The literal "&amp;" must come back as
  // those five characters, not as "&". The last visible character takes four bytes in UTF-8.
  const std::string text = "  two\nlines\twith &amp; & < > \" ' ]]> Grüße 中文 \xF0\x9F\x99\x82  ";
  KySmartPtr<KyBcfVersion> version = throughDisk(text);
  ASSERT_FALSE(version.isNull());
  EXPECT_EQ(text, version->getDetailedVersion().utf8());
  EXPECT_EQ(text, version->getVersionId().utf8());
}

TEST(Root, WrittenFilesAreWellFormedWhateverTheText)
{
  struct Case
  {
    std::string given;
    std::string readBack;
  };
  // String literals are split after an escape, since "\x01b" would be read as one longer hex
  // number. In the second case \xC3 announces a second byte but "(" is none, so just \xC3 is
  // replaced and "(" stays. The surrogate gives three replacement characters, one for each of its
  // bytes. \x7F stays because XML 1.0 allows it.
  const Case cases[] = {
      {"a\x01" "b\x1F" "c\x7F", "abc\x7F"},                   // control characters are left out
      {"a\xC3(b\xFF", "a\xEF\xBF\xBD(b\xEF\xBF\xBD"},          // bytes that are not UTF-8 become U+FFFD
      {"a\xED\xA0\x80" "b", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b"}, // an encoded surrogate
      {"a\xEF\xBF\xBE\xEF\xBF\xBF" "b", "ab"},                 // U+FFFE and U+FFFF
      {"lead at end \xE4", "lead at end \xEF\xBF\xBD"},
  };
  for (const Case& c : cases)
  {
    KySmartPtr<KyBcfVersion> version = throughDisk(c.given);
    ASSERT_FALSE(version.isNull());
    EXPECT_EQ(c.readBack, version->getDetailedVersion().utf8());
    EXPECT_EQ(c.readBack, version->getVersionId().utf8());
  }
}

// The bytes of a whole file and the detailed version expected from it, the latter in UTF-8
// whatever encoding the file uses.
struct ReadCase
{
  const char* what;
  std::string file;
  std::string detailedVersion;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.what; }

class RootReading : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(RootReading, ReadsTextAsXmlDefinesIt)
{
  const ReadCase& c = GetParam();
  KySmartPtr<KyBcfElement> element;
  ASSERT_EQ(eOk, readText(c.file, &element)) << c.what;
  // The cast gives null if the file was read as another class, which the next line turns into a
  // failure.
  KySmartPtr<KyBcfVersion> version = kyRxCast<KyBcfVersion>(element.get());
  ASSERT_FALSE(version.isNull()) << c.what;
  EXPECT_EQ(c.detailedVersion, version->getDetailedVersion().utf8()) << c.what;
}

// The same byte reads differently by encoding: \xA4 is U+00A4 in ISO-8859-1 but the euro sign in
// ISO-8859-15. Windows-1252 has the euro at \x80 and assigns nothing to \x81, which is expected as
// U+0081. With line ends, "\r\n" and a lone "\r" both become "\n", while the reference "&#13;"
// keeps its carriage return.
INSTANTIATE_TEST_SUITE_P(
    Cases, RootReading,
    ::testing::Values(
        ReadCase{"no declaration reads as UTF-8", "<Version><DetailedVersion>&#x4E2D;\xE6\x96\x87</DetailedVersion></Version>",
                 "\xE4\xB8\xAD\xE6\x96\x87"},
        ReadCase{"declaration without encoding", "<?xml version='1.0'?><Version><DetailedVersion>&#x4E2D;</DetailedVersion></Version>",
                 "\xE4\xB8\xAD"},
        ReadCase{"byte-order mark", "\xEF\xBB\xBF<Version><DetailedVersion>&#xE9;</DetailedVersion></Version>", "\xC3\xA9"},
        // 8-bit encodings are decoded; character references name code points in any of them.
        ReadCase{"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?><Version><DetailedVersion>Caf\xE9 \xA4\x80&#xE9;"
                               "</DetailedVersion></Version>", "Caf\xC3\xA9 \xC2\xA4\xC2\x80\xC3\xA9"},
        ReadCase{"Windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><Version><DetailedVersion>\x80 \x93x\x94"
                                 "\x81</DetailedVersion></Version>", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D\xC2\x81"},
        ReadCase{"ISO-8859-15", "<?xml version='1.0' encoding='latin9'?><Version><DetailedVersion>\xA4\xE9"
                                "</DetailedVersion></Version>", "\xE2\x82\xAC\xC3\xA9"},
        ReadCase{"line ends", "<Version>\r\n<DetailedVersion>a\r\nb\rc&#13;</DetailedVersion>\r\n</Version>", "a\nb\nc\r"},
        ReadCase{"names in any case", "<VERSION><detailedversion>x</detailedversion></VERSION>", "x"},
        ReadCase{"later root wins", "<Version><DetailedVersion>1</DetailedVersion></Version>"
                                    "<Version><DetailedVersion>2</DetailedVersion></Version>", "2"}));
} // namespace
