/*
 * Builds filled-in element trees for a markup, a visualization info, a project extension and a
 * version, without reading any XML. Each function returns a new tree, so a test may change its own
 * copy without touching another's. Leaf objects are made first and handed upwards, either through
 * setters, through factory arguments, or by filling a data record and assigning it to a fresh
 * object. The functions are inline so that several test sources can include them.
 */
#pragma once

#include "elements/BcfMarkup.h"
#include "elements/BcfProjectExtension.h"
#include "elements/BcfVersion.h"
#include "elements/BcfVisualizationInfo.h"
#include "platform/KyGUID.h"

namespace BcfTest
{
// Element trees with every part that the four file kinds carry, built the
// way a host builds them.

const char kTopicGuid[] = "6f5a3c9e-8d1b-4f2a-9e7c-0a1b2c3d4e5f";
// Used both for the viewpoint entry in the markup and for the visualization info itself, so the
// two trees refer to the same viewpoint. Changing it in one place only would break that link.
const char kViewpointGuid[] = "8dc86298-9737-40b4-a448-98a9e953293a";

// KyGUID takes its value from text by assignment, so this helper lets a guid be passed as an
// argument in one expression.
inline KyGUID guidFrom(const char* text)
{
  KyGUID guid;
  guid = text;
  return guid;
}

inline KySmartPtr<KyBcf::KyBcfTopic> completeTopic()
{
  using namespace KyBcf;
  KySmartPtr<KyBcfTopic> topic = KyBcfTopic::createObject();
  topic->setGuid(guidFrom(kTopicGuid));
  // Quotes, an ampersand and angle brackets are here because XML has to escape some of them. A
  // writer that put them out raw would give a malformed document.
  topic->setTitle("Clash in \"level 2\" & <roof>");
  // One date has an offset and the other ends in Z, so both notations pass through whatever uses
  // this topic.
  topic->setCreationDate(KyBcfTimeStamp::createObject(KyString("2017-03-01T10:15:30+01:00")));
  topic->setCreationAuthor("anna@example.com");
  topic->setModifiedDate(KyBcfTimeStamp::createObject(KyString("2017-03-02T08:00:00Z")));
  topic->setModifiedAuthor("ben@example.com");
  // Leading and trailing spaces, a line break and characters outside ASCII are easily lost by
  // trimming or by a wrong encoding. Keep them when editing this text.
  topic->setDescription("  First line\nsecond line, Grüße 中文  ");
  return topic;
}

inline KySmartPtr<KyBcf::KyBcfMarkup> completeMarkup()
{
  using namespace KyBcf;
  KySmartPtr<KyBcfComment> comment = KyBcfComment::createObject();
  comment->setGuid(guidFrom("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"));
  comment->setDate(KyBcfTimeStamp::createObject(KyString("2017-03-01T11:00:00Z")));
  comment->setAuthor("anna@example.com");
  // The line break inside the text is deliberate content and should come back unchanged.
  comment->setComment("Please move\nthe duct.");
  KyArray<KySmartPtr<KyBcfComment>> comments;
  comments.push_back(comment);
  // The record is filled first and then assigned to the object as a whole, which sets the file
  // names and the guid in one step.
  KyBcfViewPointData viewpointData;
  viewpointData.m_viewpoint = "viewpoint.bcfv";
  viewpointData.m_snapshot = "snapshot.png";
  viewpointData.m_guid = guidFrom(kViewpointGuid);
  KySmartPtr<KyBcfViewPoint> viewpoint = KyBcfViewPoint::createObject();
  *viewpoint = viewpointData;
  KyArray<KySmartPtr<KyBcfViewPoint>> viewpoints;
  viewpoints.push_back(viewpoint);
  return KyBcfMarkup::createObject(completeTopic(), nullptr, comments, viewpoints);
}

// Components made here differ only in their IfcGuid. The other two fields are fixed, so that all
// three fields of a component are present.
inline KySmartPtr<KyBcf::KyBcfComponent> component(const char* ifcGuid)
{
  KyBcf::KyBcfComponentData data;
  data.m_ifcGuid = ifcGuid;
  data.m_originatingSystem = "Modeller";
  data.m_authoringToolId = "42";
  KySmartPtr<KyBcf::KyBcfComponent> object = KyBcf::KyBcfComponent::createObject();
  *object = data;
  return object;
}

// Fills the info from the inside out: components and colours first, then lines, planes and the
// bitmap, and last the record that joins them. Both an orthogonal and a perspective camera are
// set, so that neither kind goes unused.
inline KySmartPtr<KyBcf::KyBcfVisualizationInfo> completeVisualizationInfo()
{
  using namespace KyBcf;
  KyArray<KySmartPtr<KyBcfComponent>> selected;
  selected.push_back(component("0M6o7Znnv7hxsbWgeu7oQq"));
  KyArray<KySmartPtr<KyBcfComponent>> hidden;
  hidden.push_back(component("1kTvXnbbzCWw8lcMd1dR4o"));
  // With the default set to true, the hidden component is listed as the exception to it.
  KyBcfComponentVisibilityData visibilityData;
  visibilityData.m_exceptions = KyBcfExceptions::createObject(hidden);
  visibilityData.m_defaultVisibility = true;
  KySmartPtr<KyBcfComponentVisibility> visibility = KyBcfComponentVisibility::createObject();
  *visibility = visibilityData;
  KyBcfColorData colorData;
  // The coloured component is the selected one, so the same entry appears under two parents in the
  // tree.
  colorData.m_component = selected;
  // Eight hex digits, the longer of the two lengths that a colour may have.
  colorData.m_color = "FF00FF00";
  KySmartPtr<KyBcfColor> color = KyBcfColor::createObject();
  *color = colorData;
  KyArray<KySmartPtr<KyBcfColor>> colors;
  colors.push_back(color);

  KyArray<KySmartPtr<KyBcfLine>> lines;
  // The coordinates 1, 2 and 3 differ from each other, so a mix-up of the axes would show.
  lines.push_back(KyBcfLine::createObject(KyBcfPoint::createObject(0, 0, 0), KyBcfPoint::createObject(1, 2, 3)));
  KyArray<KySmartPtr<KyBcfClippingPlane>> planes;
  planes.push_back(KyBcfClippingPlane::createObject(KyBcfPoint::createObject(1, 1, 1),
                                                    KyBcfDirection::createObject(0, 0, 1)));
  KyBcfBitmapData bitmapData;
  bitmapData.m_bitmap = "PNG";
  bitmapData.m_reference = "bitmap.png";
  bitmapData.m_location = KyBcfPoint::createObject(10, 20, 30);
  // Normal and up are perpendicular unit vectors, here the Z and Y axes.
  bitmapData.m_normal = KyBcfDirection::createObject(0, 0, 1);
  bitmapData.m_up = KyBcfDirection::createObject(0, 1, 0);
  bitmapData.m_height = 2.5;
  KySmartPtr<KyBcfBitmap> bitmap = KyBcfBitmap::createObject();
  *bitmap = bitmapData;

  KyBcfVisualizationInfoData data;
  // The hints are created without arguments, so the object is present but none of its three flags
  // is set.
  data.m_components = KyBcfComponents::createObject(visibility, KyBcfViewSetupHints::createObject(),
                                                    KyBcfComponentSelection::createObject(selected),
                                                    KyBcfComponentColoring::createObject(colors));
  data.m_orthogonalCamera =
      KyBcfOrthogonalCamera::createObject(KyBcfPoint::createObject(12.5, -3.25, 8), KyBcfDirection::createObject(-1, 0, 0),
                                          KyBcfDirection::createObject(0, 0, 1), 25);
  data.m_perspectiveCamera =
      KyBcfPerspectiveCamera::createObject(KyBcfPoint::createObject(1, 2, 3), KyBcfDirection::createObject(0, 1, 0),
                                           KyBcfDirection::createObject(0, 0, 1), 60);
  data.m_lines = KyBcfLines::createObject(lines);
  data.m_clippingPlanes = KyBcfClippingPlanes::createObject(planes);
  // Bitmaps go straight into the record's array, whereas lines and clipping planes are first
  // wrapped in a list object of their own.
  data.m_bitmap.push_back(bitmap);
  data.m_guid = guidFrom(kViewpointGuid);
  KySmartPtr<KyBcfVisualizationInfo> info = KyBcfVisualizationInfo::createObject();
  *info = data;
  return info;
}

inline KySmartPtr<KyBcf::KyBcfProjectExtension> completeProjectExtension()
{
  using namespace KyBcf;
  KySmartPtr<KyBcfProject> project = KyBcfProject::createObject();
  project->setProjectId("f6b6d8ea-3a4b-4bf0-9a52-4b7d7c3c9a01");
  // The ampersand makes the name depend on correct escaping, like the topic's title.
  project->setName("Office & Lab");
  KySmartPtr<KyBcfProjectExtension> extension = KyBcfProjectExtension::createObject();
  extension->setProject(project);
  extension->setExtensionSchema("extensions.xsd");
  return extension;
}

// Both fields hold the same text, so a test that must tell them apart has to change one of them
// first.
inline KySmartPtr<KyBcf::KyBcfVersion> completeVersion()
{
  KySmartPtr<KyBcf::KyBcfVersion> version = KyBcf::KyBcfVersion::createObject();
  version->setVersionId("2.1");
  version->setDetailedVersion("2.1");
  return version;
}
} // namespace BcfTest
