// Writes the example archive, Sample.bcf, with the SDK's own factories: a
// project, three topics with comments, and two viewpoints with cameras,
// components and snapshots.
#include "Bcf.h"
#include "Png.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace KyBcf;

namespace
{
// One row of the table below. The rows are initialized by position, so a field added or moved here
// must be matched in each row. The pointers refer to string literals and own nothing.
struct TopicSample
{
  const char* author;
  const char* created; // the topic's history, as a real archive has one
  const char* title;
  const char* type;
  const char* status;
  const char* priority;
  int index;
  const char* label;
  const char* assignedTo;
  const char* description;
  const char* comment;
};

// The dates are deliberately not in row order: by creation date the third row comes first, then
// the first and the second. The index values follow the rows, and writeSample relies on them to
// choose the topics that get viewpoints.
const TopicSample kTopics[] = {
    {"Mara Lindqvist", "2024-03-04T09:15:00+01:00", "Fire door on level 2 swings the wrong way", "Issue", "Open",
     "High", 1, "Fire safety", "Jonas Brandt", "Door D2.07 between office 2.07 and the east stair.",
     "Door D2.07 must open towards the escape stair."},
    {"Jonas Brandt", "2024-03-06T14:40:00+01:00", "Supply duct clashes with beam B-14", "Clash", "Open", "Normal", 2,
     "Mechanical", "Mara Lindqvist", "Supply duct SD-3 on level 1, grid C/4.",
     "The duct runs 120 mm into the beam flange; please reroute above."},
    {"Mara Lindqvist", "2024-02-27T11:05:00Z", "Handrail missing at stair S2", "Request", "Closed", "Low", 3,
     "Architecture", "Mara Lindqvist", "The inner side of stair S2 has no handrail between levels 1 and 2.",
     "Added in revision C of the stair drawings."},
};

// Builds a topic from a table row and wraps it in a folder that is not yet part of an archive;
// writeSample adds it. Comments and viewpoints start empty and are added later through the
// session, which needs the folder's GUID for that.
KySmartPtr<KyBcfTopicFolder> newTopicFolder(KyBcfSession& session, const TopicSample& sample)
{
  KyBcfTopicData data;
  data.m_title = sample.title;
  data.m_topicType = sample.type;
  data.m_topicStatus = sample.status;
  data.m_priority = sample.priority;
  data.m_index = sample.index;
  data.m_labels.push_back(sample.label);
  data.m_assignedTo = sample.assignedTo;
  data.m_stage = "Design development";
  data.m_description = sample.description;
  // Set before createTopic, so that the topic is made under the sample's author. It stays set
  // afterwards, and writeSample adds the row's comment under the same name.
  session.setAuthor(sample.author);
  KySmartPtr<KyBcfTopic> topic = session.createTopic(&data);
  // Replaces the creation date with the one from the table; the modification date below follows
  // it, so the topic looks untouched since it was created.
  topic->setCreationDate(KyBcfTimeStamp::createObject(KyString(sample.created)));
  topic->setModifiedDate(topic->getCreationDate());
  return KyBcfTopicFolder::createObject(KyBcfMarkup::createObject(topic, nullptr, {}, {}), {});
}

// A viewpoint looking at the given point, with its components and a snapshot.
KyResult addViewpoint(KyBcfSession& session, const KyString& key, const KySmartPtr<KyBcfTopicFolder>& folder,
                      double x, double y, const KyArray<KyString>& selected, const std::string& png)
{
  KyResult result = eOk;
  KyBcfVisualizationInfoData data;
  // The camera stands 8 units back on x and y, at height 6. For the point (12, 30) that is (4, 22,
  // 6); looking along (0.6, 0.6, -0.5), the view meets height 0 at (11.2, 29.2), close to the
  // point.
  data.m_perspectiveCamera = KyBcfPerspectiveCamera::createObject(
      KyBcfPoint::createObject(x - 8, y - 8, 6), KyBcfDirection::createObject(0.6, 0.6, -0.5),
      KyBcfDirection::createObject(0.35, 0.35, 0.87), 60);
  // The same components are selected and coloured. The colour has eight hex digits with alpha
  // first, so FFFF0000 is opaque red.
  data.m_components = KyBcfComponents::createObject(session.createComponentVisibility({}, true, &result),
                                                    session.createViewSetupHints(),
                                                    session.createComponentSelection(selected, &result),
                                                    session.createComponentColoring({{selected, "FFFF0000"}}, &result));
  KyGUID topic = KyBcfSession::getTopicId(folder);
  // The snapshot name given here must match the one given to addScreenshot, which stores the image
  // bytes and runs only if this call succeeded.
  session.addVisualizationInfo(key, topic, &data, "viewpoint.bcfv", "snapshot.png", Consts::KyIntUnset, &result);
  if (result != eOk)
    return result;
  session.addScreenshot(key, topic, "snapshot.png", png.data(), static_cast<unsigned int>(png.size()), &result);
  return result;
}

// Assembles the archive in memory, fills it through the session and writes it to target last. The
// scratch path must end with "/", since folder names are appended to it directly. Session and
// archive are released on return, before main removes the scratch folder.
KyResult writeSample(const KyString& target, const std::string& scratch)
{
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Mara Lindqvist", "bcf-make-example",
                                                                KyBcfDataAccessorXml::createObject(scratch.c_str()));

