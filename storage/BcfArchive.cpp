#include "BcfArchive.h"

#include "platform/KySystemServices.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfArchive, KyRxObject)

KyBcfArchive::KyBcfArchive() { kyrxSystemServices()->createGuid(m_archiveGUID); }

KySmartPtr<KyBcfArchive> KyBcfArchive::createObject(const KySmartPtr<KyBcfArchiveFolder>& rootDir,
                                                    const KySmartPtr<KyBcfVersion>& version,
                                                    const KySmartPtr<KyBcfProjectExtension>& projectExtension,
                                                    const TopicMap& topics, bool stored)
{
  KySmartPtr<KyBcfArchive> archive = createObject();
  archive->m_rootDir = rootDir;
  archive->m_version = version;
  archive->m_projectExtension = projectExtension;
  archive->m_topics = topics;
  archive->m_stored = stored;
  return archive;
}

bool KyBcfArchive::validate() const
{
  if (m_version.isNull() || !m_version->validate())
    return false;
  if (!m_projectExtension.isNull() && !m_projectExtension->validate())
    return false;
  for (const auto& entry : m_topics)
    if (entry.second.isNull() || !entry.second->validate())
      return false;
  for (const KyBcfFinding& finding : m_findings)
    if (finding.m_kind == KyBcfFinding::eProblem)
      return false;
  return true;
}
} // namespace KyBcf
