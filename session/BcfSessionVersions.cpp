/*
 * Reads and changes the version of the archive that the session finds by key; each method reports
 * eOk first and overwrites it on failure.
 */
#include "BcfSession.h"

namespace KyBcf
{
KyString KyBcfSession::getArchiveVersion(const KyString& key, KyResult* pResult) const
{
  report(pResult, eOk);
  const KyBcfArchive* archive = findArchive(key);
  if (!archive)
  {
    report(pResult, eKeyNotFound);
    return KyString();
  }
  return KyString(versionIdOf(archive->getForm()));
}

void KyBcfSession::setArchiveVersion(const KyString& key, const KyString& versionId, KyResult* pResult)
{
  report(pResult, eOk);
  KyBcfArchive* archive = findArchive(key);
  if (!archive)
    return report(pResult, eKeyNotFound);
  // An id that matches neither form's leaves the archive unchanged.
  for (KyBcfForm form : {eForm21, eForm30})
    if (versionId == KyString(versionIdOf(form)))
      return archive->setForm(form);
  report(pResult, eInvalidInput);
}
} // namespace KyBcf
