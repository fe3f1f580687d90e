/*
 * Ends the queryX chain that derived classes hand upward: the root answers for its own descriptor
 * alone.
 */
#include "KyRxObject.h"

#include "KyError.h"
#include "KyRxClass.h"

KyRxObject::~KyRxObject() = default;

KyRxObject* KyRxObject::queryX(const KyRxClass* cls) const
{
  if (!cls || cls != KyRxObject::desc())
    return nullptr;
  KyRxObject* self = const_cast<KyRxObject*>(this);
  self->addRef();
  return self;
}

KyRxObject* KyRxObject::x(const KyRxClass* cls) const
{
  KyRxObject* found = queryX(cls);
  if (!found)
    throw KyError_NotThatKindOfClass(isA(), cls);
  return found;
}

KyRxClass* KyRxObject::isA() const { return KyRxObject::desc(); }

long KyRxObject::numRefs() const { return 1; }

// Follows descriptors and ignores protocol extensions; when isA() is null, as for an unregistered
// class, the answer is false.
bool KyRxObject::isKindOf(const KyRxClass* cls) const
{
  const KyRxClass* mine = isA();
  return mine && mine->isDerivedFrom(cls);
}
