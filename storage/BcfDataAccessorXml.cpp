#include "BcfDataAccessorXml.h"

#include "elements/BcfDocumentInfo.h"
#include "elements/BcfExtensions.h"
#include "elements/BcfForm.h"
#include "elements/BcfMarkup.h"
#include "elements/BcfProjectExtension.h"
#include "elements/BcfReading.h"
#include "elements/BcfRoot.h"
#include "elements/BcfTopic.h"
#include "elements/BcfVersion.h"
#include "elements/BcfViewpoint.h"
#include "elements/BcfVisualizationInfo.h"
#include "core/BcfUtils.h"
#include "platform/KyProgressMeter.h"
#include "storage/BcfArchive.h"
#include "storage/BcfArchiveFolder.h"
#include "storage/BcfTopicFolder.h"
#include "storage/SourceArchive.h"
#include "storage/ZipUtils.h"

#include <tinyxml.h>

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace KyBcf;

namespace
{
const char kVersionFile[] = "bcf.version";
const char kProjectFile[] = "project.bcfp";
const char kMarkupFile[] = "markup.bcf";
const char kViewpointExtension[] = "bcfv";
const char kExtensionsFile[] = "extensions.xml";
const char kDocumentsFile[] = "documents.xml";
const char kDocumentsFolder[] = "Documents";

// The result the caller asked for, or a local one when it passed none.
class ResultSlot
{
public:
  explicit ResultSlot(KyResult* target) : m_target(target ? target : &m_local) { *m_target = eOk; }
  ResultSlot(const ResultSlot&) = delete;
  ResultSlot& operator=(const ResultSlot&) = delete;

  KyResult* get() { return m_target; }
  bool failed() const { return *m_target != eOk; }
  void set(KyResult value) { *m_target = value; }

private:
  KyResult m_local = eOk;
  KyResult* m_target;
};

// One run of the host's progress meter, when one is lent: limit and start
// at the beginning, stop at the end, however the run ends.
class MeterRun
{
public:
  MeterRun(KyDbHostAppProgressMeter* meter, int steps) : m_meter(meter)
  {
    if (!m_meter)
      return;
    m_meter->setLimit(steps);
    m_meter->start(KyString::kEmpty);
  }
  ~MeterRun()
  {
    if (m_meter)
      m_meter->stop();
  }
  MeterRun(const MeterRun&) = delete;
  MeterRun& operator=(const MeterRun&) = delete;

  void advance()
  {
    if (m_meter)
      m_meter->meterProgress();
  }

private:
  KyDbHostAppProgressMeter* m_meter;
};

// Points the accessor's finding slot at one list for the life of a reading.
class CollectFindings
{
public:
  CollectFindings(KyBcfFindings*& slot, KyBcfFindings& findings) : m_slot(slot), m_outer(slot) { slot = &findings; }
  ~CollectFindings() { m_slot = m_outer; }
  CollectFindings(const CollectFindings&) = delete;
  CollectFindings& operator=(const CollectFindings&) = delete;

private:
  KyBcfFindings*& m_slot;
  KyBcfFindings* m_outer;
};

bool isFile(const KyString& path)
{
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool exists(const KyString& path)
{
  struct stat info;
  return lstat(path, &info) == 0;
}

bool contains(const KyArray<KyString>& names, const KyString& name)
{
  for (const KyString& entry : names)
    if (entry == name)
      return true;
  return false;
}

bool fileNamesStayInside(const KyBcfMarkup& markup)
{
  for (const KySmartPtr<KyBcfViewPoint>& entry : markup.getViewpoints())
    if (!entry.isNull() && !(ZipUtils::staysInside(entry->getViewpoint()) && ZipUtils::staysInside(entry->getSnapshot())))
      return false;
  return true;
}

bool fileNamesStayInside(const KyBcfArchive& archive)
{
  for (const auto& topic : archive.getTopics())
  {
    const KyBcfTopicFolder* folder = topic.second.get();
    if (folder && !folder->getMarkup().isNull() && !fileNamesStayInside(*folder->getMarkup()))
      return false;
  }
  return true;
}

bool isDocumentsFolder(const KyString& name) { return Ky_stricmp(name, kDocumentsFolder) == 0; }

// The sub-folders that hold topics: every one but the Documents/ of 3.0,
// which a 2.1 save keeps for the files its references name.
KyArray<KyString> topicFolderNames(const KyString& workFolder)
{
  KyArray<KyString> names;
  for (const KyString& name : ZipUtils::getDirList(workFolder))
    if (!isDocumentsFolder(name) || contains(ZipUtils::getFileList(workFolder + name), KyString(kMarkupFile)))
      names.push_back(name);
  return names;
}

// A documents folder in another letter case (documents/) is renamed to the
// name the references of a 2.1 save point into.
KyResult settleDocumentsFolder(const KyString& workFolder)
{
  for (const KyString& name : ZipUtils::getDirList(workFolder))
    if (isDocumentsFolder(name) && name != KyString(kDocumentsFolder))
      return ZipUtils::renameEntry(workFolder + name, workFolder + kDocumentsFolder) == 0 ? eOk : eFileIoError;
  return eOk;
}

// Work folder names are cut to this many bytes, well below any file
// system's limit, leaving room for a suffix.
const size_t kMaxFolderNameBytes = 64;

// The name of an archive's work folder: its file name alone (after the
// last "/" or "\\"), without the extension, cut at a character boundary,
// with control characters, ":" and a leading "." made "_"; "archive" when
// nothing is left. So no path, however odd, leads outside the extract
// folder or to a hidden name.
KyString workFolderName(const KyString& path)
{
  std::string name = ZipUtils::getFile(ZipUtils::formatPath(path)).utf8();
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0)
    name.erase(dot);
  if (name.size() > kMaxFolderNameBytes)
  {
    size_t end = kMaxFolderNameBytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
      --end;
    name.erase(end);
  }
  for (size_t i = 0; i < name.size(); ++i)
  {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7f || c == ':' || (i == 0 && c == '.'))
      name[i] = '_';
  }
  return name.empty() ? KyString("archive") : KyString(name);
}

