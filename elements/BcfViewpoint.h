#pragma once

#include "BcfAccessors.h"
#include "BcfElement.h"

#include "core/BcfUtils.h"
#include "platform/KyGUID.h"
#include "platform/KyString.h"

namespace KyBcf
{
// What fills a viewpoint entry. Every field starts unset, so what the host
// leaves alone is not written.
class KyBcfViewPointData
{
public:
  KyString m_viewpoint; // the visualization file in the topic folder
  KyString m_snapshot;  // the snapshot image in the topic folder
  int m_index = Consts::KyIntUnset;
  KyGUID m_guid;

  KyBcfViewPointData();
};

// One entry of a markup's viewpoint list: it names the visualization file
// and the snapshot of a viewpoint; comments refer to it by its GUID.
class KyBcfViewPoint : public KyBcfElement, private KyBcfViewPointData
{
  KY_RX_DECLARE_MEMBERS(KyBcfViewPoint);

  // Besides reading XML, the only way to change an entry.
  KyBcfViewPoint& operator=(const KyBcfViewPointData& data);

  KY_BCF_READ_ONLY_FIELD(KyString, Viewpoint, m_viewpoint)
  KY_BCF_READ_ONLY_FIELD(KyString, Snapshot, m_snapshot)
  KY_BCF_READ_ONLY_FIELD(int, Index, m_index)
  KY_BCF_READ_ONLY_FIELD(KyGUID, Guid, m_guid)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfViewPoint() = default;
};
} // namespace KyBcf
