/*
 * Reads and writes a project together with its extension schema, under rules that change with the
 * form of this thread. The field tables are the same for both forms, and the Place constant takes
 * the schema out of 3.0. Validation and the question whether there is a file at all ask for the
 * form themselves.
 */
#include "BcfProjectExtension.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KyBcfProjectExtensionData::KyBcfProjectExtensionData() : m_extensionSchema(Utils::getUnset<KyString>()) {}

KY_RX_DEFINE_MEMBERS(KyBcfProjectExtension, KyBcfElement)

namespace
{
constexpr Place kExtensionSchema = Place("ExtensionSchema").only21();
}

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
    f.text(kExtensionSchema, m_extensionSchema);
  });
}

KyResult KyBcfProjectExtension::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.child("Project", m_project);
  out.text(kExtensionSchema, m_extensionSchema);
  return out.result();
}

bool KyBcfProjectExtension::hasFile() const
{
  // The null test has to come before the id is read through the pointer. A project whose id is
  // blank gives true in 2.1 and false in 3.0.
  return KyBcfFormScope::current() == eForm21 || (!m_project.isNull() && !isBlank(m_project->getProjectId()));
}

// 2.1 requires the schema and allows no project; 3.0 has no schema and
// requires the project.
bool KyBcfProjectExtension::validate() const
{
  if (KyBcfFormScope::current() == eForm30)
    return isSetAndValid(m_project);
  return !isExtensionSchemaUnset() && isUnsetOrValid(m_project);
}
} // namespace KyBcf
