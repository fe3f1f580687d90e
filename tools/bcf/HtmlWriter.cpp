#include "HtmlWriter.h"

#include <cstring>

namespace
{
// The characters that stand for themselves, looked up at once: the page's
// snapshots put hundreds of kilobytes through the escape.
struct PlainCharacters
{
  bool plain[256];
  PlainCharacters()
  {
    for (int c = 0; c < 256; ++c)
      plain[c] = c >= 0x80 || (c >= 0x20 && c != 0x7f && !std::strchr("&<>\"'", c)) || c == '\t' || c == '\n' || c == '\r';
  }
};
const PlainCharacters kCharacters;

// What stands for the character in the page, or null when it stands for itself.
const char* replacement(unsigned char c, char (&picture)[4])
{
  if (kCharacters.plain[c])
    return nullptr;
  switch (c)
  {
  case '&': return "&amp;";
  case '<': return "&lt;";
  case '>': return "&gt;";
  case '"': return "&quot;";
  case '\'': return "&#39;";
  default: break;
  }
  // U+2400 to U+241F name the control characters, U+2421 the delete.
  unsigned int code = c == 0x7f ? 0x2421 : 0x2400 + c;
  picture[0] = static_cast<char>(0xe0 | (code >> 12));
  picture[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
  picture[2] = static_cast<char>(0x80 | (code & 0x3f));
  picture[3] = 0;
  return picture;
}
} // namespace

void HtmlWriter::write(const std::string& value)
{
  char picture[4];
  size_t run = 0; // start of the characters that stand for themselves
  for (size_t i = 0; i < value.size(); ++i)
  {
    const char* instead = replacement(static_cast<unsigned char>(value[i]), picture);
    if (!instead)
      continue;
    m_out.write(value.data() + run, static_cast<std::streamsize>(i - run));
    m_out << instead;
    run = i + 1;
  }
  m_out.write(value.data() + run, static_cast<std::streamsize>(value.size() - run));
}

void HtmlWriter::startTag(const char* tag, const Attributes& attributes)
{
  m_out << '<' << tag;
  for (const auto& attribute : attributes)
  {
    m_out << ' ' << attribute.first << "=\"";
    write(attribute.second);
    m_out << '"';
  }
  m_out << '>';
}

void HtmlWriter::open(const char* tag, const Attributes& attributes)
{
  startTag(tag, attributes);
  m_open.push_back(tag);
}

void HtmlWriter::close()
{
  m_out << "</" << m_open.back() << '>';
  m_open.pop_back();
}

void HtmlWriter::element(const char* tag, const std::string& text, const Attributes& attributes)
{
  open(tag, attributes);
  this->text(text);
  close();
}

void HtmlWriter::single(const char* tag, const Attributes& attributes) { startTag(tag, attributes); }

void HtmlWriter::text(const std::string& value) { write(value); }
