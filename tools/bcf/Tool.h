#pragma once

#include "ProgressBar.h"
#include "Workspace.h"

#include "session/BcfSession.h"
#include "storage/BcfDataAccessorXml.h"

#include <string>

// One run of the tool: the loaded module, a private workspace for the work
// folders, a data accessor and a session. Load and save failures come out as
// ToolError with a message that names the file and the cause.
class Tool
{
public:
  explicit Tool(const std::string& author);
  ~Tool();
  Tool(const Tool&) = delete;
  Tool& operator=(const Tool&) = delete;

  KyBcf::KyBcfSession& session() { return *m_session; }

  // The archive key of the loaded archive.
  KyString load(const std::string& path);
  // Prints each finding but the problems once on standard error as a note,
  // then saves; strict refuses to save when there is any. An archive that
  // does not validate is refused with its problems (kInvalid).
  void save(const KyString& key, const std::string& path, bool strict = false);
  KySmartPtr<KyBcf::KyBcfArchive> archive(const KyString& key);
  // The topic folder of that GUID text; ToolError(kInvalid) when absent.
  KySmartPtr<KyBcf::KyBcfTopicFolder> topic(const KyString& key, const std::string& guidText, KyGUID& guid);

  // The tool's id for new components: "bcf" and the version.
  static std::string authoringToolId();

private:
  struct Module
  {
    Module();
    ~Module();
  };

  Module m_module;
  Workspace m_workspace;
  ProgressBar m_progress;
  KySmartPtr<KyBcf::KyBcfDataAccessorXml> m_accessor;
  KySmartPtr<KyBcf::KyBcfSession> m_session;
};

// The result code in words, with its name and number:
// "a file cannot be written (eFileWriteError, 50)".
std::string describeResult(KyResult result);
