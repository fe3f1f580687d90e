#pragma once

#include "BcfDataAccessor.h"
#include "elements/BcfFinding.h"
#include "elements/BcfForm.h"

#include "elements/BcfTopic.h"
#include "elements/BcfViewpoint.h"
#include "platform/KyArray.h"

#include <map>

namespace KyBcf
{
// Keeps archives as zip files of XML documents and works on extracted
// copies: the first request for an archive path extracts it into a work
// folder under the extract folder, and every document is read from there.
// A work folder serves one archive path and the archives read from it; it
// is deleted when the last of them lets it go.
class KyBcfDataAccessorXml : public KyBcfDataAccessor
{
  KY_RX_DECLARE_MEMBERS(KyBcfDataAccessorXml);

  // The extract folder must exist; work folders are made inside it.
  static KySmartPtr<KyBcfDataAccessorXml> createObject(const KyString& extractFolder);

  KyResult putArchive(const KyString& path, const KySmartPtr<KyBcfArchive>& archive) override;
  KyResult setProgressMeter(KyDbHostAppProgressMeter* meter) override;
  KySmartPtr<KyBcfVersion> getVersion(const KyString& path, KyResult* pResult) override;
  KySmartPtr<KyBcfProjectExtension> getProjectExtension(const KyString& path, KyResult* pResult) override;
  KySmartPtr<KyBcfTopicFolder> getTopic(const KyString& path, const KyString& topicFolder,
                                        KyResult* pResult) override;
  KySmartPtr<KyBcfMarkup> getMarkup(const KyString& path, const KyString& topicFolder, KyResult* pResult) override;
  KySmartPtr<KyBcfVisualizationInfo> getVisualizationInfo(const KyString& path, const KyString& topicFolder,
                                                          const KyString& fileName, KyResult* pResult) override;
  KySmartPtr<KyBcfArchive> getArchive(const KyString& path, KyResult* pResult) override;
  // The topic of every topic folder (a folder with a markup), in directory order.
  virtual KyArray<KySmartPtr<KyBcfTopic>> getTopics(const KyString& path, KyResult* pResult);

  // The deflate level that saves pack documents and attachments with: 1,
  // the fastest, to 9, the smallest; 6 unless set. eInvalidInput for any
  // other value, which leaves the level as it was.
  KyResult setCompressionLevel(int level);
  int getCompressionLevel() const { return m_compressionLevel; }

  // Extracts the archive unless it is open already (eAlreadyOpened); with
  // reopen set an open archive is extracted afresh.
  KyResult openProject(const KyString& path, bool reopen);
  bool projectOpened(const KyString& path) const;
  KyResult closeProject(const KyString& path);
  // The work folder the path is extracted into, or would be when that
  // folder is free.
  KyString getProjectWorkFolder(const KyString& path) const;
  // The file name of the path without its extension, made a safe folder
  // name; never empty.
  KyString getExtractProjectNameFromPath(const KyString& path) const;
  // Extract folder + the path without its extension.
  KyString getExtractPath(const KyString& path) const;

  // Why the last extraction or save failed, in words that name the entry
  // or file and the cause ("entry 'T/a.png' fails its CRC check: the data
  // is damaged"); empty when it did not fail or the result says it all.
  const KyString& getLastError() const { return m_lastError; }

  ~KyBcfDataAccessorXml() override;

protected:
  KyBcfDataAccessorXml();

private:
  using OpenedProjects = std::map<KyString, KySmartPtr<KyBcfArchiveFolder>>;

  KyBcfArchiveFolder* openedFolder(const KyString& path) const;
  KyBcfForm formOf(const KyString& path, const KyBcfArchiveFolder& folder) const;
  template <class T>
  KySmartPtr<T> readDocument(const KyString& path, const KyString& file, KyResult* pResult) const;
  KySmartPtr<KyBcfVisualizationInfo> readEntryInfo(const KyString& path, const KyString& topicFolder,
                                                   const KyBcfViewPoint& entry, KyResult* pResult);
  // Adds a finding to the reading under way, if any.
  void report(KyBcfFinding::eKind kind, const KyString& file, const char* element, const char* message) const;
  // The document when the archive has that file, else null with eOk.
  template <class T>
  KySmartPtr<T> readOptional(const KyString& path, const char* file, KyResult* pResult) const;
  KySmartPtr<KyBcfArchiveFolder> stagingFolder(const KyString& target, const KyBcfArchive& archive) const;
  KyResult writeArchive(const KyString& target, const KyBcfArchiveFolder& staging, KyBcfArchive& archive) const;

  KyString m_extractFolder;
  OpenedProjects m_openedProjects;
  // The form of each opened archive, from its version.
  mutable std::map<KyString, KyBcfForm> m_forms;
  KyDbHostAppProgressMeter* m_progressMeter = nullptr;
  int m_compressionLevel;
  // Where the documents read now report their findings; none outside
  // getArchive.
  mutable KyBcfFindings* m_findings = nullptr;
  mutable KyString m_lastError;
};
} // namespace KyBcf

// Writes element as a whole XML file: validated first, with the XML
// declaration, under the root name of its class. The file is replaced as
// in a work folder (see XmlFile::save): not for files that others read.
KyResult setFileContents(const KyString& path, const KySmartPtr<KyBcf::KyBcfElement>& element);
