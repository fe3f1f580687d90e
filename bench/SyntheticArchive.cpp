/*
 * Generates the archives that the benchmark reads, through the SDK's own session and element
 * classes. writeTopicsArchive repeats a full topic with comments, a viewpoint and a snapshot,
 * while writeBigViewpointArchive puts one very long selection into a single topic. Both fill a
 * NewArchive, which carries the session, the archive's key and a running result from step to step,
 * and end with its save. Texts, component GUIDs and pixels are computed from the topic number or
 * fixed seeds, so they repeat from one call to the next.
 */
#include "SyntheticArchive.h"

#include "Bcf.h"
#include "Png.h"

#include <tinyxml.h>

#include <cstdint>

using namespace KyBcf;

namespace Bench
{
namespace
{
// Each full viewpoint uses three times this many GUIDs: one list selected, one hidden, and one
// split evenly between two colours, so the number should stay even.
const unsigned int kComponentsPerList = 40;
const unsigned int kCommentsPerTopic = 3;

// A distinct IFC GUID for each number: 22 characters of the IFC alphabet.
KyString ifcGuid(uint64_t number)
{
  static const char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
  std::string text(22, '0');
  // Writes number in base 64 from the right and stops when nothing is left: 65 ends in "11", and 0
  // stays 22 zeros. A 64-bit number needs at most 11 digits, so it always fits and no two numbers
  // share a GUID.
  for (size_t i = text.size(); i-- > 0 && number; number /= 64)
    text[i] = kAlphabet[number % 64];
  return KyString(text);
}

KyArray<KyString> ifcGuids(uint64_t first, unsigned int count)
{
  KyArray<KyString> guids;
  // Consecutive numbers, so callers keep their lists distinct by spacing first at least count
  // apart.
  for (unsigned int i = 0; i < count; ++i)
    guids.push_back(ifcGuid(first + i));
  return guids;
}

// About 30 KB of pixels that no compressor can shrink, as in a real snapshot.
std::string noiseSnapshot()
{
  const unsigned int kSide = 100;
  std::string pixels(3 * kSide * kSide, '\0');
  // The fixed start value gives the same pixels on every call. It must not be zero, because the
  // shifts and XORs below would then yield zero forever.
  uint32_t state = 2463534242u;
  for (char& byte : pixels)
  {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Takes the top 8 of the 32 bits; three such bytes make one pixel, 30000 bytes for the 100 by
    // 100 image.
    byte = static_cast<char>(state >> 24);
  }
  return Example::encodePng(kSide, kSide, pixels);
}

// Elements that the SDK only ever reads from a file.
template <class T>
KySmartPtr<T> readElement(const char* xml)
{
  TiXmlDocument document;
  document.Parse(xml);
  KySmartPtr<T> element = T::createObject();
  // The element has to read its fields while document is alive, since the XML nodes belong to it.
  // The text must hold a root element, because RootElement returns null without one.
  element->inFields(document.RootElement());
  return element;
}

// What every topic shares: the parts that come from files rather than factories.
struct TopicParts
{
  // Parsed once when a TopicParts is created; every topic of the archive then refers to this same
  // snippet, which keeps parsing and noise generation out of the topic loop.
  KySmartPtr<KyBcfBimSnippet> snippet = readElement<KyBcfBimSnippet>(
      "<BimSnippet SnippetType=\"IfcWall\" isExternal=\"false\"><Reference>snippet.ifc</Reference>"
      "<ReferenceSchema>http://www.buildingsmart-tech.org/ifc/IFC2x3/TC1/IFC2X3_TC1.xsd</ReferenceSchema>"
      "</BimSnippet>");
  KySmartPtr<KyBcfDocumentReference> document = readElement<KyBcfDocumentReference>(
      "<DocumentReference Guid=\"4a2a0fd7-58a9-4d1a-a1a2-3c1b0d3b2f11\" isExternal=\"true\">"
      "<ReferencedDocument>https://docs.example.com/specs/fire-doors.pdf</ReferencedDocument>"
      "<Description>Fire door schedule, revision C</Description></DocumentReference>");
  std::string snapshot = noiseSnapshot();
};

KySmartPtr<KyBcfHeader> newHeader(unsigned int number)
{
  KyBcfFileData data;
  data.m_filename = "Riverside-Office-ARC.ifc";
  data.m_date = KyBcfTimeStamp::createObject(KyString("2024-03-01T08:00:00Z"));
  // The remainder spreads the topics over seven references: topic 9 gets "2.ifc".
  data.m_reference = KyString().format("https://models.example.com/riverside/arc/%u.ifc", number % 7);
  data.m_fileAttributes.m_ifcProject = "0J$yPqHBD12v72y4qF6XcD";
  data.m_fileAttributes.m_ifcSpatialStructureElement = "2rWAtyBV5ERgG8lSyoO$ib";
  data.m_fileAttributes.m_isExternal = true;
  KySmartPtr<KyBcfFile> file = KyBcfFile::createObject();
  *file = data;
  return KyBcfHeader::createObject({file});
}

KySmartPtr<KyBcfTopic> newTopic(const KyBcfSession& session, const TopicParts& parts, unsigned int number,
                                const KyGUID& related)
{
  KyBcfTopicData data;
  data.m_referenceLink.push_back(KyString().format("https://issues.example.com/riverside/%u", number));
  // The number makes each title unique, while the level repeats after nine: topic 12 is beam B-12
  // on level 3.
  data.m_title = KyString().format("Supply duct clashes with beam B-%u on level %u", number, number % 9);
  data.m_priority = "High";
  data.m_index = static_cast<int>(number);
  data.m_labels = {"Mechanical", "Structure"};
  data.m_dueDate = KyBcfTimeStamp::createObject(KyString("2024-06-30T17:00:00Z"));
  data.m_assignedTo = "jonas.brandt@example.com";
  data.m_stage = "Design development";
  data.m_description = "The supply duct runs 120 mm into the lower flange of the beam; reroute it above the "
                       "beam or provide an opening with the structural engineer's approval.";
  data.m_bimSnippet = parts.snippet;
  data.m_topicType = "Clash";
  data.m_topicStatus = "Open";
  data.m_documentReference.push_back(parts.document);
  // The first topic has no predecessor and passes kNull, which leaves its list of related topics
  // empty.
  if (related != KyGUID::kNull)
    data.m_relatedTopic.push_back(KyBcfGUIDAttribute::createObject(related));
  return session.createTopic(&data);
}

KySmartPtr<KyBcfComponents> newComponents(const KyBcfSession& session, uint64_t firstGuid)
{
  KyResult result = eOk;
  // The four lists take adjoining ranges without overlap. From firstGuid 120 these are 120 to 159
  // selected, 160 to 199 hidden, 200 to 219 red and 220 to 239 blue.
  const KyArray<KyString> selected = ifcGuids(firstGuid, kComponentsPerList);
  const KyArray<KyString> hidden = ifcGuids(firstGuid + kComponentsPerList, kComponentsPerList);
  const KyArray<KyString> red = ifcGuids(firstGuid + 2 * kComponentsPerList, kComponentsPerList / 2);
  const KyArray<KyString> blue = ifcGuids(firstGuid + 2 * kComponentsPerList + kComponentsPerList / 2,
                                          kComponentsPerList / 2);
  return KyBcfComponents::createObject(session.createComponentVisibility(hidden, true, &result), nullptr,
                                       session.createComponentSelection(selected, &result),
                                       session.createComponentColoring({{red, "FFFF0000"}, {blue, "FF0000FF"}},
                                                                       &result));
}

KySmartPtr<KyBcfPerspectiveCamera> newCamera(double x)
{
  // Only the x coordinate of the position varies; the directions are the same for every camera.
  return KyBcfPerspectiveCamera::createObject(KyBcfPoint::createObject(x, -8.5, 6.25),
                                              KyBcfDirection::createObject(0.6, 0.6, -0.5),
                                              KyBcfDirection::createObject(0.35, 0.35, 0.87), 60);
}

KyBcfVisualizationInfoData fullViewpoint(const KyBcfSession& session, unsigned int number)
{
  KyBcfVisualizationInfoData data;
  // Steps by the 120 GUIDs that newComponents consumes, so no two topics share a component: topic
  // 1 starts at 120, topic 2 at 240. The cast comes first so that the product is computed in 64
  // bits and cannot wrap for large topic numbers.
  data.m_components = newComponents(session, uint64_t(number) * 3 * kComponentsPerList);
  data.m_perspectiveCamera = newCamera(number * 0.5);
  data.m_clippingPlanes = KyBcfClippingPlanes::createObject({KyBcfClippingPlane::createObject(
      KyBcfPoint::createObject(12.5, 30.25, 3.0), KyBcfDirection::createObject(0, 0, -1))});
  data.m_lines = KyBcfLines::createObject(
      {KyBcfLine::createObject(KyBcfPoint::createObject(10, 28, 3.1), KyBcfPoint::createObject(14, 28, 3.1)),
       KyBcfLine::createObject(KyBcfPoint::createObject(14, 28, 3.1), KyBcfPoint::createObject(14, 32, 3.1))});
  KyBcfBitmapData bitmap;
  bitmap.m_bitmap = "PNG";
  // The same name under which addViewpoint stores the screenshot, so the bitmap refers to that
  // image and needs no file of its own.
  bitmap.m_reference = "snapshot.png";
  bitmap.m_location = KyBcfPoint::createObject(12, 30, 3.2);
  bitmap.m_normal = KyBcfDirection::createObject(0, 0, 1);
  bitmap.m_up = KyBcfDirection::createObject(0, 1, 0);
  bitmap.m_height = 2.5;
  data.m_bitmap.push_back(session.createBitmap(&bitmap));
  return data;
}

// An archive with a version, a project and a work folder of its own that
// holds the snapshots until it is written.
struct NewArchive
{
  NewArchive(const std::string& scratch)
      : session(KyBcfSession::createObject("Mara Lindqvist", "bcf-bench",
                                           KyBcfDataAccessorXml::createObject(scratch.c_str())))
  {
    // The project has to exist before the extension data can point to it, and the archive gets its
    // version, extension and root folder before the session takes it over.
    KyBcfProjectData projectData;
    projectData.m_name = "Riverside Office";
    KyBcfProjectExtensionData extensionData;
    extensionData.m_project = session->createProject(&projectData);
    KySmartPtr<KyBcfArchive> archive = KyBcfArchive::createObject();
    archive->setVersion(session->createVersion());
    archive->setProjectExtension(session->createProjectExtension(&extensionData));
    // "new" is appended without a separator, so scratch must end in a slash for the folder to lie
    // inside it.
    archive->setRootDir(KyBcfArchiveFolder::createObject((scratch + "new").c_str()));
    // The key identifies the archive in every later call on the session, and result starts the
    // chain that the other methods continue.
    key = session->addArchive(archive, &result);
  }

