#include "HtmlWriter.h"

namespace
{
// What stands for the character in the page, or null when it stands for itself.
const char* replacement(unsigned char c, char (&picture)[4])
{
  switch (c)
  {
  case '&': return "&amp;";
  case '<': return "&lt;";
  case '>': return "&gt;";
  case '"': return "&quot;";
  case '\'': return "&#39;";
  case '\t':
  case '\n':
  case '\r': return nullptr;
  default: break;
  }
  if (c >= 0x20 && c != 0x7f)
    return nullptr;
  // U+2400 to U+241F name the control characters, U+2421 the delete.
  unsigned int code = c == 0x7f ? 0x2421 : 0x2400 + c;
  picture[0] = static_cast<char>(0xe0 | (code >> 12));
  picture[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
  picture[2] = static_cast<char>(0x80 | (code & 0x3f));
  picture[3] = 0;
  return picture;
}
} // namespace

std::string HtmlWriter::escaped(const std::string& value)
{
  std::string result;
  result.reserve(value.size());
  char picture[4];
  for (char c : value)
  {
    const char* instead = replacement(static_cast<unsigned char>(c), picture);
    if (instead)
      result += instead;
    else
      result += c;
  }
  return result;
}

void HtmlWriter::startTag(const char* tag, const Attributes& attributes)
{
  m_out << '<' << tag;
  for (const auto& attribute : attributes)
    m_out << ' ' << attribute.first << "=\"" << escaped(attribute.second) << '"';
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

void HtmlWriter::text(const std::string& value) { m_out << escaped(value); }
