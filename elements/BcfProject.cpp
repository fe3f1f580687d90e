/*
 * Keeps a project's name and id, the name as a child element and the id as an attribute. Both
 * start unset, and validation asks for the id alone, so a project without a name is still valid.
 */
#include "BcfProject.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KyBcfProjectData::KyBcfProjectData()
    : m_name(Utils::getUnset<KyString>()), m_projectId(Utils::getUnset<KyString>())
{
}

KY_RX_DEFINE_MEMBERS(KyBcfProject, KyBcfElement)

KyBcfProject& KyBcfProject::operator=(const KyBcfProjectData& data)
{
  if (&data != static_cast<const KyBcfProjectData*>(this))
  {
    m_name = data.m_name;
    m_projectId = data.m_projectId;
  }
  return *this;
}

bool KyBcfProject::isNameUnset() const { return Utils::isUnset(m_name); }
bool KyBcfProject::isProjectIdUnset() const { return Utils::isUnset(m_projectId); }

KyResult KyBcfProject::inFields(TiXmlElement* element)
{
  // A failure among the children returns before the attributes are read, so the id then keeps the
  // value it had.
  KyResult result = readChildren(element, [this](FieldReader& f) { f.text("Name", m_name); });
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) { f.text("ProjectId", m_projectId); });
}

KyResult KyBcfProject::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.text("Name", m_name);
  out.attribute("ProjectId", m_projectId);
  return out.result();
}

bool KyBcfProject::validate() const { return isRequiredTextSet(m_projectId); }
} // namespace KyBcf
