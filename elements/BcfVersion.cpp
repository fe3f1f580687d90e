#include "BcfVersion.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"
#include "BcfForm.h"
#include "BcfReading.h"

#include <string>

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfVersion, KyBcfElement)

namespace
{
constexpr Place kDetailedVersion = Place("DetailedVersion").only21();
}

KyBcfVersion::KyBcfVersion()
    : m_detailedVersion(Utils::getUnset<KyString>()), m_versionId(Utils::getUnset<KyString>())
{
}

bool KyBcfVersion::isDetailedVersionUnset() const { return Utils::isUnset(m_detailedVersion); }
bool KyBcfVersion::isVersionIdUnset() const { return Utils::isUnset(m_versionId); }

KyResult KyBcfVersion::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) { f.text(kDetailedVersion, m_detailedVersion); });
  if (result != eOk)
    return result;
  result = readAttributes(element, [this](FieldReader& f) { f.text("VersionId", m_versionId); });
  mapEarlierVersion();
  return result;
}

// A 2.0 archive holds nothing that 2.1 cannot, once its forms are mapped:
// it is saved in 2.1 form and says so. One that names no version is read
// as 2.1 too.
void KyBcfVersion::mapEarlierVersion()
{
  if (isVersionIdUnset())
  {
    m_versionId = "2.1";
    KyBcfReading::report(KyBcfFinding::eDefaulted, "no VersionId: read and saved as 2.1", "@VersionId");
    return;
  }
  if (m_versionId != KyString("2.0"))
    return;
  m_versionId = "2.1";
  if (m_detailedVersion == KyString("2.0"))
    m_detailedVersion = "2.1";
  KyBcfReading::report(KyBcfFinding::eMapped, "version 2.0 is read in 2.1 form and saved as 2.1", "@VersionId");
}

bool KyBcfVersion::isReadable() const
{
  const std::string& id = m_versionId.utf8();
  return (id.size() >= 2 && id[0] == '2' && id[1] == '.') || id == "3.0";
}

KyResult KyBcfVersion::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.text(kDetailedVersion, m_detailedVersion);
  out.attribute("VersionId", m_versionId);
  return out.result();
}

// A fresh version names none yet; one that names a blank one names none
// once written, which 3.0 refuses.
bool KyBcfVersion::validate() const { return isVersionIdUnset() || isRequiredTextSet(m_versionId); }
} // namespace KyBcf
