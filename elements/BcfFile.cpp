/*
 * Holds one File entry and moves it between XML and the model, child elements first and attributes
 * after them. The values sit in a privately inherited record, so a host can fill a KyBcfFileData
 * and assign it in one step. Reading and writing list the same six fields, and a field added to
 * one has to be added to the other.
 */
#include "BcfFile.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KyBcfFileData::KyBcfFileData() : m_filename(Utils::getUnset<KyString>()), m_reference(Utils::getUnset<KyString>()) {}

KY_RX_DEFINE_MEMBERS(KyBcfFile, KyBcfElement)

namespace
{
constexpr Place kIsExternal = Place("isExternal").as30("IsExternal");
}

// A file read without isExternal keeps it unset; the record says true.
KyBcfFile::KyBcfFile() { m_fileAttributes.m_isExternal = KyBcfFlag(); }

KyBcfFile& KyBcfFile::operator=(const KyBcfFileData& data)
{
  // The cast reaches the private base, so a record that is this object's own part is recognised
  // and not copied onto itself.
  if (&data != static_cast<const KyBcfFileData*>(this))
    KyBcfFileData::operator=(data);
  return *this;
}

bool KyBcfFile::isFileAttributesUnset() const
{
  return Utils::isUnset(m_fileAttributes.m_ifcProject) && Utils::isUnset(m_fileAttributes.m_ifcSpatialStructureElement);
}

KyResult KyBcfFile::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) {
    f.text("Filename", m_filename);
    f.timeStamp("Date", m_date);
    f.text("Reference", m_reference);
  });
  // A failure among the children ends the reading here, and the attribute members keep what they
  // held.
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) {
    f.text("IfcProject", m_fileAttributes.m_ifcProject);
    f.text("IfcSpatialStructureElement", m_fileAttributes.m_ifcSpatialStructureElement);
    f.boolean(kIsExternal, m_fileAttributes.m_isExternal);
  });
}

KyResult KyBcfFile::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.text("Filename", m_filename);
  out.timeStamp("Date", m_date);
  out.text("Reference", m_reference);
  out.attribute("IfcProject", m_fileAttributes.m_ifcProject);
  out.attribute("IfcSpatialStructureElement", m_fileAttributes.m_ifcSpatialStructureElement);
  out.attribute(kIsExternal, m_fileAttributes.m_isExternal);
  return out.result();
}

// Asks the attribute group alone, so an entry without a file name, date or reference passes.
bool KyBcfFile::validate() const { return m_fileAttributes.validate(); }
} // namespace KyBcf
