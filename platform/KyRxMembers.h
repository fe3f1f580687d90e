/*
 * Gives each run-time class its descriptor pointer, its cast and its registration. A class uses a
 * declare macro in its body and the matching define macro in one source file. rxInit must run for
 * a registered parent first, then for the class, and before createObject; rxUninit undoes it.
 * createObject goes through the descriptor's pseudo-constructor to a new KyRxObjectImpl, which
 * queryX then casts to the class.
 */
#pragma once

#include "KyError.h"
#include "KyRxClass.h"
#include "KyRxObjectImpl.h"

// The run-time members that every registered class carries. The templates
// hold the logic; the macros only name the class and its parent.

template <class C, class P>
KyRxObject* kyRxQueryX(const C* self, const KyRxClass* cls)
{
  // g_pDesc is null until rxInit has run, so without this test a null cls would match an
  // unregistered class.
  if (!cls)
    return nullptr;
  if (cls == C::g_pDesc)
  {
    C* object = const_cast<C*>(self);
    object->addRef();
    return object;
  }
  if (C::g_pDesc)
  {
    // An extension registered for this class comes before the parent's answer. This pointer holds
    // a reference, and detach passes it to the caller.
    KyRxObjectPtr extension = C::g_pDesc->getX(cls);
    if (!extension.isNull())
      return extension.detach();
  }
  // The qualified call is not virtual; a plain queryX call would come back to the most derived
  // class and never end.
  return self->P::queryX(cls);
}

template <class C, class P>
void kyRxInit(const char* name, KyPseudoConstructor constructor, KyRxAppNameChangeFunc callback)
{
  if (C::g_pDesc)
    throw KyError(eClassAlreadyRegistered);
  // P::desc() is read once, here: with an unregistered parent the link would stay null and
  // isDerivedFrom would stop at this class.
  C::g_pDesc = newKyRxClass(name, P::desc(), 0, 0, 0, constructor, KyString::kEmpty,
                            KyString::kEmpty, callback, 0, nullptr, nullptr);
}

template <class C>
void kyRxUninit()
{
  if (!C::g_pDesc)
    throw KyError(eClassNotRegistered);
  deleteKyRxClass(C::g_pDesc);
  // Cleared so that rxInit can register the class again and queryX does not use the deleted
  // descriptor.
  C::g_pDesc = nullptr;
}

template <class C>
KyRxObjectPtr kyRxPseudoConstruct()
{
  // A new object already counts 1, and kAttach takes that over; adding another would leave it at 2
  // and it would never be destroyed.
  return KyRxObjectPtr(new KyRxObjectImpl<C>(), kAttach);
}

template <class C>
KySmartPtr<C> kyRxCreate()
{
  if (!C::desc())
    throw KyError(eClassNotRegistered);
  KyRxObjectPtr instance = C::desc()->create();
  if (instance.isNull())
    return KySmartPtr<C>();
  KyRxObject* found = instance->queryX(C::desc());
  if (!found)
    throw KyError_NotThatKindOfClass(instance->isA(), C::desc());
  // The count goes from 1 to 2 in queryX and back to 1 when instance is destroyed, which leaves
  // the returned pointer's reference.
  return KySmartPtr<C>(static_cast<C*>(found), kAttach);
}

#define KY_RX_DECLARE_ABSTRACT_MEMBERS(ClassName)                                            \
public:                                                                                      \
  static KyRxClass* g_pDesc;                                                                 \
  static KyRxClass* desc();                                                                  \
  KyRxClass* isA() const override;                                                           \
  KyRxObject* queryX(const KyRxClass* cls) const override;                                   \
  static void rxInit();                                                                      \
  static void rxInit(KyRxAppNameChangeFunc callback);                                        \
  static void rxUninit()

#define KY_RX_DECLARE_MEMBERS(ClassName)                                                     \
  KY_RX_DECLARE_ABSTRACT_MEMBERS(ClassName);                                                 \
  static KyRxObjectPtr pseudoConstructor();                                                  \
  static KySmartPtr<ClassName> createObject()

// #ClassName makes the spelling of the class its registered name, the one that kyrxFindClass looks
// up.
#define KY_RX_DEFINE_ABSTRACT_MEMBERS_WITH(ClassName, ParentName, Constructor)               \
  KyRxClass* ClassName::g_pDesc = nullptr;                                                   \
  KyRxClass* ClassName::desc() { return g_pDesc; }                                           \
  KyRxClass* ClassName::isA() const { return g_pDesc; }                                      \
  KyRxObject* ClassName::queryX(const KyRxClass* cls) const                                  \
  {                                                                                          \
    return kyRxQueryX<ClassName, ParentName>(this, cls);                                     \
  }                                                                                          \
  void ClassName::rxInit() { kyRxInit<ClassName, ParentName>(#ClassName, Constructor, nullptr); } \
  void ClassName::rxInit(KyRxAppNameChangeFunc callback)                                     \
  {                                                                                          \
    kyRxInit<ClassName, ParentName>(#ClassName, Constructor, callback);                      \
  }                                                                                          \
  void ClassName::rxUninit() { kyRxUninit<ClassName>(); }

#define KY_RX_DEFINE_ABSTRACT_MEMBERS(ClassName, ParentName)                                 \
  KY_RX_DEFINE_ABSTRACT_MEMBERS_WITH(ClassName, ParentName, nullptr)

// ClassName needs a constructor without arguments, and no pure virtual functions beyond those
// KyRxObjectImpl overrides, since KyRxObjectImpl<ClassName> is instantiated.
#define KY_RX_DEFINE_MEMBERS(ClassName, ParentName)                                          \
  KY_RX_DEFINE_ABSTRACT_MEMBERS_WITH(ClassName, ParentName, &ClassName::pseudoConstructor)   \
  KyRxObjectPtr ClassName::pseudoConstructor() { return kyRxPseudoConstruct<ClassName>(); }  \
  KySmartPtr<ClassName> ClassName::createObject() { return kyRxCreate<ClassName>(); }
