// bcf report opened in a real browser: headless chromium loads the page and
// a check script reads its DOM.
#include "HandMadeArchive.h"
#include "ToolRun.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <regex>

using namespace ToolRun;
using nlohmann::json;

namespace
{
// Test-only: the report goes into the srcdoc of a frame, so that it loads
// under its own policy (no script runs inside it), and the wrapper's script
// reads the frame's DOM once it has loaded, images decoded, and writes what
// it found into a <pre> for --dump-dom.
const char kCheckScript[] = R"js(
const frame = document.getElementById('report');
frame.addEventListener('load', () => {
  const page = frame.contentDocument;
  const all = [...page.querySelectorAll('*')];
  const summary = {
    title: page.title,
    scripts: page.querySelectorAll('script').length,
    handlers: all.filter(e => [...e.attributes].some(a => a.name.startsWith('on'))).length,
    brokenAnchors: [...page.querySelectorAll('a[href^="#"]')]
        .filter(a => !page.getElementById(a.getAttribute('href').slice(1))).length,
    contents: [...page.querySelectorAll('nav.contents a')].map(a => a.getAttribute('href')),
    topics: [...page.querySelectorAll('section.topic')].map(s => ({
      id: s.id,
      title: s.querySelector('h2 .title').textContent,
      labels: [...s.querySelectorAll('.label')].map(l => l.textContent),
      description: s.querySelector('.description') ? s.querySelector('.description').innerText : null,
      comments: [...s.querySelectorAll('li.comment')].map(c => ({guid: c.dataset.guid, text: c.querySelector('.text').innerText})),
      images: [...s.querySelectorAll('img')].map(i => ({width: i.naturalWidth, type: i.src.slice(0, i.src.indexOf(';'))})),
      captions: [...s.querySelectorAll('figcaption')].map(f => f.textContent),
      noSnapshot: s.querySelectorAll('.no-snapshot').length,
      links: [...s.querySelectorAll('a')].map(a => a.getAttribute('href'))
    }))
  };
  document.getElementById('summary').textContent = JSON.stringify(summary);
  frame.remove();
});
)js";

// Prepares a whole page for a double-quoted srcdoc. The ampersand has to be replaced as well: the
// browser decodes the attribute once, so an &lt; of the report left alone would turn into a real
// tag. As &amp;lt; it arrives in the frame as the &lt; it was.
std::string attributeEscaped(const std::string& text)
{
  std::string result;
  for (char c : text)
    result += c == '&' ? "&amp;" : c == '"' ? "&quot;" : std::string(1, c);
  return result;
}

// Undoes the escaping that the dumped DOM gives to text. One pass from left to right decodes
// nothing twice: &amp;lt; becomes &lt; and stays so.
std::string textUnescaped(std::string text)
{
  std::string result;
  for (size_t i = 0; i < text.size(); ++i)
  {
    static const std::pair<const char*, char> entities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
    bool replaced = false;
    for (const auto& entity : entities)
      if (text.compare(i, std::strlen(entity.first), entity.first) == 0)
      {
        result += entity.second;
        // Stops on the last character of the entity, as the loop's own step moves past it: an &lt;
        // at 5 leaves i at 8, and reading goes on at 9.
        i += std::strlen(entity.first) - 1;
        replaced = true;
        break;
      }
    if (!replaced)
      result += text[i];
  }
  return result;
}

class Browser
{
public:
  explicit Browser(const std::string& dir) : m_dir(dir) {}

  static bool installed() { return BcfTest::runCommand("command -v chromium >/dev/null 2>&1") == 0; }

  // What the check script found in the page.
  json inspect(const std::string& page) const
  {
    std::string wrapper = m_dir + "wrapper.html";
    // The script stands last in the body, so the frame and the summary element exist when it looks
    // them up. Its text must not contain a closing script tag, which would end it early.
    BcfTest::writeFile(wrapper, "<!DOCTYPE html><html><body><iframe id=\"report\" width=\"1200\" height=\"900\" srcdoc=\"" +
                                    attributeEscaped(BcfTest::readFile(page)) + "\"></iframe><pre id=\"summary\"></pre><script>" +
                                    kCheckScript + "</script></body></html>");
    std::string dom;
    EXPECT_EQ(0, run("--dump-dom " + shellQuoted("file://" + wrapper), &dom));
    const std::string start = "<pre id=\"summary\">";
    size_t begin = dom.find(start);
    size_t end = dom.find("</pre>", begin);
    // The summary element starts out empty and is filled at the end of the load handler. Missing
    // or still empty means the script did not get through, reported as a null value for the caller
    // to check.
    if (begin == std::string::npos || end == std::string::npos || end == begin + start.size())
      return json();
    begin += start.size();
    return json::parse(textUnescaped(dom.substr(begin, end - begin)));
  }

