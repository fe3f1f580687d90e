#include "BcfVersion.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfVersion, KyBcfElement)

KyBcfVersion::KyBcfVersion()
    : m_detailedVersion(Utils::getUnset<KyString>()), m_versionId(Utils::getUnset<KyString>())
{
}

bool KyBcfVersion::isDetailedVersionUnset() const { return Utils::isUnset(m_detailedVersion); }
bool KyBcfVersion::isVersionIdUnset() const { return Utils::isUnset(m_versionId); }

KyResult KyBcfVersion::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) { f.text("DetailedVersion", m_detailedVersion); });
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) { f.text("VersionId", m_versionId); });
}

KyResult KyBcfVersion::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.text("DetailedVersion", m_detailedVersion);
  out.attribute("VersionId", m_versionId);
  return out.result();
}

bool KyBcfVersion::validate() const { return true; }
} // namespace KyBcf
