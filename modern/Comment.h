#pragma once

#include "elements/BcfComment.h"

#include <memory>
#include <optional>
#include <string>

namespace bcf
{
namespace detail
{
class ArchiveState;
}

// One comment of a topic: a handle on the archive's live comment, so that
// what changes through the SDK's own objects shows here and back.
class Comment
{
public:
  std::string guid() const;
  std::string text() const;
  std::optional<std::string> author() const;
  std::optional<std::string> date() const;
  // The GUID of the viewpoint the comment refers to.
  std::optional<std::string> viewpoint() const;
  std::optional<std::string> modifiedDate() const;
  std::optional<std::string> modifiedAuthor() const;

  // Changes the text and stamps the modification.
  void setText(const std::string& text);

  // The SDK's own object.
  KySmartPtr<KyBcf::KyBcfComment> element() const;

private:
  friend class Topic;
  Comment(std::shared_ptr<detail::ArchiveState> state, const KyGUID& topic, const KyGUID& guid);

  std::shared_ptr<detail::ArchiveState> m_state;
  KyGUID m_topic;
  KyGUID m_guid;
};
} // namespace bcf
