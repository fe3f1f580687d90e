#include "BcfBitmap.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

#include <cctype>
#include <string>

namespace KyBcf
{
// A host that forgets the height gets an invalid bitmap, not an arbitrary one.
KyBcfBitmapData::KyBcfBitmapData()
    : m_bitmap(Utils::getUnset<KyString>()), m_reference(Utils::getUnset<KyString>()), m_height(Consts::KyNan)
{
}

KY_RX_DEFINE_MEMBERS(KyBcfBitmap, KyBcfElement)

namespace
{
constexpr Place kFormat = Place("Bitmap").as30("Format");

// The format names PNG and JPG in the letter case of the form: upper case
// in 2.1, lower case in 3.0. Other texts are written as they are.
KyString formatForForm(const KyString& format)
{
  if (Utils::isUnset(format) || (Ky_stricmp(format, "png") != 0 && Ky_stricmp(format, "jpg") != 0))
    return format;
  std::string text = format.utf8();
  for (char& c : text)
    c = static_cast<char>(KyBcfFormScope::current() == eForm30 ? std::tolower(c) : std::toupper(c));
  return KyString(text);
}
} // namespace

KyBcfBitmap& KyBcfBitmap::operator=(const KyBcfBitmapData& data)
{
  if (&data != static_cast<const KyBcfBitmapData*>(this))
    KyBcfBitmapData::operator=(data);
  return *this;
}

bool KyBcfBitmap::isBitmapUnset() const { return Utils::isUnset(m_bitmap); }
bool KyBcfBitmap::isReferenceUnset() const { return Utils::isUnset(m_reference); }
bool KyBcfBitmap::isHeightUnset() const { return Utils::isUnset(m_height); }

KyResult KyBcfBitmap::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) {
    f.text(kFormat, m_bitmap);
    f.text("Reference", m_reference);
    f.child("Location", m_location);
    f.child("Normal", m_normal);
    f.child("Up", m_up);
    f.number("Height", m_height);
  });
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) { f.guid("Guid", m_guid); });
}

KyResult KyBcfBitmap::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.text(kFormat, formatForForm(m_bitmap));
  out.text("Reference", m_reference);
  out.child("Location", m_location);
  out.child("Normal", m_normal);
  out.child("Up", m_up);
  out.number("Height", m_height);
  // The schema allows no attribute on a bitmap, so its GUID is not written.
  return out.result();
}

bool KyBcfBitmap::validate() const
{
  return isRequiredTextSet(m_bitmap) && isRequiredTextSet(m_reference) && isSetAndValid(m_location) && isSetAndValid(m_normal) &&
         isSetAndValid(m_up) && !isHeightUnset();
}
} // namespace KyBcf
