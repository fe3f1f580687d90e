#include "BcfFileAttributesGroup.h"

#include "module/BcfUtils.h"

namespace KyBcf
{
KyBcfFileAttributesGroup::KyBcfFileAttributesGroup()
    : m_ifcProject(Utils::getUnset<KyString>()), m_ifcSpatialStructureElement(Utils::getUnset<KyString>())
{
}
} // namespace KyBcf
