/*
 * Matches one XML name and its text against the fields of a class and converts the text to the
 * field's type. A text that cannot be converted does not fail the read: it leaves a finding, and
 * reading goes on. Only nested reads put an error in the reader's result. The functions at the end
 * report what no field took and fill in required texts that were absent.
 */
#include "BcfFieldReader.h"

#include "BcfReading.h"
#include "core/BcfUtils.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace KyBcf
{
namespace
{
// A text that does not read as its field's type leaves a finding at the
// element, or at the attribute when child is null.
void reportUnreadable(const char* name, const char* text, const TiXmlElement* child, const char* what,
                      const char* outcome)
{
  // Long enough to recognise the value, short enough for one line; cut
  // between characters.
  std::string shown(text);
  // In UTF-8 a byte of the form 10xxxxxx continues a character, so the cut moves back to a first
  // byte. If a two-byte character fills bytes 63 and 64, the cut goes from 64 to 63 and drops the
  // character whole. A text of 64 bytes or fewer is not cut.
  size_t cut = std::min<size_t>(shown.size(), 64);
  while (cut > 0 && cut < shown.size() && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
    --cut;
  shown.resize(cut);
  KyString message;
  message.format("'%s' is not %s: the field is %s", shown.c_str(), what, outcome);
  const std::string attribute = std::string("@") + name;
  KyBcfReading::report(KyBcfFinding::eDefaulted, message, child ? nullptr : attribute.c_str());
}
} // namespace

FieldReader::FieldReader(const char* name, const char* text, TiXmlElement* child)
    : m_name(name), m_text(text), m_child(child)
{
}

bool FieldReader::take(const char* name)
{
  // The mark is never cleared, so a reader serves a single name. appendFormer compares it before
  // and after its own call to tell whether that call made the match.
  if (m_taken || !FieldReading::sameName(m_name, name))
    return false;
  m_taken = true;
  return true;
}

namespace FieldReading
{
bool sameName(const char* a, const char* b) { return Ky_stricmp(a, b) == 0; }

const char* textOf(TiXmlElement* element)
{
  // TinyXML returns null when the element has no children or its first child is not text. The
  // empty string spares the conversions a null check.
  const char* text = element->GetText();
  return text ? text : "";
}

TiXmlElement* childNamed(TiXmlElement* parent, const char* name)
{
  for (TiXmlElement* child = parent->FirstChildElement(); child; child = child->NextSiblingElement())
    if (sameName(child->Value(), name))
      return child;
  return nullptr;
}

bool holdsNothing(const TiXmlElement* element)
{
  // The check goes down the whole subtree: a bare element inside a bare element holds nothing, but
  // one attribute at any depth makes all its ancestors count as filled. XML comments do not count
  // as content.
  if (element->FirstAttribute() || element->GetText())
    return false;
  for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
    if (!holdsNothing(child))
      return false;
  return true;
}
} // namespace FieldReading

// The name a finding gives: the element's where the value came from one
// (an entry of a wrapper, say), else the attribute's.
const char* FieldReader::nameOf(const TiXmlElement* element) const { return element ? element->Value() : m_name; }

void FieldReader::text(const Place& place, KyString& field)
{
  // An element that occurs twice sets the field twice, so the last one in document order stands.
  each(place, [&](TiXmlElement*, const char* text) { field = KyString(text, CP_SYSTEM); });
}

void FieldReader::number(const Place& place, double& field)
{
  each(place, [&](TiXmlElement* element, const char* text) {
    // The result is stored before it is checked, so an unreadable text also clears a value that an
    // earlier occurrence had set.
    field = Utils::parseNumber(text);
    if (Utils::isUnset(field))
      reportUnreadable(nameOf(element), text, element, "a number the field can hold", "left unset");
  });
}

void FieldReader::integer(const Place& place, int& field)
{
  each(place, [&](TiXmlElement* element, const char* text) {
    field = Utils::parseInteger(text);
    // The range ends one below the largest 32-bit integer, so 2147483647 itself is reported as
    // unreadable.
    if (Utils::isUnset(field))
      reportUnreadable(nameOf(element), text, element, "an integer from -2147483648 to 2147483646", "left unset");
  });
}

void FieldReader::boolean(const Place& place, KyBcfFlag& field)
{
  each(place, [&](TiXmlElement* element, const char* text) {
    bool value = false;
    // Unlike the number fields, the flag is assigned only after a successful parse, so an
    // unreadable text leaves it as it was.
    if (Utils::parseBool(text, value))
      field = value;
    else
      reportUnreadable(nameOf(element), text, element, "true or false", "left unset");
  });
}

void FieldReader::guid(const Place& place, KyGUID& field)
{
  each(place, [&](TiXmlElement* element, const char* text) {
    field = text;
    if (Utils::isUnset(field))
      reportUnreadable(nameOf(element), text, element, "a GUID", "left unset");
  });
}

void FieldReader::timeStamp(const Place& place, KySmartPtr<KyBcfTimeStamp>& field)
{
  each(place, [&](TiXmlElement* element, const char* text) {
    // createObject signals an unreadable date by returning null, which then also replaces any time
    // stamp held before.
    field = KyBcfTimeStamp::createObject(KyString(text, CP_SYSTEM));
    if (field.isNull())
      reportUnreadable(nameOf(element), text, element, "a date-time", "left unset");
  });
}

void FieldReader::textList(const Place& place, KyArray<KyString>& field)
{
  each(place, [&](TiXmlElement*, const char* text) { field.push_back(KyString(text, CP_SYSTEM)); });
}

void FieldReader::reportEmpty() const
{
  KyString message;
  message.format("empty '%s' holds nothing and is left out", m_name);
  KyBcfReading::report(KyBcfFinding::eLeftOut, message);
}

void FieldReader::reportMapped(const char* name) const
{
  KyString message;
  message.format("'%s' is read as '%s'", m_name, name);
  KyBcfReading::report(KyBcfFinding::eMapped, message);
}

void fillMissingText(KyString& field, const char* name)
{
  // Call this after the children have been read: before that, a text is unset simply because its
  // element has not come up yet, and it would be reported as missing. Text that is set but empty
  // is left alone without a finding.
  if (!Utils::isUnset(field))
    return;
  field = KyString::kEmpty;
  KyString message;
  message.format("no '%s': read as empty text", name);
  KyBcfReading::report(KyBcfFinding::eDefaulted, message, name);
}

void reportUnknownElement(const char* name)
{
  KyString message;
  message.format("unknown element '%s' is left out", name);
  KyBcfReading::report(KyBcfFinding::eLeftOut, message);
}

void reportUnknownAttribute(const char* name)
{
  // The first prefix covers both a plain xmlns and forms such as xmlns:xsi; the second covers
  // xsi:schemaLocation and its like. Unlike field names, these are compared with regard to case.
  if (std::strncmp(name, "xmlns", 5) == 0 || std::strncmp(name, "xsi:", 4) == 0)
    return;
  KyString message;
  message.format("unknown attribute '%s' is left out", name);
  KyBcfReading::report(KyBcfFinding::eLeftOut, message, (std::string("@") + name).c_str());
}
} // namespace KyBcf
