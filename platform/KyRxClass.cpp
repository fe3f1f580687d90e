/*
 * Keeps the run-time class descriptors and answers queries on them. The free functions forward to
 * one registry, which owns each registered descriptor and hands out plain pointers. Descriptors
 * link upward through m_parent, also a plain pointer, so derived classes must be removed before
 * their parent. The root descriptor is reached through KyRxObject::desc() and is not in the name
 * table that kyrxFindClass and deleteKyRxClass search.
 */
#include "KyRxClass.h"

#include "KyError.h"

#include <memory>

// The one table of registered classes. The root class lives here from the
// first use on.
class KyRxClassRegistry
{
public:
  static KyRxClassRegistry& instance()
  {
    static KyRxClassRegistry registry;
    return registry;
  }

  KyRxClass* root() { return m_root.get(); }

  KyRxClass* add(std::unique_ptr<KyRxClass> cls)
  {
    // name() refers into the descriptor on the heap, so it stays valid when the unique_ptr moves.
    // If the name is taken, the new descriptor is destroyed and the earlier one stays.
    auto inserted = m_classes.emplace(cls->name(), std::move(cls));
    if (!inserted.second)
      throw KyError(eClassAlreadyRegistered);
    return inserted.first->second.get();
  }

  void remove(KyRxClass* cls)
  {
    auto found = cls ? m_classes.find(cls->name()) : m_classes.end();
    // The pointer is compared too, so a different descriptor that shares a registered name does
    // not remove the registered one.
    if (found == m_classes.end() || found->second.get() != cls)
      throw KyError(eClassNotRegistered);
    m_classes.erase(found);
  }

  KyRxClass* find(const KyString& name)
  {
    auto found = m_classes.find(name);
    return found == m_classes.end() ? nullptr : found->second.get();
  }

private:
  KyRxClassRegistry() : m_root(new KyRxClass("KyRxObject", nullptr, nullptr, nullptr)) {}

  std::unique_ptr<KyRxClass> m_root;
  std::map<KyString, std::unique_ptr<KyRxClass>> m_classes;
};

KyRxClass::KyRxClass(const KyString& name, KyRxClass* parent, KyPseudoConstructor constructor,
                     KyRxAppNameChangeFunc appNameCallback)
    : m_name(name), m_parent(parent), m_constructor(constructor), m_appNameCallback(appNameCallback)
{
}

bool KyRxClass::isDerivedFrom(const KyRxClass* other) const
{
  // Starts at the class itself, so a class counts as derived from itself; a null other gives
  // false.
  for (const KyRxClass* cls = this; cls; cls = cls->m_parent)
    if (cls == other)
      return true;
  return false;
}

KyRxObjectPtr KyRxClass::create() const { return m_constructor ? m_constructor() : KyRxObjectPtr(); }

KyRxObjectPtr KyRxClass::getX(const KyRxClass* protocolClass) const
{
  auto found = m_extensions.find(protocolClass);
  return found == m_extensions.end() ? KyRxObjectPtr() : found->second;
}

KyRxObjectPtr KyRxClass::addX(const KyRxClass* protocolClass, KyRxObject* extension)
{
  KyRxObjectPtr previous = getX(protocolClass);
  // The smart pointer adds a reference of its own, so a caller that holds one still has to release
  // it.
  m_extensions[protocolClass] = KyRxObjectPtr(extension);
  return previous;
}

KyRxObjectPtr KyRxClass::delX(const KyRxClass* protocolClass)
{
  KyRxObjectPtr previous = getX(protocolClass);
  m_extensions.erase(protocolClass);
  return previous;
}

KyRxClass* newKyRxClass(const KyString& name, KyRxClass* parent, int, int, int,
                        KyPseudoConstructor constructor, const KyString&, const KyString&,
                        KyRxAppNameChangeFunc appNameCallback, int, void*, void*)
{
  std::unique_ptr<KyRxClass> cls(new KyRxClass(name, parent, constructor, appNameCallback));
  return KyRxClassRegistry::instance().add(std::move(cls));
}

void deleteKyRxClass(KyRxClass* cls) { KyRxClassRegistry::instance().remove(cls); }

KyRxClass* kyrxFindClass(const KyString& name) { return KyRxClassRegistry::instance().find(name); }

KyRxClass* KyRxObject::desc() { return KyRxClassRegistry::instance().root(); }
