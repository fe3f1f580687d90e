#pragma once

#include "elements/BcfBitmap.h"
#include "elements/BcfColor.h"
#include "elements/BcfComponent.h"
#include "elements/BcfComponentColoring.h"
#include "elements/BcfComponentSelection.h"
#include "elements/BcfComponentVisibility.h"
#include "elements/BcfMarkup.h"
#include "elements/BcfProject.h"
#include "elements/BcfProjectExtension.h"
#include "elements/BcfTopic.h"
#include "elements/BcfVersion.h"
#include "elements/BcfViewSetupHints.h"
#include "elements/BcfVisualizationInfo.h"
#include "core/BcfTimeStamp.h"
#include "platform/KyArray.h"
#include "platform/KyGUID.h"
#include "platform/KyProgressMeter.h"
#include "platform/KyRxMembers.h"
#include "platform/KyString.h"
#include "storage/BcfArchive.h"
#include "storage/BcfDataAccessor.h"
#include "storage/BcfTopicFolder.h"

#include <algorithm>
#include <map>
#include <utility>

namespace KyBcf
{
// What a host works through: the archives it has open, each under its
// archive key, and the author and tool that new and edited content carries.
class KyBcfSession : public KyRxObject
{
  KY_RX_DECLARE_MEMBERS(KyBcfSession);

  // Fixed to int, so that any value a host passes is a value of the type
  // (getTopics refuses those outside 0 to 3).
  enum eSortParameter : int
  {
    eSortByGuid = 0,
    eSortByCreationDate = 1,
    eSortByModifiedDate = 2,
    eSortByIndex = 3
  };

  using TopicMap = KyBcfArchive::TopicMap;
  using Coloring = std::pair<KyArray<KyString>, KyString>;

  static KySmartPtr<KyBcfSession> createObject(const KyString& author, const KyString& authoringToolId,
                                               const KySmartPtr<KyBcfDataAccessor>& accessor);

  void setAuthor(const KyString& author);
  // The meter is lent, never owned; it goes on to the default accessor.
  KyResult setProgressMeter(KyDbHostAppProgressMeter* meter);

  // Archives. A null accessor means the session's own for this one call.
  KyString loadProject(const KyString& path, KySmartPtr<KyBcfDataAccessor> accessor = nullptr,
                       KyResult* pResult = nullptr);
  KyString addArchive(const KySmartPtr<KyBcfArchive>& archive, KyResult* pResult = nullptr);
  KySmartPtr<KyBcfArchive> getArchive(const KyString& key, KyResult* pResult = nullptr);
  void saveProject(const KyString& key, const KyString& path, KySmartPtr<KyBcfDataAccessor> accessor = nullptr,
                   KyResult* pResult = nullptr);
  bool validateArchive(const KyString& key, KyResult* pResult = nullptr) const;
  // One list for the host to show: what reading the archive mapped, filled
  // in or left out, then what keeps it from being saved now (eProblem, with
  // the file, element and rule) and what other tools may refuse (eWarning).
  // validateArchive is false exactly when the list holds a problem.
  KyBcfFindings getFindings(const KyString& key, KyResult* pResult = nullptr) const;
  KySmartPtr<KyBcfArchive> removeArchive(const KyString& key, KyResult* pResult = nullptr);
  // A new, empty archive ready to be filled and saved: version 2.1, the
  // project made from the record (none for a null record) and, with an XML
  // accessor, a work folder of its own for snapshots. Gives its key.
  KyString createArchive(const KyBcfProjectData* project, KyResult* pResult = nullptr);

  // Versions. An archive is saved in the version it was read in ("2.1" for
  // 2.0 and for a new archive) until the host chooses "2.1" or "3.0" for
  // it; any other text is refused with eInvalidInput. What the chosen
  // version cannot hold is a finding of the save.
  KyString getArchiveVersion(const KyString& key, KyResult* pResult = nullptr) const;
  void setArchiveVersion(const KyString& key, const KyString& versionId, KyResult* pResult = nullptr);

  // Topic folders.
  KyArray<KySmartPtr<KyBcfTopicFolder>> getTopics(const KyString& key, eSortParameter order,
                                                  KyResult* pResult = nullptr);
  KyGUID addTopicFolder(const KyString& key, const KySmartPtr<KyBcfTopicFolder>& folder,
                        KyResult* pResult = nullptr);
  static KyGUID getTopicId(const KySmartPtr<KyBcfTopicFolder>& folder, KyResult* pResult = nullptr);
  KySmartPtr<KyBcfTopicFolder> getTopicFolder(const KyString& key, const KyGUID& topicGuid,
                                              KyResult* pResult = nullptr);
  void removeTopicFolder(const KyString& key, const KyGUID& topicGuid, KyResult* pResult = nullptr);