// A folder that this call makes anew under base's name, or else with the
// first free numeric suffix: a folder that exists is someone else's (an
// archive of this or another process, the user's own) and is never taken.
// Null when no folder can be made there.
KySmartPtr<KyBcfArchiveFolder> claimFolder(const KyString& base)
{
  KyString candidate = base;
  for (unsigned int suffix = 2;; ++suffix)
  {
    KySmartPtr<KyBcfArchiveFolder> folder = KyBcfArchiveFolder::claim(candidate);
    if (!folder.isNull() || !ZipUtils::exists(candidate))
      return folder;
    candidate.format("%s_%u", static_cast<const char*>(base), suffix);
  }
}

const KyBcfTopic* topicOf(const KySmartPtr<KyBcfTopicFolder>& folder)
{
  if (folder.isNull() || folder->getMarkup().isNull())
    return nullptr;
  return folder->getMarkup()->getTopic().get();
}

// The topic folders of one reading: the folder each topic was read from.
// A topic that a later folder carries again keeps its first folder; both
// stay on disk as they are, so nothing is lost, and the collision is a
// problem that blocks saving until a host resolves it.
struct TopicReading
{
  void add(const KyGUID& guid, const KyString& folderName, const KySmartPtr<KyBcfTopicFolder>& folder)
  {
    auto known = folderNames.find(guid);
    if (known != folderNames.end())
    {
      KyString message;
      message.format("the folders '%s' and '%s' hold the same topic %s: both are kept, and the archive is not "
                     "saved until one goes",
                     static_cast<const char*>(known->second), static_cast<const char*>(folderName),
                     static_cast<const char*>(guid.toString(1)));
      collisions.push_back(KyBcfFinding{KyBcfFinding::eProblem, Utils::formatDir(folderName) + kMarkupFile,
                                        KyString("Markup/Topic/@Guid"), message});
      colliding.insert(guid);
      return;
    }
    folderNames[guid] = folderName;
    topics[guid] = folder;
  }

  KyBcfArchive::TopicMap topics;
  std::map<KyGUID, KyString> folderNames;
  KyBcfFindings collisions;
  std::set<KyGUID> colliding;
};

// Reads every sub-folder that holds a markup as a topic folder, keyed by
// the GUID of its topic. The others (documents, models, a packer's own
// folders) are attachments and travel as they are.
KyResult readTopicFolders(KyBcfDataAccessor& accessor, const KyString& path, const KyString& workFolder,
                          const KyArray<KyString>& folderNames, MeterRun& meter, TopicReading& reading)
{
  for (const KyString& name : folderNames)
  {
    if (!isFile(Utils::formatDir(workFolder + name) + kMarkupFile))
      continue;
    KyResult result = eOk;
    KySmartPtr<KyBcfTopicFolder> folder = accessor.getTopic(path, name, &result);
    if (result != eOk)
      return result;
    const KyBcfTopic* topic = topicOf(folder);
    if (!topic)
      return eInvalidInput;
    reading.add(topic->getGuid(), name, folder);
    meter.advance();
  }
  return eOk;
}

