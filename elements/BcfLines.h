#pragma once

#include "BcfAccessors.h"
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

  KY_BCF_READ_ONLY_FIELD(KyArray<KySmartPtr<KyBcfLine>>, Line, m_line)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfLines() = default;

private:
  KyArray<KySmartPtr<KyBcfLine>> m_line;
};
} // namespace KyBcf
