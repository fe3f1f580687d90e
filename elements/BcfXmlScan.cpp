#include "BcfXmlScan.h"

#include "platform/KyCharMapper.h"
#include "platform/KyString.h"

#include <cstdint>
#include <cstring>

namespace KyBcf
{
namespace
{
const char kByteOrderMark[] = "\xEF\xBB\xBF";

// The character classes of TinyXML's own reading, one entry per byte:
// every byte from 127 up counts as a letter; below it, the ASCII letters
// and digits are what isalpha and isalnum report in every locale.
struct NameClasses
{
  bool start[256] = {};
  bool part[256] = {};

  constexpr NameClasses()
  {
    for (int byte = 0; byte < 256; ++byte)
    {
      const bool letter = byte >= 127 || ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z');
      start[byte] = letter || byte == '_';
      part[byte] = letter || (byte >= '0' && byte <= '9') || byte == '_' || byte == '-' || byte == '.' || byte == ':';
    }
  }
};

constexpr NameClasses kNameClasses;

bool isNameStart(char c) { return kNameClasses.start[static_cast<unsigned char>(c)]; }

bool isNameChar(char c) { return kNameClasses.part[static_cast<unsigned char>(c)]; }

// Only the spaces of XML, which TinyXML skips too: where TinyXML skips more,
// the scan refuses rather than guesses.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether the eight bytes at p are all ASCII.
bool isAsciiWord(const char* p)
{
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080808080808080ull) == 0;
}

bool isValidUtf8(const std::string& text)
{
  const char* bytes = text.data();
  for (size_t i = 0; i < text.size();)
  {
    // Runs of ASCII, most of any document, go eight bytes at a time.
    if (i + 8 <= text.size() && isAsciiWord(bytes + i))
    {
      i += 8;
      continue;
    }
    bool ascii = static_cast<unsigned char>(bytes[i]) < 0x80;
    size_t length = ascii ? 1 : KyCharMapper::sequenceLength(bytes + i, text.size() - i);
    if (!ascii && length == 1)
      return false;
    i += length;
  }
  return true;
}

class Scanner
{
public:
  explicit Scanner(const std::string& text) : m_text(text) {}

  XmlScan run()
  {
    XmlScan scan;
    if (m_text.find('\0') != std::string::npos)
      return scan;
    bool hasMark = m_text.compare(0, 3, kByteOrderMark) == 0;
    if (!hasMark)
      readLeadingEncoding();
    while ((m_pos = m_text.find('<', m_pos)) != std::string::npos)
      if (!construct())
        return scan;
    scan.utf8 = hasMark || declaresUtf8();
    scan.encoding = m_encoding;
    scan.safe = !scan.utf8 || isValidUtf8(m_text);
    return scan;
  }

private:
  bool declaresUtf8() const
  {
    return m_encoding.empty() || Ky_stricmp(m_encoding.c_str(), "UTF-8") == 0 ||
           Ky_stricmp(m_encoding.c_str(), "UTF8") == 0;
  }

  char at(size_t i) const { return i < m_text.size() ? m_text[i] : '\0'; }

  bool startsWith(const char* prefix) const { return m_text.compare(m_pos, std::strlen(prefix), prefix) == 0; }

  bool startsWithDeclaration() const
  {
    return at(m_pos) == '<' && at(m_pos + 1) == '?' && Ky_stricmp(m_text.substr(m_pos + 2, 3).c_str(), "xml") == 0;
  }

  bool skipSpace()
  {
    size_t start = m_pos;
    while (isSpace(at(m_pos)))
      ++m_pos;
    return m_pos != start;
  }

  bool skipName()
  {
    if (!isNameStart(at(m_pos)))
      return false;
    skipNameChars();
    return true;
  }

  // Most of a document's bytes are names. The text holds no NUL (run()
  // refuses it), so its terminating NUL ends every run of them.
  void skipNameChars()
  {
    if (m_pos >= m_text.size())
      return;
    const char* p = m_text.c_str() + m_pos;
    while (isNameChar(*p))
      ++p;
    m_pos = static_cast<size_t>(p - m_text.c_str());
  }