KyString freeFolderName(const KyString& workFolder, const KyString& name)
{
  KyString candidate;
  for (unsigned int n = 1;; ++n)
  {
    candidate.format("%s.moving%u", static_cast<const char*>(name), n);
    if (!ZipUtils::dirExists(workFolder + candidate))
      return candidate;
  }
}

// Gives every topic one folder, named after its GUID, as the writer and
// the session expect: folders named otherwise are renamed, except those of
// a colliding topic, which stay as they are. The renaming goes through free
// names first, so that two folders may swap names.
KyResult settleTopicFolders(const KyString& workFolder, const TopicReading& reading)
{
  std::vector<std::pair<KyString, KyString>> moves;
  for (const auto& entry : reading.folderNames)
  {
    KyString canonical = entry.first.toString(1);
    if (entry.second == canonical || reading.colliding.count(entry.first))
      continue;
    KyString aside = freeFolderName(workFolder, canonical);
    if (ZipUtils::renameEntry(workFolder + entry.second, workFolder + aside) != 0)
      return eFileIoError;
    moves.emplace_back(aside, canonical);
  }
  for (const auto& move : moves)
    if (ZipUtils::renameEntry(workFolder + move.first, workFolder + move.second) != 0)
      return eFileIoError;
  return eOk;
}

bool canMoveUp(const KyString& from, const KyString& to)
{
  for (const KyArray<KyString>& names : {ZipUtils::getFileList(from), ZipUtils::getDirList(from)})
    for (const KyString& name : names)
      if (exists(to + name))
        return false;
  return true;
}

// An archive zipped from its folder instead of its content holds one top
// folder with the version file in it: that content moves up, so that it
// reads and saves as any other archive. Reported.
KyResult liftSingleTopFolder(const KyString& workFolder, KyBcfFindings& findings)
{
  if (isFile(workFolder + kVersionFile))
    return eOk;
  KyString top;
  for (const KyString& name : ZipUtils::getDirList(workFolder))
  {
    if (!isFile(Utils::formatDir(workFolder + name) + kVersionFile))
      continue;
    if (!top.isEmpty())
      return eOk;
    top = name;
  }
  if (top.isEmpty())
    return eOk;
  KyString aside = freeFolderName(workFolder, top);
  if (ZipUtils::renameEntry(workFolder + top, workFolder + aside) != 0)
    return eFileIoError;
  const KyString from = Utils::formatDir(workFolder + aside);
  if (!canMoveUp(from, workFolder))
    return ZipUtils::renameEntry(workFolder + aside, workFolder + top) == 0 ? eOk : eFileIoError;
  for (const KyArray<KyString>& names : {ZipUtils::getFileList(from), ZipUtils::getDirList(from)})
    for (const KyString& name : names)
      if (ZipUtils::renameEntry(from + name, workFolder + name) != 0)
        return eFileIoError;
  if (ZipUtils::removeEmptyDir(from) != 0)
    return eFileIoError;
  KyString message;
  message.format("the content sits in the folder '%s': it is read from there and saved at the top",
                 static_cast<const char*>(top));
  findings.push_back(KyBcfFinding{KyBcfFinding::eMapped, KyString(), top, message});
  return eOk;
}

// The entry of an info must name the file it is saved to, or the saved
// archive would not read back.
void nameSavedFile(KyBcfViewPoint* entry, const KyString& file)
{
  if (!entry || entry->getViewpoint() == file)
    return;
  KyBcfViewPointData renamed;
  renamed.m_viewpoint = file;
  renamed.m_snapshot = entry->getSnapshot();
  renamed.m_index = entry->getIndex();
  renamed.m_guid = entry->getGuid();
  *entry = renamed;
}

using ViewpointFiles = std::vector<std::pair<KyString, KySmartPtr<KyBcfVisualizationInfo>>>;

// Which info goes to which file (the folder has validated: each has one).
ViewpointFiles planViewpointFiles(const KyBcfTopicFolder& folder)
{
  ViewpointFiles files;
  for (const KySmartPtr<KyBcfVisualizationInfo>& info : folder.getVisualizationInfo())
    if (!info.isNull())
      files.emplace_back(folder.savedFileOf(*info), info);
  return files;
}

bool isViewpointFile(const KyString& name)
{
  return Ky_stricmp(ZipUtils::getFileExtension(name), kViewpointExtension) == 0;
}

