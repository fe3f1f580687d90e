#include "BcfViewpoint.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KyBcfViewPointData::KyBcfViewPointData()
    : m_viewpoint(Utils::getUnset<KyString>()), m_snapshot(Utils::getUnset<KyString>())
{}

KY_RX_DEFINE_MEMBERS(KyBcfViewPoint, KyBcfElement)

KyBcfViewPoint& KyBcfViewPoint::operator=(const KyBcfViewPointData& data)
{
  if (&data != static_cast<const KyBcfViewPointData*>(this))
    KyBcfViewPointData::operator=(data);
  return *this;
}

KyResult KyBcfViewPoint::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) {
    f.text("Viewpoint", m_viewpoint);
    f.text("Snapshot", m_snapshot);
    f.integer("Index", m_index);
  });
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) { f.guid("Guid", m_guid); });
}

KyResult KyBcfViewPoint::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.text("Viewpoint", m_viewpoint);
  out.text("Snapshot", m_snapshot);
  out.integer("Index", m_index);
  out.attribute("Guid", m_guid);
  return out.result();
}

bool KyBcfViewPoint::validate() const { return !isGuidUnset(); }
} // namespace KyBcf
