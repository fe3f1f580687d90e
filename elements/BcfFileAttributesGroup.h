#pragma once

#include "BcfFlag.h"

#include "platform/KyString.h"

namespace KyBcf
{
// The attributes that a File entry of a header shares with the schema's
// other file references.
class KyBcfFileAttributesGroup
{
public:
  KyBcfFileAttributesGroup();
  virtual ~KyBcfFileAttributesGroup() = default;
  KyBcfFileAttributesGroup(const KyBcfFileAttributesGroup&) = default;
  KyBcfFileAttributesGroup& operator=(const KyBcfFileAttributesGroup&) = default;

  virtual bool validate() const { return true; }

  KyString m_ifcProject;
  KyString m_ifcSpatialStructureElement;
  KyBcfFlag m_isExternal = true;
};
} // namespace KyBcf