// Removes the viewpoint files that the library read or wrote for the folder
// and that neither the markup names nor this write made; every other file
// of the folder (snapshots, attachments, viewpoint files no entry ever
// named) stays. What was written is what the library holds next.
KyResult removeStaleViewpoints(const KyString& folder, KyBcfTopicFolder& topicFolder, const ViewpointFiles& written)
{
  std::set<KyString> kept;
  for (const KySmartPtr<KyBcfViewPoint>& entry : topicFolder.getMarkup()->getViewpoints())
    if (!entry.isNull())
      kept.insert(entry->getViewpoint());
  KyArray<KyString> owned;
  for (const auto& file : written)
  {
    kept.insert(file.first);
    owned.push_back(file.first);
  }
  for (const KyString& name : topicFolder.getViewpointFiles())
    if (!kept.count(name) && isViewpointFile(name) && contains(ZipUtils::getFileList(folder), name) &&
        ZipUtils::removeFile(folder + name) != 0)
      return eFileIoError;
  topicFolder.setViewpointFiles(owned);
  return eOk;
}

// A document that does not validate is refused before anything is written,
// One write of an archive: the folder it is staged in and the findings of
// its documents, in the form of the archive. A document that does not
// validate is refused before anything is written, so what fails names the
// element or the disk as it is.
struct Writing
{
  Writing(const KyString& stagingFolder, KyBcfForm form) : folder(stagingFolder), scope(form) {}

  KyResult document(const KyString& file, const KySmartPtr<KyBcfElement>& element)
  {
    KyBcfReading reading(findings, file);
    return setFileContents(folder + file, element);
  }

  void report(const KyString& file, const KyString& message)
  {
    KyBcfReading reading(findings, file);
    KyBcfReading::report(KyBcfFinding::eLeftOut, message);
  }

  // Removes a document that an earlier reading left in the folder.
  KyResult remove(const KyString& file)
  {
    bool present = contains(ZipUtils::getFileList(folder), file);
    return present && ZipUtils::removeFile(folder + file) != 0 ? eFileIoError : eOk;
  }

  KyString folder;
  KyBcfFormScope scope;
  KyBcfFindings findings;
};

KyResult writeTopicFolder(Writing& writing, const KyString& name, KyBcfTopicFolder* topicFolder)
{
  const KyString folder = Utils::formatDir(writing.folder + name);
  const KyString prefix = Utils::formatDir(name);
  if (!topicFolder || topicFolder->getMarkup().isNull())
    return eMarkupMissing;
  if (Utils::createDir(folder) != 0 && !ZipUtils::dirExists(folder))
    return eDirectoryError;
  ViewpointFiles files = planViewpointFiles(*topicFolder);
  for (const auto& file : files)
    nameSavedFile(topicFolder->entryOf(*file.second), file.first);
  KyResult result = writing.document(prefix + kMarkupFile, topicFolder->getMarkup());
  for (size_t i = 0; result == eOk && i < files.size(); ++i)
  {
    result = writing.document(prefix + files[i].first, files[i].second);
    if (result == eOk)
      files[i].second->setFileName(files[i].first);
  }
  return result == eOk ? removeStaleViewpoints(folder, *topicFolder, files) : result;
}

KyResult writeProjectDocument(Writing& writing, const KySmartPtr<KyBcfProjectExtension>& project)
{
  if (!project.isNull() && project->hasFile())
    return writing.document(kProjectFile, project);
  if (!project.isNull())
    writing.report(kProjectFile, "3.0 has no project file for a project without id");
  // Without a project, the document of an earlier reading must not come back.
  return writing.remove(kProjectFile);
}

// 3.0 always has an extensions file, empty where the archive has no
// extensions; 2.1 has no place for one. A file of that name in a 2.1
// archive without extensions is an attachment and stays.
KyResult writeExtensions(Writing& writing, KyBcfArchive& archive)
{
  const KySmartPtr<KyBcfExtensions>& extensions = archive.getExtensions();
  if (KyBcfFormScope::current() == eForm30)
    return writing.document(kExtensionsFile, extensions.isNull() ? KyBcfExtensions::createObject() : extensions);
  if (extensions.isNull())
    return eOk;
  if (!extensions->isEmpty())
    writing.report(kExtensionsFile, "2.1 has no place for the extensions");
  return writing.remove(kExtensionsFile);
}

