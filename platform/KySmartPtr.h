/*
 * Shares ownership of an object through the count that the object keeps itself. Copies call addRef
 * through grab, moves pass the pointer along without touching the count, and letting go ends in
 * drop, apart from detach. An empty pointer holds null and counts nothing.
 */
#pragma once

#include <cstddef>
#include <utility>

// Tells a smart pointer to take over a reference that the caller already holds.
enum KyRxObjMod
{
  kAttach
};

// Holds one reference to a reference-counted object (anything with addRef and
// release). Converts implicitly to a pointer of a base class.
template <class T>
class KySmartPtr
{
public:
  KySmartPtr() = default;
  KySmartPtr(std::nullptr_t) {}
  // Adds a reference, so a caller that hands over one it already owns uses the kAttach form
  // instead, or the count stays one too high.
  KySmartPtr(T* object) : m_object(object) { grab(); }
  KySmartPtr(T* object, KyRxObjMod) : m_object(object) {}
  KySmartPtr(const KySmartPtr& other) : m_object(other.m_object) { grab(); }
  KySmartPtr(KySmartPtr&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
  // A template is never the copy constructor, so the overload for the same type is still needed.
  template <class U>
  KySmartPtr(const KySmartPtr<U>& other) : m_object(other.get())
  {
    grab();
  }
  ~KySmartPtr() { drop(); }

  KySmartPtr& operator=(const KySmartPtr& other)
  {
    // The temporary takes its reference before the old object is released; after the swap it holds
    // that old object and drops it.
    if (m_object != other.m_object)
      KySmartPtr(other).swap(*this);
    return *this;
  }
  KySmartPtr& operator=(KySmartPtr&& other) noexcept
  {
    KySmartPtr(std::move(other)).swap(*this);
    return *this;
  }
  KySmartPtr& operator=(std::nullptr_t)
  {
    drop();
    return *this;
  }

  T* operator->() const { return m_object; }
  T& operator*() const { return *m_object; }
  T* get() const { return m_object; }
  bool isNull() const { return m_object == nullptr; }
  explicit operator bool() const { return m_object != nullptr; }

  // Gives up the reference without releasing it.
  T* detach()
  {
    T* object = m_object;
    m_object = nullptr;
    return object;
  }
  void release() { drop(); }
  void swap(KySmartPtr& other) noexcept { std::swap(m_object, other.m_object); }

  template <class U>
  bool operator==(const KySmartPtr<U>& other) const { return m_object == other.get(); }
  template <class U>
  bool operator!=(const KySmartPtr<U>& other) const { return m_object != other.get(); }
  bool operator==(const T* other) const { return m_object == other; }
  bool operator!=(const T* other) const { return m_object != other; }
  bool operator==(std::nullptr_t) const { return m_object == nullptr; }
  bool operator!=(std::nullptr_t) const { return m_object != nullptr; }

private:
  void grab()
  {
    if (m_object)
      m_object->addRef();
  }
  void drop()
  {
    if (m_object)
    {
      T* object = m_object;
      // Emptied before release, which may destroy the object and run code that reaches this
      // pointer again.
      m_object = nullptr;
      object->release();
    }
  }

  T* m_object = nullptr;
};
