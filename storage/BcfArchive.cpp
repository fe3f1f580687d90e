/*
 * Builds an archive from the parts it was read into, switches it between the 2.1 and 3.0 forms and
 * decides whether it may be saved. The version document alone carries the form, so getForm and
 * validate both depend on it, and setForm hands the changes to the rest of the model to
 * Conversion.
 */
#include "BcfArchive.h"

#include "BcfConversion.h"

#include "platform/KySystemServices.h"

#include <set>
#include <string>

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

KyBcfForm KyBcfArchive::getForm() const
{
  return m_version.isNull() ? eForm21 : formOfVersionId(m_version->getVersionId());
}

void KyBcfArchive::setForm(KyBcfForm form)
{
  // prepare runs even when the form stays the same: choosing 2.1 again still gives a project
  // without extension schema an empty one.
  if (m_version.isNull())
    m_version = KyBcfVersion::createObject();
  m_version->setVersionId(versionIdOf(form));
  Conversion::prepare(*this, form);
}

namespace
{
std::string keyOf(const KyBcfFinding& finding)
{
  // The line breaks keep neighbouring fields apart, so "ab" with "c" differs from "a" with "bc".
  return std::to_string(finding.m_kind) + '\n' + finding.m_file.utf8() + '\n' + finding.m_element.utf8() + '\n' +
         finding.m_message.utf8();
}
} // namespace

void KyBcfArchive::addFindings(const KyBcfFindings& findings)
{
  std::set<std::string> held;
  for (const KyBcfFinding& finding : m_findings)
    held.insert(keyOf(finding));
  // Each insert also records the new key, so duplicates within the added list are dropped too.
  for (const KyBcfFinding& finding : findings)
    if (held.insert(keyOf(finding)).second)
      m_findings.push_back(finding);
}

// Validated in the form it is saved in.
bool KyBcfArchive::validate() const
{
  KyBcfFormScope form(getForm());
  if (m_version.isNull() || !m_version->validate())
    return false;
  if (!m_projectExtension.isNull() && m_projectExtension->hasFile() && !m_projectExtension->validate())
    return false;
  for (const auto& entry : m_topics)
    if (entry.second.isNull() || !entry.second->validate())
      return false;
  // Mapped, defaulted and left-out findings do not block a save.
  for (const KyBcfFinding& finding : m_findings)
    if (finding.m_kind == KyBcfFinding::eProblem)
      return false;
  return true;
}
} // namespace KyBcf
