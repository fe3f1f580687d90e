/*
 * Appends a new named child to a parent and lets the given object fill it. The parent owns the
 * child, which stays in the tree even when outFields fails.
 */
#include "BcfElement.h"

#include "core/BcfUtils.h"

#include <tinyxml.h>

namespace KyBcf
{
KY_RX_DEFINE_ABSTRACT_MEMBERS(KyBcfElement, KyRxObject)

KyBcfElement::~KyBcfElement() = default;

KyResult Utils::createConstructedChild(TiXmlElement* parent, const char* name, const KyBcfElement* element)
{
  TiXmlNode* child = parent->LinkEndChild(new TiXmlElement(name));
  if (!child)
    return eXmlError;
  return element->outFields(child->ToElement());
}
} // namespace KyBcf
