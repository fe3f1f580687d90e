#pragma once

#include <atomic>
#include <utility>

// Completes a run-time class with its reference count. The count starts at
// 1; the release that takes it to 0 destroys the object.
template <class T>
class KyRxObjectImpl : public T
{
public:
  template <class... Args>
  explicit KyRxObjectImpl(Args&&... args) : T(std::forward<Args>(args)...)
  {
  }

  void addRef() override { m_refCount.fetch_add(1, std::memory_order_relaxed); }
  void release() override
  {
    if (m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
      delete this;
  }
  long numRefs() const override { return m_refCount.load(std::memory_order_acquire); }

private:
  std::atomic<int> m_refCount{1};
};