  // Moves just past the next end, searching from offset bytes on.
  bool skipPast(const char* end, size_t offset)
  {
    size_t found = m_text.find(end, m_pos + offset);
    if (found == std::string::npos)
      return false;
    m_pos = found + std::strlen(end);
    return true;
  }

  // The encoding named by a declaration at the very start; the main pass
  // checks the declaration itself.
  void readLeadingEncoding()
  {
    skipSpace();
    if (startsWithDeclaration())
      declaration(&m_encoding);
    m_pos = 0;
  }

  // One construct at a '<', in the order in which TinyXML tells them apart.
  bool construct()
  {
    if (startsWithDeclaration())
      return declaration(nullptr);
    if (at(m_pos + 1) == '!')
    {
      if (startsWith("<!--"))
        return skipPast("-->", 4);
      if (startsWith("<![CDATA["))
        return skipPast("]]>", 9);
    }
    if (at(m_pos + 1) == '/' && m_depth > 0)
      return endTag();
    if (isNameStart(at(m_pos + 1)))
      return startTag();
    // A DOCTYPE, processing instruction or stray '<': TinyXML reads up to the
    // first '>'.
    return skipPast(">", 1);
  }

  bool startTag()
  {
    ++m_pos;
    skipName();
    for (int attributes = 0;;)
    {
      skipSpace();
      if (at(m_pos) == '/')
      {
        m_pos += 2;
        return at(m_pos - 1) == '>';
      }
      if (at(m_pos) == '>')
      {
        ++m_pos;
        return ++m_depth <= kMaxXmlDepth;
      }
      if (++attributes > kMaxXmlAttributes || !attribute())
        return false;
    }
  }

  // name = "value" or name = 'value'; TinyXML also takes unquoted values,
  // which the scan refuses.
  bool attribute()
  {
    if (!skipName())
      return false;
    char quote = openingQuote();
    if (!quote)
      return false;
    size_t end = m_text.find(quote, m_pos + 1);
    if (end == std::string::npos)
      return false;
    m_pos = end + 1;
    return true;
  }

  bool endTag()
  {
    --m_depth;
    m_pos += 2;
    skipName();
    skipSpace();
    return at(m_pos++) == '>';
  }

  // TinyXML reads quoted values only for some names of a declaration and
  // steps over everything else up to a space or '>', so a '>' or quote in
  // the wrong place makes it end elsewhere than the scan would. Only plain
  // name="value" pairs, separated by spaces, are taken.
  bool declaration(std::string* encoding)
  {
    m_pos += 5;
    skipNameChars();
    for (;;)
    {
      bool spaced = skipSpace();
      if (startsWith("?>"))
      {
        m_pos += 2;
        return true;
      }
      size_t nameStart = m_pos;
      if (!spaced || !skipName())
        return false;
      std::string name = m_text.substr(nameStart, m_pos - nameStart);
      char quote = openingQuote();
      if (!quote)
        return false;
      size_t valueStart = ++m_pos;
      while (isPlainValueChar(at(m_pos)))
        ++m_pos;
      if (at(m_pos) != quote)
        return false;
      if (encoding && Ky_stricmp(name.c_str(), "encoding") == 0)
        *encoding = m_text.substr(valueStart, m_pos - valueStart);
      ++m_pos;
    }
  }

  // After a name: the " = " and the quote that opens the value, which it
  // returns, staying on it; 0 when they are not there.
  char openingQuote()
  {
    skipSpace();
    if (at(m_pos) != '=')
      return 0;
    ++m_pos;
    skipSpace();
    char quote = at(m_pos);
    return quote == '"' || quote == '\'' ? quote : 0;
  }

  static bool isPlainValueChar(char c)
  {
    return c != '\0' && !isSpace(c) && !std::strchr("\"'<>&", c);
  }

  const std::string& m_text;
  size_t m_pos = 0;
  int m_depth = 0;
  std::string m_encoding;
};
} // namespace

XmlScan scanXml(const std::string& text) { return Scanner(text).run(); }
} // namespace KyBcf
