/*
 * Represents a link to another object as a single Guid attribute, read and written under the same
 * name.
 */
#include "BcfGUIDAttribute.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfGUIDAttribute, KyBcfElement)

KySmartPtr<KyBcfGUIDAttribute> KyBcfGUIDAttribute::createObject(const KyGUID& guid)
{
  KySmartPtr<KyBcfGUIDAttribute> reference = createObject();
  reference->m_guid = guid;
  return reference;
}

KyResult KyBcfGUIDAttribute::inFields(TiXmlElement* element)
{
  return readAttributes(element, [this](FieldReader& f) { f.guid("Guid", m_guid); });
}

KyResult KyBcfGUIDAttribute::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.attribute("Guid", m_guid);
  return out.result();
}

// createObject stores whatever GUID it is given, the null one included; validation is where a null
// one is refused.
bool KyBcfGUIDAttribute::validate() const { return m_guid != KyGUID::kNull; }
} // namespace KyBcf
