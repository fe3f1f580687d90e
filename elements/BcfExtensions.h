#pragma once

#include "BcfAccessors.h"
#include "BcfElement.h"

#include "platform/KyArray.h"
#include "platform/KyString.h"

namespace KyBcf
{
// The root of a 3.0 archive's extensions.xml: the words that the archive's
// topics use for their types, statuses, priorities, labels, people,
// snippet types and stages. Every list may be empty.
class KyBcfExtensions : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfExtensions);

  KY_BCF_FIELD(KyArray<KyString>, TopicTypes, m_topicTypes)
  KY_BCF_FIELD(KyArray<KyString>, TopicStatuses, m_topicStatuses)
  KY_BCF_FIELD(KyArray<KyString>, Priorities, m_priorities)
  KY_BCF_FIELD(KyArray<KyString>, TopicLabels, m_topicLabels)
  KY_BCF_FIELD(KyArray<KyString>, Users, m_users)
  KY_BCF_FIELD(KyArray<KyString>, SnippetTypes, m_snippetTypes)
  KY_BCF_FIELD(KyArray<KyString>, Stages, m_stages)

  // Whether every list is empty.
  bool isEmpty() const;

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override { return true; }

protected:
  KyBcfExtensions() = default;

private:
  KyArray<KyString> m_topicTypes;
  KyArray<KyString> m_topicStatuses;
  KyArray<KyString> m_priorities;
  KyArray<KyString> m_topicLabels;
  KyArray<KyString> m_users;
  KyArray<KyString> m_snippetTypes;
  KyArray<KyString> m_stages;
};
} // namespace KyBcf