// 2.1 has no document list: the files stay in Documents/ under their GUIDs,
// which the references name, and the list's file names are left out.
KyResult writeDocumentList(Writing& writing, KyBcfArchive& archive)
{
  const KySmartPtr<KyBcfDocumentInfo>& info = archive.getDocumentInfo();
  if (info.isNull())
    return KyBcfFormScope::current() == eForm30 ? writing.remove(kDocumentsFile) : eOk;
  if (KyBcfFormScope::current() == eForm30)
    return writing.document(kDocumentsFile, info);
  for (const KySmartPtr<KyBcfDocument>& document : info->getDocument())
  {
    if (document.isNull())
      continue;
    KyString message;
    message.format("2.1 has no document list: document '%s' stays as %s/%s without its name",
                   static_cast<const char*>(document->getFilename()), kDocumentsFolder,
                   static_cast<const char*>(document->getGuid().toString(1)));
    writing.report(kDocumentsFile, message);
  }
  return writing.remove(kDocumentsFile);
}

// The root document reads and writes through the element interface.
TiXmlElement* asElement(TiXmlDocument& document) { return reinterpret_cast<TiXmlElement*>(&document); }

template <class T>
KySmartPtr<T> getFileContents(const KyString& path, KyResult* pResult)
{
  ResultSlot result(pResult);
  TiXmlDocument document(path);
  KySmartPtr<KyBcfRoot> root = KyBcfRoot::createObject();
  result.set(root->inFields(asElement(document)));
  if (result.failed())
    return KySmartPtr<T>();
  KySmartPtr<T> element = kyRxCast<T>(root->getRoot().get());
  if (element.isNull())
    result.set(eXmlError);
  return element;
}
} // namespace

KyResult setFileContents(const KyString& path, const KySmartPtr<KyBcfElement>& element)
{
  KySmartPtr<KyBcfRoot> root = KyBcfRoot::createObject(element);
  TiXmlDocument document(path);
  return root->outFields(asElement(document));
}

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfDataAccessorXml, KyBcfDataAccessor)

KyBcfDataAccessorXml::KyBcfDataAccessorXml() : m_compressionLevel(ZipUtils::kDefaultDeflateLevel) {}
KyBcfDataAccessorXml::~KyBcfDataAccessorXml() = default;

KySmartPtr<KyBcfDataAccessorXml> KyBcfDataAccessorXml::createObject(const KyString& extractFolder)
{
  KySmartPtr<KyBcfDataAccessorXml> accessor = createObject();
  accessor->m_extractFolder = Utils::formatDir(extractFolder);
  accessor->setProgressMeter(nullptr);
  return accessor;
}

KyResult KyBcfDataAccessorXml::setProgressMeter(KyDbHostAppProgressMeter* meter)
{
  m_progressMeter = meter;
  return eOk;
}

KyResult KyBcfDataAccessorXml::setCompressionLevel(int level)
{
  if (!ZipUtils::isDeflateLevel(level))
    return eInvalidInput;
  m_compressionLevel = level;
  return eOk;
}

// Opened projects and work folders.

KyResult KyBcfDataAccessorXml::openProject(const KyString& path, bool reopen)
{
  auto found = m_openedProjects.find(path);
  if (found != m_openedProjects.end())
  {
    if (!reopen)
      return eAlreadyOpened;
    m_openedProjects.erase(found);
  }
  m_forms.erase(path);
  m_lastError = KyString();
  KySmartPtr<KyBcfArchiveFolder> folder = claimFolder(m_extractFolder + getExtractProjectNameFromPath(path));
  if (folder.isNull())
  {
    m_lastError.format("no work folder can be made in '%s'", static_cast<const char*>(m_extractFolder));
    return eDirectoryError;
  }
  auto source = std::make_shared<ZipUtils::SourceArchive>(ZipUtils::KyStringToUtf8(path).c_str());
  KyResult result = ZipUtils::unzipFile(path, folder->getFolder(), source.get(), &m_lastError);
  folder->setSource(source);
  // A failed extraction is not read from: its folder goes with its object.
  if (result == eOk)
    m_openedProjects[path] = folder;
  return result;
}

bool KyBcfDataAccessorXml::projectOpened(const KyString& path) const
{
  return m_openedProjects.count(path) != 0;
}

KyResult KyBcfDataAccessorXml::closeProject(const KyString& path)
{
  m_openedProjects.erase(path);
  m_forms.erase(path);
  return eOk;
}

KyBcfArchiveFolder* KyBcfDataAccessorXml::openedFolder(const KyString& path) const
{
  auto found = m_openedProjects.find(path);
  return found == m_openedProjects.end() ? nullptr : found->second.get();
}

KyString KyBcfDataAccessorXml::getProjectWorkFolder(const KyString& path) const
{
  if (KyBcfArchiveFolder* folder = openedFolder(path))
    return folder->getFolder();
  return Utils::formatDir(m_extractFolder + getExtractProjectNameFromPath(path));
}

