#pragma once

#include "modern/Comment.h"
#include "modern/Viewpoint.h"
#include "modern/ViewpointBuilder.h"

#include "storage/BcfTopicFolder.h"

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

// One topic of an archive: a handle on the archive's live topic folder, so
// that what changes through the SDK's own objects shows here and back.
// Dates are ISO 8601 texts; a field the archive leaves unset is nullopt.
class Topic
{
public:
  std::string guid() const;
  std::string title() const;
  std::optional<std::string> type() const;
  std::optional<std::string> status() const;
  std::optional<std::string> priority() const;
  std::optional<int> index() const;
  std::vector<std::string> labels() const;
  std::optional<std::string> assignedTo() const;
  std::optional<std::string> stage() const;
  std::optional<std::string> description() const;
  std::optional<std::string> dueDate() const;
  std::optional<std::string> creationDate() const;
  std::optional<std::string> creationAuthor() const;
  std::optional<std::string> modifiedDate() const;
  std::optional<std::string> modifiedAuthor() const;

  // Each setter stamps the topic as modified by the archive's author;
  // nullopt makes a field unset.
  void setTitle(const std::string& title);
  void setType(const std::optional<std::string>& type);
  void setStatus(const std::optional<std::string>& status);
  void setPriority(const std::optional<std::string>& priority);
  void setAssignedTo(const std::optional<std::string>& assignedTo);
  void setStage(const std::optional<std::string>& stage);
  void setDescription(const std::optional<std::string>& description);
  void setDueDate(const std::optional<std::string>& dueDate);
  void setIndex(const std::optional<int>& index);
  void setLabels(const std::vector<std::string>& labels);

  std::vector<Comment> comments() const;
  std::optional<Comment> findComment(const std::string& guid) const;
  // A new comment by the archive's author, now; optionally about a viewpoint.
  Comment addComment(const std::string& text);
  Comment addComment(const std::string& text, const Viewpoint& about);
  // A copy of a comment of another topic or archive, with its GUID, author
  // and dates; its viewpoint reference is kept when this topic has that viewpoint.
  Comment importComment(const Comment& comment);
  void deleteComment(const std::string& guid);

  std::vector<Viewpoint> viewpoints() const;
  std::optional<Viewpoint> findViewpoint(const std::string& guid) const;
  Viewpoint addViewpoint(const ViewpointBuilder& builder);
  // Removes the viewpoint with its visualization and snapshot.
  void deleteViewpoint(const std::string& guid);

  // The SDK's own objects.
  KySmartPtr<KyBcf::KyBcfTopicFolder> folder() const;
  KySmartPtr<KyBcf::KyBcfTopic> element() const;

private:
  friend class Archive;
  Topic(std::shared_ptr<detail::ArchiveState> state, const KyGUID& guid);
  // Applies a change to the live topic and stamps it.
  template <class Change>
  void edit(Change change);

  std::shared_ptr<detail::ArchiveState> m_state;
  KyGUID m_guid;
};
} // namespace bcf
