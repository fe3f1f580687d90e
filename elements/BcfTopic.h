#pragma once

#include "BcfBimSnippet.h"
#include "BcfDocumentReference.h"
#include "BcfElement.h"
#include "BcfGUIDAttribute.h"

#include "module/BcfTimeStamp.h"
#include "module/BcfUtils.h"
#include "platform/KyArray.h"
#include "platform/KyGUID.h"
#include "platform/KyString.h"

namespace KyBcf
{
// What the host fills to create a topic. The texts start empty, which counts
// as set; the index starts unset, so a topic made from a record that leaves
// it alone writes no Index.
class KyBcfTopicData
{
public:
  KyArray<KyString> m_referenceLink;
  KyString m_title;
  KyString m_priority;
  int m_index = Consts::KyIntUnset;
  KyArray<KyString> m_labels;
  KySmartPtr<KyBcfTimeStamp> m_dueDate;
  KyString m_assignedTo;
  KyString m_stage;
  KyString m_description;
  KySmartPtr<KyBcfBimSnippet> m_bimSnippet;
  KyString m_topicType;
  KyString m_topicStatus;
  KySmartPtr<KyBcfTimeStamp> m_creationDate;
  KyString m_creationAuthor;
  KySmartPtr<KyBcfTimeStamp> m_modifiedDate;
  KyString m_modifiedAuthor;
  KyArray<KySmartPtr<KyBcfDocumentReference>> m_documentReference;
  KyArray<KySmartPtr<KyBcfGUIDAttribute>> m_relatedTopic;
  KyGUID m_guid;
};

// The issue itself: its identity, title, classification, people, dates,
// labels and links to a snippet, documents and related topics.
class KyBcfTopic : public KyBcfElement, private KyBcfTopicData
{
  KY_RX_DECLARE_MEMBERS(KyBcfTopic);

  // Copies the record; the time stamps, the snippet and the entries of the
  // lists are shared, not copied.
  KyBcfTopic& operator=(const KyBcfTopicData& data);

  const KyArray<KyString>& getReferenceLink() const { return m_referenceLink; }
  KyArray<KyString>& getReferenceLink() { return m_referenceLink; }
  void setReferenceLink(const KyArray<KyString>& links) { m_referenceLink = links; }
  bool isReferenceLinkUnset() const { return m_referenceLink.isEmpty(); }

  const KyString& getTitle() const { return m_title; }
  KyString& getTitle() { return m_title; }
  void setTitle(const KyString& title) { m_title = title; }
  bool isTitleUnset() const { return Utils::isUnset(m_title); }

  const KyString& getPriority() const { return m_priority; }
  KyString& getPriority() { return m_priority; }
  void setPriority(const KyString& priority) { m_priority = priority; }
  bool isPriorityUnset() const { return Utils::isUnset(m_priority); }

  const int& getIndex() const { return m_index; }
  int& getIndex() { return m_index; }
  void setIndex(const int& index) { m_index = index; }
  bool isIndexUnset() const { return Utils::isUnset(m_index); }

  const KyArray<KyString>& getLabels() const { return m_labels; }
  KyArray<KyString>& getLabels() { return m_labels; }
  void setLabels(const KyArray<KyString>& labels) { m_labels = labels; }
  bool isLabelsUnset() const { return m_labels.isEmpty(); }

  const KySmartPtr<KyBcfTimeStamp>& getDueDate() const { return m_dueDate; }
  KySmartPtr<KyBcfTimeStamp>& getDueDate() { return m_dueDate; }
  void setDueDate(const KySmartPtr<KyBcfTimeStamp>& date) { m_dueDate = date; }
  bool isDueDateUnset() const { return m_dueDate.isNull(); }

  const KyString& getAssignedTo() const { return m_assignedTo; }
  KyString& getAssignedTo() { return m_assignedTo; }
  void setAssignedTo(const KyString& assignedTo) { m_assignedTo = assignedTo; }
  bool isAssignedToUnset() const { return Utils::isUnset(m_assignedTo); }

  const KyString& getStage() const { return m_stage; }
  KyString& getStage() { return m_stage; }
  void setStage(const KyString& stage) { m_stage = stage; }
  bool isStageUnset() const { return Utils::isUnset(m_stage); }

