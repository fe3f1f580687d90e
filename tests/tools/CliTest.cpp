// Runs the installed bcf tool as a user would: a process with arguments,
// its output and its exit status.
#include "ToolRun.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <set>
#include <sstream>

using BcfTest::TempDir;
using nlohmann::json;
using namespace ToolRun;

namespace
{
// Splits CSV text into records and fields in one pass, with quotedField telling whether separators
// count as text. A record ends at CRLF; a lone LF or CR stays in its field. For example a,"b
// ""c""" followed by CRLF gives one record with the fields a and b "c".
std::vector<std::vector<std::string>> parseCsv(const std::string& text)
{
  // Starts with one open record so that back() is valid from the first field on; every CRLF opens
  // the next.
  std::vector<std::vector<std::string>> records(1);
  std::string field;
  bool quotedField = false;
  for (size_t i = 0; i < text.size(); ++i)
  {
    char c = text[i];
    if (quotedField)
    {
      // The doubled quote must be tested before the single one, or the first half of an escaped
      // quote would end the field.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
        field += text[++i];
      else if (c == '"')
        quotedField = false;
      else
        field += c;
    }
    else if (c == '"')
      quotedField = true;
    else if (c == ',')
      records.back().push_back(field), field.clear();
    else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
    {
      records.back().push_back(field), field.clear();
      records.emplace_back();
      ++i;
    }
    else
      field += c;
  }
  // The CRLF after the last record has opened an empty one, which goes here. Empty input therefore
  // gives no records, and text after the last CRLF is dropped with its record.
  records.pop_back();
  return records;
}

// Lists the archive with unzip, not with the tool under test, so the tool's own reading cannot
// hide a missing entry. The -Z1 option prints one name per line; names ending in "/" are folders
// and are skipped, so only files are compared.
std::set<std::string> zipEntries(const std::string& archive)
{
  std::string listing;
  BcfTest::runCommand("unzip -Z1 " + shellQuoted(archive), &listing);
  std::set<std::string> entries;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.back() != '/')
      entries.insert(line);
  return entries;
}

// GoogleTest builds a new fixture for each test, so each has its own folder and file names may
// repeat between tests. The folder goes with the fixture, after the test body. path() only joins
// names and creates nothing.
class Cli : public ::testing::Test
{
protected:
  TempDir m_dir;
  std::string path(const std::string& name) const { return m_dir.path() + name; }
};

// A new archive with one topic, as `bcf new` writes it; returns the topic GUID.
std::string newArchive(const std::string& file, const std::string& title)
{
  Outcome run = bcf("new " + shellQuoted(file) + " --title " + shellQuoted(title) + " --author Tester --project Site");
  // A function that returns a value cannot use ASSERT_EQ, so a failed run is recorded here and the
  // caller carries on with whatever was printed.
  EXPECT_EQ(0, run.status);
  // The GUID text opens the output: 32 hex digits and 4 hyphens make 36 characters.
  return run.out.substr(0, 36);
}

TEST_F(Cli, InfoOfTheBundledExample)
{
  json info = bcfJson("info --json " + shellQuoted(example()));
  EXPECT_EQ("2.1", info["version"]);
  EXPECT_TRUE(info["valid"].get<bool>());
  EXPECT_GT(info["topics"].get<int>(), 0);
  Outcome text = bcf("info " + shellQuoted(example()));
  EXPECT_EQ(0, text.status);
  EXPECT_NE(std::string::npos, text.out.find("valid:       yes"));
}

TEST_F(Cli, ListInEveryOrderAsJsonAndCsv)
{
  for (const char* order : {"guid", "created", "modified", "index"})
  {
    // The same order is asked for twice, as JSON and as CSV, and the two outputs are then compared
    // row by row. This shows that both formats agree, whatever the order means.
    json rows = bcfJson(std::string("list --json --sort ") + order + " " + shellQuoted(example()));
    ASSERT_TRUE(rows.is_array());
    Outcome csv = bcf(std::string("list --csv --sort ") + order + " " + shellQuoted(example()));
    ASSERT_EQ(0, csv.status);
    auto records = parseCsv(csv.out);
    // One record more than the rows, for the header. It must hold before the loop below indexes
    // records[i + 1].
    ASSERT_EQ(rows.size() + 1, records.size());
    EXPECT_EQ("guid", records[0][0]);
    EXPECT_EQ("title", records[0][7]);
    for (size_t i = 0; i < rows.size(); ++i)
    {
      EXPECT_EQ(rows[i]["guid"], records[i + 1][0]);
      // JSON tells a missing title from an empty one by null; CSV has only the empty field for
      // both.
      EXPECT_EQ(rows[i]["title"].is_null() ? "" : rows[i]["title"].get<std::string>(), records[i + 1][7]);
    }
    // Only the guid order is checked for being sorted. The comparison is strict, so a GUID listed
    // twice fails as well.
    if (std::string(order) == "guid")
    {
      for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1]["guid"].get<std::string>(), rows[i]["guid"].get<std::string>());
    }
  }
}

