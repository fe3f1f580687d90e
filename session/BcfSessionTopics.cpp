/*
 * Keeps the topics of an archive: adds, looks up, sorts and removes topic folders in a map keyed
 * by topic GUID, and derives each topic's directory on disk. The key is read from the topic inside
 * the folder's markup, so a folder must be complete before it can be added. Adding touches only
 * the map, while removing also deletes the directory if the archive has a root folder.
 */
#include "BcfSession.h"

#include "core/BcfUtils.h"
#include "storage/BcfArchiveFolder.h"
#include "storage/ZipUtils.h"

namespace KyBcf
{
// The directory is the root folder followed by the GUID's text. An empty result means that the
// archive has no folder; whether the directory exists is left to the caller.
KyString KyBcfSession::topicDirectory(const KyBcfArchive& archive, const KyGUID& topicGuid)
{
  const KySmartPtr<KyBcfArchiveFolder>& root = archive.getRootDir();
  // A folder object without a path stands for no folder on disk.
  if (root.isNull() || root->isFolderUnset() || root->getFolder().isEmpty())
    return KyString();
  return Utils::formatDir(root->getFolder() + topicGuid.toString(1));
}

KyArray<KySmartPtr<KyBcfTopicFolder>> KyBcfSession::getTopics(const KyString& key, eSortParameter order,
                                                             KyResult* pResult)
{
  report(pResult, eOk);
  const KyBcfArchive* archive = findArchive(key);
  if (!archive)
  {
    report(pResult, eKeyNotFound);
    return {};
  }
  const TopicMap& folders = archive->getTopics();
  // The order is a template argument of the sort, so each runtime value needs its own case. A
  // value outside these four leaves the switch and is reported below.
  switch (order)
  {
  case eSortByGuid:
    return sortTopicFolders<eSortByGuid>(folders);
  case eSortByCreationDate:
    return sortTopicFolders<eSortByCreationDate>(folders);
  case eSortByModifiedDate:
    return sortTopicFolders<eSortByModifiedDate>(folders);
  case eSortByIndex:
    return sortTopicFolders<eSortByIndex>(folders);
  }
  report(pResult, eInvalidSortParameter);
  return {};
}

KyGUID KyBcfSession::getTopicId(const KySmartPtr<KyBcfTopicFolder>& folder, KyResult* pResult)
{
  report(pResult, eOk);
  // The tests run from the outside in, since each one needs the object before it. The null GUID
  // returned on failure is not an error sign by itself; pResult tells the difference.
  if (folder.isNull() || folder->getMarkup().isNull() || folder->getMarkup()->getTopic().isNull())
  {
    report(pResult, eNullPtr);
    return KyGUID();
  }
  return folder->getMarkup()->getTopic()->getGuid();
}

KyGUID KyBcfSession::addTopicFolder(const KyString& key, const KySmartPtr<KyBcfTopicFolder>& folder,
                                    KyResult* pResult)
{
  report(pResult, eOk);
  KyBcfArchive* archive = findArchive(key);
  if (!archive)
  {
    report(pResult, eKeyNotFound);
    return KyGUID();
  }
  // An incomplete folder still counts as a duplicate when the null GUID is taken.
  TopicMap& folders = archive->getTopics();
  if (folders.count(getTopicId(folder)))
  {
    report(pResult, eDuplicateKey);
    return KyGUID();
  }
  KyResult result = eOk;
  // Asked again for the result code this time: an incomplete folder that passed the duplicate test
  // stops here with eNullPtr and is not stored.
  KyGUID guid = getTopicId(folder, &result);
  if (result != eOk)
  {
    report(pResult, result);
    return KyGUID();
  }
  // The key is fixed at this moment; a GUID changed later in the topic does not move the entry.
  folders[guid] = folder;
  return guid;
}

// The caller shares ownership, so the folder stays usable after removeTopicFolder. Unlike
// findMarkup, this does not check the folder or its markup.
KySmartPtr<KyBcfTopicFolder> KyBcfSession::getTopicFolder(const KyString& key, const KyGUID& topicGuid,
                                                          KyResult* pResult)
{
  report(pResult, eOk);
  const KyBcfArchive* archive = findArchive(key);
  if (!archive)
  {
    report(pResult, eKeyNotFound);
    return nullptr;
  }
  auto found = archive->getTopics().find(topicGuid);
  if (found == archive->getTopics().end())
  {
    report(pResult, eKeyNotFound);
    return nullptr;
  }
  return found->second;
}

void KyBcfSession::removeTopicFolder(const KyString& key, const KyGUID& topicGuid, KyResult* pResult)
{
  report(pResult, eOk);
  KyBcfArchive* archive = findArchive(key);
  if (!archive)
    return report(pResult, eKeyNotFound);
  TopicMap& folders = archive->getTopics();
  auto found = folders.find(topicGuid);
  if (found == folders.end())
    return report(pResult, eKeyNotFound);
  // The map entry goes first, and the directory is worked out from the GUID alone, so it does not
  // need the erased entry. An archive without a root folder is finished at this point.
  folders.erase(found);
  KyString directory = topicDirectory(*archive, topicGuid);
  if (!directory.isEmpty())
    ZipUtils::removeDir(directory);
}
} // namespace KyBcf
