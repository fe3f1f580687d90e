/*
 * Writes the content of an archive as plain lines of text, so that two archives can be compared as
 * strings. Small overloads turn single values into text, with "-" for an unset or null one, and
 * the larger functions put these together for components, cameras, visualizations and topics.
 * Three functions are public: one for the project and topics, one for the extension lists, and one
 * for further values that the first leaves out. They only read the archive and share no state.
 */
#include "ArchiveText.h"

#include "elements/BcfComponents.h"
#include "elements/BcfMarkup.h"
#include "storage/BcfTopicFolder.h"

#include <sstream>

using namespace KyBcf;

namespace BcfTest
{
namespace
{
// The "-" keeps a place for an unset value, so the fields after it stay in position on the line.
std::string text(const KyString& value) { return Utils::isUnset(value) ? "-" : value.utf8(); }
// The result is built as a std::string before the temporary from toString() ends, so nothing
// refers to it afterwards.
std::string text(const KyGUID& value) { return value == KyGUID::kNull ? "-" : value.toString(1).utf8(); }
// Goes through the library's own number formatting, so the stream's precision has no effect on the
// output.
std::string text(double value) { return Utils::isUnset(value) ? "-" : Utils::numberToString(value).utf8(); }
std::string text(const KySmartPtr<KyBcfTimeStamp>& value) { return value.isNull() ? "-" : value->toString().utf8(); }
// Brackets show where each entry ends: the values "a" and "b" give "[a][b]", and an empty list
// gives nothing.
std::string text(const KyArray<KyString>& values)
{
  std::string joined;
  for (const KyString& value : values)
    joined += "[" + text(value) + "]";
  return joined;
}

// Takes any element with X, Y and Z getters, so points and directions share one form, "(x,y,z)",
// or "-" when the pointer is null.
template <class T>
std::string point(const KySmartPtr<T>& p)
{
  return p.isNull() ? "-" : "(" + text(p->getX()) + "," + text(p->getY()) + "," + text(p->getZ()) + ")";
}

// Each entry starts with a space so the list can follow a label directly. A component with just an
// IFC GUID prints as that GUID followed by "/-/-".
std::string components(const KyArray<KySmartPtr<KyBcfComponent>>& list)
{
  std::string out;
  for (const KySmartPtr<KyBcfComponent>& c : list)
    out += " " + text(c->getIfcGuid()) + "/" + text(c->getOriginatingSystem()) + "/" + text(c->getAuthoringToolId());
  return out;
}

// Prints the three vectors that both camera types have. The caller adds the field of view or the
// scale, and the aspect ratio appears only in only30Content().
template <class Camera>
void camera(std::ostream& out, const char* kind, const Camera& c)
{
  out << "    camera " << kind << " " << point(c.getCameraViewPoint()) << point(c.getCameraDirection())
      << point(c.getCameraUpVector()) << "\n";
}

// Writes one visualization. Optional parts that are null are left out, so an absent list of lines
// or planes reads the same as an empty one.
void visualization(std::ostream& out, const KyBcfVisualizationInfo& info)
{
  out << "  visualization " << text(info.getGuid()) << "\n";
  if (!info.getPerspectiveCamera().isNull())
  {
    camera(out, "perspective", *info.getPerspectiveCamera());
    out << "    fieldOfView " << text(info.getPerspectiveCamera()->getFieldOfView()) << "\n";
  }
  if (!info.getOrthogonalCamera().isNull())
  {
    camera(out, "orthogonal", *info.getOrthogonalCamera());
    out << "    viewToWorldScale " << text(info.getOrthogonalCamera()->getViewToWorldScale()) << "\n";
  }
  // A raw pointer is enough here, because info keeps the components for the length of the call.
  if (const KyBcfComponents* c = info.getComponents().get())
  {
    if (!c->getSelection().isNull())
      out << "    selection" << components(c->getSelection()->getComponent()) << "\n";
    // The line appears whenever visibility is present; missing exceptions print the same as an
    // empty list of them.
    if (const KyBcfComponentVisibility* v = c->getVisibility().get())
      out << "    visibility " << v->getDefaultVisibility() << " except"
          << (v->getExceptions().isNull() ? "" : components(v->getExceptions()->getComponent())) << "\n";
    if (!c->getColoring().isNull())
      for (const KySmartPtr<KyBcfColor>& color : c->getColoring()->getColor())
        out << "    color " << text(color->getColor()) << components(color->getComponent()) << "\n";
    // Records only whether the hints exist, not their values. Without components there is no hints
    // line at all.
    out << "    hints " << (c->getViewSetupHints().isNull() ? "-" : "set") << "\n";
  }
  if (!info.getLines().isNull())
    for (const KySmartPtr<KyBcfLine>& line : info.getLines()->getLine())
      out << "    line " << point(line->getStartPoint()) << point(line->getEndPoint()) << "\n";
  if (!info.getClippingPlanes().isNull())
    for (const KySmartPtr<KyBcfClippingPlane>& plane : info.getClippingPlanes()->getClippingPlane())
      out << "    plane " << point(plane->getLocation()) << point(plane->getDirection()) << "\n";
  // Of a bitmap, only the reference and the location take part in the comparison.
  for (const KySmartPtr<KyBcfBitmap>& bitmap : info.getBitmap())
    out << "    bitmap " << text(bitmap->getReference()) << " " << point(bitmap->getLocation()) << "\n";
}

// The folder must have a markup and the markup a topic, as both are dereferenced without a check.
// Lists are written in their stored order, so the same entries in another order give a different
// text.
void topic(std::ostream& out, const KyBcfTopicFolder& folder)
{
  const KyBcfMarkup& markup = *folder.getMarkup();
  const KyBcfTopic& t = *markup.getTopic();
  out << "topic " << text(t.getGuid()) << " title " << text(t.getTitle()) << "\n  type " << text(t.getTopicType())
      << " status " << text(t.getTopicStatus()) << " priority " << text(t.getPriority()) << "\n  labels "
      << text(t.getLabels()) << " links " << text(t.getReferenceLink()) << "\n  created " << text(t.getCreationDate())
      << " " << text(t.getCreationAuthor()) << " modified " << text(t.getModifiedDate()) << " "
      << text(t.getModifiedAuthor()) << "\n  due " << text(t.getDueDate()) << " assigned " << text(t.getAssignedTo())
      << " stage " << text(t.getStage()) << "\n  description " << text(t.getDescription()) << "\n";
  for (const KySmartPtr<KyBcfGUIDAttribute>& related : t.getRelatedTopic())
    out << "  related " << text(related->getGuid()) << "\n";
  for (const KySmartPtr<KyBcfDocumentReference>& reference : t.getDocumentReference())
    out << "  document reference " << text(reference->getDescription()) << "\n";
  // A header without files gives the same text as no header.
  if (!markup.getHeader().isNull())
    for (const KySmartPtr<KyBcfFile>& file : markup.getHeader()->getFile())
      out << "  file " << text(file->getFilename()) << " " << text(file->getDate()) << " "
          << text(file->getReference()) << " " << text(file->getFileAttributes().m_ifcProject) << "\n";
  // Ends with the GUID of the viewpoint the comment refers to, or "on -" when it refers to none.
  for (const KySmartPtr<KyBcfComment>& c : markup.getComment())
    out << "  comment " << text(c->getGuid()) << " " << text(c->getDate()) << " " << text(c->getAuthor()) << " "
        << text(c->getComment()) << " on " << (c->getViewpoint().isNull() ? "-" : text(c->getViewpoint()->getGuid()))
        << "\n";
  for (const KySmartPtr<KyBcfViewPoint>& entry : markup.getViewpoints())
    out << "  viewpoint " << text(entry->getGuid()) << " snapshot " << text(entry->getSnapshot()) << "\n";
  // The markup's viewpoint entries and the folder's visualizations are separate lists, so each is
  // written in full.
  for (const KySmartPtr<KyBcfVisualizationInfo>& info : folder.getVisualizationInfo())
    visualization(out, *info);
}
} // namespace

// Leaves out the project line when the extension or its project is null, then writes the topics in
// the order in which the archive's container yields them.
std::string sharedContent(const KyBcfArchive& archive)
{
  std::ostringstream out;
  const KySmartPtr<KyBcfProjectExtension>& extension = archive.getProjectExtension();
  if (!extension.isNull() && !extension->getProject().isNull())
    out << "project " << text(extension->getProject()->getProjectId()) << " "
        << text(extension->getProject()->getName()) << "\n";
  for (const auto& entry : archive.getTopics())
    topic(out, *entry.second);
  return out.str();
}

std::string extensionsContent(const KyBcfArchive& archive)
{
  const KyBcfExtensions* e = archive.getExtensions().get();
  // Missing and empty extensions both give an empty text, so they compare as equal.
  if (!e || e->isEmpty())
    return "";
  return "extensions " + text(e->getTopicTypes()) + text(e->getTopicStatuses()) + text(e->getPriorities()) +
         text(e->getTopicLabels()) + text(e->getUsers()) + text(e->getSnippetTypes()) + text(e->getStages()) + "\n";
}

// Collects what sharedContent() does not show: server-assigned ids, camera aspect ratios,
// extension lists and documents. A plain "topic" line is written for every topic, even when its id
// is unset, to keep the aspects below it apart.
std::string only30Content(const KyBcfArchive& archive)
{
  std::ostringstream out;
  for (const auto& entry : archive.getTopics())
  {
    out << "topic " << text(entry.second->getMarkup()->getTopic()->getServerAssignedId()) << "\n";
    for (const KySmartPtr<KyBcfVisualizationInfo>& info : entry.second->getVisualizationInfo())
    {
      // Both camera types convert to this base, which has the aspect ratio. The perspective camera
      // is preferred and the orthogonal one is used if it is null; "-" stands for no camera as
      // well as for an unset ratio.
      const KyBcfCameraVectors* camera = info->getPerspectiveCamera().get();
      if (!camera)
        camera = info->getOrthogonalCamera().get();
      out << "  aspect " << (camera ? text(camera->getAspectRatio()) : "-") << "\n";
    }
  }
  out << extensionsContent(archive);
  // An archive without document information adds no lines here.
  if (const KyBcfDocumentInfo* d = archive.getDocumentInfo().get())
    for (const KySmartPtr<KyBcfDocument>& document : d->getDocument())
      out << "document " << text(document->getGuid()) << " " << text(document->getFilename()) << " "
          << text(document->getDescription()) << "\n";
  return out.str();
}
} // namespace BcfTest