TEST_F(Cli, CsvQuotesWhatNeedsQuoting)
{
  std::string file = path("quotes.bcf");
  // The title holds a comma, quotes and a line feed. Left unquoted, the comma would end the field
  // early and column 7 would read just Wall.
  newArchive(file, "Wall, \"north\"\nside");
  auto records = parseCsv(bcf("list --csv " + shellQuoted(file)).out);
  // The header and one topic: the line feed inside the quoted title must not start a third record.
  ASSERT_EQ(2u, records.size());
  EXPECT_EQ("Wall, \"north\"\nside", records[1][7]);
}

TEST_F(Cli, NewCommentSnapshotAndShow)
{
  std::string file = path("new.bcf");
  std::string topic = newArchive(file, "Door clash");
  // The shell's single quotes pass the line feed and the two leading spaces through literally, so
  // the text read back below shows that the tool does not trim or join lines.
  ASSERT_EQ(0, bcf("comment " + shellQuoted(file) + " " + topic + " 'First line\n  second line' --author Ann").status);
  // Only the eight-byte PNG signature is real and the rest is filler, so the snapshot command has
  // to accept the file without decoding a picture.
  BcfTest::writeFile(path("shot.png"), std::string("\x89PNG\r\n\x1a\n", 8) + std::string(100, 'x'));
  ASSERT_EQ(0, bcf("snapshot " + shellQuoted(file) + " " + topic + " " + shellQuoted(path("shot.png"))).status);

  json shown = bcfJson("show --json " + shellQuoted(file) + " " + topic);
  EXPECT_EQ("Door clash", shown["title"]);
  EXPECT_EQ("Tester", shown["creationAuthor"]);
  ASSERT_EQ(1u, shown["comments"].size());
  EXPECT_EQ("First line\n  second line", shown["comments"][0]["comment"]);
  EXPECT_EQ("Ann", shown["comments"][0]["author"]);
  ASSERT_EQ(1u, shown["viewpoints"].size());
  EXPECT_EQ("shot.png", shown["viewpoints"][0]["snapshot"]);
  EXPECT_EQ(1, bcfJson("info --json " + shellQuoted(file))["snapshots"]);
  EXPECT_EQ("Site", bcfJson("info --json " + shellQuoted(file))["project"]["name"]);
  // The archive has been rewritten in place twice by now, once for the comment and once for the
  // snapshot, and must still validate.
  EXPECT_EQ(0, bcf("validate " + shellQuoted(file)).status);
}

TEST_F(Cli, CommentToAnotherFileLeavesTheInputAlone)
{
  std::string file = path("in.bcf");
  std::string topic = newArchive(file, "Original");
  std::string before = BcfTest::readFile(file);
  ASSERT_EQ(0, bcf("comment " + shellQuoted(file) + " " + topic + " hello -o " + shellQuoted(path("out.bcf"))).status);
  // The comparison covers the whole file byte for byte, so even a rewrite with equal content but
  // other zip details would show.
  EXPECT_EQ(before, BcfTest::readFile(file));
  EXPECT_EQ(1u, bcfJson("show --json " + shellQuoted(path("out.bcf")) + " " + topic)["comments"].size());
}