  // Adds a topic with its header and comments; null when that fails.
  KySmartPtr<KyBcfTopicFolder> addTopic(const KySmartPtr<KyBcfTopic>& topic, unsigned int number)
  {
    KySmartPtr<KyBcfTopicFolder> folder =
        KyBcfTopicFolder::createObject(KyBcfMarkup::createObject(topic, newHeader(number), {}, {}), {});
    // The folder must be in the session before the comments, which find their topic by this GUID.
    const KyGUID guid = session->addTopicFolder(key, folder, &result);
    // Stops at the first comment that fails, so that a later success cannot overwrite the error in
    // result. When adding the folder failed, no comment is tried at all.
    for (unsigned int i = 0; i < kCommentsPerTopic && result == eOk; ++i)
      session->addComment(key, guid, KyString().format("Comment %u on topic %u: checked on site, still open.", i,
                                                       number),
                          &result);
    return result == eOk ? folder : nullptr;
  }

  void addViewpoint(const KySmartPtr<KyBcfTopicFolder>& folder, const KyBcfVisualizationInfoData& data,
                    const std::string& snapshot)
  {
    KySmartPtr<KyBcfVisualizationInfo> info = session->createVisualizationInfo(
        &data, "viewpoint.bcfv", "snapshot.png", folder->getMarkup(), Consts::KyIntUnset, &result);
    // Returns without a message: the error stays in result, where the topic loop and save look for
    // it.
    if (result != eOk)
      return;
    folder->getVisualizationInfo().push_back(info);
    // Passes the size explicitly, because the PNG bytes may contain zeros and are no C string.
    session->addScreenshot(key, KyBcfSession::getTopicId(folder), "snapshot.png", snapshot.data(),
                           static_cast<unsigned int>(snapshot.size()), &result);
  }

