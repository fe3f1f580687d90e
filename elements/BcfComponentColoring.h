#pragma once

#include "BcfAccessors.h"
#include "BcfColor.h"
#include "BcfElement.h"

#include "platform/KyArray.h"

namespace KyBcf
{
// The colours given to groups of components; at least one is required.
class KyBcfComponentColoring : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfComponentColoring);

  // Shares the list's entries.
  static KySmartPtr<KyBcfComponentColoring> createObject(const KyArray<KySmartPtr<KyBcfColor>>& color);

  KY_BCF_READ_ONLY_FIELD(KyArray<KySmartPtr<KyBcfColor>>, Color, m_color)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfComponentColoring() = default;

private:
  KyArray<KySmartPtr<KyBcfColor>> m_color;
};
} // namespace KyBcf