TEST_F(Cli, CopyKeepsEveryFileOfEveryArchive)
{
  std::vector<std::string> archives = BcfTest::sampleArchives();
  // The bundled example gives the loop at least one archive even where the samples are absent.
  archives.push_back(example());
  for (const std::string& archive : archives)
  {
    std::string out = path("copy.bcf");
    // The name is reused for each archive. Without the removal, a copy from the round before would
    // upset the check that an invalid archive leaves no output.
    std::remove(out.c_str());
    Outcome copy = bcf("copy " + shellQuoted(archive) + " " + shellQuoted(out), path("err.txt"));
    if (!bcfJson("info --json " + shellQuoted(archive))["valid"].get<bool>())
    {
      // Invalid content is never written.
      EXPECT_EQ(1, copy.status) << archive;
      EXPECT_NE(std::string::npos, BcfTest::readFile(path("err.txt")).find("cannot save")) << archive;
      EXPECT_FALSE(BcfTest::fileExists(out));
      continue;
    }
    ASSERT_EQ(0, copy.status) << archive;
    std::set<std::string> before = zipEntries(archive), after = zipEntries(out);
    for (const std::string& entry : before)
    {
      // Topic folders are renamed to the canonical (lower-case) GUID text.
      std::string canonical = entry;
      // Only the part before the first "/" is lowered, so ABC/Shot.PNG becomes abc/Shot.PNG. A
      // name without "/" makes find return npos, and the size bound then lowers the whole name.
      for (size_t i = 0; i < canonical.find('/') && i < canonical.size(); ++i)
        canonical[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(canonical[i])));
      // A topic's only viewpoint is written as viewpoint.bcfv.
      std::string single = canonical.substr(0, canonical.find('/') + 1) + "viewpoint.bcfv";
      bool viewpoint = canonical.size() > 5 && canonical.compare(canonical.size() - 5, 5, ".bcfv") == 0;
      // An entry counts as kept under its own name, under its lowered folder, or, for .bcfv files
      // only, under the name of a single viewpoint. This checks names; the contents are compared
      // only as far as the list below shows them.
      EXPECT_TRUE(after.count(entry) || after.count(canonical) || (viewpoint && after.count(single)))
          << archive << ": " << entry;
    }
    // Sorting by GUID keeps the comparison free of the order in which the two archives store their
    // topics.
    EXPECT_EQ(bcfJson("list --json --sort guid " + shellQuoted(archive)), bcfJson("list --json --sort guid " + shellQuoted(out)));
  }
}

TEST_F(Cli, EverySampleArchiveCanBeInspected)
{
  for (const std::string& archive : BcfTest::sampleArchives())
  {
    json info = bcfJson("info --json " + shellQuoted(archive));
    json rows = bcfJson("list --json " + shellQuoted(archive));
    // Three commands have to agree on each archive: info counts the topics, list prints that many
    // rows, and show finds every listed GUID with the same title. Without samples the loop does
    // not run and the test passes.
    EXPECT_EQ(info["topics"].get<size_t>(), rows.size()) << archive;
    for (const json& row : rows)
    {
      json shown = bcfJson("show --json " + shellQuoted(archive) + " " + row["guid"].get<std::string>());
      EXPECT_EQ(row["title"], shown["title"]);
    }
    Outcome validation = bcf("validate " + shellQuoted(archive));
    // The exit status of validate must match the valid flag of info: 0 for true, 1 for false.
    // Anything else, such as 2 for a load failure, fails here.
    EXPECT_EQ(info["valid"].get<bool>() ? 0 : 1, validation.status) << archive << "\n" << validation.out;
    if (validation.status == 1)
    {
      EXPECT_NE(std::string::npos, validation.out.find("  problem: ")) << validation.out;
    }
  }
}

TEST_F(Cli, ValidateNamesTheFailingElement)
{
  // A topic without CreationAuthor, packed by hand.
  std::string folder = path("bad/");
  std::string topic = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
  BcfTest::runCommand("mkdir -p " + shellQuoted(folder + topic));
  BcfTest::writeFile(folder + "bcf.version",
                     "<?xml version=\"1.0\"?><Version VersionId=\"2.1\"><DetailedVersion>2.1</DetailedVersion></Version>");
  BcfTest::writeFile(folder + topic + "/markup.bcf",
                     "<?xml version=\"1.0\"?><Markup><Topic Guid=\"" + topic +
                         "\"><Title>t</Title><CreationDate>2020-01-01T00:00:00Z</CreationDate></Topic></Markup>");
  // Zipping from inside the folder makes the entry names start at bcf.version and the topic
  // folder, not at bad/. The archive goes one level up so that it does not become part of itself.
  BcfTest::runCommand("cd " + shellQuoted(folder) + " && zip -qr ../bad.bcf .");
  Outcome run = bcf("validate " + shellQuoted(path("bad.bcf")));
  EXPECT_EQ(1, run.status);
  // The expected text names the file in the archive, the element and what it lacks, so the wording
  // of this message is part of what the tests fix.
  EXPECT_NE(std::string::npos, run.out.find("problem: " + topic + "/markup.bcf Markup/Topic: Topic has no CreationAuthor"))
      << run.out;
}

