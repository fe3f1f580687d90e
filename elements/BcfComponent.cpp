/*
 * Reads a model component in two forms, as a plain entry of a list or as one listed directly under
 * Components with its display state, and writes the plain form. Both reads go through
 * readComponent, so a field added there is read in both. The state goes into the caller's record
 * and is not kept in the component, so outFields() cannot write it.
 */
#include "BcfComponent.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KyBcfComponentData::KyBcfComponentData()
    : m_ifcGuid(Utils::getUnset<KyString>()), m_originatingSystem(Utils::getUnset<KyString>()),
      m_authoringToolId(Utils::getUnset<KyString>())
{
}

KY_RX_DEFINE_MEMBERS(KyBcfComponent, KyBcfElement)

KyBcfComponent& KyBcfComponent::operator=(const KyBcfComponentData& data)
{
  // The record is a private base, so code inside the class could pass the component itself; the
  // address test skips that copy.
  if (&data != static_cast<const KyBcfComponentData*>(this))
    KyBcfComponentData::operator=(data);
  return *this;
}

bool KyBcfComponent::isIfcGuidUnset() const { return Utils::isUnset(m_ifcGuid); }
bool KyBcfComponent::isOriginatingSystemUnset() const { return Utils::isUnset(m_originatingSystem); }
bool KyBcfComponent::isAuthoringToolIdUnset() const { return Utils::isUnset(m_authoringToolId); }

namespace
{
// The field table of both forms; state adds the attributes of the listed one.
template <class State>
KyResult readComponent(KyBcfComponentData& component, TiXmlElement* element, State&& state)
{
  KyResult result = readChildren(element, [&component](FieldReader& f) {
    f.text("OriginatingSystem", component.m_originatingSystem);
    f.text("AuthoringToolId", component.m_authoringToolId);
  });
  if (result != eOk)
    return result;
  return readAttributes(element, [&component, &state](FieldReader& f) {
    f.text("IfcGuid", component.m_ifcGuid);
    state(f);
  });
}
} // namespace

KyResult KyBcfComponent::inFields(TiXmlElement* element)
{
  // A plain entry has no state, so the callable does nothing and Selected, Visible and Color are
  // not asked for.
  return readComponent(*this, element, [](FieldReader&) {});
}

KyResult KyBcfComponent::inListedFields(TiXmlElement* element, KyBcfListedComponentState& state)
{
  return readComponent(*this, element, [&state](FieldReader& f) {
    f.boolean("Selected", state.m_selected);
    f.boolean("Visible", state.m_visible);
    f.text("Color", state.m_color);
  });
}

KyResult KyBcfComponent::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.text("OriginatingSystem", m_originatingSystem);
  out.text("AuthoringToolId", m_authoringToolId);
  out.attribute("IfcGuid", m_ifcGuid);
  return out.result();
}
} // namespace KyBcf
