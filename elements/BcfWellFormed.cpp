#include "BcfWellFormed.h"

#include "module/BcfUtils.h"
#include "platform/KyCharMapper.h"

#include <tinyxml.h>

#include <cstring>

namespace KyBcf
{
namespace
{
const char kReplacement[] = "\xEF\xBF\xBD";

bool isNonCharacter(const char* p, size_t length)
{
  return length == 3 && (std::memcmp(p, "\xEF\xBF\xBE", 3) == 0 || std::memcmp(p, "\xEF\xBF\xBF", 3) == 0);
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
  std::string allowed = Utils::xmlSafeText(text);
  std::string safe;
  safe.reserve(allowed.size());
  for (size_t i = 0; i < allowed.size();)
  {
    const char* p = allowed.data() + i;
    size_t length = KyCharMapper::sequenceLength(p, allowed.size() - i);
    if (length == 1 && static_cast<unsigned char>(*p) >= 0x80)
      safe += kReplacement;
    else if (!isNonCharacter(p, length))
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
      text->SetValue(wellFormedText(text->Value()).c_str());
    else if (TiXmlElement* element = node->ToElement())
      for (TiXmlAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
        attribute->SetValue(wellFormedText(attribute->Value()).c_str());
  }
}
} // namespace KyBcf