// A 2.0 archive, packed by hand: a version to map and two folders that hold
// one topic when collide is set.
std::string packOlderArchive(const std::string& folder, bool collide)
{
  const std::string topic = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
  const std::string markup = "<?xml version=\"1.0\"?><Markup><Topic Guid=\"" + topic +
                             "\"><Title>t</Title><CreationDate>2020-01-01T00:00:00Z</CreationDate>"
                             "<CreationAuthor>a</CreationAuthor></Topic></Markup>";
  BcfTest::runCommand("mkdir -p " + shellQuoted(folder + topic) + " " + shellQuoted(folder + "Other"));
  BcfTest::writeFile(folder + "bcf.version", "<?xml version=\"1.0\"?><Version VersionId=\"2.0\"/>");
  BcfTest::writeFile(folder + topic + "/markup.bcf", markup);
  // Both folders get the same markup and so the same topic GUID when collide is set. Otherwise the
  // text lies in notes.txt, where it is no topic but an extra file that a copy has to carry along.
  BcfTest::writeFile(folder + "Other/" + (collide ? "markup.bcf" : "notes.txt"), markup);
  // The folder must end with "/": older/ becomes older.bcf beside it.
  std::string archive = folder.substr(0, folder.size() - 1) + ".bcf";
  BcfTest::runCommand("cd " + shellQuoted(folder) + " && zip -qr " + shellQuoted(archive) + " .");
  return archive;
}

TEST_F(Cli, WritingCommandsNoteTheFindingsAndStrictRefusesThem)
{
  std::string archive = packOlderArchive(path("older/"), false);
  // A 2.0 archive copies with status 0, and the note about the mapped version is read back from
  // err.txt.
  ASSERT_EQ(0, bcf("copy " + shellQuoted(archive) + " " + shellQuoted(path("copy.bcf")), path("err.txt")).status);
  std::string notes = BcfTest::readFile(path("err.txt"));
  EXPECT_NE(std::string::npos, notes.find("bcf: note: mapped: bcf.version Version/@VersionId")) << notes;
  EXPECT_EQ("2.1", bcfJson("info --json " + shellQuoted(path("copy.bcf")))["version"]);
  // Entry names stand uncompressed in a zip file, so a search of the raw bytes finds the extra
  // file without unpacking.
  EXPECT_NE(std::string::npos, BcfTest::readFile(path("copy.bcf")).find("Other/notes.txt"));

  Outcome strict = bcf("copy --strict " + shellQuoted(archive) + " " + shellQuoted(path("strict.bcf")), path("err.txt"));
  EXPECT_EQ(1, strict.status);
  EXPECT_NE(std::string::npos, BcfTest::readFile(path("err.txt")).find("--strict")) << BcfTest::readFile(path("err.txt"));
  // The refusal has to come before anything appears under the target name, not just be reported in
  // the status.
  EXPECT_FALSE(BcfTest::fileExists(path("strict.bcf")));

  json validation = bcfJson("validate --json " + shellQuoted(archive));
  ASSERT_EQ(1u, validation.size());
  // A mapped version is a finding, not a problem: the archive stays valid with an empty problem
  // list, although copy --strict refuses it.
  EXPECT_TRUE(validation[0]["valid"].get<bool>());
  EXPECT_TRUE(validation[0]["problems"].empty());
  EXPECT_EQ("mapped", validation[0]["findings"][0]["kind"]);
  EXPECT_EQ("bcf.version", validation[0]["findings"][0]["file"]);
}

TEST_F(Cli, CollidingTopicFoldersAreNamedAndNeverSaved)
{
  std::string archive = packOlderArchive(path("twice/"), true);
  Outcome validation = bcf("validate " + shellQuoted(archive));
  EXPECT_EQ(1, validation.status);
  // Both folders must be named, since the shared GUID alone would not tell the user which second
  // folder to look at.
  EXPECT_NE(std::string::npos, validation.out.find("'3f2504e0-4f89-11d3-9a0c-0305e82c3301' and 'Other'"))
      << validation.out;
  Outcome copy = bcf("copy " + shellQuoted(archive) + " " + shellQuoted(path("copy.bcf")), path("err.txt"));
  EXPECT_EQ(1, copy.status);
  EXPECT_NE(std::string::npos, BcfTest::readFile(path("err.txt")).find("does not validate"));
  EXPECT_FALSE(BcfTest::fileExists(path("copy.bcf")));
}

