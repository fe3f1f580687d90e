#pragma once

#include "BcfAccessors.h"
#include "BcfComponent.h"
#include "BcfElement.h"

#include "platform/KyArray.h"

namespace KyBcf
{
// The components a viewpoint highlights; at least one is required.
class KyBcfComponentSelection : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfComponentSelection);

  // Shares the list's entries.
  static KySmartPtr<KyBcfComponentSelection> createObject(const KyArray<KySmartPtr<KyBcfComponent>>& component);

  KY_BCF_READ_ONLY_FIELD(KyArray<KySmartPtr<KyBcfComponent>>, Component, m_component)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfComponentSelection() = default;

private:
  KyArray<KySmartPtr<KyBcfComponent>> m_component;
};
} // namespace KyBcf
