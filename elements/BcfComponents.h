#pragma once

#include "BcfComponentColoring.h"
#include "BcfComponentSelection.h"
#include "BcfComponentVisibility.h"
#include "BcfElement.h"
#include "BcfViewSetupHints.h"

namespace KyBcf
{
// Which components a viewpoint concerns and how they are shown. Only the
// visibility is required.
class KyBcfComponents : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfComponents);

  // Shares the given objects; any of them may be null.
  static KySmartPtr<KyBcfComponents> createObject(const KySmartPtr<KyBcfComponentVisibility>& visibility,
                                                  const KySmartPtr<KyBcfViewSetupHints>& viewSetupHints,
                                                  const KySmartPtr<KyBcfComponentSelection>& selection,
                                                  const KySmartPtr<KyBcfComponentColoring>& coloring);

  const KySmartPtr<KyBcfViewSetupHints>& getViewSetupHints() const { return m_viewSetupHints; }
  bool isViewSetupHintsUnset() const { return m_viewSetupHints.isNull(); }
  const KySmartPtr<KyBcfComponentSelection>& getSelection() const { return m_selection; }
  bool isSelectionUnset() const { return m_selection.isNull(); }
  const KySmartPtr<KyBcfComponentVisibility>& getVisibility() const { return m_visibility; }
  bool isVisibilityUnset() const { return m_visibility.isNull(); }
  const KySmartPtr<KyBcfComponentColoring>& getColoring() const { return m_coloring; }
  bool isColoringUnset() const { return m_coloring.isNull(); }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfComponents() = default;

private:
  KySmartPtr<KyBcfViewSetupHints> m_viewSetupHints;
  KySmartPtr<KyBcfComponentSelection> m_selection;
  KySmartPtr<KyBcfComponentVisibility> m_visibility;
  KySmartPtr<KyBcfComponentColoring> m_coloring;
};
} // namespace KyBcf
