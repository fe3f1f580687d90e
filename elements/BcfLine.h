#pragma once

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

  const KySmartPtr<KyBcfPoint>& getStartPoint() const { return m_startPoint; }
  bool isStartPointUnset() const { return m_startPoint.isNull(); }
  const KySmartPtr<KyBcfPoint>& getEndPoint() const { return m_endPoint; }
  bool isEndPointUnset() const { return m_endPoint.isNull(); }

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
