#pragma once

#include "BcfAccessors.h"
#include "BcfDocument.h"
#include "BcfElement.h"

#include "platform/KyArray.h"

namespace KyBcf
{
// The root of a 3.0 archive's documents.xml: the documents that topics
// refer to by GUID.
class KyBcfDocumentInfo : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfDocumentInfo);

  KY_BCF_FIELD(KyArray<KySmartPtr<KyBcfDocument>>, Document, m_document)

  // The document of that GUID, or null.
  KyBcfDocument* find(const KyGUID& guid) const;

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfDocumentInfo() = default;

private:
  KyArray<KySmartPtr<KyBcfDocument>> m_document;
};
} // namespace KyBcf
