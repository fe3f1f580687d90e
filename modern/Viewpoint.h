#pragma once

#include "modern/Camera.h"
#include "modern/Coloring.h"
#include "modern/TopicChild.h"

#include "elements/BcfViewpoint.h"
#include "elements/BcfVisualizationInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bcf
{
// One viewpoint of a topic: its entry in the markup and, when the topic
// folder has it, its visualization (camera and components). A handle on
// the archive's live objects.
class Viewpoint : public detail::TopicChild
{
public:
  // The visualization file and the snapshot image in the topic folder.
  std::optional<std::string> file() const;
  std::optional<std::string> snapshotFile() const;
  std::optional<int> index() const;
  // The snapshot's bytes, when the archive holds the file.
  std::optional<std::string> snapshot() const;

  std::optional<Camera> camera() const;
  std::vector<std::string> selection() const;
  // Whether components are shown by default, and the exceptions to that.
  std::optional<bool> defaultVisibility() const;
  std::vector<std::string> visibilityExceptions() const;
  std::vector<Coloring> colorings() const;

  // The SDK's own objects; the info is null when the folder lacks it.
  KySmartPtr<KyBcf::KyBcfViewPoint> entry() const;
  KySmartPtr<KyBcf::KyBcfVisualizationInfo> info() const;

private:
  friend class Topic;
  using TopicChild::TopicChild;
};
} // namespace bcf
