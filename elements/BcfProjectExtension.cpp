#include "BcfProjectExtension.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KyBcfProjectExtensionData::KyBcfProjectExtensionData() : m_extensionSchema(Utils::getUnset<KyString>()) {}

KY_RX_DEFINE_MEMBERS(KyBcfProjectExtension, KyBcfElement)

KyBcfProjectExtension& KyBcfProjectExtension::operator=(const KyBcfProjectExtensionData& data)
{
  if (&data != static_cast<const KyBcfProjectExtensionData*>(this))
  {
    m_project = data.m_project;
    m_extensionSchema = data.m_extensionSchema;
  }
  return *this;
}

bool KyBcfProjectExtension::isExtensionSchemaUnset() const { return Utils::isUnset(m_extensionSchema); }

KyResult KyBcfProjectExtension::inFields(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) {
    f.child("Project", m_project);
    f.text("ExtensionSchema", m_extensionSchema);
  });
}

KyResult KyBcfProjectExtension::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.child("Project", m_project);
  out.text("ExtensionSchema", m_extensionSchema);
  return out.result();
}

bool KyBcfProjectExtension::validate() const { return !isExtensionSchemaUnset() && isUnsetOrValid(m_project); }
} // namespace KyBcf