KyString KyBcfDataAccessorXml::getExtractProjectNameFromPath(const KyString& path) const
{
  return workFolderName(path);
}

KyString KyBcfDataAccessorXml::getExtractPath(const KyString& path) const
{
  int dot = path.reverseFind('.');
  return Utils::formatDir(m_extractFolder + (dot < 0 ? KyString() : path.left(dot)));
}

// Single documents.

template <class T>
KySmartPtr<T> KyBcfDataAccessorXml::readDocument(const KyString& path, const KyString& file,
                                                 KyResult* pResult) const
{
  KyBcfArchiveFolder* folder = openedFolder(path);
  if (!folder)
  {
    // The archive could not be extracted: there is no document to load.
    *pResult = eXmlLoadError;
    return KySmartPtr<T>();
  }
  KyBcfFormScope form(file == KyString(kVersionFile) ? eForm21 : formOf(path, *folder));
  if (!m_findings)
    return getFileContents<T>(folder->getFolder() + file, pResult);
  KyBcfReading reading(*m_findings, file);
  return getFileContents<T>(folder->getFolder() + file, pResult);
}

// The other documents of an archive read in the form its version names,
// read once per extraction.
KyBcfForm KyBcfDataAccessorXml::formOf(const KyString& path, const KyBcfArchiveFolder& folder) const
{
  auto known = m_forms.find(path);
  if (known != m_forms.end())
    return known->second;
  KyResult result = eOk;
  KySmartPtr<KyBcfVersion> version = getFileContents<KyBcfVersion>(folder.getFolder() + kVersionFile, &result);
  const KyBcfForm form = version.isNull() ? eForm21 : formOfVersionId(version->getVersionId());
  m_forms[path] = form;
  return form;
}

KySmartPtr<KyBcfVersion> KyBcfDataAccessorXml::getVersion(const KyString& path, KyResult* pResult)
{
  ResultSlot result(pResult);
  openProject(path, false);
  m_forms.erase(path);
  return readDocument<KyBcfVersion>(path, KyString(kVersionFile), result.get());
}

KySmartPtr<KyBcfProjectExtension> KyBcfDataAccessorXml::getProjectExtension(const KyString& path,
                                                                           KyResult* pResult)
{
  ResultSlot result(pResult);
  openProject(path, false);
  return readDocument<KyBcfProjectExtension>(path, KyString(kProjectFile), result.get());
}

KySmartPtr<KyBcfMarkup> KyBcfDataAccessorXml::getMarkup(const KyString& path, const KyString& topicFolder,
                                                       KyResult* pResult)
{
  ResultSlot result(pResult);
  openProject(path, false);
  if (!ZipUtils::staysInside(topicFolder))
  {
    result.set(eInvalidInput);
    return KySmartPtr<KyBcfMarkup>();
  }
  return readDocument<KyBcfMarkup>(path, Utils::formatDir(topicFolder) + kMarkupFile, result.get());
}

KySmartPtr<KyBcfVisualizationInfo> KyBcfDataAccessorXml::getVisualizationInfo(const KyString& path,
                                                                             const KyString& topicFolder,
                                                                             const KyString& fileName,
                                                                             KyResult* pResult)
{
  ResultSlot result(pResult);
  openProject(path, false);
  if (!ZipUtils::staysInside(topicFolder) || !ZipUtils::staysInside(fileName))
  {
    result.set(eInvalidInput);
    return KySmartPtr<KyBcfVisualizationInfo>();
  }
  return readDocument<KyBcfVisualizationInfo>(path, Utils::formatDir(topicFolder) + fileName, result.get());
}

// Whole archives.

KySmartPtr<KyBcfTopicFolder> KyBcfDataAccessorXml::getTopic(const KyString& path, const KyString& topicFolder,
                                                           KyResult* pResult)
{
  ResultSlot result(pResult);
  openProject(path, false);
  KySmartPtr<KyBcfMarkup> markup = getMarkup(path, topicFolder, result.get());
  if (result.failed())
    return KySmartPtr<KyBcfTopicFolder>();
  KyBcfTopicFolder::VisualizationInfos infos;
  KyArray<KyString> files;
  if (!markup.isNull())
  {
    if (!fileNamesStayInside(*markup))
    {
      result.set(eInvalidInput);
      return KySmartPtr<KyBcfTopicFolder>();
    }
    for (const KySmartPtr<KyBcfViewPoint>& entry : markup->getViewpoints())
    {
      if (entry.isNull() || entry->isViewpointUnset())
        continue;
      KySmartPtr<KyBcfVisualizationInfo> info = readEntryInfo(path, topicFolder, *entry, result.get());
      if (result.failed())
        return KySmartPtr<KyBcfTopicFolder>();
      if (!info.isNull())
      {
        infos.push_back(info);
        files.push_back(entry->getViewpoint());
      }
    }
  }
  KySmartPtr<KyBcfTopicFolder> folder = KyBcfTopicFolder::createObject(markup, infos);
  folder->setViewpointFiles(files);
  return folder;
}

