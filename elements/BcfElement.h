#pragma once

#include "platform/KyResult.h"
#include "platform/KyRxMembers.h"

class TiXmlElement;

namespace KyBcf
{
// The base of every XML element class: each reads itself from, writes itself
// to and validates itself against its element of the schema.
class KyBcfElement : public KyRxObject
{
  KY_RX_DECLARE_ABSTRACT_MEMBERS(KyBcfElement);

  // Reads the attributes and children of element into this object. Fields
  // that the element does not name keep their values.
  virtual KyResult inFields(TiXmlElement* element) = 0;
  // Writes the set fields as attributes and children of element, which the
  // caller has created and named.
  virtual KyResult outFields(TiXmlElement* element) const = 0;
  virtual bool validate() const = 0;

  ~KyBcfElement() override;

protected:
  KyBcfElement() = default;
};
} // namespace KyBcf