// With an author for what lacks one, every sample saves, and the copy passes
// the schema check.
TEST_F(Cli, EverySampleSavesWithAnAuthorAndTheCopyPassesTheSchemaCheck)
{
  // The samples and the checker both live in the shared folder, so without it there is nothing to
  // run.
  if (BcfTest::sharedDir().empty())
    GTEST_SKIP() << "the schemas and bcf-schema-check beside the project are absent";
  for (const std::string& archive : BcfTest::sampleArchives())
  {
    std::string out = path("copy.bcf");
    // Removing the last copy makes sure the checker reads the one made in this round.
    std::remove(out.c_str());
    ASSERT_EQ(0, bcf("copy --author Ann " + shellQuoted(archive) + " " + shellQuoted(out)).status) << archive;
    std::string report;
    // runCommand collects standard output only; 2>&1 brings the checker's error text into the
    // report as well.
    EXPECT_EQ(0, BcfTest::runCommand(BcfTest::sharedDir() + "/tools/bcf-schema-check " + shellQuoted(out) + " 2>&1",
                                     &report))
        << archive << "\n" << report;
  }
}

TEST_F(Cli, BadInputGivesAMessageAndTheDocumentedStatus)
{
  BcfTest::writeFile(path("text.bcf"), "just text");
  BcfTest::runCommand("cd " + shellQuoted(m_dir.path()) + " && echo x > readme.txt && zip -q noversion.bcf readme.txt");
  BcfTest::runCommand("mkdir -p " + shellQuoted(path("three/")));
  BcfTest::writeFile(path("three/bcf.version"), "<Version VersionId=\"4.0\"/>");
  BcfTest::runCommand("cd " + shellQuoted(path("three/")) + " && zip -q ../three.bcf bcf.version");
  std::string file = path("good.bcf");
  newArchive(file, "t");
  const std::string good = BcfTest::readFile(file);
  // A zip file keeps its central directory at the end, so the first half still begins like an
  // archive but has lost its index.
  BcfTest::writeFile(path("truncated.bcf"), good.substr(0, good.size() / 2));
  // The same bytes under a name without .bcf must load, which shows that the content decides and
  // not the extension.
  BcfTest::writeFile(path("noextension"), good);
  struct Case
  {
    std::string arguments;
    int status;
    std::string message;
  };
  // Status 2 stands for files that cannot be read or written and for wrong usage, 1 for a topic
  // that is not in the archive, and 0 for success. The rows run in order on the same good.bcf, so
  // the refused writes must leave it as it is.
  const Case cases[] = {
      {"info " + shellQuoted(path("missing.bcf")), 2, "cannot load '" + path("missing.bcf") + "': no such file"},
      {"info " + shellQuoted(path("text.bcf")), 2, "not a zip archive"},
      {"info " + shellQuoted(path("noversion.bcf")), 2, "no bcf.version: not a BCF 2.x archive"},
      {"info " + shellQuoted(path("three.bcf")), 2, "BCF 4.0 archives are not read yet"},
      {"info " + shellQuoted(path("truncated.bcf")), 2,
       "a truncated zip archive: its central directory is missing (eFileAccessError, 48)"},
      {"info " + shellQuoted(path("noextension")), 0, ""},
      {"info /dev/stdin < " + shellQuoted(file), 0, ""},
      {"copy " + shellQuoted(file) + " /dev/null", 2, "cannot save '/dev/null': '/dev/null' is not a regular file"},
      {"show " + shellQuoted(file) + " 00000000-1111-2222-3333-444444444444", 1, "no topic"},
      {"show " + shellQuoted(file) + " not-a-guid", 1, "no topic"},
      {"copy " + shellQuoted(file) + " " + shellQuoted(path("no/such/folder/out.bcf")), 2, "cannot save"},
      {"report " + shellQuoted(file) + " -o " + shellQuoted(path("no/such/folder/out.html")), 2, "cannot write"},
      {"report " + shellQuoted(file) + " -o " + shellQuoted(file), 2, "it is the archive"},
      {"frobnicate", 2, ""},
      {"list", 2, ""},
  };
  for (const Case& c : cases)
  {
    Outcome run = bcf(c.arguments, path("err.txt"));
    EXPECT_EQ(c.status, run.status) << c.arguments;
    std::string error = BcfTest::readFile(path("err.txt"));
    // An empty message is found in any text, so those rows test the status alone.
    EXPECT_NE(std::string::npos, error.find(c.message)) << c.arguments << ": " << error;
  }
}

