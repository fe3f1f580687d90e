/*
 * Turns an archive, or a single topic folder, into findings that tell why it does not validate,
 * along with warnings. ofArchive() sets the form, then goes through the version, the project and
 * the topic folders; ofTopicFolder() goes through the markup and then the visualization infos. On
 * the way down the helpers hand on a Check, which carries an element's place and name and appends
 * to one shared list. The checks of a file end by asking the element's own validate(), so that a
 * failure none of them explains still gets a sentence.
 */
#include "BcfProblems.h"

#include "elements/BcfBimSnippet.h"
#include "elements/BcfBitmap.h"
#include "elements/BcfClippingPlane.h"
#include "elements/BcfClippingPlanes.h"
#include "elements/BcfColor.h"
#include "elements/BcfComment.h"
#include "elements/BcfComponentColoring.h"
#include "elements/BcfComponentSelection.h"
#include "elements/BcfComponentVisibility.h"
#include "elements/BcfComponents.h"
#include "elements/BcfDirection.h"
#include "elements/BcfExceptions.h"
#include "elements/BcfGUIDAttribute.h"
#include "elements/BcfHeader.h"
#include "elements/BcfLine.h"
#include "elements/BcfLines.h"
#include "elements/BcfMarkup.h"
#include "elements/BcfOrthogonalCamera.h"
#include "elements/BcfPerspCamera.h"
#include "elements/BcfPoint.h"
#include "elements/BcfProject.h"
#include "elements/BcfProjectExtension.h"
#include "elements/BcfTopic.h"
#include "elements/BcfVersion.h"
#include "elements/BcfViewpoint.h"
#include "elements/BcfVisualizationInfo.h"
#include "storage/BcfArchive.h"
#include "storage/BcfTopicFolder.h"

#include <string>

namespace KyBcf
{
namespace Problems
{
namespace
{
const char kMarkupFile[] = "markup.bcf";

// The file an info is saved to, else the one it was read from.
KyString fileOf(const KyBcfTopicFolder& folder, const KyBcfVisualizationInfo& info)
{
  // An info without an entry, or whose entry names no file, has no saved name and is placed by the
  // file it was read from. If that is empty too, "?" keeps the place from looking like the bare
  // folder.
  KyString file = folder.savedFileOf(info);
  if (file.isEmpty())
    file = info.getFileName();
  return file.isEmpty() ? KyString("?") : file;
}

// The checks of one element: its place (file and element path) and the
// name that its sentences start with.
class Check
{
public:
  Check(KyBcfFindings& findings, const KyString& file, const std::string& path, const std::string& name)
      : m_findings(findings), m_file(file), m_path(path), m_name(name)
  {
  }

  // The checks of a child element, at its place below this one.
  Check below(const char* element, const std::string& name = std::string()) const
  {
    // The path grows with each level, from Markup to Markup/Topic, but the name does not: a
    // sentence begins with the element alone, or with the name given for it.
    return Check(m_findings, m_file, m_path + "/" + element, name.empty() ? element : name);
  }

  void add(KyBcfFinding::eKind kind, const std::string& rule) const
  {
    // Name and rule are joined by a space, "Topic" and "has no Title" to "Topic has no Title", so
    // a rule has to be written as the rest of a sentence.
    m_findings.push_back(KyBcfFinding{kind, m_file, KyString(m_path), KyString(m_name + " " + rule)});
  }

  // Returns the Check itself so that calls can be chained. A failed one does not end the chain: an
  // element that lacks three fields gets three findings.
  const Check& require(bool present, const char* field) const
  {
    if (!present)
      add(KyBcfFinding::eProblem, std::string("has no ") + field);
    return *this;
  }

  // For an element whose checks found nothing although it does not
  // validate, so that the list never misses a reason.
  void fallback(bool valid, size_t problemsBefore) const
  {
    // Only what was added since the mark counts, and warnings do not: an invalid info whose one
    // finding is a warning about its field of view still gets the general sentence.
    for (size_t i = problemsBefore; i < m_findings.size(); ++i)
      if (m_findings[i].m_kind == KyBcfFinding::eProblem)
        return;
    if (!valid)
      add(KyBcfFinding::eProblem, "does not validate");
  }

