/*
 * Turns field values into children and attributes of one element, in the form set for the thread.
 * The typed methods convert a value to text and skip unset ones unless a fallback applies;
 * textChild then lets parentFor find the element to write under and addText create the node. A
 * Place supplies the name, wrapper, sibling and fallback. An error is kept in m_result and stops
 * later writing, whereas content the form cannot hold only leaves a finding.
 */
#include "BcfFieldWriter.h"

#include "BcfElement.h"
#include "BcfFieldReader.h"
#include "BcfReading.h"

#include <tinyxml.h>

#include <string>

namespace KyBcf
{
namespace
{
const char* formName() { return versionIdOf(KyBcfFormScope::current()); }

// Uses anyName() because name() is null when the current form has no place for the field.
void reportNoPlace(const Place& place, const char* below)
{
  KyString message;
  message.format("%s has no place in %s", place.anyName(), formName());
  KyBcfReading::report(KyBcfFinding::eLeftOut, message, below);
}

std::string attributePath(const char* name) { return std::string("@") + name; }
} // namespace

// A null element puts the writer in the failed state from the start, so callers need no check of
// their own before writing fields.
FieldWriter::FieldWriter(TiXmlElement* element) : m_element(element), m_result(element ? eOk : eNullPtr) {}

TiXmlElement* FieldWriter::parentFor(const Place& place)
{
  if (!ready())
    return nullptr;
  // A missing place is not an error: m_result stays eOk, and the fields after this one are still
  // written.
  if (!place.name())
  {
    reportNoPlace(place, place.anyName());
    return nullptr;
  }
  TiXmlElement* parent = m_element;
  if (place.inside())
  {
    // Joins the last sibling of that name or creates a bare one. A sibling with content of its own
    // must therefore be written first; otherwise newChild would later add a second element of the
    // same name.
    TiXmlNode* sibling = parent->LastChild(place.inside());
    parent = sibling ? sibling->ToElement() : parent->LinkEndChild(new TiXmlElement(place.inside()))->ToElement();
  }
  // Each call creates a new wrapper, so whoever writes several entries must call parentFor once
  // and keep the result.
  if (place.wrapper())
    parent = parent->LinkEndChild(new TiXmlElement(place.wrapper()))->ToElement();
  if (!parent)
    m_result = eXmlError;
  return parent;
}

TiXmlElement* FieldWriter::newChild(TiXmlElement* parent, const Place& place)
{
  // A place marked as first goes before whatever is already there; in an empty parent both ways
  // give the same result. InsertBeforeChild stores a copy of the temporary, while LinkEndChild
  // takes over the allocated element.
  TiXmlNode* front = place.isFirst() ? parent->FirstChild() : nullptr;
  TiXmlNode* node = front ? parent->InsertBeforeChild(front, TiXmlElement(place.name()))
                          : parent->LinkEndChild(new TiXmlElement(place.name()));
  if (!node)
    m_result = eXmlError;
  return node ? node->ToElement() : nullptr;
}

TiXmlElement* FieldWriter::writeChild(TiXmlElement* parent, const Place& place, const KyBcfElement* value)
{
  TiXmlElement* child = newChild(parent, place);
  if (!child)
    return nullptr;
  KyBcfReading::Element open(place.name());
  // The child is returned even when its fields fail to write; the failure shows only in m_result.
  m_result = value->outFields(child);
  return child;
}

void FieldWriter::dropIfEmpty(TiXmlElement* parent, TiXmlElement* child)
{
  // Only 3.0 drops empty elements; 2.1 keeps them. RemoveChild also deletes the child, so the
  // caller must not use the pointer afterwards.
  if (child && KyBcfFormScope::current() == eForm30 && FieldReading::holdsNothing(child))
    parent->RemoveChild(child);
}

void FieldWriter::writeRequiredEmpty(const Place& place)
{
  // A field that is required but has no name in this form is passed over here, without a finding.
  if (!ready() || !place.isRequired() || !place.name())
    return;
  KyString message;
  message.format("%s is required in %s and the model has none: an empty one is written", place.name(), formName());
  KyBcfReading::report(KyBcfFinding::eDefaulted, message, place.name());
  if (TiXmlElement* parent = parentFor(place))
    newChild(parent, place);
}

void FieldWriter::textChild(const Place& place, const char* text)
{
  // The name is checked first because the message prints it. A field without a place gets its
  // finding from parentFor instead.
  if (ready() && place.name() && place.isDeprecated())
  {
    KyString message;
    message.format("%s is deprecated in %s: kept, but other tools may drop it", place.name(), formName());
    KyBcfReading::report(KyBcfFinding::eWarning, message, place.name());
  }
  if (TiXmlElement* parent = parentFor(place))
    addText(parent, place, text);
}

void FieldWriter::addText(TiXmlElement* parent, const Place& place, const char* text)
{
  TiXmlElement* child = newChild(parent, place);
  if (child && !child->LinkEndChild(new TiXmlText(text)))
    m_result = eXmlError;
}

const char* FieldWriter::textToWrite(const Place& place, const KyString& value, const char* below)
{
  // Blank text counts as missing only in 3.0; in 2.1 it is written as it stands. The returned
  // pointer may refer to value's own characters, so value must outlive its use.
  const bool blank = KyBcfFormScope::current() == eForm30 && !Utils::isUnset(value) && isBlank(value);
  if (!Utils::isUnset(value) && !blank)
    return value;
  // Unset and blank texts both take the fallback if there is one. Without it, a blank text leaves
  // a finding below, while an unset one is skipped silently because nothing is lost.
  if (place.name() && place.fallback())
  {
    KyString message;
    message.format("%s is required in %s and has no value: '%s' written", place.name(), formName(),
                   place.fallback());
    KyBcfReading::report(KyBcfFinding::eDefaulted, message, below);
    return place.fallback();
  }
  if (blank)
  {
    KyString message;
    message.format("%s is empty, which %s does not allow", place.anyName(), formName());
    KyBcfReading::report(KyBcfFinding::eLeftOut, message, below);
  }
  return nullptr;
}

void FieldWriter::text(const Place& place, const KyString& value)
{
  if (const char* text = ready() ? textToWrite(place, value, place.anyName()) : nullptr)
    textChild(place, text);
}

// A fallback is written as the number it reads as, so that the file reads
// back and is written again the same.
void FieldWriter::number(const Place& place, double value)
{
  if (!Utils::isUnset(value))
    textChild(place, Utils::numberToString(value));
  else if (const char* text = ready() ? textToWrite(place, Utils::getUnset<KyString>(), place.anyName()) : nullptr)
    textChild(place, Utils::numberToString(Utils::parseNumber(text)));
}

void FieldWriter::integer(const Place& place, int value)
{
  // An unset integer is simply skipped; no fallback is looked up.
  if (!Utils::isUnset(value))
    textChild(place, KyString().format("%d", value));
}

// A plain bool has no unset state, so false is written as well.
void FieldWriter::boolean(const Place& place, bool value) { textChild(place, Utils::boolToString(value)); }

void FieldWriter::guid(const Place& place, const KyGUID& value)
{
  // The null GUID stands for an unset one and is not written.
  if (value != KyGUID::kNull)
    textChild(place, value.toString(1));
}

void FieldWriter::timeStamp(const Place& place, const KySmartPtr<KyBcfTimeStamp>& value)
{
  if (!value.isNull())
    textChild(place, value->toString());
}

void FieldWriter::textList(const Place& place, const KyArray<KyString>& values)
{
  // The parent is created at the first entry that has text and then shared. If the first of three
  // entries is skipped, the second creates the wrapper and the third joins it; if all are skipped,
  // no empty wrapper remains.
  TiXmlElement* parent = nullptr;
  for (const KyString& value : values)
  {
    const char* text = ready() ? textToWrite(place, value, place.anyName()) : nullptr;
    if (text && (parent || (parent = parentFor(place))))
      addText(parent, place, text);
  }
}

void FieldWriter::attribute(const Place& place, const KyString& value)
{
  if (!ready())
    return;
  const std::string path = attributePath(place.anyName());
  // The text is settled before the place is checked, so an unset attribute that this form does not
  // know causes no finding.
  const char* text = textToWrite(place, value, path.c_str());
  if (!text)
    return;
  if (!place.name())
    reportNoPlace(place, path.c_str());
  else
    m_element->SetAttribute(place.name(), text);
}

void FieldWriter::attribute(const Place& place, const KyGUID& value)
{
  if (ready() && value != KyGUID::kNull)
    attribute(place, KyString(value.toString(1)));
}

void FieldWriter::attribute(const Place& place, const KyBcfFlag& value)
{
  // A flag explicitly set to false is written; only an unset one is skipped.
  if (ready() && value.isSet())
    attribute(place, Utils::boolToString(value));
}
} // namespace KyBcf