TEST_F(Cli, HelpDescribesEveryCommand)
{
  Outcome help = bcf("--help");
  EXPECT_EQ(0, help.status);
  for (const char* command : {"info", "list", "report", "show", "validate", "comment", "snapshot", "new", "copy"})
  {
    EXPECT_NE(std::string::npos, help.out.find(command));
    // Each command must answer its own --help with 0, though list without arguments is a usage
    // error with status 2.
    EXPECT_EQ(0, bcf(std::string(command) + " --help").status) << command;
  }
  EXPECT_NE(std::string::npos, bcf("list --help").out.find("--csv"));
}

TEST_F(Cli, LeavesNothingInTheTemporaryFolder)
{
  std::string tmp = path("tmp/");
  BcfTest::runCommand("mkdir -p " + shellQuoted(tmp));
  std::string file = path("t.bcf");
  std::string topic = newArchive(file, "t");
  // The command line is built here instead of through bcf() so that TMPDIR is set for the tool
  // alone. Whatever then lies in tmp was left by the tool.
  BcfTest::runCommand("TMPDIR=" + shellQuoted(tmp) + " " + std::getenv("BCF_TOOL") + " comment " + shellQuoted(file) + " " +
                      topic + " x");
  // The second run fails on a missing archive, so the error path has to clean up too.
  BcfTest::runCommand("TMPDIR=" + shellQuoted(tmp) + " " + std::getenv("BCF_TOOL") + " info " + shellQuoted(path("missing")) +
                      " 2>/dev/null");
  std::string listing;
  BcfTest::runCommand("ls -A " + shellQuoted(tmp), &listing);
  // ls -A also shows names that begin with a dot but leaves out "." and "..", so an empty folder
  // prints nothing.
  EXPECT_EQ("", listing);
}
} // namespace

namespace
{
TEST_F(Cli, ASignalInTheMiddleLeavesNothingBehind)
{
  // An archive big enough that the tool is still at work when the signal comes.
  std::string folder = path("big/");
  // The numbers 1000 to 3999 make 3000 topics. Four digits after 0305e82c fill the last GUID group
  // to its 12 characters, so each folder name is a well-formed GUID.
  std::string script = "mkdir -p " + shellQuoted(folder) + " && cd " + shellQuoted(folder) +
                       " && printf '<Version VersionId=\"2.1\"/>' > bcf.version && for i in $(seq 1000 3999); do "
                       "g=3f2504e0-4f89-11d3-9a0c-0305e82c$i; mkdir $g; printf '<Markup><Topic Guid=\"%s\"><Title>t</Title>"
                       "<CreationDate>2020-01-01T00:00:00Z</CreationDate><CreationAuthor>a</CreationAuthor></Topic>"
                       "</Markup>' $g > $g/markup.bcf; done && zip -qr ../big.bcf .";
  ASSERT_EQ(0, BcfTest::runCommand(script));
  std::string tmp = path("tmp/");
  // The delays spread the signal over different stages of the copy. On a fast machine the tool may
  // be done before the later ones; kill then fails quietly and the checks still hold.
  for (const char* delay : {"0.02", "0.05", "0.1", "0.2", "0.4"})
  {
    BcfTest::runCommand("mkdir -p " + shellQuoted(tmp));
    std::string command = "TMPDIR=" + shellQuoted(tmp) + " " + std::getenv("BCF_TOOL") + " copy " +
                          shellQuoted(path("big.bcf")) + " " + shellQuoted(path("out.bcf")) + " & pid=$!; sleep " + delay +
                          "; kill -TERM $pid 2>/dev/null; wait $pid";
    // The closing wait in the command lets the tool end before the folders are listed; otherwise
    // its files could be seen while it is still cleaning up.
    BcfTest::runCommand(command);
    std::string listing;
    BcfTest::runCommand("ls -A " + shellQuoted(tmp), &listing);
    EXPECT_EQ("", listing) << "killed after " << delay << " s";
    // Nor does the file of the save under way stay beside the target.
    BcfTest::runCommand("ls -A " + shellQuoted(m_dir.path()) + " | grep -c '^out.bcf.'", &listing);
    // The pattern needs one more character after out.bcf, so a finished target does not count.
    // runCommand appends to listing, so this also relies on the first listing having been empty.
    EXPECT_EQ("0\n", listing) << "killed after " << delay << " s";
  }
}
} // namespace

