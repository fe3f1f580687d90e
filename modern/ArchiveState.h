#pragma once

#include "session/BcfSession.h"

#include <memory>
#include <string>

namespace bcf
{
namespace detail
{
// What an Archive and every handle into it share: the module kept loaded,
// a private extract folder, the session that holds the one archive, and its
// key. The last handle to go removes the work folders and the extract folder.
class ArchiveState
{
public:
  // Loads the module and makes the extract folder; throws Error.
  ArchiveState(const std::string& author, const std::string& tool);
  ~ArchiveState();
  ArchiveState(const ArchiveState&) = delete;
  ArchiveState& operator=(const ArchiveState&) = delete;

  KyBcf::KyBcfSession& session() const { return *m_session; }
  const KyString& key() const { return m_key; }
  void setKey(const KyString& key) { m_key = key; }
  const std::string& path() const { return m_path; }
  void setPath(const std::string& path) { m_path = path; }

  // The topic's folder; throws Error when the archive has no such topic.
  KySmartPtr<KyBcf::KyBcfTopicFolder> folder(const KyGUID& topic) const;
  // Throws Error for a failed result, with the archive's findings.
  void check(KyResult result, const std::string& message) const;

private:
  std::shared_ptr<void> m_module;
  std::string m_extractFolder;
  KySmartPtr<KyBcf::KyBcfSession> m_session;
  KyString m_key;
  std::string m_path;
};
} // namespace detail
} // namespace bcf