  const KyString& getDescription() const { return m_description; }
  KyString& getDescription() { return m_description; }
  void setDescription(const KyString& description) { m_description = description; }
  bool isDescriptionUnset() const { return Utils::isUnset(m_description); }

  const KySmartPtr<KyBcfBimSnippet>& getBimSnippet() const { return m_bimSnippet; }
  KySmartPtr<KyBcfBimSnippet>& getBimSnippet() { return m_bimSnippet; }
  void setBimSnippet(const KySmartPtr<KyBcfBimSnippet>& snippet) { m_bimSnippet = snippet; }
  bool isBimSnippetUnset() const { return m_bimSnippet.isNull(); }

  const KyString& getTopicType() const { return m_topicType; }
  KyString& getTopicType() { return m_topicType; }
  void setTopicType(const KyString& topicType) { m_topicType = topicType; }
  bool isTopicTypeUnset() const { return Utils::isUnset(m_topicType); }

  const KyString& getTopicStatus() const { return m_topicStatus; }
  KyString& getTopicStatus() { return m_topicStatus; }
  void setTopicStatus(const KyString& topicStatus) { m_topicStatus = topicStatus; }
  bool isTopicStatusUnset() const { return Utils::isUnset(m_topicStatus); }

  const KySmartPtr<KyBcfTimeStamp>& getCreationDate() const { return m_creationDate; }
  KySmartPtr<KyBcfTimeStamp>& getCreationDate() { return m_creationDate; }
  void setCreationDate(const KySmartPtr<KyBcfTimeStamp>& date) { m_creationDate = date; }
  bool isCreationDateUnset() const { return m_creationDate.isNull(); }

  const KyString& getCreationAuthor() const { return m_creationAuthor; }
  KyString& getCreationAuthor() { return m_creationAuthor; }
  void setCreationAuthor(const KyString& author) { m_creationAuthor = author; }
  bool isCreationAuthorUnset() const { return Utils::isUnset(m_creationAuthor); }

  const KySmartPtr<KyBcfTimeStamp>& getModifiedDate() const { return m_modifiedDate; }
  KySmartPtr<KyBcfTimeStamp>& getModifiedDate() { return m_modifiedDate; }
  void setModifiedDate(const KySmartPtr<KyBcfTimeStamp>& date) { m_modifiedDate = date; }
  bool isModifiedDateUnset() const { return m_modifiedDate.isNull(); }

  const KyString& getModifiedAuthor() const { return m_modifiedAuthor; }
  KyString& getModifiedAuthor() { return m_modifiedAuthor; }
  void setModifiedAuthor(const KyString& author) { m_modifiedAuthor = author; }
  bool isModifiedAuthorUnset() const { return Utils::isUnset(m_modifiedAuthor); }

  const KyArray<KySmartPtr<KyBcfDocumentReference>>& getDocumentReference() const { return m_documentReference; }
  KyArray<KySmartPtr<KyBcfDocumentReference>>& getDocumentReference() { return m_documentReference; }
  void setDocumentReference(const KyArray<KySmartPtr<KyBcfDocumentReference>>& references)
  {
    m_documentReference = references;
  }
  bool isDocumentReferenceUnset() const { return m_documentReference.isEmpty(); }

  const KyArray<KySmartPtr<KyBcfGUIDAttribute>>& getRelatedTopic() const { return m_relatedTopic; }
  KyArray<KySmartPtr<KyBcfGUIDAttribute>>& getRelatedTopic() { return m_relatedTopic; }
  void setRelatedTopic(const KyArray<KySmartPtr<KyBcfGUIDAttribute>>& topics) { m_relatedTopic = topics; }
  bool isRelatedTopicUnset() const { return m_relatedTopic.isEmpty(); }

  const KyGUID& getGuid() const { return m_guid; }
  KyGUID& getGuid() { return m_guid; }
  void setGuid(const KyGUID& guid) { m_guid = guid; }
  bool isGuidUnset() const { return m_guid == KyGUID::kNull; }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfTopic();
};
} // namespace KyBcf
