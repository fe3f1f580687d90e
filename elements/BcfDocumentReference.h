#pragma once

#include "BcfDocumentReferenceGroup.h"
#include "BcfElement.h"

#include "BcfAccessors.h"
#include "platform/KyGUID.h"
#include "platform/KyString.h"

namespace KyBcf
{
// A document of a topic. 2.1 names a file of the archive or, when
// external, a URL; 3.0 names a document of the archive's document list by
// its GUID, or a URL. Each form is written from whichever the reference
// holds, as a finding where it maps one onto the other.
class KyBcfDocumentReference : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfDocumentReference);

  const KyString& getReferencedDocument() const { return m_referencedDocument; }
  void setReferencedDocument(const KyString& document) { m_referencedDocument = document; }
  const KyString& getDescription() const { return m_description; }
  const KyGUID& getGuid() const { return m_group.m_guid; }
  void setGuid(const KyGUID& guid) { m_group.m_guid = guid; }
  bool getIsExternal() const { return m_group.m_isExternal; }
  bool isIsExternalUnset() const { return !m_group.m_isExternal.isSet(); }
  KY_BCF_FIELD(KyGUID, DocumentGuid, m_documentGuid)
  KY_BCF_FIELD(KyString, Url, m_url)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfDocumentReference();

private:
  // What the form of this thread writes.
  struct Written;
  Written forForm() const;

  KyString m_referencedDocument;
  KyString m_description;
  KyBcfDocumentReferenceGroup m_group;
  KyGUID m_documentGuid;
  KyString m_url;
};
} // namespace KyBcf
