#pragma once

#include "BcfElement.h"
#include "BcfFlag.h"

#include "core/BcfUtils.h"

#include "platform/KyString.h"

namespace KyBcf
{
// What the host fills to name a model component. Every text starts unset.
class KyBcfComponentData
{
public:
  KyBcfComponentData();

  KyString m_ifcGuid; // kept as text: IFC GUIDs are not in the 8-4-4-4-12 form
  KyString m_originatingSystem;
  KyString m_authoringToolId;
};

// One model component of a selection, an exception list or a colour.
// How a component listed directly under Components was shown, in the form
// of earlier versions; the listed components are mapped onto the selection,
// visibility and colouring.
struct KyBcfListedComponentState
{
  KyBcfFlag m_selected;
  KyBcfFlag m_visible;
  KyString m_color = Utils::getUnset<KyString>();
};

class KyBcfComponent : public KyBcfElement, private KyBcfComponentData
{
  KY_RX_DECLARE_MEMBERS(KyBcfComponent);

  KyBcfComponent& operator=(const KyBcfComponentData& data);

  const KyString& getIfcGuid() const { return m_ifcGuid; }
  bool isIfcGuidUnset() const;
  const KyString& getOriginatingSystem() const { return m_originatingSystem; }
  bool isOriginatingSystemUnset() const;
  const KyString& getAuthoringToolId() const { return m_authoringToolId; }
  bool isAuthoringToolIdUnset() const;

  KyResult inFields(TiXmlElement* element) override;
  // Reads a component listed directly under Components, with its state.
  KyResult inListedFields(TiXmlElement* element, KyBcfListedComponentState& state);
  KyResult outFields(TiXmlElement* element) const override;
  // Every field is optional.
  bool validate() const override { return true; }

protected:
  KyBcfComponent() = default;
};
} // namespace KyBcf
