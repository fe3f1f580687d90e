/*
 * Starts a group with both IFC texts unset, while the member initialiser sets isExternal to true.
 */
#include "BcfFileAttributesGroup.h"

#include "core/BcfUtils.h"

namespace KyBcf
{
KyBcfFileAttributesGroup::KyBcfFileAttributesGroup()
    : m_ifcProject(Utils::getUnset<KyString>()), m_ifcSpatialStructureElement(Utils::getUnset<KyString>())
{
}
} // namespace KyBcf
