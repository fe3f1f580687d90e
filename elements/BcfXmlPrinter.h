#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <string>

namespace KyBcf
{
// Prints a document to text exactly as TinyXML's own printer does (four
// blanks of indent, line feeds), only faster: the texts and attribute
// values that hold nothing to escape, nearly all of them, are copied
// whole, and the rest go through TinyXML's own escaping.
class XmlPrinter : public TiXmlVisitor
{
public:
  // Room for a text of the expected size is made at once.
  explicit XmlPrinter(size_t expectedSize = 0);

  bool VisitEnter(const TiXmlElement& element, const TiXmlAttribute* firstAttribute) override;
  bool VisitExit(const TiXmlElement& element) override;
  bool Visit(const TiXmlDeclaration& declaration) override;
  bool Visit(const TiXmlText& text) override;
  bool Visit(const TiXmlComment& comment) override;
  bool Visit(const TiXmlUnknown& unknown) override;

  const std::string& text() const { return m_text; }

private:
  void indent();
  void lineBreak() { m_text += '\n'; }
  void appendEscaped(const std::string& text);
  // A line of its own: open, value as it is, close.
  void line(const char* open, const std::string& value, const char* close);

  std::string m_text;
  int m_depth = 0;
  bool m_simpleText = false;
};
} // namespace KyBcf
