#pragma once

#include "KyRxObject.h"
#include "KyString.h"

#include <map>

using KyPseudoConstructor = KyRxObjectPtr (*)();
using KyRxAppNameChangeFunc = void (*)(const KyRxClass* cls, KyString& newAppName, int saveVersion);

// The descriptor of a registered run-time class.
class KyRxClass
{
public:
  const KyString& name() const { return m_name; }
  KyRxClass* myParent() const { return m_parent; }
  KyRxAppNameChangeFunc appNameCallback() const { return m_appNameCallback; }
  bool isDerivedFrom(const KyRxClass* other) const;

  // A new instance through the pseudo-constructor; null for abstract classes.
  KyRxObjectPtr create() const;

  // Protocol extensions: objects registered for a protocol class.
  KyRxObjectPtr getX(const KyRxClass* protocolClass) const;
  KyRxObjectPtr addX(const KyRxClass* protocolClass, KyRxObject* extension);
  KyRxObjectPtr delX(const KyRxClass* protocolClass);

private:
  friend KyRxClass* newKyRxClass(const KyString&, KyRxClass*, int, int, int, KyPseudoConstructor,
                                 const KyString&, const KyString&, KyRxAppNameChangeFunc, int,
                                 void*, void*);
  friend class KyRxClassRegistry;
  KyRxClass(const KyString& name, KyRxClass* parent, KyPseudoConstructor constructor,
            KyRxAppNameChangeFunc appNameCallback);

  KyString m_name;
  KyRxClass* m_parent;
  KyPseudoConstructor m_constructor;
  KyRxAppNameChangeFunc m_appNameCallback;
  std::map<const KyRxClass*, KyRxObjectPtr> m_extensions;
};

// Registers a class under its name; throws KyError(eClassAlreadyRegistered)
// when the name is taken. The numeric, name, flag, member and user-data
// arguments are accepted for the kernel's interface and not used.
KyRxClass* newKyRxClass(const KyString& name, KyRxClass* parent, int dwgVersion, int maintenanceVersion,
                        int proxyFlags, KyPseudoConstructor constructor, const KyString& dxfName,
                        const KyString& appName, KyRxAppNameChangeFunc appNameCallback,
                        int customFlags, void* memberConstructor, void* userData);

// Removes a registered class; throws KyError(eClassNotRegistered) for an
// unknown one.
void deleteKyRxClass(KyRxClass* cls);

// The registered class of that name, or null.
KyRxClass* kyrxFindClass(const KyString& name);
