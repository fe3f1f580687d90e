/*
 * Holds the list of colours given to components and moves it to and from repeated Color elements.
 * Whether an empty list is accepted depends on the form in force when validate() runs.
 */
#include "BcfComponentColoring.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfComponentColoring, KyBcfElement)

KySmartPtr<KyBcfComponentColoring> KyBcfComponentColoring::createObject(const KyArray<KySmartPtr<KyBcfColor>>& color)
{
  KySmartPtr<KyBcfComponentColoring> coloring = createObject();
  coloring->m_color = color;
  return coloring;
}

KyResult KyBcfComponentColoring::inFields(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) { f.append("Color", m_color); });
}

KyResult KyBcfComponentColoring::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.children("Color", m_color);
  return out.result();
}

// An empty list, or one of nulls only, passes under 3.0 and fails under 2.1.
bool KyBcfComponentColoring::validate() const { return hasEntryIfRequired(m_color) && areEntriesValid(m_color); }
} // namespace KyBcf
