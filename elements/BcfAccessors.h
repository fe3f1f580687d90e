#pragma once

#include "core/BcfUtils.h"

// The accessors of one field, so that a class lists its fields once: a const
// and a non-const getter (a reference to the stored field), a setter (smart
// pointers and arrays share what they are given) and the unset query.
#define KY_BCF_FIELD(Type, Name, member)                                                     \
  const Type& get##Name() const { return member; }                                           \
  Type& get##Name() { return member; }                                                       \
  void set##Name(const Type& value) { member = value; }                                      \
  bool is##Name##Unset() const { return ::KyBcf::Utils::isUnset(member); }

// Read access only.
#define KY_BCF_READ_ONLY_FIELD(Type, Name, member)                                           \
  const Type& get##Name() const { return member; }                                           \
  bool is##Name##Unset() const { return ::KyBcf::Utils::isUnset(member); }
