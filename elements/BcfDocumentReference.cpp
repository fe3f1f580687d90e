#include "BcfDocumentReference.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfDocumentReference, KyBcfElement)

KyBcfDocumentReference::KyBcfDocumentReference()
    : m_referencedDocument(Utils::getUnset<KyString>()), m_description(Utils::getUnset<KyString>())
{}

KyResult KyBcfDocumentReference::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) {
    f.text("ReferencedDocument", m_referencedDocument);
    f.text("Description", m_description);
  });
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) {
    f.guid("Guid", m_group.m_guid);
    f.boolean("isExternal", m_group.m_isExternal);
  });
}

KyResult KyBcfDocumentReference::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.text("ReferencedDocument", m_referencedDocument);
  out.text("Description", m_description);
  out.attribute("Guid", m_group.m_guid);
  out.attribute("isExternal", m_group.m_isExternal);
  return out.result();
}

bool KyBcfDocumentReference::validate() const { return m_group.validate(); }
} // namespace KyBcf
