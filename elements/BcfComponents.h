#pragma once

#include "BcfAccessors.h"
#include "BcfComponentColoring.h"
#include "BcfComponentSelection.h"
#include "BcfComponentVisibility.h"
#include "BcfElement.h"
#include "BcfViewSetupHints.h"

namespace KyBcf
{
// Which components a viewpoint concerns and how they are shown. Every child
// is optional; 2.1 requires a visibility, which is written empty (as a
// finding) where there is none.
class KyBcfComponents : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfComponents);

  // Shares the given objects; any of them may be null.
  static KySmartPtr<KyBcfComponents> createObject(const KySmartPtr<KyBcfComponentVisibility>& visibility,
                                                  const KySmartPtr<KyBcfViewSetupHints>& viewSetupHints,
                                                  const KySmartPtr<KyBcfComponentSelection>& selection,
                                                  const KySmartPtr<KyBcfComponentColoring>& coloring);

  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfViewSetupHints>, ViewSetupHints, m_viewSetupHints)
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfComponentSelection>, Selection, m_selection)
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfComponentVisibility>, Visibility, m_visibility)
  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfComponentColoring>, Coloring, m_coloring)

  // Without any of the four, as an empty Components element reads.
  bool isEmpty() const;

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfComponents() = default;

private:
  void requireVisibility();

private:
  KySmartPtr<KyBcfViewSetupHints> m_viewSetupHints;
  KySmartPtr<KyBcfComponentSelection> m_selection;
  KySmartPtr<KyBcfComponentVisibility> m_visibility;
  KySmartPtr<KyBcfComponentColoring> m_coloring;
};
} // namespace KyBcf