// The info of one markup entry. A missing file leaves the entry without
// info, and an info without Guid takes the entry's; both are reported.
KySmartPtr<KyBcfVisualizationInfo> KyBcfDataAccessorXml::readEntryInfo(const KyString& path,
                                                                       const KyString& topicFolder,
                                                                       const KyBcfViewPoint& entry,
                                                                       KyResult* pResult)
{
  const KyString& file = entry.getViewpoint();
  KySmartPtr<KyBcfVisualizationInfo> info = getVisualizationInfo(path, topicFolder, file, pResult);
  const KyString entryPath = Utils::formatDir(topicFolder) + file;
  if (*pResult == eXmlLoadError && !isFile(getProjectWorkFolder(path) + entryPath))
  {
    *pResult = eOk;
    report(KyBcfFinding::eDefaulted, entryPath, "VisualizationInfo",
           "the file is missing: its Viewpoints entry is kept without visualization info");
    return nullptr;
  }
  if (*pResult != eOk || info.isNull())
    return info;
  info->setFileName(file);
  if (info->isGuidUnset() && !entry.isGuidUnset())
  {
    info->setGuid(entry.getGuid());
    report(KyBcfFinding::eMapped, entryPath, "VisualizationInfo/@Guid", "no Guid: its Viewpoints entry's is taken");
  }
  return info;
}

void KyBcfDataAccessorXml::report(KyBcfFinding::eKind kind, const KyString& file, const char* element,
                                  const char* message) const
{
  if (m_findings)
    m_findings->push_back(KyBcfFinding{kind, file, KyString(element), KyString(message)});
}

KyArray<KySmartPtr<KyBcfTopic>> KyBcfDataAccessorXml::getTopics(const KyString& path, KyResult* pResult)
{
  ResultSlot result(pResult);
  openProject(path, false);
  KyArray<KySmartPtr<KyBcfTopic>> topics;
  KyBcfArchiveFolder* folder = openedFolder(path);
  if (!folder)
  {
    result.set(eXmlLoadError);
    return topics;
  }
  for (const KyString& name : topicFolderNames(folder->getFolder()))
  {
    if (!isFile(Utils::formatDir(folder->getFolder() + name) + kMarkupFile))
      continue;
    KySmartPtr<KyBcfMarkup> markup = getMarkup(path, name, result.get());
    if (result.failed())
      return KyArray<KySmartPtr<KyBcfTopic>>();
    topics.push_back(markup.isNull() ? KySmartPtr<KyBcfTopic>() : markup->getTopic());
  }
  return topics;
}

KySmartPtr<KyBcfArchive> KyBcfDataAccessorXml::getArchive(const KyString& path, KyResult* pResult)
{
  ResultSlot result(pResult);
  KyBcfFindings findings;
  CollectFindings collect(m_findings, findings);
  result.set(openProject(path, true));
  if (KyBcfArchiveFolder* opened = result.failed() ? nullptr : openedFolder(path))
    result.set(liftSingleTopFolder(opened->getFolder(), findings));
  if (result.failed())
    return KySmartPtr<KyBcfArchive>();
  KySmartPtr<KyBcfVersion> version = getVersion(path, result.get());
  if (!result.failed() && !version.isNull() && !version->isReadable())
    result.set(eInvalidInput);
  if (result.failed())
    return KySmartPtr<KyBcfArchive>();
  KySmartPtr<KyBcfArchiveFolder> rootDir = openedFolder(path);
  if (rootDir.isNull())
  {
    result.set(eXmlLoadError);
    return KySmartPtr<KyBcfArchive>();
  }
  const KyString& workFolder = rootDir->getFolder();
  KySmartPtr<KyBcfProjectExtension> project;
  if (contains(ZipUtils::getFileList(workFolder), KyString(kProjectFile)))
  {
    project = getProjectExtension(path, result.get());
    if (result.failed())
      return KySmartPtr<KyBcfArchive>();
  }
  const bool form30 = formOfVersionId(version->getVersionId()) == eForm30;
  KySmartPtr<KyBcfExtensions> extensions;
  KySmartPtr<KyBcfDocumentInfo> documents;
  if (form30)
  {
    extensions = readOptional<KyBcfExtensions>(path, kExtensionsFile, result.get());
    if (!result.failed())
      documents = readOptional<KyBcfDocumentInfo>(path, kDocumentsFile, result.get());
    if (!result.failed())
      result.set(settleDocumentsFolder(workFolder));
    if (result.failed())
      return KySmartPtr<KyBcfArchive>();
  }
  KyArray<KyString> folderNames = topicFolderNames(workFolder);
  MeterRun meter(m_progressMeter, static_cast<int>(folderNames.size()) + 2);
  meter.advance();
  meter.advance();
  TopicReading reading;
  result.set(readTopicFolders(*this, path, workFolder, folderNames, meter, reading));
  if (!result.failed())
    result.set(settleTopicFolders(workFolder, reading));
  if (result.failed())
    return KySmartPtr<KyBcfArchive>();
  for (const KyBcfFinding& collision : reading.collisions)
    findings.push_back(collision);
  KySmartPtr<KyBcfArchive> archive = KyBcfArchive::createObject(rootDir, version, project, reading.topics, false);
  archive->setExtensions(extensions);
  archive->setDocumentInfo(documents);
  archive->setFindings(findings);
  return archive;
}

