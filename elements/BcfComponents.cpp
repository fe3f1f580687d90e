/*
 * Ties together the setup hints, selection, visibility and colouring of a viewpoint, and also
 * takes in components listed directly under Components. Reading gathers the listed ones to the
 * side, maps them onto the other children, and last adds an empty visibility if the form calls for
 * one. Writing and checking both treat components that hold nothing as a case of their own.
 */
#include "BcfComponents.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"
#include "BcfListedComponents.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfComponents, KyBcfElement)

namespace
{
// 2.1 gives the hints first in the components, 3.0 first in the visibility.
constexpr Place kViewSetupHints = Place("ViewSetupHints").inside30("Visibility").first();
constexpr Place kVisibility = Place("Visibility").required21();
}

KySmartPtr<KyBcfComponents> KyBcfComponents::createObject(const KySmartPtr<KyBcfComponentVisibility>& visibility,
                                                          const KySmartPtr<KyBcfViewSetupHints>& viewSetupHints,
                                                          const KySmartPtr<KyBcfComponentSelection>& selection,
                                                          const KySmartPtr<KyBcfComponentColoring>& coloring)
{
  KySmartPtr<KyBcfComponents> components = createObject();
  components->m_viewSetupHints = viewSetupHints;
  components->m_selection = selection;
  components->m_visibility = visibility;
  components->m_coloring = coloring;
  return components;
}

KyResult KyBcfComponents::inFields(TiXmlElement* element)
{
  ListedComponents listed;
  KyResult result = readChildren(element, [this, &listed](FieldReader& f) {
    f.child(kViewSetupHints, m_viewSetupHints);
    f.list("Selection", m_selection, &KyBcfComponentSelection::isComponentUnset);
    f.child(kVisibility, m_visibility);
    f.list("Coloring", m_coloring, &KyBcfComponentColoring::isColorUnset);
    f.element("Component", [&listed](TiXmlElement* child) { return listed.read(child); });
  });
  if (result != eOk)
    return result;
  listed.mapOnto(m_selection, m_visibility, m_coloring);
  // Comes after mapOnto, which is handed m_visibility: called earlier, it could add an empty
  // visibility and report a finding although the listed components supply one.
  requireVisibility();
  return eOk;
}

// 2.1 requires a Visibility; an empty one says no more than the file did.
void KyBcfComponents::requireVisibility()
{
  // Under 2.1 a selection alone gets an empty visibility, while components with none of the four
  // children stay as they are.
  if (KyBcfFormScope::current() == eForm30 || !m_visibility.isNull() || isEmpty())
    return;
  m_visibility = KyBcfComponentVisibility::createObject();
  KyBcfReading::report(KyBcfFinding::eDefaulted, "no 'Visibility': an empty one is written", "Visibility");
}

bool KyBcfComponents::isEmpty() const
{
  // Looks at the pointers only: a selection object without entries still counts as content.
  return m_viewSetupHints.isNull() && m_selection.isNull() && m_visibility.isNull() && m_coloring.isNull();
}

KyResult KyBcfComponents::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.list("Selection", m_selection);
  // Components that hold nothing need no visibility either.
  out.child(isEmpty() ? Place("Visibility") : kVisibility, m_visibility);
  // Follows the visibility because 3.0 puts the hints inside it; their place in front comes from
  // first(), not from the order of these calls.
  out.child(kViewSetupHints, m_viewSetupHints);
  out.list("Coloring", m_coloring);
  return out.result();
}

bool KyBcfComponents::validate() const
{
  // 2.1 requires a visibility, which is written empty where the components
  // hold something else; components that hold nothing are no valid 2.1.
  const bool visibility = isEmpty() ? KyBcfFormScope::current() == eForm30 : isUnsetOrValid(m_visibility);
  return isUnsetOrValid(m_viewSetupHints) && isUnsetOrValid(m_selection) && visibility &&
         isUnsetOrValid(m_coloring);
}
} // namespace KyBcf
