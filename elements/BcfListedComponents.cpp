/*
 * Collects components listed in the older layout, then converts them in one pass. Each read()
 * appends an entry of a component and its state, and mapOnto(), called after the last read,
 * derives selection, visibility and colouring from those entries. Lists already held are copied
 * before they are extended, and the component objects are shared between the results.
 */
#include "BcfListedComponents.h"

#include "BcfColor.h"
#include "BcfExceptions.h"
#include "BcfReading.h"

#include <map>
#include <string>

namespace KyBcf
{
namespace
{
using Components = KyArray<KySmartPtr<KyBcfComponent>>;

// A copy of a held list, to extend without changing the held object.
template <class T>
KyArray<KySmartPtr<T>> copyOf(const KyArray<KySmartPtr<T>>& list)
{
  // Only the list is new; its entries are the same objects as in the source.
  KyArray<KySmartPtr<T>> copy;
  for (const KySmartPtr<T>& entry : list)
    copy.push_back(entry);
  return copy;
}
} // namespace

KyResult ListedComponents::read(TiXmlElement* element)
{
  Entry entry{KyBcfComponent::createObject(), KyBcfListedComponentState()};
  KyResult result = entry.component->inListedFields(element, entry.state);
  // The entry is kept whatever the result, so the count in mapOnto's message includes it.
  m_entries.push_back(entry);
  return result;
}

void ListedComponents::mapOnto(KySmartPtr<KyBcfComponentSelection>& selection,
                               KySmartPtr<KyBcfComponentVisibility>& visibility,
                               KySmartPtr<KyBcfComponentColoring>& coloring) const
{
  // visibility() builds a new object on every call, so without this return an archive with no
  // listed components would gain one.
  if (m_entries.empty())
    return;
  // The parameters hide the methods of the same names, hence this->.
  selection = this->selection(selection);
  visibility = this->visibility(visibility);
  coloring = this->coloring(coloring);
  KyString message;
  message.format("%u components listed under 'Components' are held as Selection, Visibility and Coloring",
                 static_cast<unsigned>(m_entries.size()));
  KyBcfReading::report(KyBcfFinding::eMapped, message, "Component");
}

KySmartPtr<KyBcfComponentSelection> ListedComponents::selection(
    const KySmartPtr<KyBcfComponentSelection>& held) const
{
  Components selected = held.isNull() ? Components() : copyOf(held->getComponent());
  for (const Entry& entry : m_entries)
    if (entry.state.m_selected)
      selected.push_back(entry.component);
  return selected.isEmpty() ? held : KyBcfComponentSelection::createObject(selected);
}

// Components not listed are shown, as earlier versions have it, unless a
// visibility read beside them says otherwise.
KySmartPtr<KyBcfComponentVisibility> ListedComponents::visibility(
    const KySmartPtr<KyBcfComponentVisibility>& held) const
{
  KyBcfComponentVisibilityData data;
  data.m_defaultVisibility = true;
  if (!held.isNull())
  {
    data.m_exceptions = held->getExceptions();
    // An unset default is carried over as unset, although the comparison below treats it as shown.
    data.m_defaultVisibility = held->isDefaultVisibilityUnset() ? KyBcfFlag() : KyBcfFlag(held->getDefaultVisibility());
  }
  const bool shown = data.m_defaultVisibility.isSet() ? data.m_defaultVisibility.value() : true;
  Components exceptions = data.m_exceptions.isNull() ? Components() : copyOf(data.m_exceptions->getComponent());
  // Only a stated visibility that differs from the default makes an exception. With a default of
  // true, entries saying true, false and nothing add just the second; with a default of false,
  // just the first.
  for (const Entry& entry : m_entries)
    if (entry.state.m_visible.isSet() && entry.state.m_visible.value() != shown)
      exceptions.push_back(entry.component);
  if (!exceptions.isEmpty())
    data.m_exceptions = KyBcfExceptions::createObject(exceptions);
  KySmartPtr<KyBcfComponentVisibility> mapped = KyBcfComponentVisibility::createObject();
  *mapped = data;
  return mapped;
}

// One Color per colour text, in the order the texts first occur.
KySmartPtr<KyBcfComponentColoring> ListedComponents::coloring(const KySmartPtr<KyBcfComponentColoring>& held) const
{
  std::map<std::string, unsigned> positions;
  std::vector<KyBcfColorData> colors;
  for (const Entry& entry : m_entries)
  {
    if (Utils::isUnset(entry.state.m_color))
      continue;
    // emplace leaves an existing key alone, so the size serves as position only for a new text.
    // Texts A, B, A give positions 0, 1, 0: two colours, the first with two components. Keys are
    // compared exactly, so a difference in letter case makes another colour.
    auto found = positions.emplace(entry.state.m_color.utf8(), static_cast<unsigned>(colors.size()));
    if (found.second)
    {
      colors.emplace_back();
      colors.back().m_color = entry.state.m_color;
    }
    colors[found.first->second].m_component.push_back(entry.component);
  }
  if (colors.empty())
    return held;
  // Mapped colours go after the held ones and are not merged with them, even where the text is the
  // same.
  KyArray<KySmartPtr<KyBcfColor>> list = held.isNull() ? KyArray<KySmartPtr<KyBcfColor>>() : copyOf(held->getColor());
  for (const KyBcfColorData& data : colors)
  {
    KySmartPtr<KyBcfColor> color = KyBcfColor::createObject();
    *color = data;
    list.push_back(color);
  }
  return KyBcfComponentColoring::createObject(list);
}
} // namespace KyBcf
