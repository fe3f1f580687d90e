/*
 * Maps a topic to and from XML with one list of field calls for each direction. The identity, type
 * and status are attributes, the rest child elements. The Place constants hold what differs
 * between 2.1 and 3.0, so the lists themselves never ask for the form. A new field needs a call in
 * both lists, or it is lost between reading and writing.
 */
#include "BcfTopic.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfTopic, KyBcfElement)

namespace
{
// 3.0 wraps the lists, gives a topic its server's id, deprecates the index
// and requires a type and a status, which a topic without them gets as
// "Unknown" there.
constexpr Place kReferenceLink = Place("ReferenceLink").wrapped30("ReferenceLinks");
constexpr Place kIndex = Place("Index").deprecated30();
// In 2.1 each label is an element named Labels; in 3.0 each is a Label inside a single Labels.
constexpr Place kLabels = Place("Labels").as30("Label").wrapped30("Labels");
constexpr Place kDocumentReference = Place("DocumentReference").wrapped30("DocumentReferences");
constexpr Place kRelatedTopic = Place("RelatedTopic").wrapped30("RelatedTopics");
constexpr Place kServerAssignedId = Place("ServerAssignedId").only30();
constexpr Place kTopicType = Place("TopicType").fallback30("Unknown");
constexpr Place kTopicStatus = Place("TopicStatus").fallback30("Unknown");
} // namespace

KyBcfTopicData::KyBcfTopicData()
{
  // A text field added to the record must join this list to start unset like the others.
  for (KyString* text : {&m_title, &m_priority, &m_assignedTo, &m_stage, &m_description, &m_topicType, &m_topicStatus,
                         &m_creationAuthor, &m_modifiedAuthor, &m_serverAssignedId})
    *text = Utils::getUnset<KyString>();
}

KyBcfTopic& KyBcfTopic::operator=(const KyBcfTopicData& data)
{
  // The base operator is the implicit memberwise one, so a new field is copied without a change
  // here. It has to be named in full, as a plain assignment from the record would call this
  // operator again.
  if (&data != static_cast<const KyBcfTopicData*>(this))
    KyBcfTopicData::operator=(data);
  return *this;
}

KyResult KyBcfTopic::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) {
    f.textList(kReferenceLink, m_referenceLink);
    f.text("Title", m_title);
    f.text("Priority", m_priority);
    f.integer("Index", m_index);
    f.textList(kLabels, m_labels);
    f.timeStamp("CreationDate", m_creationDate);
    f.text("CreationAuthor", m_creationAuthor);
    f.timeStamp("ModifiedDate", m_modifiedDate);
    f.text("ModifiedAuthor", m_modifiedAuthor);
    f.timeStamp("DueDate", m_dueDate);
    f.text("AssignedTo", m_assignedTo);
    f.text("Stage", m_stage);
    f.text("Description", m_description);
    f.child("BimSnippet", m_bimSnippet);
    f.append(kDocumentReference, m_documentReference);
    // Fills the same list as the call above, so references from either layout end up together.
    f.appendFormer("DocumentReferences", "DocumentReference", m_documentReference);
    f.append(kRelatedTopic, m_relatedTopic);
  });
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) {
    f.guid("Guid", m_guid);
    f.text(kServerAssignedId, m_serverAssignedId);
    // Plain names will do here, since the fallback text of the two constants concerns writing
    // only.
    f.text("TopicType", m_topicType);
    f.text("TopicStatus", m_topicStatus);
  });
}

KyResult KyBcfTopic::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  // Keep the order of the child elements: the BCF schema defines them as a sequence, and a strict
  // importer refuses them in another order.
  out.textList(kReferenceLink, m_referenceLink);
  out.text("Title", m_title);
  out.text("Priority", m_priority);
  out.integer(kIndex, m_index);
  out.textList(kLabels, m_labels);
  out.timeStamp("CreationDate", m_creationDate);
  out.text("CreationAuthor", m_creationAuthor);
  out.timeStamp("ModifiedDate", m_modifiedDate);
  out.text("ModifiedAuthor", m_modifiedAuthor);
  out.timeStamp("DueDate", m_dueDate);
  out.text("AssignedTo", m_assignedTo);
  out.text("Stage", m_stage);
  out.text("Description", m_description);
  out.child("BimSnippet", m_bimSnippet);
  out.children(kDocumentReference, m_documentReference);
  out.children(kRelatedTopic, m_relatedTopic);
  out.attribute("Guid", m_guid);
  out.attribute(kServerAssignedId, m_serverAssignedId);
  out.attribute(kTopicType, m_topicType);
  out.attribute(kTopicStatus, m_topicStatus);
  return out.result();
}

bool KyBcfTopic::validate() const
{
  // A missing type or status does not fail the topic, even in 3.0, because writing supplies the
  // fallback there. A null snippet passes too, but one that is present must be valid itself.
  return isRequiredTextSet(m_title) && !isCreationDateUnset() && isRequiredTextSet(m_creationAuthor) &&
         isUnsetOrValid(m_bimSnippet) &&
         areEntriesValid(m_documentReference) && areEntriesValid(m_relatedTopic) && !isGuidUnset();
}
} // namespace KyBcf
