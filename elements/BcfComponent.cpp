#include "BcfComponent.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KyBcfComponentData::KyBcfComponentData()
    : m_ifcGuid(Utils::getUnset<KyString>()), m_originatingSystem(Utils::getUnset<KyString>()),
      m_authoringToolId(Utils::getUnset<KyString>())
{
}

KY_RX_DEFINE_MEMBERS(KyBcfComponent, KyBcfElement)

KyBcfComponent& KyBcfComponent::operator=(const KyBcfComponentData& data)
{
  if (&data != static_cast<const KyBcfComponentData*>(this))
    KyBcfComponentData::operator=(data);
  return *this;
}

bool KyBcfComponent::isIfcGuidUnset() const { return Utils::isUnset(m_ifcGuid); }
bool KyBcfComponent::isOriginatingSystemUnset() const { return Utils::isUnset(m_originatingSystem); }
bool KyBcfComponent::isAuthoringToolIdUnset() const { return Utils::isUnset(m_authoringToolId); }

KyResult KyBcfComponent::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) {
    f.text("OriginatingSystem", m_originatingSystem);
    f.text("AuthoringToolId", m_authoringToolId);
  });
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) { f.text("IfcGuid", m_ifcGuid); });
}

KyResult KyBcfComponent::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.text("OriginatingSystem", m_originatingSystem);
  out.text("AuthoringToolId", m_authoringToolId);
  out.attribute("IfcGuid", m_ifcGuid);
  return out.result();
}
} // namespace KyBcf
