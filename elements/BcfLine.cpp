/*
 * Reads and writes a line segment as two child points, start before end. The points are shared
 * smart pointers, so a change to a point handed to createObject shows in the line too.
 */
#include "BcfLine.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfLine, KyBcfElement)

KySmartPtr<KyBcfLine> KyBcfLine::createObject(const KySmartPtr<KyBcfPoint>& startPoint,
                                              const KySmartPtr<KyBcfPoint>& endPoint)
{
  KySmartPtr<KyBcfLine> line = createObject();
  line->m_startPoint = startPoint;
  line->m_endPoint = endPoint;
  return line;
}

KyResult KyBcfLine::inFields(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) {
    f.child("StartPoint", m_startPoint);
    f.child("EndPoint", m_endPoint);
  });
}

KyResult KyBcfLine::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.child("StartPoint", m_startPoint);
  out.child("EndPoint", m_endPoint);
  return out.result();
}

// A line with a null end can be created and held but does not validate. The ends are not compared
// with each other.
bool KyBcfLine::validate() const { return isSetAndValid(m_startPoint) && isSetAndValid(m_endPoint); }
} // namespace KyBcf
