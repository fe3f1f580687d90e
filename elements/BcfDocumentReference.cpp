/*
 * Keeps a topic's document reference as it was read and converts it only on writing. inFields
 * fills the fields of both forms, forForm chooses from them what the thread's current form can
 * hold, and outFields passes that choice to the writer. The conversion works on a separate
 * Written, so the reference itself stays unchanged and can be written in either form.
 */
#include "BcfDocumentReference.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"
#include "BcfReading.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfDocumentReference, KyBcfElement)

namespace
{
// Description and Guid have no place here because both forms share them under a plain name.
constexpr Place kReferencedDocument = Place("ReferencedDocument").only21();
constexpr Place kDocumentGuid = Place("DocumentGuid").only30();
constexpr Place kUrl = Place("Url").only30();
constexpr Place kIsExternal = Place("isExternal").only21();

void reportMapping(const char* message) { KyBcfReading::report(KyBcfFinding::eMapped, KyString(message)); }
} // namespace

// Starts with nothing set. forForm fills in only what should be written, and outFields hands over
// all four members, relying on the writer to skip the unset ones.
struct KyBcfDocumentReference::Written
{
  KyString referencedDocument = Utils::getUnset<KyString>();
  KyString isExternal = Utils::getUnset<KyString>();
  KyGUID documentGuid;
  KyString url = Utils::getUnset<KyString>();
};

KyBcfDocumentReference::KyBcfDocumentReference()
    : m_referencedDocument(Utils::getUnset<KyString>()), m_description(Utils::getUnset<KyString>()),
      m_url(Utils::getUnset<KyString>())
{}

KyResult KyBcfDocumentReference::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) {
    f.text(kReferencedDocument, m_referencedDocument);
    f.guid(kDocumentGuid, m_documentGuid);
    f.text(kUrl, m_url);
    f.text("Description", m_description);
  });
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) {
    f.guid("Guid", m_group.m_guid);
    f.boolean(kIsExternal, m_group.m_isExternal);
  });
}

// 3.0 writes the document's GUID, else the URL, which an external 2.1
// reference gives; an internal 2.1 file without a document has no place.
// 2.1 writes the file, else the URL as an external one, else the
// document's file in Documents/.
KyBcfDocumentReference::Written KyBcfDocumentReference::forForm() const
{
  Written written;
  const bool hasFile = !Utils::isUnset(m_referencedDocument);
  if (KyBcfFormScope::current() == eForm30)
  {
    written.documentGuid = m_documentGuid;
    // The GUID takes precedence: a URL or a file name held beside it is not passed on.
    if (m_documentGuid != KyGUID::kNull)
      return written;
    written.url = m_url;
    // A held URL goes out as it is. The file name stands in for it only when the URL is unset and
    // the reference is external; an unset flag does not count as external.
    if (Utils::isUnset(m_url) && hasFile && m_group.m_isExternal)
    {
      written.url = m_referencedDocument;
      reportMapping("the external ReferencedDocument is written as the Url");
    }
    else if (Utils::isUnset(m_url) && hasFile)
      written.referencedDocument = m_referencedDocument;
    return written;
  }
  written.referencedDocument = m_referencedDocument;
  // An unset flag stays unset, so no isExternal attribute is made up for a reference that had
  // none.
  if (m_group.m_isExternal.isSet())
    written.isExternal = Utils::boolToString(m_group.m_isExternal);
  // A held file name goes out unchanged, with its own flag. The URL and the GUID below are
  // substitutes for a missing one.
  if (hasFile)
    return written;
  if (!Utils::isUnset(m_url))
  {
    // The flag is forced to true whatever the reference held, since the text is now a URL and not
    // a file of the archive.
    written.referencedDocument = m_url;
    written.isExternal = Utils::boolToString(true);
    reportMapping("the Url is written as an external ReferencedDocument");
  }
  else if (m_documentGuid != KyGUID::kNull)
  {
    // The file name is the GUID's text, as the archive keeps a listed document in Documents/ under
    // its GUID. The leading ../ steps out of the topic's own folder.
    written.referencedDocument = KyString("../Documents/") + m_documentGuid.toString(1);
    written.isExternal = Utils::boolToString(false);
    reportMapping("the DocumentGuid is written as the ReferencedDocument of the document's file in Documents/");
  }
  return written;
}

KyResult KyBcfDocumentReference::outFields(TiXmlElement* element) const
{
  const Written written = forForm();
  FieldWriter out(element);
  out.text(kReferencedDocument, written.referencedDocument);
  out.guid(kDocumentGuid, written.documentGuid);
  out.text(kUrl, written.url);
  out.text("Description", m_description);
  out.attribute("Guid", m_group.m_guid);
  out.attribute(kIsExternal, written.isExternal);
  return out.result();
}

// 3.0 requires the GUID, and allows either a document or a URL.
bool KyBcfDocumentReference::validate() const
{
  // 2.1 sets no condition of its own: the group's check accepts everything, even a reference
  // without a GUID.
  if (KyBcfFormScope::current() == eForm21)
    return m_group.validate();
  return m_group.validate() && m_group.m_guid != KyGUID::kNull &&
         (m_documentGuid == KyGUID::kNull || Utils::isUnset(m_url));
}
} // namespace KyBcf