  void screenshot(const std::string& page, const std::string& png) const
  {
    EXPECT_EQ(0, run("--window-size=1200,1800 --screenshot=" + shellQuoted(png) + " " + shellQuoted("file://" + page)));
    EXPECT_TRUE(BcfTest::fileExists(png)) << png;
  }

  // The number of pages of the page printed to PDF.
  int printedPages(const std::string& page) const
  {
    std::string pdf = m_dir + "printed.pdf";
    EXPECT_EQ(0, run("--no-pdf-header-footer --print-to-pdf=" + shellQuoted(pdf) + " " + shellQuoted("file://" + page)));
    // The root of the page tree counts them all: the largest /Count.
    std::string text = BcfTest::readFile(pdf);
    // This reads the PDF as plain text, so it depends on the page tree not being in a compressed
    // stream. With no match the result is 0, which fails the caller's comparison.
    static const std::regex count("/Count ([0-9]+)");
    int pages = 0;
    for (std::sregex_iterator match(text.begin(), text.end(), count), end; match != end; ++match)
      pages = std::max(pages, std::stoi((*match)[1]));
    return pages;
  }

private:
  int run(const std::string& arguments, std::string* output = nullptr) const
  {
    // As root, chromium runs only without its sandbox.
    std::string sandbox = geteuid() == 0 ? " --no-sandbox" : "";
    // The time limit turns a hanging browser into a non-zero status instead of a hanging test. A
    // profile of its own keeps the run apart from the user's browser, and the log is dropped so
    // that the output holds just what was asked for.
    return BcfTest::runCommand("timeout 120 chromium --headless --disable-gpu --hide-scrollbars --no-first-run" + sandbox +
                                   " --user-data-dir=" + shellQuoted(m_dir + "profile") + " " + arguments + " 2>/dev/null",
                               output);
  }

  std::string m_dir;
};

// Screenshots go here and not into the test's temporary directory. An unset or empty BCF_ARTIFACTS
// means the current directory.
std::string artifactsDir()
{
  const char* dir = std::getenv("BCF_ARTIFACTS");
  std::string path = dir && *dir ? dir : ".";
  BcfTest::runCommand("mkdir -p " + shellQuoted(path));
  return path + "/";
}

// Turns /tmp/x/short.bcf into short. Without a slash rfind gives npos, and adding 1 wraps to 0, so
// the whole name is taken; without a dot nothing is cut off.
std::string stem(const std::string& path)
{
  std::string name = path.substr(path.rfind('/') + 1);
  return name.substr(0, name.rfind('.'));
}

// The result refers into the summary, which must therefore outlive it; do not pass a temporary. An
// unknown GUID gives a shared null value, so check is_null before reading fields. The summary must
// have topics, as a const lookup cannot add the key.
const json& sectionOf(const json& summary, const std::string& guid)
{
  static const json none;
  for (const json& topic : summary["topics"])
    if (topic["id"] == "topic-" + guid)
      return topic;
  return none;
}

class ReportInABrowser : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A skip during SetUp also keeps the test body from running, so the tests need no check of
    // their own.
    if (!Browser::installed())
      GTEST_SKIP() << "chromium is not installed (scripts/install-deps installs it)";
  }

  // Writes the report of the archive and reads it back from the browser.
  json inspectReport(const std::string& archive)
  {
    std::string page = m_dir.path() + stem(archive) + ".html";
    EXPECT_EQ(0, bcf("report -o " + shellQuoted(page) + " " + shellQuoted(archive)).status) << archive;
    m_browser.screenshot(page, artifactsDir() + "report-" + stem(archive) + ".png");
    return m_browser.inspect(page);
  }

  // Must stay above the browser: members are initialised in order of declaration, and the browser
  // takes its path from here.
  BcfTest::TempDir m_dir;
  Browser m_browser{m_dir.path()};
};