  KyBcfProjectData projectData;
  projectData.m_name = "Riverside Office";
  KyBcfProjectExtensionData extensionData;
  extensionData.m_project = session->createProject(&projectData);
  KySmartPtr<KyBcfArchive> archive = KyBcfArchive::createObject();
  archive->setVersion(session->createVersion());
  archive->setProjectExtension(session->createProjectExtension(&extensionData));
  // A work folder of its own holds the snapshots until the archive is written.
  archive->setRootDir(KyBcfArchiveFolder::createObject((scratch + "Sample").c_str()));

  KyResult result = eOk;
  // The key identifies the archive in each later call on the session.
  KyString key = session->addArchive(archive, &result);
  for (const TopicSample& sample : kTopics)
  {
    KySmartPtr<KyBcfTopicFolder> folder = newTopicFolder(*session, sample);
    KyGUID guid = session->addTopicFolder(key, folder, &result);
    if (result == eOk)
      session->addComment(key, guid, sample.comment, &result);
    if (result != eOk)
      return result;
    // The last comment is the one just added, which is why failures return before this line. It
    // takes the topic's creation date in place of the time of this run.
    folder->getMarkup()->getComment().last()->setDate(folder->getMarkup()->getTopic()->getCreationDate());
  }
  // Sorting by index makes the choice below independent of how the archive orders its topics:
  // topics[0] is the fire door with index 1, topics[1] the duct with index 2. The handrail topic
  // gets no viewpoint.
  KyArray<KySmartPtr<KyBcfTopicFolder>> topics = session->getTopics(key, KyBcfSession::eSortByIndex, &result);
  if (result == eOk)
    result = addViewpoint(*session, key, topics[0], 12, 30, {"3cUkl32yn9qRSPvBJVyWw5"},
                          Example::makePng(160, 120, 200, 60, 40));
  if (result == eOk)
    result = addViewpoint(*session, key, topics[1], 44, 18, {"1hOSvn6df7F8_7GcBWlRGQ", "0rcJGCfzz0EOHDOW7CHX3C"},
                          Example::makePng(160, 120, 40, 110, 210));
  // Reached with eOk only when both viewpoints were added, so a half-filled sample is not saved.
  if (result == eOk)
    session->saveProject(key, target, nullptr, &result);
  return result;
}
} // namespace

// Exit status 2 stands for wrong usage or a failed start, 1 for a sample that could not be
// written.
int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::fprintf(stderr, "usage: bcf-make-example OUTPUT.bcf\n");
    return 2;
  }
  char scratch[] = "/tmp/bcf-make-example-XXXXXX";
  // The folder is made first, and the module is loaded only if that worked.
  if (!mkdtemp(scratch) || kyBcfInitialize() != eOk)
  {
    std::fprintf(stderr, "bcf-make-example: cannot start\n");
    return 2;
  }
  KyResult result = writeSample(argv[1], std::string(scratch) + "/");
  // rmdir removes only an empty folder, so this relies on the work folders inside being gone once
  // writeSample has returned.
  rmdir(scratch);
  kyBcfUninitialize();
  if (result != eOk)
  {
    std::fprintf(stderr, "bcf-make-example: %s\n", kyResultName(result));
    return 1;
  }
  return 0;
}
