/*
 * Defines the abstract accessor's runtime class members and its destructor.
 */
#include "BcfDataAccessor.h"

namespace KyBcf
{
KY_RX_DEFINE_ABSTRACT_MEMBERS(KyBcfDataAccessor, KyRxObject)

KyBcfDataAccessor::~KyBcfDataAccessor() = default;
} // namespace KyBcf