  KyResult save(const std::string& path, const std::string& version = "2.1")
  {
    // After an earlier failure both steps are skipped, no file is written and that first error is
    // returned. The version is set before saving because it applies to the archive that
    // saveProject writes.
    if (result == eOk)
      session->setArchiveVersion(key, version.c_str(), &result);
    if (result == eOk)
      session->saveProject(key, path.c_str(), nullptr, &result);
    return result;
  }

  KySmartPtr<KyBcfSession> session;
  KyString key;
  KyResult result = eOk;
};
} // namespace

KyResult writeTopicsArchive(const std::string& path, unsigned int topics, const std::string& scratch,
                            const std::string& version)
{
  const TopicParts parts;
  NewArchive archive(scratch);
  // Each topic names the one before it as related, so the archive holds a chain: topic 1 points to
  // topic 0, topic 2 to topic 1.
  KyGUID previous = KyGUID::kNull;
  // Ends at the first failure; save then returns that error without writing. With topics at 0 the
  // archive is saved with its version and project alone.
  for (unsigned int number = 0; number < topics && archive.result == eOk; ++number)
  {
    KySmartPtr<KyBcfTopic> topic = newTopic(*archive.session, parts, number, previous);
    // Read back from the created topic, since newTopic puts no GUID into the data it passes on.
    previous = topic->getGuid();
    KySmartPtr<KyBcfTopicFolder> folder = archive.addTopic(topic, number);
    if (!folder.isNull())
      archive.addViewpoint(folder, fullViewpoint(*archive.session, number), parts.snapshot);
  }
  return archive.save(path, version);
}

KyResult writeBigViewpointArchive(const std::string& path, unsigned int components, const std::string& scratch)
{
  const TopicParts parts;
  NewArchive archive(scratch);
  KySmartPtr<KyBcfTopicFolder> folder = archive.addTopic(newTopic(*archive.session, parts, 0, KyGUID::kNull), 0);
  // Without a folder there is nothing to attach the viewpoint to, so the error from addTopic is
  // returned at once.
  if (folder.isNull())
    return archive.result;
  // Beyond what the session's factories take: built from the element classes.
  KyArray<KySmartPtr<KyBcfComponent>> selected;
  // Reserved up front, as components can be very large and the array would otherwise be moved
  // repeatedly while growing.
  selected.reserve(components);
  for (unsigned int i = 0; i < components; ++i)
  {
    KyBcfComponentData data;
    // Numbering from 0 cannot clash with other components, because this archive has one viewpoint
    // and no other lists.
    data.m_ifcGuid = ifcGuid(i);
    data.m_originatingSystem = "Veltra BCF SDK";
    data.m_authoringToolId = "bcf-bench";
    KySmartPtr<KyBcfComponent> component = KyBcfComponent::createObject();
    *component = data;
    selected.push_back(component);
  }
  KyBcfComponentVisibilityData visibility;
  // Only the default is set and no exceptions are listed, so the selection is the one long list in
  // the viewpoint.
  visibility.m_defaultVisibility = true;
  KySmartPtr<KyBcfComponentVisibility> shown = KyBcfComponentVisibility::createObject();
  *shown = visibility;
  KyBcfVisualizationInfoData data;
  // The two null arguments leave out the parts that this viewpoint does not have, among them the
  // colouring that newComponents passes last.
  data.m_components =
      KyBcfComponents::createObject(shown, nullptr, KyBcfComponentSelection::createObject(selected), nullptr);
  data.m_perspectiveCamera = newCamera(0);
  archive.addViewpoint(folder, data, parts.snapshot);
  return archive.save(path);
}
} // namespace Bench
