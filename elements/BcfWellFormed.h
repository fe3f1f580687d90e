#pragma once

#include <string>

class TiXmlNode;

namespace KyBcf
{
// text as XML 1.0 can carry it: bytes that are not UTF-8 become U+FFFD;
// the characters XML does not allow (control characters other than tab,
// line feed and carriage return, U+FFFE and U+FFFF) are left out.
std::string wellFormedText(const char* text);

// Applies wellFormedText to every text and attribute value below top, so
// that whatever the elements wrote, the saved file is well-formed; a text
// of white space alone goes into a CDATA section, so that it reads back.
void makeTextWellFormed(TiXmlNode& top);
} // namespace KyBcf