// Holds the rendered page against the tool's own JSON: list gives the topics, show the content of
// each and info the total of snapshots. The size checks are assertions that end the test, because
// the loops after them index both sides by the same number.
TEST_F(ReportInABrowser, ShowsEveryTopicCommentAndSnapshot)
{
  std::vector<std::string> archives = {example()};
  // The larger archive joins in just when a shared directory is configured; otherwise the example
  // is the whole test.
  if (!BcfTest::sharedDir().empty())
    archives.push_back(BcfTest::sharedDir() + "/bcf-xml-2.1/cases/markup-maximum-information.bcf");
  for (const std::string& archive : archives)
  {
    json summary = inspectReport(archive);
    ASSERT_FALSE(summary.is_null()) << archive << ": the check script found no page";
    json rows = bcfJson("list --json " + shellQuoted(archive));
    ASSERT_EQ(rows.size(), summary["topics"].size()) << archive;
    EXPECT_EQ(rows.size(), summary["contents"].size());
    EXPECT_EQ(0, summary["brokenAnchors"]) << archive;
    size_t images = 0;
    for (const json& row : rows)
    {
      std::string guid = row["guid"];
      json topic = bcfJson("show --json " + shellQuoted(archive) + " " + guid);
      const json& section = sectionOf(summary, guid);
      ASSERT_FALSE(section.is_null()) << archive << ": no section for " << guid;
      EXPECT_EQ(topic["title"], section["title"]);
      ASSERT_EQ(topic["comments"].size(), section["comments"].size()) << guid;
      for (size_t i = 0; i < topic["comments"].size(); ++i)
      {
        EXPECT_EQ(topic["comments"][i]["guid"], section["comments"][i]["guid"]);
        // The script reads innerText, which follows the rendering. Line breaks therefore come
        // through only if the page's style preserves them, not merely because they are in the
        // HTML.
        EXPECT_EQ(topic["comments"][i]["comment"], section["comments"][i]["text"]) << "line breaks shown as written";
      }
      size_t snapshots = 0;
      // A viewpoint has a caption whether or not it has a snapshot, so captions are counted
      // against viewpoints and images against snapshots.
      ASSERT_EQ(topic["viewpoints"].size(), section["captions"].size()) << guid;
      for (size_t i = 0; i < topic["viewpoints"].size(); ++i)
      {
        const json& viewpoint = topic["viewpoints"][i];
        snapshots += viewpoint["snapshot"].is_null() ? 0 : 1;
        std::string caption = section["captions"][i];
        if (!viewpoint["camera"].is_null())
        {
          EXPECT_NE(std::string::npos, caption.find(viewpoint["camera"]["kind"] == "perspective" ? "Perspective camera at ("
                                                                                                 : "Orthogonal camera at ("))
              << caption;
        }
        if (!viewpoint["components"].is_null())
        {
          // dump turns the number into text, so a count of 3 is looked for as "Components: 3
          // selected".
          EXPECT_NE(std::string::npos,
                    caption.find("Components: " + viewpoint["components"]["selected"].dump() + " selected"))
              << caption;
        }
      }
      ASSERT_EQ(snapshots, section["images"].size()) << guid;
      for (const json& image : section["images"])
      {
        // The script reports naturalWidth, which is 0 for an image the browser could not decode,
        // so this checks the embedded data and not just the tag.
        EXPECT_GT(image["width"].get<int>(), 0) << archive << ": a snapshot of " << guid << " does not decode";
        EXPECT_EQ("data:image/png", image["type"]);
      }
      images += snapshots;
    }
    EXPECT_EQ(bcfJson("info --json " + shellQuoted(archive))["snapshots"].get<size_t>(), images) << archive;
  }
}

TEST_F(ReportInABrowser, PrintsEachTopicOnAPageOfItsOwn)
{
  // Topics so short that several would fit on one page.
  std::string archive = m_dir.path() + "short.bcf";
  // The GUID stays empty, so the five copies made below still get different ones, by position.
  HandMade::Topic topic;
  topic.title = "Short";
  HandMade::pack(archive, std::vector<HandMade::Topic>(5, topic));
  std::string page = m_dir.path() + "short.html";
  ASSERT_EQ(0, bcf("report -o " + shellQuoted(page) + " " + shellQuoted(archive)).status);
  EXPECT_EQ(1 + 5, m_browser.printedPages(page)) << "the header and contents, then one page per topic";
}

// An 8 x 8 grey baseline JPEG: one quantisation table, one-code Huffman
// tables, and a single block whose coefficients are all zero.
std::string tinyJpeg()
{
  // The explicit lengths are needed: these literals contain zero bytes, and without a length the
  // string would end at the first of them. Changing a literal means changing its length too.
  std::string jpeg("\xff\xd8\xff\xdb\x00\x43\x00", 7);
  jpeg += std::string(64, '\x01');
  jpeg += std::string("\xff\xc0\x00\x0b\x08\x00\x08\x00\x08\x01\x01\x11\x00", 13);
  for (char tableClass : {'\x00', '\x10'})
    jpeg += std::string("\xff\xc4\x00\x14", 4) + tableClass + '\x01' + std::string(15, '\x00') + '\x00';
  jpeg += std::string("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x3f\xff\xd9", 13);
  return jpeg;
}

// The first entry whose name ends in lower-case .png, or an empty string if there is none, which
// the caller must rule out.
std::string examplePng()
{
  for (const auto& entry : BcfTest::readZip(example()))
    if (entry.first.size() > 4 && entry.first.compare(entry.first.size() - 4, 4, ".png") == 0)
      return entry.second;
  return std::string();
}

