#include "BcfBimSnippet.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfBimSnippet, KyBcfElement)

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
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) {
    f.text("SnippetType", m_snippetType);
    f.boolean("isExternal", m_isExternal);
  });
}

KyResult KyBcfBimSnippet::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.text("Reference", m_reference);
  out.text("ReferenceSchema", m_referenceSchema);
  out.attribute("SnippetType", m_snippetType);
  out.attribute("isExternal", m_isExternal);
  return out.result();
}

bool KyBcfBimSnippet::validate() const { return !Utils::isUnset(m_snippetType); }
} // namespace KyBcf
