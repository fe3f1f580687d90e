#pragma once

#include "BcfElement.h"
#include "BcfFlag.h"

namespace KyBcf
{
// Hints for the viewer about spaces, space boundaries and openings. A flag
// is written when set: given to the factory, or read from a file that has it.
class KyBcfViewSetupHints : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfViewSetupHints);

  // Hints with the three flags set.
  static KySmartPtr<KyBcfViewSetupHints> createObject(bool spacesVisible, bool spaceBoundariesVisible,
                                                      bool openingsVisible);

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override { return true; }

protected:
  KyBcfViewSetupHints() = default;

private:
  KyBcfFlag m_spacesVisible;
  KyBcfFlag m_spaceBoundariesVisible;
  KyBcfFlag m_openingsVisible;
};
} // namespace KyBcf
