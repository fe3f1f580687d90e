#pragma once

#include "BcfElement.h"

#include "platform/KyString.h"

namespace KyBcf
{
// The root of bcf.version: which release of the format an archive follows.
class KyBcfVersion : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfVersion);

  const KyString& getDetailedVersion() const { return m_detailedVersion; }
  KyString& getDetailedVersion() { return m_detailedVersion; }
  void setDetailedVersion(const KyString& detailedVersion) { m_detailedVersion = detailedVersion; }
  bool isDetailedVersionUnset() const;

  const KyString& getVersionId() const { return m_versionId; }
  KyString& getVersionId() { return m_versionId; }
  void setVersionId(const KyString& versionId) { m_versionId = versionId; }
  bool isVersionIdUnset() const;

  // Whether the library reads archives of this version: 2.0, 2.1 and 3.0.
  bool isReadable() const;

  // Reads VersionId 2.0, or none, as 2.1, reported.
  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  // Always true: an archive of any version is accepted.
  bool validate() const override;

protected:
  KyBcfVersion();

private:
  void mapEarlierVersion();

private:
  KyString m_detailedVersion;
  KyString m_versionId;
};
} // namespace KyBcf
