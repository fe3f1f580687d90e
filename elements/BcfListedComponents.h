#pragma once

#include "BcfComponent.h"
#include "BcfComponentColoring.h"
#include "BcfComponentSelection.h"
#include "BcfComponentVisibility.h"

#include <vector>

class TiXmlElement;

namespace KyBcf
{
// The components that earlier versions list directly under Components, each
// saying whether it is selected, visible and coloured. Mapped onto the
// model's selection, visibility (a default and the exceptions that differ
// from it) and colouring, so that nothing they say is lost.
class ListedComponents
{
public:
  // Reads one listed Component element.
  KyResult read(TiXmlElement* element);

  // Adds the listed components to the three lists, creating those that are
  // absent, and reports the mapping. Nothing changes when none was listed.
  void mapOnto(KySmartPtr<KyBcfComponentSelection>& selection, KySmartPtr<KyBcfComponentVisibility>& visibility,
               KySmartPtr<KyBcfComponentColoring>& coloring) const;

private:
  struct Entry
  {
    KySmartPtr<KyBcfComponent> component;
    KyBcfListedComponentState state;
  };

  KySmartPtr<KyBcfComponentSelection> selection(const KySmartPtr<KyBcfComponentSelection>& held) const;
  KySmartPtr<KyBcfComponentVisibility> visibility(const KySmartPtr<KyBcfComponentVisibility>& held) const;
  KySmartPtr<KyBcfComponentColoring> coloring(const KySmartPtr<KyBcfComponentColoring>& held) const;

  std::vector<Entry> m_entries;
};
} // namespace KyBcf
