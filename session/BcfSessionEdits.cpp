/*
 * Edits the comments, viewpoints and snapshot files of a topic that is located by archive key and
 * topic GUID. The comment and viewpoint edits resolve both through findMarkup and then change the
 * archive's own objects in place, while the screenshot methods work on paths in the topic's
 * directory and need no markup. A viewpoint lives in two lists, an entry in the markup and an info
 * in the folder, joined by one GUID, so creation and deletion must treat them as a pair. Deleting
 * also removes the snapshot file, but only after the entry has left its list.
 */
#include "BcfSession.h"

#include "elements/BcfComment.h"
#include "elements/BcfViewpoint.h"
#include "core/BcfUtils.h"
#include "storage/ZipUtils.h"

#include <sys/stat.h>

#include <string>

namespace KyBcf
{
namespace
{
template <class T>
bool hasGuid(const KySmartPtr<T>& object, const KyGUID& guid)
{
  // The null test has to come first because it keeps getGuid from being called through a null
  // pointer. A null entry matches no GUID, so the searches below skip it.
  return !object.isNull() && object->getGuid() == guid;
}

// Position of the first entry with the GUID, or -1.
template <class T>
int firstWithGuid(const KyArray<KySmartPtr<T>>& list, const KyGUID& guid)
{
  for (unsigned int i = 0; i < list.size(); ++i)
    if (hasGuid(list[i], guid))
      return static_cast<int>(i);
  return -1;
}

// Searches from the back: with the GUID at positions 1 and 4 this gives 4, where firstWithGuid
// gives 1. Without duplicates both give the same position.
template <class T>
int lastWithGuid(const KyArray<KySmartPtr<T>>& list, const KyGUID& guid)
{
  // The unsigned counter is tested before it is lowered: size 3 visits 2, 1, 0 and stops, and size
  // 0 stops at the first test without entering the body.
  for (unsigned int i = list.size(); i-- > 0;)
    if (hasGuid(list[i], guid))
      return static_cast<int>(i);
  return -1;
}

// Whether both paths lead to one file that exists.
bool isSameFile(const KyString& a, const KyString& b)
{
  // Device and inode are compared instead of the text, so two spellings of one path, or two links
  // to one file, count as the same. A path that stat cannot reach matches nothing, not even
  // itself.
  struct stat first, second;
  return !a.isEmpty() && !b.isEmpty() && stat(a, &first) == 0 && stat(b, &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
} // namespace

// The pointers handed out are borrowed: the archive's smart pointers own the objects, so use them
// only while the topic stays in the archive. On eKeyNotFound neither output is written, and markup
// is written only on eOk.
KyResult KyBcfSession::findMarkup(const KyString& key, const KyGUID& topicGuid, KyBcfTopicFolder*& folder,
                                  KyBcfMarkup*& markup) const
{
  const KyBcfArchive* archive = findArchive(key);
  if (!archive)
    return eKeyNotFound;
  auto found = archive->getTopics().find(topicGuid);
  if (found == archive->getTopics().end())
    return eKeyNotFound;
  // A null folder stored under a known GUID gives eMarkupMissing, not eKeyNotFound, because the
  // topic's key does exist.
  folder = found->second.get();
  if (!folder || folder->getMarkup().isNull())
    return eMarkupMissing;
  markup = folder->getMarkup().get();
  return eOk;
}

void KyBcfSession::addComment(const KyString& key, const KyGUID& topicGuid, const KyString& text, KyResult* pResult)
{
  KyBcfTopicFolder* folder = nullptr;
  KyBcfMarkup* markup = nullptr;
  if (!succeeded(pResult, findMarkup(key, topicGuid, folder, markup)))
    return;
  // The comment is filled completely before it joins the list. Its modification fields are not set
  // here; editComment is what writes them.
  KySmartPtr<KyBcfComment> comment = KyBcfComment::createObject();
  comment->setDate(Utils::getCurrentTime());
  comment->setAuthor(m_author);
  comment->setComment(text);
  comment->setGuid(newGuid());
  markup->getComment().push_back(comment);
}

void KyBcfSession::editComment(const KyString& key, const KyGUID& topicGuid, const KyGUID& commentGuid,
                               const KyString& text, KyResult* pResult)
{
  KyBcfTopicFolder* folder = nullptr;
  KyBcfMarkup* markup = nullptr;
  if (!succeeded(pResult, findMarkup(key, topicGuid, folder, markup)))
    return;
  int position = lastWithGuid(markup->getComment(), commentGuid);
  if (position < 0)
    return report(pResult, eObjectNotFound);
  // This refers to the pointer inside the list, so the setters change the stored comment. It
  // cannot be null, since the search matches only non-null entries. The creation date and author
  // stay as they were.
  const KySmartPtr<KyBcfComment>& comment = markup->getComment()[position];
  comment->setModifiedDate(Utils::getCurrentTime());
  comment->setModifiedAuthor(m_author);
  comment->setComment(text);
}

void KyBcfSession::deleteComment(const KyString& key, const KyGUID& topicGuid, const KyGUID& commentGuid,
                                 KyResult* pResult)
{
  KyBcfTopicFolder* folder = nullptr;
  KyBcfMarkup* markup = nullptr;
  if (!succeeded(pResult, findMarkup(key, topicGuid, folder, markup)))
    return;
  int position = firstWithGuid(markup->getComment(), commentGuid);
  if (position < 0)
    return report(pResult, eObjectNotFound);
  // One entry goes per call; a second comment with the same GUID stays in the list.
  markup->getComment().removeAt(position);
}

void KyBcfSession::deleteViewpoint(const KyString& key, const KyGUID& topicGuid, const KyGUID& viewpointGuid,
                                   KyResult* pResult)
{
  KyBcfTopicFolder* folder = nullptr;
  KyBcfMarkup* markup = nullptr;
  if (!succeeded(pResult, findMarkup(key, topicGuid, folder, markup)))
    return;
  KyArray<KySmartPtr<KyBcfViewPoint>>& entries = markup->getViewpoints();
  KyArray<KySmartPtr<KyBcfVisualizationInfo>>& infos = folder->getVisualizationInfo();
  // Only an entry whose info is in the folder goes, together with its info and snapshot.
  int info = firstWithGuid(infos, viewpointGuid);
  // A missing info skips the second search and yields -1, so the single test below covers both
  // lists. Nothing has been changed by then, and a failed call leaves the topic as it was.
  int entry = info < 0 ? -1 : firstWithGuid(entries, viewpointGuid);
  if (entry < 0)
    return report(pResult, eObjectNotFound);
  // The name is copied now because removeAt may drop the last reference to the entry that holds
  // it.
  KyString snapshot = entries[entry]->getSnapshot();
  infos.removeAt(info);
  entries.removeAt(entry);
  // This must come after the entry is removed. Otherwise the entry would be found among the users
  // of its own snapshot and the file would stay.
  removeUnusedSnapshot(key, topicGuid, *markup, snapshot);
  // The comments stay; their reference goes with the last entry of that GUID.
  if (!markup->hasViewpoint(viewpointGuid))
    for (const KySmartPtr<KyBcfComment>& comment : markup->getComment())
      if (!comment.isNull() && hasGuid(comment->getViewpoint(), viewpointGuid))
        comment->setViewpoint(nullptr);
}

// An empty name must not get as far as getScreenshot, which would turn it into snapshot.png and
// put that file up for deletion.
void KyBcfSession::removeUnusedSnapshot(const KyString& key, const KyGUID& topicGuid, const KyBcfMarkup& markup,
                                        const KyString& fileName)
{
  // An empty or unset name names no file of its own.
  if (Utils::isUnset(fileName) || fileName.isEmpty())
    return;
  // An empty path comes back for an unknown key, a refused name or an archive without a folder; in
  // these cases there is no file to delete.
  KyString path = getScreenshot(key, topicGuid, fileName);
  if (path.isEmpty())
    return;
  // Another entry may show the same file, under the same name or another.
  for (const KySmartPtr<KyBcfViewPoint>& other : markup.getViewpoints())
    if (!other.isNull() && !other->isSnapshotUnset() && !other->getSnapshot().isEmpty() &&
        isSameFile(path, getScreenshot(key, topicGuid, other->getSnapshot())))
      return;
  ZipUtils::removeFile(path);
}

// Writes the file only and leaves the markup alone, so a viewpoint entry still has to name it. The
// topic must be in the archive, which getScreenshot does not ask for.
void KyBcfSession::addScreenshot(const KyString& key, const KyGUID& topicGuid, const KyString& fileName,
                                 const char* data, unsigned int size, KyResult* pResult)
{
  report(pResult, eOk);
  const KyBcfArchive* archive = findArchive(key);
  if (!archive || archive->getTopics().count(topicGuid) == 0)
    return report(pResult, eKeyNotFound);
  // Null data is refused only together with a size; null with size 0 goes on as an empty file.
  if (!data && size)
    return report(pResult, eNotInitialized);
  if (!ZipUtils::staysInside(fileName))
    return report(pResult, eInvalidInput);
  KyString directory = topicDirectory(*archive, topicGuid);
  if (directory.isEmpty())
    return report(pResult, eDirectoryError);
  // A topic added in memory may have no directory yet, since addTopicFolder creates none, so the
  // first screenshot makes it.
  if (!ZipUtils::dirExists(directory) && Utils::createDir(directory) != 0)
    return report(pResult, eDirectoryError);
  if (ZipUtils::createFile(directory + fileName, data, size) != 0)
    report(pResult, eFileWriteError);
}

// Builds a path without looking at the disk or at the topic list, so a path returned with eOk does
// not prove that the file exists.
KyString KyBcfSession::getScreenshot(const KyString& key, const KyGUID& topicGuid, const KyString& fileName,
                                     KyResult* pResult)
{
  report(pResult, eOk);
  const KyBcfArchive* archive = findArchive(key);
  if (!archive)
  {
    report(pResult, eKeyNotFound);
    return KyString();
  }
  if (!ZipUtils::staysInside(fileName))
  {
    report(pResult, eInvalidInput);
    return KyString();
  }
  KyString directory = topicDirectory(*archive, topicGuid);
  if (directory.isEmpty())
  {
    report(pResult, eDirectoryError);
    return KyString();
  }
  // Directory and name are joined without a separator, so the directory has to end with one. An
  // empty name gives the directory followed by snapshot.png.
  return directory + (fileName.isEmpty() ? KyString("snapshot.png") : fileName);
}

// Although const for the session, this appends an entry to the given markup. The returned info is
// not stored anywhere yet; addVisualizationInfo puts it into the folder.
KySmartPtr<KyBcfVisualizationInfo> KyBcfSession::createVisualizationInfo(const KyBcfVisualizationInfoData* data,
                                                                          const KyString& viewpointFileName,
                                                                          const KyString& snapshotFileName,
                                                                          KySmartPtr<KyBcfMarkup> markup,
                                                                          int index, KyResult* pResult) const
{
  report(pResult, eOk);
  if (!data || markup.isNull())
  {
    report(pResult, eNotInitialized);
    return nullptr;
  }
  KySmartPtr<KyBcfVisualizationInfo> info = KyBcfVisualizationInfo::createObject();
  *info = *data;
  // Replaces whatever GUID the record brought, so one record can serve for several viewpoints. The
  // entry below gets the same GUID, which deleteViewpoint needs to find the pair.
  info->setGuid(newGuid());

  // The record is filled before the entry is appended, so an unset index counts only the older
  // entries: with three present the new one gets 3.
  KyBcfViewPointData record;
  record.m_viewpoint = viewpointFileName;
  record.m_snapshot = snapshotFileName;
  // An unset index numbers the new entry after the existing ones.
  record.m_index = Utils::isUnset(index) ? static_cast<int>(markup->getViewpoints().size()) : index;
  record.m_guid = info->getGuid();
  KySmartPtr<KyBcfViewPoint> entry = KyBcfViewPoint::createObject();
  *entry = record;
  markup->getViewpoints().push_back(entry);
  return info;
}
} // namespace KyBcf
