#pragma once

#include "modern/Error.h"
#include "modern/Finding.h"
#include "modern/Topic.h"
#include "modern/TopicBuilder.h"

#include "session/BcfSession.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bcf
{
namespace detail
{
class ArchiveState;
}

// One BCF archive, opened from a file or made new, with a session and a
// work folder of its own; each Archive may hold any project, so two copies
// of one project can be open at once. Copies of an Archive share it.
// Failures throw Error.
//
//   bcf::Archive archive = bcf::Archive::open("Issues.bcf", "Ann");
//   for (const bcf::Topic& topic : archive.topics())
//     std::cout << topic.title() << ": " << topic.status().value_or("-") << "\n";
class Archive
{
public:
  // The author and the tool name what edits and new content carry; an empty
  // author means $BCF_AUTHOR, else $USER.
  static Archive open(const std::string& path, const std::string& author = "", const std::string& tool = "");
  // A new archive of version 2.1 with a project of that name (none when
  // empty), ready to be filled and saved.
  static Archive create(const std::string& projectName, const std::string& author = "",
                        const std::string& tool = "");

  // Writes the archive to the file it came from or was last saved to; the
  // old file stays until the new one is complete.
  void save();
  void save(const std::string& path);
  bool valid() const;
  // What reading the archive mapped, filled in or left out.
  std::vector<Finding> findings() const;

  std::string version() const;
  std::optional<std::string> projectName() const;
  std::optional<std::string> projectId() const;

  // By creation date.
  std::vector<Topic> topics() const;
  // Throws Error (eKeyNotFound) for an unknown GUID.
  Topic topic(const std::string& guid) const;
  std::optional<Topic> findTopic(const std::string& guid) const;
  // A new topic, created now by the archive's author.
  Topic addTopic(const TopicBuilder& builder);
  void removeTopic(const std::string& guid);

  void setAuthor(const std::string& author);

  // The archive under the SDK's session API: what changes through either
  // shows through both.
  KyBcf::KyBcfSession& session() const;
  const KyString& key() const;

private:
  explicit Archive(std::shared_ptr<detail::ArchiveState> state);

  std::shared_ptr<detail::ArchiveState> m_state;
};
} // namespace bcf