  // Comments, viewpoints and snapshots of one topic.
  void addComment(const KyString& key, const KyGUID& topicGuid, const KyString& text, KyResult* pResult = nullptr);
  void editComment(const KyString& key, const KyGUID& topicGuid, const KyGUID& commentGuid, const KyString& text,
                   KyResult* pResult = nullptr);
  void deleteComment(const KyString& key, const KyGUID& topicGuid, const KyGUID& commentGuid,
                     KyResult* pResult = nullptr);
  void deleteViewpoint(const KyString& key, const KyGUID& topicGuid, const KyGUID& viewpointGuid,
                       KyResult* pResult = nullptr);
  void addScreenshot(const KyString& key, const KyGUID& topicGuid, const KyString& fileName, const char* data,
                     unsigned int size, KyResult* pResult = nullptr);
  KyString getScreenshot(const KyString& key, const KyGUID& topicGuid, const KyString& fileName,
                         KyResult* pResult = nullptr);
  // As createVisualizationInfo, and puts the info into the topic's folder,
  // so that the viewpoint is saved with it.
  KySmartPtr<KyBcfVisualizationInfo> addVisualizationInfo(const KyString& key, const KyGUID& topicGuid,
                                                          const KyBcfVisualizationInfoData* data,
                                                          const KyString& viewpointFileName,
                                                          const KyString& snapshotFileName, int index,
                                                          KyResult* pResult = nullptr);
  // Stamps the topic as modified now by the session's author; call it after
  // changing a topic's fields.
  void touchTopic(const KyString& key, const KyGUID& topicGuid, KyResult* pResult = nullptr);
  // Adds the entry to the markup only: the caller puts the info into the
  // topic folder (addVisualizationInfo does both).
  KySmartPtr<KyBcfVisualizationInfo> createVisualizationInfo(const KyBcfVisualizationInfoData* data,
                                                             const KyString& viewpointFileName,
                                                             const KyString& snapshotFileName,
                                                             KySmartPtr<KyBcfMarkup> markup, int index,
                                                             KyResult* pResult = nullptr) const;

  // Factories: new elements from the host's records. What a record leaves
  // unset is filled in (a fresh GUID or project id, the current time, the
  // session's author); what it gives is kept. A project extension without
  // schema gets an empty one.
  KySmartPtr<KyBcfProject> createProject(const KyBcfProjectData* data, KyResult* pResult = nullptr) const;
  KySmartPtr<KyBcfProjectExtension> createProjectExtension(const KyBcfProjectExtensionData* data,
                                                           KyResult* pResult = nullptr) const;
  KySmartPtr<KyBcfVersion> createVersion(KyResult* pResult = nullptr) const;
  KySmartPtr<KyBcfTopic> createTopic(const KyBcfTopicData* data, KyResult* pResult = nullptr) const;
  KySmartPtr<KyBcfBitmap> createBitmap(const KyBcfBitmapData* data, KyResult* pResult = nullptr) const;
  // The component's OriginatingSystem is the session's authoring tool; its
  // AuthoringToolId, the component's id in that tool, is unset unless given.
  KySmartPtr<KyBcfComponent> createComponent(const KyString& ifcGuid) const;
  KySmartPtr<KyBcfComponent> createComponent(const KyString& ifcGuid, const KyString& authoringToolId) const;
  KyArray<KySmartPtr<KyBcfComponent>> createComponents(const KyArray<KyString>& ifcGuids) const;
  KySmartPtr<KyBcfComponentSelection> createComponentSelection(const KyArray<KyString>& ifcGuids,
                                                               KyResult* pResult = nullptr) const;
  KySmartPtr<KyBcfComponentVisibility> createComponentVisibility(const KyArray<KyString>& exceptionIfcGuids,
                                                                 bool defaultVisibility,
                                                                 KyResult* pResult = nullptr) const;
  // A colour is 6 or 8 hexadecimal digits (RGB or ARGB): createColor keeps
  // any other text in a colour that does not validate, so it is never saved;
  // createComponentColoring refuses it with eInvalidInput.
  KySmartPtr<KyBcfColor> createColor(const KyArray<KyString>& ifcGuids, const KyString& color) const;
  KySmartPtr<KyBcfComponentColoring> createComponentColoring(const KyArray<Coloring>& colorings,
                                                             KyResult* pResult = nullptr) const;
  KySmartPtr<KyBcfViewSetupHints> createViewSetupHints(KyResult* pResult = nullptr) const;

  // A new random (version 4) GUID.
  static KyGUID newGuid();

