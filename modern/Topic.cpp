/*
 * Reads and edits one topic through a handle made of the shared state and a GUID. Getters fetch
 * the live topic by element() on each call, so changes made through the session show at once and a
 * removed topic makes them throw. Field setters go through edit, which changes the topic in place
 * and then calls touchTopic on the session. Comments and viewpoints are handed out as handles on
 * the same state, and a failed session call becomes an Error through check.
 */
#include "modern/Topic.h"

#include "modern/ArchiveState.h"
#include "modern/Text.h"

namespace bcf
{
using namespace detail;

namespace
{
KySmartPtr<KyBcf::KyBcfPoint> pointOf(const Camera::Vector& v) { return KyBcf::KyBcfPoint::createObject(v[0], v[1], v[2]); }
KySmartPtr<KyBcf::KyBcfDirection> directionOf(const Camera::Vector& v)
{
  return KyBcf::KyBcfDirection::createObject(v[0], v[1], v[2]);
}

// Fills one camera member by kind and leaves the other as it was. The number of the other kind is
// ignored: an orthogonal camera with fieldOfView 60 and viewToWorldScale 1 passes on only the 1.
void setCamera(KyBcf::KyBcfVisualizationInfoData& data, const Camera& camera)
{
  if (camera.kind == Camera::Kind::perspective)
    data.m_perspectiveCamera = KyBcf::KyBcfPerspectiveCamera::createObject(
        pointOf(camera.position), directionOf(camera.direction), directionOf(camera.up), camera.fieldOfView);
  else
    data.m_orthogonalCamera = KyBcf::KyBcfOrthogonalCamera::createObject(
        pointOf(camera.position), directionOf(camera.direction), directionOf(camera.up), camera.viewToWorldScale);
}

// The components of a new viewpoint, made by the session's factories.
KySmartPtr<KyBcf::KyBcfComponents> componentsOf(const ArchiveState& state, const ViewpointBuilder& builder)
{
  KyBcf::KyBcfSession& session = state.session();
  // One result serves all three steps. Each check throws on failure, so the next step starts from
  // eOk, and a step that is skipped passes its check.
  KyResult result = eOk;
  KySmartPtr<KyBcf::KyBcfComponentVisibility> visibility =
      session.createComponentVisibility(kyTexts(builder.getExceptions()), builder.getDefaultVisibility(), &result);
  state.check(result, "too many visibility exceptions");
  // Stays null when nothing is selected, and so does the coloring below without entries;
  // createObject then gets null for that part.
  KySmartPtr<KyBcf::KyBcfComponentSelection> selection;
  if (!builder.getSelection().empty())
    selection = session.createComponentSelection(kyTexts(builder.getSelection()), &result);
  state.check(result, "too many selected components");
  KySmartPtr<KyBcf::KyBcfComponentColoring> coloring;
  KyArray<KyBcf::KyBcfSession::Coloring> pairs;
  // Colours are not tested here; a bad one fails in createComponentColoring, and the check below
  // throws before any viewpoint has been added.
  for (const Coloring& entry : builder.getColorings())
    pairs.push_back({kyTexts(entry.ifcGuids), KyString(entry.color)});
  if (!pairs.isEmpty())
    coloring = session.createComponentColoring(pairs, &result);
  state.check(result, "a colour is not 6 or 8 hexadecimal digits, or too many coloured components");
  return KyBcf::KyBcfComponents::createObject(visibility, nullptr, selection, coloring);
}
} // namespace

// Looks nothing up, so a handle can be made for a GUID the archive lacks; it fails at its first
// use of folder().
Topic::Topic(std::shared_ptr<ArchiveState> state, const KyGUID& guid) : m_state(std::move(state)), m_guid(guid) {}

KySmartPtr<KyBcf::KyBcfTopicFolder> Topic::folder() const { return m_state->folder(m_guid); }

KySmartPtr<KyBcf::KyBcfTopic> Topic::element() const
{
  KySmartPtr<KyBcf::KyBcfTopicFolder> found = folder();
  // folder() throws instead of returning null, so only the markup and the topic need a test. check
  // always throws for this fixed code, so the return below has a topic to give.
  if (found->getMarkup().isNull() || found->getMarkup()->getTopic().isNull())
    m_state->check(eMarkupMissing, "topic folder " + guidText(m_guid) + " has no topic");
  return found->getMarkup()->getTopic();
}

std::string Topic::guid() const { return guidText(m_guid); }
// An unset title reads as an empty text, where the optional fields read as nullopt.
std::string Topic::title() const { return optionalText(element()->getTitle()).value_or(""); }
std::optional<std::string> Topic::type() const { return optionalText(element()->getTopicType()); }
std::optional<std::string> Topic::status() const { return optionalText(element()->getTopicStatus()); }
std::optional<std::string> Topic::priority() const { return optionalText(element()->getPriority()); }
std::optional<int> Topic::index() const { return optionalInt(element()->getIndex()); }
std::vector<std::string> Topic::labels() const { return texts(element()->getLabels()); }
std::optional<std::string> Topic::assignedTo() const { return optionalText(element()->getAssignedTo()); }
std::optional<std::string> Topic::stage() const { return optionalText(element()->getStage()); }
std::optional<std::string> Topic::description() const { return optionalText(element()->getDescription()); }
std::optional<std::string> Topic::dueDate() const { return optionalDate(element()->getDueDate()); }
std::optional<std::string> Topic::creationDate() const { return optionalDate(element()->getCreationDate()); }
std::optional<std::string> Topic::creationAuthor() const { return optionalText(element()->getCreationAuthor()); }
std::optional<std::string> Topic::modifiedDate() const { return optionalDate(element()->getModifiedDate()); }
std::optional<std::string> Topic::modifiedAuthor() const { return optionalText(element()->getModifiedAuthor()); }

template <class Change>
void Topic::edit(Change change)
{
  // The change comes first: if it throws, touchTopic is not called. If touchTopic fails, the Error
  // is thrown with the change already made.
  change(*element());
  KyResult result = eOk;
  m_state->session().touchTopic(m_state->key(), m_guid, &result);
  m_state->check(result, "cannot edit topic " + guid());
}

void Topic::setTitle(const std::string& title)
{
  edit([&](KyBcf::KyBcfTopic& topic) { topic.setTitle(KyString(title)); });
}
void Topic::setType(const std::optional<std::string>& type)
{
  edit([&](KyBcf::KyBcfTopic& topic) { topic.setTopicType(kyText(type)); });
}
void Topic::setStatus(const std::optional<std::string>& status)
{
  edit([&](KyBcf::KyBcfTopic& topic) { topic.setTopicStatus(kyText(status)); });
}
void Topic::setPriority(const std::optional<std::string>& priority)
{
  edit([&](KyBcf::KyBcfTopic& topic) { topic.setPriority(kyText(priority)); });
}
void Topic::setAssignedTo(const std::optional<std::string>& assignedTo)
{
  edit([&](KyBcf::KyBcfTopic& topic) { topic.setAssignedTo(kyText(assignedTo)); });
}
void Topic::setStage(const std::optional<std::string>& stage)
{
  edit([&](KyBcf::KyBcfTopic& topic) { topic.setStage(kyText(stage)); });
}
void Topic::setDescription(const std::optional<std::string>& description)
{
  edit([&](KyBcf::KyBcfTopic& topic) { topic.setDescription(kyText(description)); });
}
void Topic::setDueDate(const std::optional<std::string>& dueDate)
{
  // kyDate runs before setDueDate, so a text such as "soon" throws, the old due date stays and the
  // topic is not touched.
  edit([&](KyBcf::KyBcfTopic& topic) { topic.setDueDate(kyDate(dueDate)); });
}
void Topic::setIndex(const std::optional<int>& index)
{
  // nullopt is stored as KyIntUnset, which index() reads back as nullopt.
  edit([&](KyBcf::KyBcfTopic& topic) { topic.setIndex(kyInt(index)); });
}
void Topic::setLabels(const std::vector<std::string>& labels)
{
  // Hands over the whole list, not an addition: to add one label, pass the present labels() with
  // the new one appended.
  edit([&](KyBcf::KyBcfTopic& topic) { topic.setLabels(kyTexts(labels)); });
}

// Handles come in the order of the markup and hold GUIDs, not positions. Of two comments with one
// GUID, both handles lead to the later one, as Comment::element searches from the end.
std::vector<Comment> Topic::comments() const
{
  std::vector<Comment> comments;
  for (const KySmartPtr<KyBcf::KyBcfComment>& comment : folder()->getMarkup()->getComment())
    if (!comment.isNull())
      comments.push_back(Comment(m_state, m_guid, comment->getGuid()));
  return comments;
}

std::optional<Comment> Topic::findComment(const std::string& guid) const
{
  // A text that is no GUID throws here; nullopt is kept for a GUID that no comment has.
  KyGUID wanted = kyGuid(guid);
  if (withGuid(folder()->getMarkup()->getComment(), wanted).isNull())
    return std::nullopt;
  return Comment(m_state, m_guid, wanted);
}

Comment Topic::addComment(const std::string& text)
{
  KyResult result = eOk;
  m_state->session().addComment(m_state->key(), m_guid, KyString(text), &result);
  m_state->check(result, "cannot comment on topic " + guid());
  // Takes the new comment's GUID from the end of the list, so it depends on the session appending
  // there.
  return Comment(m_state, m_guid, folder()->getMarkup()->getComment().last()->getGuid());
}

Comment Topic::addComment(const std::string& text, const Viewpoint& about)
{
  Comment comment = addComment(text);
  // Set on the live comment after it was added. The viewpoint serves only for its GUID and is not
  // looked up in this topic.
  comment.element()->setViewpoint(KyBcf::KyBcfGUIDAttribute::createObject(kyGuid(about.guid())));
  return comment;
}

// Copies a comment that may belong to another topic or archive, keeping its GUID, author and
// dates. It is read through its getters, so it must still exist where it came from.
Comment Topic::importComment(const Comment& comment)
{
  // A second comment with the same GUID is refused, because handles find comments by GUID and
  // could not tell the two apart.
  if (findComment(comment.guid()))
    m_state->check(eDuplicateKey, "topic " + guid() + " has comment " + comment.guid() + " already");
  // The copy is completed before it joins the list, so a throw from one of the conversions leaves
  // the topic unchanged.
  KySmartPtr<KyBcf::KyBcfComment> copy = KyBcf::KyBcfComment::createObject();
  copy->setGuid(kyGuid(comment.guid()));
  copy->setComment(KyString(comment.text()));
  copy->setAuthor(kyText(comment.author()));
  copy->setDate(kyDate(comment.date()));
  copy->setModifiedDate(kyDate(comment.modifiedDate()));
  copy->setModifiedAuthor(kyText(comment.modifiedAuthor()));
  std::optional<std::string> viewpoint = comment.viewpoint();
  // The reference is kept only when this topic has a viewpoint of that GUID; otherwise the copy
  // refers to none.
  if (viewpoint && findViewpoint(*viewpoint))
    copy->setViewpoint(KyBcf::KyBcfGUIDAttribute::createObject(kyGuid(*viewpoint)));
  // Goes straight into the markup and not through the session's addComment, which takes only a
  // text and so could not carry the old author and dates.
  folder()->getMarkup()->getComment().push_back(copy);
  return Comment(m_state, m_guid, copy->getGuid());
}

void Topic::deleteComment(const std::string& guid)
{
  KyResult result = eOk;
  m_state->session().deleteComment(m_state->key(), m_guid, kyGuid(guid), &result);
  m_state->check(result, "cannot delete comment " + guid);
}

std::vector<Viewpoint> Topic::viewpoints() const
{
  std::vector<Viewpoint> viewpoints;
  // The GUID comes from the markup's entry, so the viewpoint's own file is not consulted for the
  // list.
  for (const KySmartPtr<KyBcf::KyBcfViewPoint>& entry : folder()->getMarkup()->getViewpoints())
    if (!entry.isNull())
      viewpoints.push_back(Viewpoint(m_state, m_guid, entry->getGuid()));
  return viewpoints;
}

std::optional<Viewpoint> Topic::findViewpoint(const std::string& guid) const
{
  KyGUID wanted = kyGuid(guid);
  if (withGuid(folder()->getMarkup()->getViewpoints(), wanted).isNull())
    return std::nullopt;
  return Viewpoint(m_state, m_guid, wanted);
}

// Adds the viewpoint first and its snapshot second, and takes the viewpoint back if the snapshot
// fails, so a failed call does not leave one without its picture.
Viewpoint Topic::addViewpoint(const ViewpointBuilder& builder)
{
  KyBcf::KyBcfVisualizationInfoData data;
  if (builder.getCamera())
    setCamera(data, *builder.getCamera());
  // Runs before anything is stored, so bad components throw with the topic unchanged.
  data.m_components = componentsOf(*m_state, builder);
  // The first viewpoint takes the names other tools look for first.
  bool first = folder()->getMarkup()->getViewpoints().isEmpty();
  // The first viewpoint gets viewpoint.bcfv and snapshot.png; a later one gets a new GUID as stem
  // for both names. Whether it is the first is settled before the session adds the entry, and a
  // topic whose viewpoints were all deleted starts over.
  std::string stem = first ? std::string("viewpoint") : guidText(KyBcf::KyBcfSession::newGuid());
  // A name from the builder replaces only the snapshot's name; the viewpoint file keeps its stem.
  std::string snapshot = !builder.getSnapshotName().empty() ? builder.getSnapshotName()
                         : first                            ? std::string("snapshot.png")
                                                            : stem + ".png";
  KyResult result = eOk;
  // The snapshot name is passed on only when there are bytes, so a name without a picture is
  // ignored.
  KySmartPtr<KyBcf::KyBcfVisualizationInfo> info = m_state->session().addVisualizationInfo(
      m_state->key(), m_guid, &data, KyString(stem + ".bcfv"),
      builder.getSnapshot() ? KyString(snapshot) : KyBcf::Utils::getUnset<KyString>(), KyBcf::Consts::KyIntUnset,
      &result);
  m_state->check(result, "cannot add a viewpoint to topic " + guid());
  // result is eOk here, since the check above did not throw, and stays so when there is no
  // snapshot.
  if (const std::optional<std::string>& bytes = builder.getSnapshot())
    m_state->session().addScreenshot(m_state->key(), m_guid, KyString(snapshot), bytes->data(),
                                     static_cast<unsigned int>(bytes->size()), &result);
  // A viewpoint whose snapshot cannot be stored is not kept.
  if (result != eOk)
    m_state->session().deleteViewpoint(m_state->key(), m_guid, info->getGuid());
  // Still reports the addScreenshot failure, because deleteViewpoint above is called without
  // result and cannot overwrite it.
  m_state->check(result, "cannot store snapshot '" + snapshot + "' of topic " + guid());
  return Viewpoint(m_state, m_guid, info->getGuid());
}

void Topic::deleteViewpoint(const std::string& guid)
{
  KyResult result = eOk;
  // A text that is no GUID throws in kyGuid before the session is asked to delete anything.
  m_state->session().deleteViewpoint(m_state->key(), m_guid, kyGuid(guid), &result);
  m_state->check(result, "cannot delete viewpoint " + guid);
}
} // namespace bcf
