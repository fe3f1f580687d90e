/*
 * Reads, writes and checks one viewpoint entry, whose two file names and index are child elements
 * and whose GUID is an attribute. The fields live in a privately inherited record, which a host
 * replaces as a whole by assignment.
 */
#include "BcfViewpoint.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"
#include "BcfReading.h"

#include <string>

namespace KyBcf
{
KyBcfViewPointData::KyBcfViewPointData()
    : m_viewpoint(Utils::getUnset<KyString>()), m_snapshot(Utils::getUnset<KyString>())
{}

KY_RX_DEFINE_MEMBERS(KyBcfViewPoint, KyBcfElement)

namespace
{
// 3.0 takes PNG and JPEG snapshots; another kind is kept, with a warning.
void checkSnapshotKind(const KyString& snapshot)
{
  if (KyBcfFormScope::current() != eForm30 || Utils::isUnset(snapshot))
    return;
  const std::string& name = snapshot.utf8();
  // The extension is what follows the last dot: "a.b.PNG" gives "PNG", which passes because case
  // is ignored. A name without a dot gives an empty extension and is reported.
  const size_t dot = name.rfind('.');
  const KyString extension(dot == std::string::npos ? std::string() : name.substr(dot + 1));
  for (const char* kind : {"png", "jpg", "jpeg"})
    if (Ky_stricmp(extension, kind) == 0)
      return;
  KyBcfReading::report(KyBcfFinding::eWarning, "3.0 takes PNG and JPEG snapshots only: kept as it is", "Snapshot");
}
} // namespace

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
  // A failure among the children returns before the GUID is read.
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) { f.guid("Guid", m_guid); });
}

KyResult KyBcfViewPoint::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.text("Viewpoint", m_viewpoint);
  out.text("Snapshot", m_snapshot);
  // Only reports: the name is already written and the result stays as it is.
  checkSnapshotKind(m_snapshot);
  out.integer("Index", m_index);
  out.attribute("Guid", m_guid);
  return out.result();
}

bool KyBcfViewPoint::validate() const { return !isGuidUnset(); }
} // namespace KyBcf