  // To be taken before an element's first check. Taken later, the problems already found would not
  // count, and fallback() would add its sentence without need.
  size_t mark() const { return m_findings.size(); }

private:
  // The same list for a Check and those that below() makes from it, so it has to outlive them all.
  KyBcfFindings& m_findings;
  KyString m_file;
  std::string m_path;
  std::string m_name;
};

std::string shortGuid(const KyGUID& guid) { return guid.toString(1).utf8().substr(0, 8); }

// Serves points and directions alike, as long as they offer X, Y and Z. A missing object is one
// finding on the camera, "PerspectiveCamera has no CameraViewPoint"; one that is there is checked
// by coordinate at its own place, "CameraViewPoint has no X".
template <class Coordinates>
void coordinates(const Check& check, const KySmartPtr<Coordinates>& point, const char* name)
{
  if (point.isNull())
    check.require(false, name);
  else
    check.below(name).require(!point->isXUnset(), "X").require(!point->isYUnset(), "Y").require(!point->isZUnset(), "Z");
}

template <class Camera>
void cameraVectors(const Check& check, const Camera& camera)
{
  coordinates(check, camera.getCameraViewPoint(), "CameraViewPoint");
  coordinates(check, camera.getCameraDirection(), "CameraDirection");
  coordinates(check, camera.getCameraUpVector(), "CameraUpVector");
}

// The 2.1 schema allows 45 to 60 degrees; real cameras use others, which are
// kept as they are.
void fieldOfView(const Check& check, double degrees)
{
  // The range does not apply to eForm30, and NaN, the one value unequal to itself, is passed over.
  // Both ends are allowed: 45 and 60 pass, while 75 gives the warning "FieldOfView 75 is outside
  // 45 to 60".
  if (KyBcfFormScope::current() == eForm30 || degrees != degrees || (degrees >= 45.0 && degrees <= 60.0))
    return;
  KyString rule;
  rule.format("%g is outside 45 to 60, which the 2.1 schema allows: kept as it is", degrees);
  check.below("FieldOfView").add(KyBcfFinding::eWarning, rule.utf8());
}

void cameras(const Check& info, const KyBcfVisualizationInfo& visualization)
{
  // A missing camera is no problem here. The two kinds are checked independently, so an info that
  // has both gets the findings of both.
  if (const KySmartPtr<KyBcfOrthogonalCamera>& camera = visualization.getOrthogonalCamera())
  {
    Check check = info.below("OrthogonalCamera");
    cameraVectors(check, *camera);
    check.require(!camera->isViewToWorldScaleUnset(), "ViewToWorldScale");
  }
  if (const KySmartPtr<KyBcfPerspectiveCamera>& camera = visualization.getPerspectiveCamera())
  {
    Check check = info.below("PerspectiveCamera");
    cameraVectors(check, *camera);
    check.require(!camera->isFieldOfViewUnset(), "FieldOfView");
    fieldOfView(check, camera->getFieldOfView());
  }
}

void components(const Check& info, const KySmartPtr<KyBcfComponents>& components)
{
  // Components are optional, and so are the parts looked into below: an absent Selection or
  // Coloring is passed over, while one that is there must have its Component or Color.
  if (components.isNull())
    return;
  Check check = info.below("Components");
  check.require(!components->isVisibilityUnset(), "Visibility");
  if (const KySmartPtr<KyBcfComponentSelection>& selection = components->getSelection())
    check.below("Selection").require(!selection->isComponentUnset(), "Component");
  if (const KySmartPtr<KyBcfComponentVisibility>& visibility = components->getVisibility())
    if (const KySmartPtr<KyBcfExceptions>& exceptions = visibility->getExceptions())
      check.below("Visibility").below("Exceptions").require(!exceptions->isComponentUnset(), "Component");
  if (const KySmartPtr<KyBcfComponentColoring>& coloring = components->getColoring())
  {
    Check colors = check.below("Coloring");
    colors.require(!coloring->isColorUnset(), "Color");
    for (const KySmartPtr<KyBcfColor>& color : coloring->getColor())
      if (!color.isNull())
      {
        Check one = colors.below("Color");
        one.require(!color->isComponentUnset(), "Component");
        // The value is judged only when there is one, and the sentence quotes it, as in "Color
        // 'red' is not six or eight hex digits".
        if (!color->isColorUnset() && !KyBcfColor::isValidColor(color->getColor()))
          one.add(KyBcfFinding::eProblem, "'" + color->getColor().utf8() + "' is not six or eight hex digits");
      }
  }
}

// Lines, clipping planes and bitmaps may all be absent, and null entries of their lists are
// skipped. The findings carry no index, so two lines without a StartPoint give the same text
// twice.
void geometry(const Check& info, const KyBcfVisualizationInfo& visualization)
{
  if (const KySmartPtr<KyBcfLines>& lines = visualization.getLines())
  {
    Check check = info.below("Lines");
    check.require(!lines->isLineUnset(), "Line");
    for (const KySmartPtr<KyBcfLine>& line : lines->getLine())
      if (!line.isNull())
        check.below("Line").require(!line->isStartPointUnset(), "StartPoint").require(!line->isEndPointUnset(), "EndPoint");
  }
  if (const KySmartPtr<KyBcfClippingPlanes>& planes = visualization.getClippingPlanes())
    for (const KySmartPtr<KyBcfClippingPlane>& plane : planes->getClippingPlane())
      if (!plane.isNull())
        info.below("ClippingPlanes")
            .below("ClippingPlane")
            .require(!plane->isLocationUnset(), "Location")
            .require(!plane->isDirectionUnset(), "Direction");
  for (const KySmartPtr<KyBcfBitmap>& bitmap : visualization.getBitmap())
    if (!bitmap.isNull())
      info.below("Bitmap")
          .require(!bitmap->isBitmapUnset(), "Bitmap")
          .require(!bitmap->isReferenceUnset(), "Reference")
          .require(!bitmap->isLocationUnset(), "Location")
          .require(!bitmap->isNormalUnset(), "Normal")
          .require(!bitmap->isUpUnset(), "Up")
          .require(!bitmap->isHeightUnset(), "Height");
}

void visualizationInfo(KyBcfFindings& findings, const KyString& file, const KyBcfVisualizationInfo& info)
{
  Check check(findings, file, "VisualizationInfo", "VisualizationInfo");
  size_t before = check.mark();
  check.require(!info.isGuidUnset(), "Guid");
  components(check, info.getComponents());
  cameras(check, info);
  geometry(check, info);
  // Comes last, because the answer of validate() matters only if the checks above added no problem
  // since the mark.
  check.fallback(info.validate(), before);
}

void topic(const Check& markup, const KySmartPtr<KyBcfTopic>& topic)
{
  if (topic.isNull())
  {
    // Without a topic there is nothing further to look into, so this one finding on the markup
    // stands for all its fields.
    markup.require(false, "Topic");
    return;
  }
  Check check = markup.below("Topic");
  check.require(!topic->isTitleUnset(), "Title")
      .require(!topic->isCreationDateUnset(), "CreationDate")
      .require(!topic->isCreationAuthorUnset(), "CreationAuthor")
      .require(!topic->isGuidUnset(), "Guid");
  if (const KySmartPtr<KyBcfBimSnippet>& snippet = topic->getBimSnippet())
    check.below("BimSnippet").require(snippet->validate(), "SnippetType");
  for (const KySmartPtr<KyBcfGUIDAttribute>& related : topic->getRelatedTopic())
    if (!related.isNull())
      check.below("RelatedTopic").require(!related->isGuidUnset(), "Guid");
}

void comment(const Check& markup, const KyBcfMarkup& owner, const KyBcfComment& comment)
{
  // The start of the GUID tells one comment from another, as in "Comment 1a2b3c4d has no Date".
  // The path stays Markup/Comment, and without a GUID so does the plain name.
  Check check = markup.below("Comment", comment.isGuidUnset() ? "Comment" : "Comment " + shortGuid(comment.getGuid()));
  check.require(!comment.isDateUnset(), "Date")
      .require(!comment.isAuthorUnset(), "Author")
      .require(!comment.isCommentUnset(), "Comment")
      .require(!comment.isGuidUnset(), "Guid");
  if (const KySmartPtr<KyBcfGUIDAttribute>& viewpoint = comment.getViewpoint())
  {
    check.below("Viewpoint").require(!viewpoint->isGuidUnset(), "Guid");
    // A comment cannot settle this alone: the markup that owns it holds the Viewpoints entries,
    // which is why owner is passed in.
    if (!owner.isViewpointOfComment(comment))
      check.add(KyBcfFinding::eProblem, "names viewpoint " + viewpoint->getGuid().toString(1).utf8() +
                                            ", which no Viewpoints entry of the topic carries");
  }
}

void markup(KyBcfFindings& findings, const KyString& file, const KyBcfTopicFolder& folder)
{
  // Not tested for null here: ofTopicFolder() calls this only for a folder that has a markup.
  const KyBcfMarkup& markup = *folder.getMarkup();
  Check check(findings, file, "Markup", "Markup");
  size_t before = check.mark();
  if (const KySmartPtr<KyBcfHeader>& header = markup.getHeader())
    check.below("Header").require(!header->isFileUnset(), "File");
  topic(check, markup.getTopic());
  for (const KySmartPtr<KyBcfComment>& entry : markup.getComment())
    if (!entry.isNull())
      comment(check, markup, *entry);
  // With this name a sentence reads "Viewpoints entry a.bcfv has no Guid", or "Viewpoints entry
  // has no Guid" when the entry names no file either.
  Check viewpoints = check.below("Viewpoints", "Viewpoints entry");
  for (const KySmartPtr<KyBcfViewPoint>& entry : markup.getViewpoints())
    if (!entry.isNull() && entry->isGuidUnset())
      viewpoints.add(KyBcfFinding::eProblem,
                     (entry->isViewpointUnset() ? std::string() : entry->getViewpoint().utf8() + " ") + "has no Guid");
  // These are whole sentences already, so they go straight into the list; add() would put "Markup"
  // in front of them. Being problems added after the mark, they also keep fallback() quiet.
  for (const KyString& problem : folder.filingProblems())
    findings.push_back(KyBcfFinding{KyBcfFinding::eProblem, file, KyString("Markup/Viewpoints"), problem});
  check.fallback(markup.validate(), before);
}

void version(KyBcfFindings& findings, const KySmartPtr<KyBcfVersion>& version)
{
  // A version has no single checks, so the mark is simply the present size of the list, and an
  // invalid version gets the general sentence.
  if (version.isNull())
    findings.push_back(KyBcfFinding{KyBcfFinding::eProblem, KyString("bcf.version"), KyString(),
                                    KyString("the archive has no version")});
  else
    Check(findings, "bcf.version", "Version", "Version").fallback(version->validate(), findings.size());
}

void project(KyBcfFindings& findings, const KySmartPtr<KyBcfProjectExtension>& extension)
{
  // 3.0 has no extension schema, and no project file without a project id.
  if (extension.isNull() || !extension->hasFile())
    return;
  Check check(findings, "project.bcfp", "ProjectExtension", "ProjectExtension");
  size_t before = check.mark();
  // Under eForm30 the first half is true and a missing schema passes; under another form it is a
  // problem.
  check.require(KyBcfFormScope::current() == eForm30 || !extension->isExtensionSchemaUnset(), "ExtensionSchema");
  if (const KySmartPtr<KyBcfProject>& project = extension->getProject())
    check.below("Project").require(!project->isProjectIdUnset(), "ProjectId");
  check.fallback(extension->validate(), before);
}
} // namespace

// Sets no form itself: fields of view are judged by the form that is current in the caller.
KyBcfFindings ofTopicFolder(const KyBcfTopicFolder& folder, const KyString& folderName)
{
  KyBcfFindings findings;
  // One slash has to stand between folder and file: "abc" becomes "abc/", "abc/" stays, and an
  // empty name stays empty, so that files are then named without a folder.
  const KyString directory = folderName.isEmpty() || folderName.right(1) == KyString("/") ? folderName : folderName + "/";
  if (folder.getMarkup().isNull())
    findings.push_back(KyBcfFinding{KyBcfFinding::eProblem, directory + kMarkupFile, KyString(),
                                    KyString("the topic folder has no markup")});
  else
    markup(findings, directory + kMarkupFile, folder);
  // Runs even without a markup. savedFileOf() then finds no entry, and each info is placed by the
  // file it was read from.
  for (const KySmartPtr<KyBcfVisualizationInfo>& info : folder.getVisualizationInfo())
    if (!info.isNull())
      visualizationInfo(findings, directory + fileOf(folder, *info), *info);
  return findings;
}

// By the rules of the version the archive is saved in.
KyBcfFindings ofArchive(const KyBcfArchive& archive)
{
  // Needs a name, to live until the function returns: the project and field of view checks ask for
  // the current form, and a nameless temporary would be gone by then.
  KyBcfFormScope form(archive.getForm());
  KyBcfFindings findings;
  Check whole(findings, KyString(), std::string(), "the archive");
  size_t before = whole.mark();
  version(findings, archive.getVersion());
  project(findings, archive.getProjectExtension());
  for (const auto& entry : archive.getTopics())
  {
    const KyString folderName = entry.first.toString(1);
    // A null folder is reported at its folder name, without an element, and the remaining topics
    // are still checked.
    if (entry.second.isNull())
      findings.push_back(KyBcfFinding{KyBcfFinding::eProblem, folderName, KyString(),
                                      KyString("the topic folder is missing")});
    else
      for (const KyBcfFinding& finding : ofTopicFolder(*entry.second, folderName))
        findings.push_back(finding);
  }
  // A problem found while reading is a reason already, so the general sentence is left out then.
  // Warnings among these findings do not count.
  for (const KyBcfFinding& finding : archive.getFindings())
    if (finding.m_kind == KyBcfFinding::eProblem)
      return findings;
  whole.fallback(archive.validate(), before);
  return findings;
}
} // namespace Problems
} // namespace KyBcf
