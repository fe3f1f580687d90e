#pragma once

#include "BcfAccessors.h"
#include "BcfBimSnippet.h"
#include "BcfDocumentReference.h"
#include "BcfElement.h"
#include "BcfGUIDAttribute.h"

#include "core/BcfTimeStamp.h"
#include "core/BcfUtils.h"
#include "platform/KyArray.h"
#include "platform/KyGUID.h"
#include "platform/KyString.h"

namespace KyBcf
{
// What the host fills to create a topic. Every field starts unset, so a
// topic made from a record writes only what the host filled in.
class KyBcfTopicData
{
public:
  KyBcfTopicData();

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
  KyString m_serverAssignedId; // the number a server gave the topic
};

// The issue itself: its identity, title, classification, people, dates,
// labels and links to a snippet, documents and related topics.
class KyBcfTopic : public KyBcfElement, private KyBcfTopicData
{
  KY_RX_DECLARE_MEMBERS(KyBcfTopic);

  // Copies the record; the time stamps, the snippet and the entries of the
  // lists are shared, not copied.
  KyBcfTopic& operator=(const KyBcfTopicData& data);

  KY_BCF_FIELD(KyArray<KyString>, ReferenceLink, m_referenceLink)
  KY_BCF_FIELD(KyString, Title, m_title)
  KY_BCF_FIELD(KyString, Priority, m_priority)
  KY_BCF_FIELD(int, Index, m_index)
  KY_BCF_FIELD(KyArray<KyString>, Labels, m_labels)
  KY_BCF_FIELD(KySmartPtr<KyBcfTimeStamp>, DueDate, m_dueDate)
  KY_BCF_FIELD(KyString, AssignedTo, m_assignedTo)
  KY_BCF_FIELD(KyString, Stage, m_stage)
  KY_BCF_FIELD(KyString, Description, m_description)
  KY_BCF_FIELD(KySmartPtr<KyBcfBimSnippet>, BimSnippet, m_bimSnippet)
  KY_BCF_FIELD(KyString, TopicType, m_topicType)
  KY_BCF_FIELD(KyString, TopicStatus, m_topicStatus)
  KY_BCF_FIELD(KySmartPtr<KyBcfTimeStamp>, CreationDate, m_creationDate)
  KY_BCF_FIELD(KyString, CreationAuthor, m_creationAuthor)
  KY_BCF_FIELD(KySmartPtr<KyBcfTimeStamp>, ModifiedDate, m_modifiedDate)
  KY_BCF_FIELD(KyString, ModifiedAuthor, m_modifiedAuthor)

  KY_BCF_FIELD(KyArray<KySmartPtr<KyBcfDocumentReference>>, DocumentReference, m_documentReference)
  KY_BCF_FIELD(KyArray<KySmartPtr<KyBcfGUIDAttribute>>, RelatedTopic, m_relatedTopic)
  KY_BCF_FIELD(KyGUID, Guid, m_guid)
  KY_BCF_FIELD(KyString, ServerAssignedId, m_serverAssignedId)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfTopic() = default;
};
} // namespace KyBcf
