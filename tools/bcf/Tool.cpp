/*
 * Gives a command one place to start the BCF module, open a session and turn the library's result
 * codes into ToolError. A Tool is built first; load then returns the key that save, archive and
 * topic need. On failure, the helpers here look for the most precise cause they can find, and fall
 * back to a sentence for the result code. The order in which members are built and released
 * matters, because the session works on the accessor and both need the module.
 */
#include "Tool.h"

#include "Findings.h"
#include "ToolError.h"

#include "elements/BcfVersion.h"

#include "module/BcfModule.h"

#include <iostream>
#include <sys/stat.h>

using namespace KyBcf;

namespace
{
const char* causeOf(KyResult result)
{
  switch (result)
  {
  case eXmlLoadError: return "a document is missing or not well-formed XML";
  case eXmlError: return "a document has an unknown root element";
  case eInvalidInput: return "an element does not validate or names a file outside its folder";
  case eDuplicateKey: return "an archive with the same project id is already open";
  case eFileAccessError: return "a file cannot be opened";
  case eFileWriteError: return "a file cannot be written";
  case eFileIoError: return "a file cannot be read or removed";
  case eDirectoryError: return "a folder or the zip file cannot be created";
  case eMarkupMissing: return "a topic folder has no markup";
  case eNotInitialized: return "the module is not initialised";
  default: return "the operation failed";
  }
}

// True for anything stat can reach, folders included.
bool exists(const std::string& path)
{
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

std::string withResult(const std::string& cause, KyResult result)
{
  return cause + " (" + kyResultName(result) + ", " + std::to_string(result) + ")";
}

// Why an archive that the accessor refused cannot be loaded, as precisely
// as the library tells.
std::string loadFailure(KyBcfDataAccessorXml& accessor, const std::string& path, KyResult result)
{
  // The checks run from the most specific cause to the most general: a missing file, the
  // accessor's own message, the state of bcf.version, and last the bare result code.
  if (!exists(path))
    return "no such file";
  if (!accessor.getLastError().isEmpty())
    return withResult(accessor.getLastError().utf8(), result);
  // A separate code, so that reading the version again does not overwrite the result of the failed
  // load.
  KyResult versionResult = eOk;
  KySmartPtr<KyBcfVersion> version = accessor.getVersion(KyString(path), &versionResult);
  // Tells an absent bcf.version from one that is there but cannot be read. The file name is
  // appended directly, so the work folder's path has to end with a separator.
  if (version.isNull() && !exists(accessor.getProjectWorkFolder(KyString(path)).utf8() + "bcf.version"))
    return "no bcf.version: not a BCF 2.x archive";
  if (version.isNull())
    return withResult("bcf.version cannot be read", versionResult);
  if (!version->isReadable())
    return "BCF " + version->getVersionId().utf8() + " archives are not read yet";
  return describeResult(result);
}

// Why the archive cannot be saved: each problem on a line of its own.
std::string problemList(KyBcfSession& session, const KyString& key)
{
  std::string list;
  for (const KyBcfFinding& problem : problemsOf(session.getFindings(key, nullptr)))
    list += "\n  " + describeFinding(problem);
  return list;
}
} // namespace

std::string describeResult(KyResult result) { return withResult(causeOf(result), result); }

// If this throws, the destructor does not run, so uninitialising is paired with a successful
// start.
Tool::Module::Module()
{
  if (kyBcfInitialize() != eOk)
    throw ToolError(kFailure, "the BCF module cannot be loaded");
}

Tool::Module::~Module() { kyBcfUninitialize(); }

// Members are built in the order of their declaration: the module before any library object, and
// the workspace before the accessor that takes its path. Reordering them in the class would break
// this.
Tool::Tool(const std::string& author)
    : m_accessor(KyBcfDataAccessorXml::createObject(KyString(m_workspace.path()))),
      m_session(KyBcfSession::createObject(KyString(author), KyString(authoringToolId()), m_accessor))
{
  // The session is given the address of a member, so m_progress has to outlive it.
  m_session->setProgressMeter(&m_progress);
}

Tool::~Tool()
{
  // The session goes before the accessor it was created with. Both go while workspace, progress
  // bar and module still exist, as those are destroyed after this body.
  m_session = nullptr;
  m_accessor = nullptr;
}

std::string Tool::authoringToolId() { return std::string("bcf ") + BCF_TOOL_VERSION; }

KyString Tool::load(const std::string& path)
{
  KyResult result = eOk;
  KyString key = m_session->loadProject(KyString(path), nullptr, &result);
  if (result != eOk)
    throw ToolError(kFailure, "cannot load '" + path + "': " + loadFailure(*m_accessor, path, result));
  return key;
}

void Tool::save(const KyString& key, const std::string& path, bool strict)
{
  // Notes are printed before the strict test, so a refused save still shows what it was refused
  // for. Strict throws before saveProject, so nothing is written then.
  KyBcfFindings notes = notesOf(m_session->getFindings(key, nullptr));
  for (const KyBcfFinding& note : notes)
    std::cerr << "bcf: note: " << describeFinding(note) << "\n";
  if (strict && !notes.isEmpty())
    throw ToolError(kInvalid, "not saved to '" + path + "': " + std::to_string(notes.size()) +
                                  " findings, and --strict refuses any");
  KyResult result = eOk;
  m_session->saveProject(key, KyString(path), nullptr, &result);
  // The code alone does not prove that the archive is at fault, so it is validated again. If it
  // does validate, the error is reported below as kFailure instead of kInvalid.
  if (result == eInvalidInput && !m_session->validateArchive(key, nullptr))
    throw ToolError(kInvalid, "cannot save '" + path + "': the archive does not validate" +
                                  problemList(*m_session, key));
  if (result != eOk)
  {
    const KyString& cause = m_accessor->getLastError();
    throw ToolError(kFailure, "cannot save '" + path + "': " +
                                  (cause.isEmpty() ? describeResult(result) : withResult(cause.utf8(), result)));
  }
}

KySmartPtr<KyBcfArchive> Tool::archive(const KyString& key) { return m_session->getArchive(key, nullptr); }

KySmartPtr<KyBcfTopicFolder> Tool::topic(const KyString& key, const std::string& guidText, KyGUID& guid)
{
  // The caller's guid is set before the lookup, so it is changed even when this throws.
  guid = guidText.c_str();
  KyResult result = eOk;
  KySmartPtr<KyBcfTopicFolder> folder = m_session->getTopicFolder(key, guid, &result);
  // A null GUID is refused whatever the lookup returned.
  if (guid == KyGUID::kNull || folder.isNull())
    throw ToolError(kInvalid, "no topic '" + guidText + "' in the archive");
  return folder;
}
