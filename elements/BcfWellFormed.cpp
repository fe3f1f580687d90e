#include "BcfWellFormed.h"

#include "platform/KyCharMapper.h"

#include <tinyxml.h>

#include <cctype>
#include <cstring>

namespace KyBcf
{
namespace
{
const char kReplacement[] = "\xEF\xBF\xBD";
const char kByteOrderMark[] = "\xEF\xBB\xBF";

// Control characters other than tab, line feed and carriage return, and
// the non-characters U+FFFE and U+FFFF.
bool isForbidden(const char* p, size_t length)
{
  unsigned char c = static_cast<unsigned char>(*p);
  if (length == 1)
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
  return length == 3 && (std::memcmp(p, "\xEF\xBF\xBE", 3) == 0 || std::memcmp(p, "\xEF\xBF\xBF", 3) == 0);
}

// Most text needs nothing done; it is left alone without a copy.
bool isWellFormed(const char* text)
{
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    if (*p < 0x20 || *p >= 0x80)
      return false;
  return true;
}

// White space alone, as TinyXML counts it; at least one character of it.
// In UTF-8 it skips byte-order marks (U+FEFF) with the blanks.
bool isBlank(const char* text)
{
  if (!*text)
    return false;
  while (*text)
  {
    if (std::strncmp(text, kByteOrderMark, 3) == 0)
      text += 3;
    else if (std::isspace(static_cast<unsigned char>(*text)))
      ++text;
    else
      return false;
  }
  return true;
}

// The node after node in document order, staying below top.
TiXmlNode* nextBelow(TiXmlNode* node, const TiXmlNode* top)
{
  if (node->FirstChild())
    return node->FirstChild();
  for (; node != top; node = node->Parent())
    if (node->NextSibling())
      return node->NextSibling();
  return nullptr;
}
} // namespace

std::string wellFormedText(const char* text)
{
  std::string safe;
  size_t size = std::strlen(text);
  safe.reserve(size);
  for (size_t i = 0; i < size;)
  {
    const char* p = text + i;
    size_t length = KyCharMapper::sequenceLength(p, size - i);
    if (length == 1 && static_cast<unsigned char>(*p) >= 0x80)
      safe += kReplacement;
    else if (!isForbidden(p, length))
      safe.append(p, length);
    i += length;
  }
  return safe;
}

void makeTextWellFormed(TiXmlNode& top)
{
  for (TiXmlNode* node = top.FirstChild(); node; node = nextBelow(node, &top))
  {
    if (TiXmlText* text = node->ToText())
    {
      if (!isWellFormed(text->Value()))
        text->SetValue(wellFormedText(text->Value()).c_str());
      // TinyXML drops a text of white space alone when it reads it back,
      // but keeps one in a CDATA section.
      if (isBlank(text->Value()))
        text->SetCDATA(true);
    }
    else if (TiXmlElement* element = node->ToElement())
    {
      for (TiXmlAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
        if (!isWellFormed(attribute->Value()))
          attribute->SetValue(wellFormedText(attribute->Value()).c_str());
    }
  }
}
} // namespace KyBcf
