#pragma once

#include "BcfElement.h"
#include "BcfLine.h"

#include "platform/KyArray.h"

namespace KyBcf
{
// The lines of a viewpoint; at least one is required.
class KyBcfLines : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfLines);

  // Shares the list's entries.
  static KySmartPtr<KyBcfLines> createObject(const KyArray<KySmartPtr<KyBcfLine>>& line);

  const KyArray<KySmartPtr<KyBcfLine>>& getLine() const { return m_line; }
  bool isLineUnset() const { return m_line.isEmpty(); }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfLines() = default;

private:
  KyArray<KySmartPtr<KyBcfLine>> m_line;
};
} // namespace KyBcf
