/*
 * Holds the document list, reads and writes it as repeated entries, and looks documents up by
 * GUID.
 */
#include "BcfDocumentInfo.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfDocumentInfo, KyBcfElement)

namespace
{
constexpr Place kDocument = Place("Document").wrapped30("Documents");
}

KyBcfDocument* KyBcfDocumentInfo::find(const KyGUID& guid) const
{
  // A linear search that skips null entries. If two documents share a GUID, the first in list
  // order wins. The list keeps ownership of the returned document.
  for (const KySmartPtr<KyBcfDocument>& document : m_document)
    if (!document.isNull() && document->getGuid() == guid)
      return document.get();
  return nullptr;
}

KyResult KyBcfDocumentInfo::inFields(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) { f.append(kDocument, m_document); });
}

KyResult KyBcfDocumentInfo::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.children(kDocument, m_document);
  return out.result();
}

bool KyBcfDocumentInfo::validate() const { return areEntriesValid(m_document); }
} // namespace KyBcf
