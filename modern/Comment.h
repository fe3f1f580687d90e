#pragma once

#include "modern/TopicChild.h"

#include "elements/BcfComment.h"

#include <memory>
#include <optional>
#include <string>

namespace bcf
{
// One comment of a topic: a handle on the archive's live comment, so that
// what changes through the SDK's own objects shows here and back.
class Comment : public detail::TopicChild
{
public:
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
  using TopicChild::TopicChild;
};
} // namespace bcf