namespace
{
TEST_F(Cli, ConcurrentInPlaceEditsAllLand)
{
  std::string file = path("shared.bcf");
  std::string topic = newArchive(file, "Busy topic");
  const int editors = 8;
  std::string script;
  // Each editor adds its own text, c0 to c7, and the "&" starts it without waiting for the one
  // before.
  for (int i = 0; i < editors; ++i)
    script += std::string(std::getenv("BCF_TOOL")) + " comment " + shellQuoted(file) + " " + topic + " c" +
              std::to_string(i) + " & ";
  script += "wait";
  // A shell's wait without arguments returns 0 whatever the editors returned, so this shows only
  // that the script ran. The proof is the count of texts below.
  ASSERT_EQ(0, BcfTest::runCommand(script));
  json shown = bcfJson("show --json " + shellQuoted(file) + " " + topic);
  std::set<std::string> texts;
  for (const json& comment : shown["comments"])
    texts.insert(comment["comment"].get<std::string>());
  // If two editors read the same state and one overwrote the other, a text would be missing and
  // the set would hold fewer than 8.
  EXPECT_EQ(static_cast<size_t>(editors), texts.size());
}

TEST_F(Cli, SnapshotNamedLikeTheViewpointKeepsBoth)
{
  std::string file = path("snap.bcf");
  std::string topic = newArchive(file, "t");
  const std::string image = std::string("\x89PNG\r\n\x1a\n", 8) + "image bytes";
  BcfTest::runCommand("mkdir -p " + shellQuoted(path("img")));
  // The picture bears the name that a topic's only viewpoint is written under, so both files would
  // claim the same entry in the topic folder.
  BcfTest::writeFile(path("img/viewpoint.bcfv"), image);
  ASSERT_EQ(0, bcf("snapshot " + shellQuoted(file) + " " + topic + " " + shellQuoted(path("img/viewpoint.bcfv"))).status);
  json entry = bcfJson("show --json " + shellQuoted(file) + " " + topic)["viewpoints"][0];
  EXPECT_NE(entry["file"], entry["snapshot"]);
  std::map<std::string, std::string> entries = BcfTest::readZip(file);
  // Different names are not enough: the picture must keep its bytes, and the other entry must hold
  // the viewpoint's XML.
  EXPECT_EQ(image, entries[topic + "/" + entry["snapshot"].get<std::string>()]);
  EXPECT_NE(std::string::npos, entries[topic + "/" + entry["file"].get<std::string>()].find("<VisualizationInfo"));
}

TEST_F(Cli, NewRefusesToReplaceAnArchiveWithoutForce)
{
  std::string file = path("kept.bcf");
  std::string first = newArchive(file, "first");
  Outcome refused = bcf("new " + shellQuoted(file) + " --title second", path("err.txt"));
  EXPECT_EQ(2, refused.status);
  EXPECT_NE(std::string::npos, BcfTest::readFile(path("err.txt")).find("--force"));
  // The refused run must leave the first archive readable with its old topic, not emptied or half
  // replaced.
  EXPECT_EQ("first", bcfJson("list --json " + shellQuoted(file))[0]["title"]);
  ASSERT_EQ(0, bcf("new " + shellQuoted(file) + " --title second --force").status);
  EXPECT_EQ("second", bcfJson("list --json " + shellQuoted(file))[0]["title"]);
}
} // namespace

