#pragma once

#include "BcfForm.h"
#include "platform/KyArray.h"
#include "platform/KySmartPtr.h"

namespace KyBcf
{
// The checks that a validate() makes on the children it holds.

// A required child: present and valid.
template <class T>
bool isSetAndValid(const KySmartPtr<T>& child)
{
  return !child.isNull() && child->validate();
}

// An optional child: absent, or valid.
template <class T>
bool isUnsetOrValid(const KySmartPtr<T>& child)
{
  return child.isNull() || child->validate();
}

// At least one entry of a list is not null, so that writing it gives a child.
template <class T>
bool hasSetEntry(const KyArray<KySmartPtr<T>>& list)
{
  for (const KySmartPtr<T>& entry : list)
    if (!entry.isNull())
      return true;
  return false;
}

// A list that 2.1 requires to hold an entry; 3.0 allows it empty.
template <class T>
bool hasEntryIfRequired(const KyArray<KySmartPtr<T>>& list)
{
  return hasSetEntry(list) || KyBcfFormScope::current() == eForm30;
}

// Every entry of a list is valid; null entries are skipped.
template <class T>
bool areEntriesValid(const KyArray<KySmartPtr<T>>& list)
{
  for (const KySmartPtr<T>& entry : list)
    if (!isUnsetOrValid(entry))
      return false;
  return true;
}
} // namespace KyBcf
