#include "BcfElement.h"

namespace KyBcf
{
KY_RX_DEFINE_ABSTRACT_MEMBERS(KyBcfElement, KyRxObject)

KyBcfElement::~KyBcfElement() = default;
} // namespace KyBcf
