#pragma once

#include "elements/BcfAccessors.h"
#include "BcfArchiveFolder.h"
#include "BcfTopicFolder.h"

#include "elements/BcfDocumentInfo.h"
#include "elements/BcfExtensions.h"
#include "elements/BcfFinding.h"
#include "elements/BcfForm.h"
#include "elements/BcfProjectExtension.h"
#include "elements/BcfVersion.h"
#include "platform/KyGUID.h"
#include "platform/KyRxMembers.h"

#include <map>

namespace KyBcf
{
// One BCF archive in memory: its version and project documents, its topic
// folders by topic GUID and the work folder it was extracted into.
class KyBcfArchive : public KyRxObject
{
  KY_RX_DECLARE_MEMBERS(KyBcfArchive);

  using TopicMap = std::map<KyGUID, KySmartPtr<KyBcfTopicFolder>>;

  static KySmartPtr<KyBcfArchive> createObject(const KySmartPtr<KyBcfArchiveFolder>& rootDir,
                                               const KySmartPtr<KyBcfVersion>& version,
                                               const KySmartPtr<KyBcfProjectExtension>& projectExtension,
                                               const TopicMap& topics, bool stored);

  // Valid with a valid version, a valid project extension or none, only
  // valid topic folders, and no problem among the findings of reading (two
  // folders holding one topic). The work folder is not examined.
  virtual bool validate() const;

  KY_BCF_FIELD(KySmartPtr<KyBcfVersion>, Version, m_version)

  const KySmartPtr<KyBcfProjectExtension>& getProjectExtension() const { return m_projectExtension; }
  KySmartPtr<KyBcfProjectExtension>& getProjectExtension() { return m_projectExtension; }
  void setProjectExtension(const KySmartPtr<KyBcfProjectExtension>& projectExtension)
  {
    m_projectExtension = projectExtension;
  }
  bool isProjectExtensionUnset() const { return m_projectExtension.isNull(); }

  const TopicMap& getTopics() const { return m_topics; }
  TopicMap& getTopics() { return m_topics; }
  void setTopics(const TopicMap& topics) { m_topics = topics; }
  bool isTopicsUnset() const { return m_topics.empty(); }

  KY_BCF_FIELD(KySmartPtr<KyBcfArchiveFolder>, RootDir, m_rootDir)

  // 3.0's extensions.xml and documents.xml; null where the archive has none.
  // A 2.1 archive saved as 3.0 gets both.
  KY_BCF_FIELD(KySmartPtr<KyBcfExtensions>, Extensions, m_extensions)
  KY_BCF_FIELD(KySmartPtr<KyBcfDocumentInfo>, DocumentInfo, m_documentInfo)

  // The form the archive is saved in: its version's, 2.1 without one.
  KyBcfForm getForm() const;
  // Sets the version's VersionId to the form's (and gives the archive a
  // version where it had none), so that the next save writes that form,
  // and makes the mappings of the archive as a whole (see Conversion).
  void setForm(KyBcfForm form);

  // Adds findings that the list does not hold yet, so that saving the same
  // archive twice reports what it left out once.
  void addFindings(const KyBcfFindings& findings);

  // What reading mapped, filled in or left out, and the problems it found,
  // in reading order.
  KY_BCF_FIELD(KyBcfFindings, Findings, m_findings)

  // Drawn fresh for every archive object; stored in no file.
  KY_BCF_READ_ONLY_FIELD(KyGUID, ArchiveGUID, m_archiveGUID)

protected:
  KyBcfArchive();

private:
  // Members go in reverse order: the work folder first, the version last.
  KySmartPtr<KyBcfVersion> m_version;
  KySmartPtr<KyBcfProjectExtension> m_projectExtension;
  TopicMap m_topics;
  KyGUID m_archiveGUID;
  KyBcfFindings m_findings;
  KySmartPtr<KyBcfExtensions> m_extensions;
  KySmartPtr<KyBcfDocumentInfo> m_documentInfo;
  KySmartPtr<KyBcfArchiveFolder> m_rootDir;
  bool m_stored = false;
};
} // namespace KyBcf
