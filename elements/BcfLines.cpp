#include "BcfLines.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfLines, KyBcfElement)

KySmartPtr<KyBcfLines> KyBcfLines::createObject(const KyArray<KySmartPtr<KyBcfLine>>& line)
{
  KySmartPtr<KyBcfLines> lines = createObject();
  lines->m_line = line;
  return lines;
}

KyResult KyBcfLines::inFields(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) { f.append("Line", m_line); });
}

KyResult KyBcfLines::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.children("Line", m_line);
  return out.result();
}

// A list of only null entries would be written as an empty Lines element,
// which 2.1 does not allow.
bool KyBcfLines::validate() const
{
  return hasEntryIfRequired(m_line) && areEntriesValid(m_line);
}
} // namespace KyBcf
