#pragma once

#include "KySmartPtr.h"

class KyRxClass;

// The root of every run-time object: reference counted, identified by its
// registered class and cast through queryX.
class KyRxObject
{
public:
  virtual ~KyRxObject();

  // The object itself with one more reference when it is of class cls (or
  // has a protocol extension for it), null otherwise.
  virtual KyRxObject* queryX(const KyRxClass* cls) const;
  // queryX, throwing KyError_NotThatKindOfClass instead of giving null.
  virtual KyRxObject* x(const KyRxClass* cls) const;
  virtual KyRxClass* isA() const;
  virtual void addRef() = 0;
  virtual void release() = 0;
  virtual long numRefs() const;

  bool isKindOf(const KyRxClass* cls) const;

  // The descriptor of the root class, which the kernel registers itself.
  static KyRxClass* desc();

protected:
  KyRxObject() = default;
  KyRxObject(const KyRxObject&) = default;
  KyRxObject& operator=(const KyRxObject&) = default;
};

using KyRxObjectPtr = KySmartPtr<KyRxObject>;

// The object behind p as a T, with its own reference, or null when it is of
// another class.
template <class T>
KySmartPtr<T> kyRxCast(const KyRxObject* object)
{
  if (!object)
    return KySmartPtr<T>();
  KyRxObject* found = object->queryX(T::desc());
  return KySmartPtr<T>(static_cast<T*>(found), kAttach);
}
