#pragma once

#include <string>

namespace KyBcf
{
// Deeper nesting is refused. BCF documents nest at most seven levels; the
// parser recurses once per level and walks up to the document for every
// element, so its cost grows with the square of the depth.
constexpr int kMaxXmlDepth = 64;
// More attributes on one element are refused. BCF elements carry a few,
// plus namespace declarations; the parser checks each new attribute against
// all earlier ones, so its cost grows with the square of their number.
constexpr int kMaxXmlAttributes = 128;

// The verdict on a file's text before TinyXML sees it.
struct XmlScan
{
  bool safe = false; // TinyXML may parse it
  bool utf8 = true;  // parse as UTF-8; otherwise as 8-bit text (TinyXML's legacy mode)
  std::string encoding; // as the declaration names it; empty without one
};

// Reads the text the way TinyXML will, construct by construct, without
// building anything, and refuses a NUL byte, invalid UTF-8 in a UTF-8
// document, nesting or attributes beyond the bounds above, and every
// construct that it cannot read exactly as TinyXML does: so no nesting can
// hide from it. A document is UTF-8 when it has a byte-order mark, no XML
// declaration, or a declaration without encoding or with "UTF-8".
XmlScan scanXml(const std::string& text);
} // namespace KyBcf
