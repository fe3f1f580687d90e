#pragma once

#include "BcfElement.h"

#include "module/BcfUtils.h"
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

  const KyString& getViewpoint() const { return m_viewpoint; }
  bool isViewpointUnset() const { return Utils::isUnset(m_viewpoint); }
  const KyString& getSnapshot() const { return m_snapshot; }
  bool isSnapshotUnset() const { return Utils::isUnset(m_snapshot); }
  const int& getIndex() const { return m_index; }
  bool isIndexUnset() const { return Utils::isUnset(m_index); }
  const KyGUID& getGuid() const { return m_guid; }
  bool isGuidUnset() const { return m_guid == KyGUID::kNull; }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfViewPoint() = default;
};
} // namespace KyBcf