TEST_F(ReportInABrowser, TextFromTheArchiveShowsAsTextAndSnapshotsGoByTheirBytes)
{
  HandMade::Topic hostile;
  hostile.title = "<script>document.title='pwned'</script>";
  hostile.labels = {"<b>bold</b>", "a&b"};
  hostile.description = "first <i>line</i>\nsecond & last";
  // pack ties the first comment to the first viewpoint, hence the -viewpoint- anchor at the end of
  // the expected links.
  hostile.comments = {"<img src=x onerror=\"document.title='pwned'\">\n  indented \"quote\""};
  // The first has to appear without being a link; the second must keep its ampersand and angle
  // brackets in the href.
  hostile.referenceLinks = {"javascript:document.title='pwned'", "https://example.org/?a=1&b=<2>"};
  // The first GUID is that of the plain topic packed second, so it becomes an anchor on the page.
  // The other is not in the archive and must not become a link.
  hostile.relatedTopics = {HandMade::topicGuid(1), "00000000-1111-2222-3333-444444444444"};
  std::string png = examplePng();
  ASSERT_FALSE(png.empty());
  // Names and bytes disagree: the JPEG called .png has to be embedded as image/jpeg and the PNG
  // called .jpg as image/png. Of the four viewpoints two give images, and the other two count as
  // having no snapshot.
  hostile.viewpoints = {{"jpeg-named.png", tinyJpeg()},
                        {"png-named.jpg", png},
                        {"text.png", "<svg onload=alert(1)>"},
                        {"missing.png", ""}};
  HandMade::Topic plain;
  plain.title = "\"quoted\" & 'single' \x01 control";
  std::string archive = m_dir.path() + "hostile.bcf";
  HandMade::pack(archive, {hostile, plain});

  json summary = inspectReport(archive);
  ASSERT_FALSE(summary.is_null());
  EXPECT_EQ(0, summary["scripts"]);
  EXPECT_EQ(0, summary["handlers"]);
  EXPECT_EQ(0, summary["brokenAnchors"]);
  // The planted scripts would set the page title if they ran, so the title shows whether one did.
  EXPECT_EQ(std::string::npos, summary["title"].get<std::string>().find("pwned"));

  const json& first = sectionOf(summary, HandMade::topicGuid(0));
  ASSERT_FALSE(first.is_null());
  EXPECT_EQ(hostile.title, first["title"]);
  EXPECT_EQ(json(hostile.labels), first["labels"]);
  EXPECT_EQ(hostile.description, first["description"]);
  ASSERT_EQ(1u, first["comments"].size());
  EXPECT_EQ(hostile.comments[0], first["comments"][0]["text"]);
  // Only the web link is a link; the related topic on the page is one too.
  EXPECT_EQ(json({"#contents", "https://example.org/?a=1&b=<2>", "#topic-" + HandMade::topicGuid(1), "#topic-" + HandMade::topicGuid(0) +
                                                                                          "-viewpoint-b0000000-0000-4000-8000-000000000000"}),
            first["links"]);
  ASSERT_EQ(2u, first["images"].size());
  EXPECT_EQ("data:image/jpeg", first["images"][0]["type"]);
  EXPECT_EQ("data:image/png", first["images"][1]["type"]);
  for (const json& image : first["images"])
    EXPECT_GT(image["width"].get<int>(), 0);
  EXPECT_EQ(2, first["noSnapshot"]) << "the text file and the missing file";

  const json& second = sectionOf(summary, HandMade::topicGuid(1));
  // The three bytes are UTF-8 for U+2401, the visible symbol for the control character 1, which
  // has to stand in for the raw one.
  EXPECT_EQ("\"quoted\" & 'single' \xe2\x90\x81 control", second["title"]);
  EXPECT_EQ(0u, second["images"].size());
  // This topic has no viewpoints at all, and the page still has to say once that there is no
  // snapshot.
  EXPECT_EQ(1, second["noSnapshot"]);
}
} // namespace

namespace
{
// Two separate runs must give the same bytes, so the report may not contain anything that changes
// from run to run, such as the time it was made.
TEST(Report, ReplacesThePageWholeOrWritesToStandardOutput)
{
  BcfTest::TempDir dir;
  std::string page = dir.path() + "page.html";
  BcfTest::writeFile(page, "an older page");
  ASSERT_EQ(0, bcf("report " + shellQuoted(example()) + " -o " + shellQuoted(page)).status);
  Outcome toOutput = bcf("report " + shellQuoted(example()));
  ASSERT_EQ(0, toOutput.status);
  EXPECT_EQ(BcfTest::readFile(page), toOutput.out);
  EXPECT_EQ(0u, toOutput.out.find("<!DOCTYPE html>"));
  std::string listing;
  // The -A option lists dot files too, so a hidden temporary file would also show up.
  BcfTest::runCommand("ls -A " + shellQuoted(dir.path()), &listing);
  EXPECT_EQ("page.html\n", listing) << "no temporary file stays behind";
}
} // namespace
