#pragma once

#include "BcfFlag.h"

#include "platform/KyGUID.h"

namespace KyBcf
{
// The attributes of a document reference.
class KyBcfDocumentReferenceGroup
{
public:
  virtual ~KyBcfDocumentReferenceGroup() = default;
  KyBcfDocumentReferenceGroup() = default;
  KyBcfDocumentReferenceGroup(const KyBcfDocumentReferenceGroup&) = default;
  KyBcfDocumentReferenceGroup& operator=(const KyBcfDocumentReferenceGroup&) = default;

  virtual bool validate() const { return true; }

  KyGUID m_guid;
  KyBcfFlag m_isExternal; // unset until read
};
} // namespace KyBcf