template <class T>
KySmartPtr<T> KyBcfDataAccessorXml::readOptional(const KyString& path, const char* file, KyResult* pResult) const
{
  KyBcfArchiveFolder* folder = openedFolder(path);
  if (!folder || !contains(ZipUtils::getFileList(folder->getFolder()), KyString(file)))
    return KySmartPtr<T>();
  return readDocument<T>(path, KyString(file), pResult);
}

KyResult KyBcfDataAccessorXml::putArchive(const KyString& path, const KySmartPtr<KyBcfArchive>& archive)
{
  if (archive.isNull())
    return eNotInitialized;
  m_lastError = KyString();
  // Refused before anything on disk changes: nothing is written that does
  // not validate. An empty path names no file: a name from inside the
  // archive would lead wherever it says.
  if (path.isEmpty() || !fileNamesStayInside(*archive) || !archive->validate())
    return eInvalidInput;
  KySmartPtr<KyBcfArchiveFolder> staging = stagingFolder(path, *archive);
  if (staging.isNull())
    return eDirectoryError;
  KyResult result = writeArchive(path, *staging, *archive);
  // An extraction of the target other than the archive's own is out of date now.
  if (result != eOk || openedFolder(path) != archive->getRootDir().get())
    m_openedProjects.erase(path);
  return result;
}

// The archive's own work folder, so that its snapshots and attachments
// travel with it; else the target's extraction, unless an archive lives in
// it; else a temporary folder that goes when the write is done.
KySmartPtr<KyBcfArchiveFolder> KyBcfDataAccessorXml::stagingFolder(const KyString& target,
                                                                  const KyBcfArchive& archive) const
{
  const KySmartPtr<KyBcfArchiveFolder>& root = archive.getRootDir();
  if (!root.isNull() && !root->isFolderUnset() && !root->getFolder().isEmpty())
    return root;
  KyBcfArchiveFolder* opened = openedFolder(target);
  if (opened && opened->numRefs() == 1)
    return opened;
  return claimFolder(m_extractFolder + "temp_" + ZipUtils::getUniqueDirName());
}

KyResult KyBcfDataAccessorXml::writeArchive(const KyString& target, const KyBcfArchiveFolder& staging,
                                            KyBcfArchive& archive) const
{
  const KyString& folder = staging.getFolder();
  Utils::createDir(folder);
  const KyBcfArchive::TopicMap& topics = archive.getTopics();
  MeterRun meter(m_progressMeter, static_cast<int>(topics.size()) + 2);
  Writing writing(folder, archive.getForm());
  KyResult result = writing.document(kVersionFile, archive.getVersion());
  if (result != eOk)
    return result;
  meter.advance();
  result = writeProjectDocument(writing, archive.getProjectExtension());
  if (result == eOk)
    result = writeExtensions(writing, archive);
  if (result == eOk)
    result = writeDocumentList(writing, archive);
  if (result != eOk)
    return result;
  meter.advance();
  for (const auto& topic : topics)
  {
    result = writeTopicFolder(writing, topic.first.toString(1), topic.second.get());
    if (result != eOk)
      return result;
    meter.advance();
  }
  archive.addFindings(writing.findings);
  return ZipUtils::zipToFile(target, folder, true, m_compressionLevel, staging.getSource().get(), &m_lastError);
}
} // namespace KyBcf
