/*
 * Wraps a std::vector behind unsigned int sizes and indexes. Access by index and removal pass
 * through one bounds check, which throws before the vector is touched; iterators and data() go
 * straight to the vector and are not checked. Growing or removing elements can invalidate
 * references, iterators and data() pointers, as with the vector itself.
 */
#pragma once

#include "KyError.h"

#include <utility>
#include <vector>

// A growable array whose indexed access is checked: a bad index throws
// KyError_InvalidIndex.
template <class T>
class KyArray
{
public:
  using size_type = unsigned int;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  KyArray() = default;
  KyArray(std::initializer_list<T> values) : m_items(values) {}

  size_type size() const { return static_cast<size_type>(m_items.size()); }
  size_type length() const { return size(); }
  bool isEmpty() const { return m_items.empty(); }

  T& operator[](size_type index) { return m_items[checked(index)]; }
  const T& operator[](size_type index) const { return m_items[checked(index)]; }
  T& at(size_type index) { return m_items[checked(index)]; }
  const T& at(size_type index) const { return m_items[checked(index)]; }
  T& first() { return at(0); }
  // On an empty array size() - 1 wraps to the largest unsigned int, which the check rejects, so
  // this throws instead of reading before the start.
  T& last() { return at(size() - 1); }

  // Returns the index of the new element: 0 for the first one pushed into an empty array.
  size_type push_back(const T& value)
  {
    m_items.push_back(value);
    return size() - 1;
  }
  size_type push_back(T&& value)
  {
    m_items.push_back(std::move(value));
    return size() - 1;
  }
  size_type append(const T& value) { return push_back(value); }
  void removeAt(size_type index) { m_items.erase(m_items.begin() + checked(index)); }
  void clear() { m_items.clear(); }
  void reserve(size_type count) { m_items.reserve(count); }

  iterator begin() { return m_items.begin(); }
  iterator end() { return m_items.end(); }
  const_iterator begin() const { return m_items.begin(); }
  const_iterator end() const { return m_items.end(); }

  T* data() { return m_items.data(); }
  const T* data() const { return m_items.data(); }

private:
  size_type checked(size_type index) const
  {
    if (index >= m_items.size())
      throw KyError_InvalidIndex();
    return index;
  }

  std::vector<T> m_items;
};
