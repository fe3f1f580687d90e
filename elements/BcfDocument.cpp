/*
 * Reads, writes and validates one entry of the document list. Reading makes two passes over the
 * same element, children first and attributes second, and an error in the first ends the read
 * before the GUID is looked at.
 */
#include "BcfDocument.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfDocument, KyBcfElement)

KyBcfDocument::KyBcfDocument()
    : m_filename(Utils::getUnset<KyString>()), m_description(Utils::getUnset<KyString>())
{}

KySmartPtr<KyBcfDocument> KyBcfDocument::createObject(const KyGUID& guid, const KyString& filename)
{
  KySmartPtr<KyBcfDocument> document = createObject();
  document->m_guid = guid;
  document->m_filename = filename;
  return document;
}

KyResult KyBcfDocument::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) {
    f.text("Filename", m_filename);
    f.text("Description", m_description);
  });
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) { f.guid("Guid", m_guid); });
}

KyResult KyBcfDocument::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.text("Filename", m_filename);
  out.text("Description", m_description);
  out.attribute("Guid", m_guid);
  return out.result();
}

// The description is optional: an entry without one still passes, while a missing file name or
// GUID fails it.
bool KyBcfDocument::validate() const { return isRequiredTextSet(m_filename) && !isGuidUnset(); }
} // namespace KyBcf
