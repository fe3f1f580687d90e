/*
 * Gathers what a new viewpoint will show and hands it out through the getters in the header. Calls
 * on different aspects can come in any order and return the builder for chaining. Repeating a call
 * replaces the earlier value, except for color, which adds another entry.
 */
#include "modern/ViewpointBuilder.h"

namespace bcf
{
namespace
{
Camera cameraOf(Camera::Kind kind, Camera::Vector position, Camera::Vector direction, Camera::Vector up)
{
  Camera camera;
  camera.kind = kind;
  camera.position = position;
  camera.direction = direction;
  camera.up = up;
  return camera;
}
} // namespace

// Ends in camera(), so the last camera call wins: perspective with 55 followed by orthogonal with
// 10 leaves just the orthogonal camera with scale 10.
ViewpointBuilder& ViewpointBuilder::perspective(Camera::Vector position, Camera::Vector direction, Camera::Vector up,
                                                double fieldOfView)
{
  Camera made = cameraOf(Camera::Kind::perspective, position, direction, up);
  made.fieldOfView = fieldOfView;
  return camera(made);
}

ViewpointBuilder& ViewpointBuilder::orthogonal(Camera::Vector position, Camera::Vector direction, Camera::Vector up,
                                               double viewToWorldScale)
{
  Camera made = cameraOf(Camera::Kind::orthogonal, position, direction, up);
  made.viewToWorldScale = viewToWorldScale;
  return camera(made);
}

ViewpointBuilder& ViewpointBuilder::camera(const Camera& camera)
{
  m_camera = camera;
  return *this;
}

ViewpointBuilder& ViewpointBuilder::select(std::vector<std::string> ifcGuids)
{
  m_selection = std::move(ifcGuids);
  return *this;
}

// Replaces both the default and the exceptions; leaving the exceptions out clears those set
// before.
ViewpointBuilder& ViewpointBuilder::visibility(bool defaultVisibility, std::vector<std::string> exceptions)
{
  m_defaultVisibility = defaultVisibility;
  m_exceptions = std::move(exceptions);
  return *this;
}

ViewpointBuilder& ViewpointBuilder::color(std::string color, std::vector<std::string> ifcGuids)
{
  m_colorings.push_back(Coloring{std::move(color), std::move(ifcGuids)});
  return *this;
}

ViewpointBuilder& ViewpointBuilder::snapshot(std::string bytes, std::string fileName)
{
  m_snapshot = std::move(bytes);
  m_snapshotName = std::move(fileName);
  return *this;
}
} // namespace bcf
