#pragma once

#include "BcfAccessors.h"
#include "BcfElement.h"
#include "BcfPoint.h"

namespace KyBcf
{
// A line segment to show with the model.
class KyBcfLine : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfLine);

  // Shares the given points; null leaves an end unset.
  static KySmartPtr<KyBcfLine> createObject(const KySmartPtr<KyBcfPoint>& startPoint,
                                            const KySmartPtr<KyBcfPoint>& endPoint);

  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfPoint>, StartPoint, m_startPoint)
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfPoint>, EndPoint, m_endPoint)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfLine() = default;

private:
  KySmartPtr<KyBcfPoint> m_startPoint;
  KySmartPtr<KyBcfPoint> m_endPoint;
};
} // namespace KyBcf
