/*
 * Reads one viewpoint of a topic from the archive's live objects. The handle stores no element:
 * its readers look the topic folder up by GUID and then find the markup entry or the visualization
 * info that carries the viewpoint's GUID. File names and index come from the entry, which is
 * expected to exist; camera, components and colours come from the info, which may be missing and
 * then gives an empty result.
 */
#include "modern/Viewpoint.h"

#include "modern/ArchiveState.h"
#include "modern/Text.h"

#include <fstream>
#include <sstream>

namespace bcf
{
using namespace detail;

namespace
{
Camera::Vector vectorOf(const KyBcf::KyBcfCoordinates* coordinates)
{
  if (!coordinates)
    return {};
  return {coordinates->getX(), coordinates->getY(), coordinates->getZ()};
}

// Fills the parts both camera kinds share; camera() then adds the field of view or the scale.
Camera cameraOf(Camera::Kind kind, const KyBcf::KyBcfCameraVectors& vectors)
{
  Camera camera;
  camera.kind = kind;
  camera.position = vectorOf(vectors.getCameraViewPoint().get());
  camera.direction = vectorOf(vectors.getCameraDirection().get());
  camera.up = vectorOf(vectors.getCameraUpVector().get());
  return camera;
}

// Components without an IFC GUID are left out, so the result can be shorter than the list: three
// components, one lacking the GUID, give two texts.
std::vector<std::string> ifcGuidsOf(const KyArray<KySmartPtr<KyBcf::KyBcfComponent>>& components)
{
  std::vector<std::string> guids;
  for (const KySmartPtr<KyBcf::KyBcfComponent>& component : components)
    if (!component.isNull() && !component->isIfcGuidUnset())
      guids.push_back(component->getIfcGuid().utf8());
  return guids;
}

// The raw pointer owns nothing, so it relies on the topic folder keeping the info alive after the
// caller's temporary smart pointer is gone.
const KyBcf::KyBcfComponents* componentsOf(const KySmartPtr<KyBcf::KyBcfVisualizationInfo>& info)
{
  return info.isNull() ? nullptr : info->getComponents().get();
}
} // namespace

// A missing entry is reported through the state's check with both GUIDs in the message, unlike
// info(), which returns null.
KySmartPtr<KyBcf::KyBcfViewPoint> Viewpoint::entry() const
{
  KySmartPtr<KyBcf::KyBcfViewPoint> found = withGuid(m_state->folder(m_topic)->getMarkup()->getViewpoints(), m_guid);
  if (found.isNull())
    m_state->check(eObjectNotFound, "no viewpoint " + guidText(m_guid) + " in topic " + guidText(m_topic));
  return found;
}

KySmartPtr<KyBcf::KyBcfVisualizationInfo> Viewpoint::info() const
{
  return withGuid(m_state->folder(m_topic)->getVisualizationInfo(), m_guid);
}

std::optional<std::string> Viewpoint::file() const { return optionalText(entry()->getViewpoint()); }
std::optional<std::string> Viewpoint::snapshotFile() const { return optionalText(entry()->getSnapshot()); }
std::optional<int> Viewpoint::index() const { return optionalInt(entry()->getIndex()); }

std::optional<std::string> Viewpoint::snapshot() const
{
  std::optional<std::string> name = snapshotFile();
  if (!name)
    return std::nullopt;
  KyResult result = eOk;
  // The session gives a path to the image, which is then read from disk in binary mode; a failed
  // result and a file that does not open both end as nullopt.
  KyString path = m_state->session().getScreenshot(m_state->key(), m_topic, KyString(*name), &result);
  std::ifstream in(path.utf8(), std::ios::binary);
  if (result != eOk || !in)
    return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::optional<Camera> Viewpoint::camera() const
{
  KySmartPtr<KyBcf::KyBcfVisualizationInfo> visualization = info();
  if (visualization.isNull())
    return std::nullopt;
  // The perspective camera wins if the info has both kinds.
  if (const KySmartPtr<KyBcf::KyBcfPerspectiveCamera>& perspective = visualization->getPerspectiveCamera())
  {
    Camera camera = cameraOf(Camera::Kind::perspective, *perspective);
    camera.fieldOfView = perspective->getFieldOfView();
    return camera;
  }
  if (const KySmartPtr<KyBcf::KyBcfOrthogonalCamera>& orthogonal = visualization->getOrthogonalCamera())
  {
    Camera camera = cameraOf(Camera::Kind::orthogonal, *orthogonal);
    camera.viewToWorldScale = orthogonal->getViewToWorldScale();
    return camera;
  }
  return std::nullopt;
}

std::vector<std::string> Viewpoint::selection() const
{
  const KyBcf::KyBcfComponents* components = componentsOf(info());
  if (!components || components->isSelectionUnset())
    return {};
  return ifcGuidsOf(components->getSelection()->getComponent());
}

std::optional<bool> Viewpoint::defaultVisibility() const
{
  const KyBcf::KyBcfComponents* components = componentsOf(info());
  if (!components || components->isVisibilityUnset())
    return std::nullopt;
  return components->getVisibility()->getDefaultVisibility();
}

std::vector<std::string> Viewpoint::visibilityExceptions() const
{
  const KyBcf::KyBcfComponents* components = componentsOf(info());
  // The order of the tests matters: each one guards the dereference in the next.
  if (!components || components->isVisibilityUnset() || components->getVisibility()->isExceptionsUnset())
    return {};
  return ifcGuidsOf(components->getVisibility()->getExceptions()->getComponent());
}

std::vector<Coloring> Viewpoint::colorings() const
{
  const KyBcf::KyBcfComponents* components = componentsOf(info());
  if (!components || components->isColoringUnset())
    return {};
  std::vector<Coloring> colorings;
  // A colour entry without a colour value is still kept, with its components.
  for (const KySmartPtr<KyBcf::KyBcfColor>& color : components->getColoring()->getColor())
    if (!color.isNull())
      colorings.push_back(Coloring{optionalText(color->getColor()).value_or(""), ifcGuidsOf(color->getComponent())});
  return colorings;
}
} // namespace bcf