  // The most IFC GUIDs that one selection, visibility or coloring takes.
  static const unsigned int kMaxIfcGuids = 1024;

protected:
  KyBcfSession() = default;

private:
  // Stores a result where the caller asked for one.
  static void report(KyResult* pResult, KyResult code)
  {
    if (pResult)
      *pResult = code;
  }
  // Reports the code and tells whether it is a success.
  static bool succeeded(KyResult* pResult, KyResult code)
  {
    report(pResult, code);
    return code == eOk;
  }
  KyBcfArchive* findArchive(const KyString& key) const;
  KyBcfDataAccessor* chooseAccessor(const KySmartPtr<KyBcfDataAccessor>& accessor) const;
  // The folder and markup of a topic that is to be edited, or the code why not.
  KyResult findMarkup(const KyString& key, const KyGUID& topicGuid, KyBcfTopicFolder*& folder,
                      KyBcfMarkup*& markup) const;
  // The topic's folder in the archive's work folder; empty when the archive
  // has no work folder on disk.
  static KyString topicDirectory(const KyBcfArchive& archive, const KyGUID& topicGuid);
  // Removes the topic's snapshot file of that name unless an entry of the
  // markup still shows it.
  void removeUnusedSnapshot(const KyString& key, const KyGUID& topicGuid, const KyBcfMarkup& markup,
                            const KyString& fileName);

  KyString m_author;
  KyString m_authoringToolId;
  KySmartPtr<KyBcfDataAccessor> m_dataAccessor;
  // By archive key, case-sensitive; UTF-8 byte order is code point order.
  std::map<KyString, KySmartPtr<KyBcfArchive>> m_archives;
  KyDbHostAppProgressMeter* m_progressMeter = nullptr;
};

namespace TopicOrder
{
// A missing date goes before every present one.
inline bool earlier(const KySmartPtr<KyBcfTimeStamp>& a, const KySmartPtr<KyBcfTimeStamp>& b)
{
  if (a.isNull() || b.isNull())
    return a.isNull() && !b.isNull();
  return *a < *b;
}

// Decides when a or b is missing: the missing one goes first.
template <class T, class U>
bool eitherMissing(const T& a, const U& b, bool& aFirst)
{
  aFirst = a.isNull() && !b.isNull();
  return a.isNull() || b.isNull();
}
} // namespace TopicOrder

// Whether topic a goes before topic b in the given order; both are present.
template <KyBcfSession::eSortParameter N>
bool compareTopics(const KySmartPtr<KyBcfTopic>& a, const KySmartPtr<KyBcfTopic>& b)
{
  if constexpr (N == KyBcfSession::eSortByGuid)
    return a->getGuid() < b->getGuid();
  else if constexpr (N == KyBcfSession::eSortByCreationDate)
    return TopicOrder::earlier(a->getCreationDate(), b->getCreationDate());
  else if constexpr (N == KyBcfSession::eSortByModifiedDate)
    return TopicOrder::earlier(a->getModifiedDate(), b->getModifiedDate());
  else
    return a->getIndex() < b->getIndex();
}

// Orders topic folders by their topics; incomplete folders gather in front:
// missing folders, then folders without markup, then markups without topic.
template <KyBcfSession::eSortParameter N>
struct KyBcfCompareTopicFolders
{
  bool operator()(const KySmartPtr<KyBcfTopicFolder>& a, const KySmartPtr<KyBcfTopicFolder>& b) const
  {
    bool aFirst;
    if (TopicOrder::eitherMissing(a, b, aFirst))
      return aFirst;
    const KySmartPtr<KyBcfMarkup>& markupA = a->getMarkup();
    const KySmartPtr<KyBcfMarkup>& markupB = b->getMarkup();
    if (TopicOrder::eitherMissing(markupA, markupB, aFirst))
      return aFirst;
    const KySmartPtr<KyBcfTopic>& topicA = markupA->getTopic();
    const KySmartPtr<KyBcfTopic>& topicB = markupB->getTopic();
    if (TopicOrder::eitherMissing(topicA, topicB, aFirst))
      return aFirst;
    return compareTopics<N>(topicA, topicB);
  }
};

// The folders of the map in the given order. Folders that compare equal keep
// their GUID order, so a list comes out the same every time.
template <KyBcfSession::eSortParameter N>
KyArray<KySmartPtr<KyBcfTopicFolder>> sortTopicFolders(const KyBcfSession::TopicMap& folders)
{
  KyArray<KySmartPtr<KyBcfTopicFolder>> sorted;
  sorted.reserve(static_cast<unsigned int>(folders.size()));
  for (const auto& entry : folders)
    sorted.push_back(entry.second);
  if constexpr (N != KyBcfSession::eSortByGuid)
    std::stable_sort(sorted.begin(), sorted.end(), KyBcfCompareTopicFolders<N>());
  return sorted;
}
} // namespace KyBcf
