/*
 * Creates archives and adds viewpoints to topics that are already in one. A new archive gets its
 * version, an optional project and a work folder before addArchive takes it over and returns its
 * key. A new viewpoint goes into the markup's entries first and then into the folder's infos.
 */
#include "BcfSession.h"

#include "core/BcfUtils.h"
#include "storage/BcfArchiveFolder.h"
#include "storage/BcfDataAccessorXml.h"

namespace KyBcf
{
namespace
{
// A new work folder of its own under the accessor's extract folder, or none
// when the accessor keeps archives elsewhere.
KySmartPtr<KyBcfArchiveFolder> newWorkFolder(const KySmartPtr<KyBcfDataAccessor>& accessor, const KyGUID& guid)
{
  KySmartPtr<KyBcfDataAccessorXml> xml = kyRxCast<KyBcfDataAccessorXml>(accessor.get());
  if (xml.isNull())
    return nullptr;
  return KyBcfArchiveFolder::claim(xml->getProjectWorkFolder(guid.toString(1) + ".bcf"));
}
} // namespace

KyString KyBcfSession::createArchive(const KyBcfProjectData* project, KyResult* pResult)
{
  KySmartPtr<KyBcfArchive> archive = KyBcfArchive::createObject();
  archive->setVersion(createVersion());
  // A null project is allowed here and leaves the archive without a project extension, so
  // createProject never sees a null record.
  if (project)
  {
    KyBcfProjectExtensionData extension;
    extension.m_project = createProject(project);
    archive->setProjectExtension(createProjectExtension(&extension));
  }
  // The archive's own GUID names the folder. If there is none, the root stays null, topicDirectory
  // gives an empty string and the screenshot methods report eDirectoryError.
  archive->setRootDir(newWorkFolder(m_dataAccessor, archive->getArchiveGUID()));
  return addArchive(archive, pResult);
}

KySmartPtr<KyBcfVisualizationInfo> KyBcfSession::addVisualizationInfo(const KyString& key, const KyGUID& topicGuid,
                                                                       const KyBcfVisualizationInfoData* data,
                                                                       const KyString& viewpointFileName,
                                                                       const KyString& snapshotFileName, int index,
                                                                       KyResult* pResult)
{
  KyBcfTopicFolder* folder = nullptr;
  KyBcfMarkup* markup = nullptr;
  if (!succeeded(pResult, findMarkup(key, topicGuid, folder, markup)))
    return nullptr;
  // This call already appends the entry to the markup. Null data is refused before that, so on
  // failure neither list changes; on success the info must follow into the folder, or
  // deleteViewpoint would not find the pair.
  KySmartPtr<KyBcfVisualizationInfo> info =
      createVisualizationInfo(data, viewpointFileName, snapshotFileName, folder->getMarkup(), index, pResult);
  if (!info.isNull())
    folder->getVisualizationInfo().push_back(info);
  return info;
}

// The comment and viewpoint edits do not update the topic's own modification fields; a caller that
// wants them renewed has to call this as well.
void KyBcfSession::touchTopic(const KyString& key, const KyGUID& topicGuid, KyResult* pResult)
{
  KyBcfTopicFolder* folder = nullptr;
  KyBcfMarkup* markup = nullptr;
  if (!succeeded(pResult, findMarkup(key, topicGuid, folder, markup)))
    return;
  if (markup->getTopic().isNull())
    return report(pResult, eNullPtr);
  markup->getTopic()->setModifiedDate(Utils::getCurrentTime());
  markup->getTopic()->setModifiedAuthor(m_author);
}
} // namespace KyBcf
