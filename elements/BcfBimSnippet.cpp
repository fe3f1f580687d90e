/*
 * Reads and writes a snippet as two child elements and two attributes, and checks that its
 * required texts are present. Reading and writing use the same names, so a name changed on one
 * side must change on the other.
 */
#include "BcfBimSnippet.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfBimSnippet, KyBcfElement)

namespace
{
constexpr Place kIsExternal = Place("isExternal").as30("IsExternal");
}

KyBcfBimSnippet::KyBcfBimSnippet()
    : m_reference(Utils::getUnset<KyString>()), m_referenceSchema(Utils::getUnset<KyString>()),
      m_snippetType(Utils::getUnset<KyString>())
{}

KyResult KyBcfBimSnippet::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) {
    f.text("Reference", m_reference);
    f.text("ReferenceSchema", m_referenceSchema);
  });
  // A failure among the children ends the read here, and the attribute fields keep their earlier
  // values.
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) {
    f.text("SnippetType", m_snippetType);
    f.boolean(kIsExternal, m_isExternal);
  });
}

KyResult KyBcfBimSnippet::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.text("Reference", m_reference);
  out.text("ReferenceSchema", m_referenceSchema);
  out.attribute("SnippetType", m_snippetType);
  out.attribute(kIsExternal, m_isExternal);
  return out.result();
}

bool KyBcfBimSnippet::validate() const
{
  // The 2.1 form needs only the snippet type; any other form needs the reference and its schema
  // too.
  return isRequiredTextSet(m_snippetType) && (KyBcfFormScope::current() == eForm21 ||
                                              (isRequiredTextSet(m_reference) && isRequiredTextSet(m_referenceSchema)));
}
} // namespace KyBcf
