#pragma once

#include "BcfDocumentReferenceGroup.h"
#include "BcfElement.h"

#include "platform/KyString.h"

namespace KyBcf
{
// A document of a topic: a file of the topic folder or, when external, a URL.
class KyBcfDocumentReference : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfDocumentReference);

  const KyString& getReferencedDocument() const { return m_referencedDocument; }
  const KyString& getDescription() const { return m_description; }
  const KyGUID& getGuid() const { return m_group.m_guid; }
  bool getIsExternal() const { return m_group.m_isExternal; }
  bool isIsExternalUnset() const { return !m_group.m_isExternal.isSet(); }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfDocumentReference();

private:
  KyString m_referencedDocument;
  KyString m_description;
  KyBcfDocumentReferenceGroup m_group;
};
} // namespace KyBcf
