#pragma once

#include "modern/Camera.h"
#include "modern/Coloring.h"

#include <optional>
#include <string>
#include <vector>

namespace bcf
{
// What a new viewpoint shows: a camera, the selected, hidden or shown and
// coloured components, and a snapshot image.
//
//   topic.addViewpoint(bcf::ViewpointBuilder().perspective({2, -6, 1.7}, {0, 1, 0}, {0, 0, 1}, 55)
//                          .select({"3cUkl32yn9qRSPvBJVyWw5"}).color("FF0000", {"3cUkl32yn9qRSPvBJVyWw5"})
//                          .snapshot(pngBytes));
class ViewpointBuilder
{
public:
  ViewpointBuilder& perspective(Camera::Vector position, Camera::Vector direction, Camera::Vector up,
                                double fieldOfView);
  ViewpointBuilder& orthogonal(Camera::Vector position, Camera::Vector direction, Camera::Vector up,
                               double viewToWorldScale);
  ViewpointBuilder& camera(const Camera& camera);
  ViewpointBuilder& select(std::vector<std::string> ifcGuids);
  // Components shown by default, except the exceptions (or hidden by default).
  ViewpointBuilder& visibility(bool defaultVisibility, std::vector<std::string> exceptions = {});
  ViewpointBuilder& color(std::string color, std::vector<std::string> ifcGuids);
  // The snapshot's bytes; PNG unless the name says otherwise.
  ViewpointBuilder& snapshot(std::string bytes, std::string fileName = "snapshot.png");

  const std::optional<Camera>& getCamera() const { return m_camera; }
  const std::vector<std::string>& getSelection() const { return m_selection; }
  bool getDefaultVisibility() const { return m_defaultVisibility; }
  const std::vector<std::string>& getExceptions() const { return m_exceptions; }
  const std::vector<Coloring>& getColorings() const { return m_colorings; }
  const std::optional<std::string>& getSnapshot() const { return m_snapshot; }
  const std::string& getSnapshotName() const { return m_snapshotName; }

private:
  std::optional<Camera> m_camera;
  std::vector<std::string> m_selection;
  bool m_defaultVisibility = true;
  std::vector<std::string> m_exceptions;
  std::vector<Coloring> m_colorings;
  std::optional<std::string> m_snapshot;
  std::string m_snapshotName;
};
} // namespace bcf
