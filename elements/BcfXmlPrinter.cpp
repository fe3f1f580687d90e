/*
 * Builds the text of a TinyXML document in memory, as the visitor that Accept leads through the
 * tree. Entering and leaving an element keep the depth in step for the indent, and a flag set on
 * entry tells the text and the closing tag to stay on the opening tag's line. Output is only ever
 * appended, so a printer serves one document.
 */
#include "BcfXmlPrinter.h"


namespace KyBcf
{
namespace
{
// Whether TinyXML's escaping would change the text: markup characters,
// quotes and control characters are escaped, everything else is kept.
struct EscapedCharacters
{
  EscapedCharacters()
  {
    // Tab and line feed are in this range too, as TinyXML writes them as character references.
    for (int c = 0; c < 32; ++c)
      table[c] = true;
    for (const char c : std::string("&<>\"'"))
      table[static_cast<unsigned char>(c)] = true;
  }
  bool table[256] = {};
};

bool needsEscaping(const std::string& text)
{
  static const EscapedCharacters escaped;
  for (const char c : text)
    if (escaped.table[static_cast<unsigned char>(c)])
      return true;
  return false;
}

bool holdsSimpleText(const TiXmlElement& element)
{
  // True for a single plain text, printed as <a>x</a>; a CDATA section or a second child puts the
  // content on lines of its own.
  const TiXmlNode* first = element.FirstChild();
  return first && first->ToText() && element.LastChild() == first && !first->ToText()->CDATA();
}
} // namespace

XmlPrinter::XmlPrinter(size_t expectedSize) { m_text.reserve(expectedSize); }

void XmlPrinter::indent() { m_text.append(4 * static_cast<size_t>(m_depth), ' '); }

void XmlPrinter::appendEscaped(const std::string& text)
{
  if (!needsEscaping(text))
    m_text += text;
  else
    TiXmlBase::EncodeString(text, &m_text);
}

bool XmlPrinter::VisitEnter(const TiXmlElement& element, const TiXmlAttribute* firstAttribute)
{
  indent();
  m_text += '<';
  m_text += element.ValueStr();
  for (const TiXmlAttribute* attribute = firstAttribute; attribute; attribute = attribute->Next())
  {
    m_text += ' ';
    // Print also picks the quotes: a value that holds a double quote is put in single ones.
    if (needsEscaping(attribute->NameTStr()) || needsEscaping(attribute->ValueStr()))
      attribute->Print(nullptr, 0, &m_text);
    else
    {
      m_text += attribute->NameTStr();
      m_text += "=\"";
      m_text += attribute->ValueStr();
      m_text += '"';
    }
  }
  if (!element.FirstChild())
  {
    m_text += " />";
    lineBreak();
  }
  else
  {
    m_text += '>';
    // One flag is enough without a stack: an element with simple text has no child elements that
    // could overwrite it before its own exit.
    m_simpleText = holdsSimpleText(element);
    if (!m_simpleText)
      lineBreak();
  }
  // Raised for an element without children as well, since VisitExit is called for it too and
  // lowers the depth again.
  ++m_depth;
  return true;
}

bool XmlPrinter::VisitExit(const TiXmlElement& element)
{
  --m_depth;
  // VisitEnter already closed this one with " />".
  if (!element.FirstChild())
    return true;
  // Cleared here so that the parent's closing tag is indented: in <a><b>x</b></a>, </b> follows
  // the x directly and </a> starts a line of its own.
  if (m_simpleText)
    m_simpleText = false;
  else
    indent();
  m_text += "</";
  m_text += element.ValueStr();
  m_text += '>';
  lineBreak();
  return true;
}

bool XmlPrinter::Visit(const TiXmlDeclaration& declaration)
{
  indent();
  declaration.Print(nullptr, 0, &m_text);
  lineBreak();
  return true;
}

void XmlPrinter::line(const char* open, const std::string& value, const char* close)
{
  indent();
  m_text += open;
  m_text += value;
  m_text += close;
  lineBreak();
}

bool XmlPrinter::Visit(const TiXmlText& text)
{
  // CDATA content goes out unescaped, as a parser would read escapes there as literal text.
  if (text.CDATA())
    line("<![CDATA[", text.ValueStr(), "]]>");
  else if (m_simpleText)
    appendEscaped(text.ValueStr());
  else
  {
    indent();
    appendEscaped(text.ValueStr());
    lineBreak();
  }
  return true;
}

bool XmlPrinter::Visit(const TiXmlComment& comment)
{
  line("<!--", comment.ValueStr(), "-->");
  return true;
}

bool XmlPrinter::Visit(const TiXmlUnknown& unknown)
{
  line("<", unknown.ValueStr(), ">");
  return true;
}
} // namespace KyBcf