namespace
{
// An archive of one topic whose title and comment are given as markup text.
std::string packTopic(const std::string& folder, const std::string& title, const std::string& comment)
{
  const std::string topic = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
  BcfTest::runCommand("mkdir -p " + shellQuoted(folder + topic));
  BcfTest::writeFile(folder + "bcf.version", "<?xml version=\"1.0\"?><Version VersionId=\"2.1\"/>");
  BcfTest::writeFile(folder + topic + "/markup.bcf",
                     "<?xml version=\"1.0\"?><Markup><Topic Guid=\"" + topic + "\"><Title>" + title +
                         "</Title><CreationDate>2020-01-01T00:00:00Z</CreationDate><CreationAuthor>a</CreationAuthor>"
                         "</Topic><Comment Guid=\"4f2504e0-4f89-11d3-9a0c-0305e82c3301\"><Date>2020-01-01T00:00:00Z"
                         "</Date><Author>a</Author><Comment>" + comment + "</Comment></Comment></Markup>");
  // The archive name is fixed: it lands as escapes.bcf in the parent of folder, whatever folder is
  // called, and the caller opens it there.
  BcfTest::runCommand("cd " + shellQuoted(folder) + " && zip -qr ../escapes.bcf .");
  return topic;
}

TEST_F(Cli, TextOutputShowsControlCharactersEscaped)
{
  // The title holds escape and bell as raw bytes and a second escape as a character reference; the
  // comment holds U+009B as the UTF-8 bytes C2 9B. That literal is split before 31m because a hex
  // escape would otherwise take in the digits 3 and 1.
  std::string topic = packTopic(path("escapes/"), "raw\x1b]0;owned\x07 and &#x1b;[2J ref", "c1 \xC2\x9B" "31m, tab\tend");
  std::string file = path("escapes.bcf");
  for (const char* command : {"list", "list --csv", "show"})
  {
    // Of the three commands only show begins with "s", and only it takes a topic.
    std::string arguments = std::string(command) + " " + shellQuoted(file) + (command[0] == 's' ? " " + topic : "");
    Outcome run = bcf(arguments);
    ASSERT_EQ(0, run.status) << command;
    for (const char* raw : {"\x1b", "\x07", "\xC2\x9B"})
      EXPECT_EQ(std::string::npos, run.out.find(raw)) << command;
    // Raw and referenced escapes must look the same in the output, each as a backslash, an x and
    // two hex digits.
    EXPECT_NE(std::string::npos, run.out.find("raw\\x1b]0;owned\\x07 and \\x1b[2J ref")) << command << run.out;
  }
  Outcome shown = bcf("show " + shellQuoted(file) + " " + topic);
  EXPECT_NE(std::string::npos, shown.out.find("c1 \\u009b31m, tab\tend")) << shown.out;
  // JSON keeps the text itself, escaped its own way.
  EXPECT_EQ("raw\x1b]0;owned\x07 and \x1b[2J ref", bcfJson("show --json " + shellQuoted(file) + " " + topic)["title"]);
}
} // namespace

TEST_F(Cli, CopyConvertsBetweenVersionsAndPrintsWhatDiffers)
{
  const std::vector<std::string> archives = BcfTest::sampleArchives("3.0");
  if (archives.empty())
    GTEST_SKIP() << "no 3.0 sample archives";
  // The list is sorted, so the same sample is taken on each run.
  const std::string in = archives.front();
  ASSERT_EQ(0, bcf("validate " + shellQuoted(in)).status);
  EXPECT_EQ("3.0", bcfJson("info --json " + shellQuoted(in))["version"].get<std::string>());

  Outcome down = bcf("copy --to 2.1 " + shellQuoted(in) + " " + shellQuoted(path("old.bcf")), path("err.txt"));
  ASSERT_EQ(0, down.status);
  // Going down to 2.1 succeeds with status 0 even when something is lost, and the loss is told in
  // a note.
  EXPECT_NE(std::string::npos, BcfTest::readFile(path("err.txt")).find("note: ")) << "what 2.1 cannot hold";
  EXPECT_EQ("2.1", bcfJson("info --json " + shellQuoted(path("old.bcf")))["version"].get<std::string>());

  ASSERT_EQ(0, bcf("copy --to 3.0 " + shellQuoted(path("old.bcf")) + " " + shellQuoted(path("new.bcf"))).status);
  EXPECT_EQ("3.0", bcfJson("info --json " + shellQuoted(path("new.bcf")))["version"].get<std::string>());
  // After 3.0 to 2.1 and back, the topic rows must be equal. Only what list prints is compared, so
  // the losses noted above may lie elsewhere.
  EXPECT_EQ(bcfJson("list --json --sort guid " + shellQuoted(in)), bcfJson("list --json --sort guid " + shellQuoted(path("new.bcf"))));
  EXPECT_EQ(0, bcf("validate " + shellQuoted(path("new.bcf"))).status);

  // An unknown target version is refused with status 2, like other wrong usage.
  EXPECT_EQ(2, bcf("copy --to 4.0 " + shellQuoted(in) + " " + shellQuoted(path("no.bcf"))).status);
}
