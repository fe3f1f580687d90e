/*
 * Holds the open archives in m_archives and loads, saves, checks and removes them by key.
 * loadProject reads through the accessor that chooseAccessor picks and passes the archive to
 * addArchive, which returns the key that later calls need. Methods with a result pointer report
 * eOk first and overwrite it on failure, so the caller sees the last code reported.
 */
#include "BcfSession.h"

#include "core/BcfUtils.h"
#include "storage/BcfProblems.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfSession, KyRxObject)

namespace
{
// The key an archive is registered under: its project's id, or else the
// archive's own GUID. An empty or absent id is no key.
KyString archiveKey(const KyBcfArchive& archive)
{
  const KySmartPtr<KyBcfProjectExtension>& extension = archive.getProjectExtension();
  if (!extension.isNull() && !extension->getProject().isNull())
  {
    const KyString& id = extension->getProject()->getProjectId();
    if (!Utils::isUnset(id) && !id.isEmpty())
      return id;
  }
  return archive.getArchiveGUID().toString(1);
}
} // namespace

KySmartPtr<KyBcfSession> KyBcfSession::createObject(const KyString& author, const KyString& authoringToolId,
                                                    const KySmartPtr<KyBcfDataAccessor>& accessor)
{
  KySmartPtr<KyBcfSession> session = createObject();
  session->m_author = author;
  session->m_authoringToolId = authoringToolId;
  session->m_dataAccessor = accessor;
  return session;
}

void KyBcfSession::setAuthor(const KyString& author) { m_author = author; }

KyResult KyBcfSession::setProgressMeter(KyDbHostAppProgressMeter* meter)
{
  // Kept even when there is no default accessor, and handed on again by chooseAccessor before that
  // accessor is used.
  m_progressMeter = meter;
  return m_dataAccessor.isNull() ? eOk : m_dataAccessor->setProgressMeter(meter);
}

KyBcfDataAccessor* KyBcfSession::chooseAccessor(const KySmartPtr<KyBcfDataAccessor>& accessor) const
{
  // An accessor given for one call is used as it is, without the session's meter. The result is a
  // bare pointer that may be null, so callers test it and keep the owner alive.
  if (!accessor.isNull())
    return accessor.get();
  if (!m_dataAccessor.isNull() && m_progressMeter)
    m_dataAccessor->setProgressMeter(m_progressMeter);
  return m_dataAccessor.get();
}

KyBcfArchive* KyBcfSession::findArchive(const KyString& key) const
{
  // Uses find because operator[] would add an empty entry for an unknown key.
  auto found = m_archives.find(key);
  return found == m_archives.end() ? nullptr : found->second.get();
}

KyString KyBcfSession::loadProject(const KyString& path, KySmartPtr<KyBcfDataAccessor> accessor, KyResult* pResult)
{
  report(pResult, eOk);
  KyBcfDataAccessor* reader = chooseAccessor(accessor);
  if (!reader)
  {
    report(pResult, eNotInitialized);
    return KyString();
  }
  KyResult result = eOk;
  KySmartPtr<KyBcfArchive> archive = reader->getArchive(path, &result);
  if (result != eOk)
  {
    report(pResult, result);
    return KyString();
  }
  // addArchive reports in its turn, so a load can still end in eDuplicateKey after a good read;
  // the archive just read is then not kept.
  return addArchive(archive, pResult);
}

KyString KyBcfSession::addArchive(const KySmartPtr<KyBcfArchive>& archive, KyResult* pResult)
{
  report(pResult, eOk);
  if (archive.isNull())
  {
    report(pResult, eNotInitialized);
    return KyString();
  }
  KyString key = archiveKey(*archive);
  // Must come before the assignment below, which would silently replace the archive already open
  // under this key.
  if (findArchive(key))
  {
    report(pResult, eDuplicateKey);
    return KyString();
  }
  m_archives[key] = archive;
  return key;
}

KySmartPtr<KyBcfArchive> KyBcfSession::getArchive(const KyString& key, KyResult* pResult)
{
  report(pResult, eOk);
  KyBcfArchive* archive = findArchive(key);
  if (!archive)
    report(pResult, eKeyNotFound);
  return archive;
}

void KyBcfSession::saveProject(const KyString& key, const KyString& path, KySmartPtr<KyBcfDataAccessor> accessor,
                               KyResult* pResult)
{
  report(pResult, eOk);
  // The checks run in a fixed order: with neither an accessor nor a known key, the caller gets
  // eNotInitialized.
  KyBcfDataAccessor* writer = chooseAccessor(accessor);
  if (!writer)
    return report(pResult, eNotInitialized);
  KyBcfArchive* archive = findArchive(key);
  if (!archive)
    return report(pResult, eKeyNotFound);
  // The key may be a text from inside the archive: never a path.
  if (path.isEmpty())
    return report(pResult, eInvalidInput);
  report(pResult, writer->putArchive(path, archive));
}

bool KyBcfSession::validateArchive(const KyString& key, KyResult* pResult) const
{
  report(pResult, eOk);
  const KyBcfArchive* archive = findArchive(key);
  if (!archive)
  {
    report(pResult, eKeyNotFound);
    return false;
  }
  return archive->validate();
}

KyBcfFindings KyBcfSession::getFindings(const KyString& key, KyResult* pResult) const
{
  report(pResult, eOk);
  const KyBcfArchive* archive = findArchive(key);
  if (!archive)
  {
    report(pResult, eKeyNotFound);
    return KyBcfFindings();
  }
  // Works on a copy, so the problems found now are not added to the archive's own list and do not
  // pile up over repeated calls.
  KyBcfFindings findings = archive->getFindings();
  for (const KyBcfFinding& problem : Problems::ofArchive(*archive))
    findings.push_back(problem);
  return findings;
}

KySmartPtr<KyBcfArchive> KyBcfSession::removeArchive(const KyString& key, KyResult* pResult)
{
  report(pResult, eOk);
  auto found = m_archives.find(key);
  if (found == m_archives.end())
  {
    report(pResult, eKeyNotFound);
    return nullptr;
  }
  // Takes a reference before the erase, which invalidates found and releases the one held by the
  // map.
  KySmartPtr<KyBcfArchive> archive = found->second;
  m_archives.erase(found);
  return archive;
}
} // namespace KyBcf
