#pragma once

#include "BcfAccessors.h"
#include "BcfComponent.h"
#include "BcfElement.h"

#include "platform/KyArray.h"
#include "platform/KyString.h"

namespace KyBcf
{
// What the host fills to give components a colour. The colour starts unset.
class KyBcfColorData
{
public:
  KyBcfColorData();

  KyArray<KySmartPtr<KyBcfComponent>> m_component;
  KyString m_color; // ARGB or RGB: 8 or 6 hexadecimal digits, written in upper case
};

// A colour and the components shown in it: at least one component is
// required; the colour, when set, is 6 or 8 hexadecimal digits.
class KyBcfColor : public KyBcfElement, private KyBcfColorData
{
  KY_RX_DECLARE_MEMBERS(KyBcfColor);

  // Shares the record's components.
  KyBcfColor& operator=(const KyBcfColorData& data);

  KY_BCF_READ_ONLY_FIELD(KyArray<KySmartPtr<KyBcfComponent>>, Component, m_component)
  const KyString& getColor() const { return m_color; }
  bool isColorUnset() const;
  // 6 or 8 hexadecimal digits, in either case.
  static bool isValidColor(const KyString& color);

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfColor() = default;
};
} // namespace KyBcf
