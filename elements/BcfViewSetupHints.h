#pragma once

#include "BcfElement.h"

namespace KyBcf
{
// Hints for the viewer about spaces, space boundaries and openings. The
// flags start false, as the schema's default, and are always written.
class KyBcfViewSetupHints : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfViewSetupHints);

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override { return true; }

protected:
  KyBcfViewSetupHints() = default;

private:
  bool m_spacesVisible = false;
  bool m_spaceBoundariesVisible = false;
  bool m_openingsVisible = false;
};
} // namespace KyBcf
