#pragma once

#include "BcfForm.h"

namespace KyBcf
{
// Where a field of an element sits in each form: its name, the wrapper
// element of its own that holds it (a list such as Labels), the element of
// another field it sits inside (3.0 keeps the comments inside Topic), or
// no place at all. A name alone is the same place in both forms, so a
// field table names most fields as before and says only what differs:
//
//   f.textList(Place("Labels").as30("Label").wrapped30("Labels"), m_labels);
//   out.attribute(Place("ServerAssignedId").only30(), m_serverAssignedId);
class Place
{
public:
  constexpr Place(const char* name) : m_name{name, name} {}

  // Another name in 3.0.
  constexpr Place as30(const char* name) const { return with(&Place::m_name, eForm30, name); }
  // Each entry in a wrapper of that name in 3.0, one wrapper for the list.
  constexpr Place wrapped30(const char* wrapper) const { return with(&Place::m_wrapper, eForm30, wrapper); }
  // Inside the element that another field of the owner writes, in 3.0.
  constexpr Place inside30(const char* sibling) const { return with(&Place::m_inside, eForm30, sibling); }
  // No place in the other form: a value is left out there, as a finding.
  constexpr Place only21() const { return with(&Place::m_name, eForm30, nullptr); }
  constexpr Place only30() const { return with(&Place::m_name, eForm21, nullptr); }
  // Required in 3.0: without a value, this text is written, as a finding.
  constexpr Place fallback30(const char* text) const { return with(&Place::m_fallback, eForm30, text); }
  // An element that 2.1 requires: without one, an empty one is written
  // there, as a finding.
  constexpr Place required21() const
  {
    Place place = *this;
    place.m_required21 = true;
    return place;
  }
  // Still written in 3.0, with a warning that 3.0 is about to drop it.
  constexpr Place deprecated30() const
  {
    Place place = *this;
    place.m_deprecated30 = true;
    return place;
  }
  // Written in front of what its parent holds, not after it.
  constexpr Place first() const
  {
    Place place = *this;
    place.m_first = true;
    return place;
  }

  // For the form of this thread; null where there is none.
  const char* name() const { return m_name[KyBcfFormScope::current()]; }
  const char* wrapper() const { return m_wrapper[KyBcfFormScope::current()]; }
  const char* inside() const { return m_inside[KyBcfFormScope::current()]; }
  const char* fallback() const { return m_fallback[KyBcfFormScope::current()]; }
  bool isFirst() const { return m_first; }
  bool isDeprecated() const { return m_deprecated30 && KyBcfFormScope::current() == eForm30; }
  bool isRequired() const { return m_required21 && KyBcfFormScope::current() == eForm21; }
  // The name in whichever form has one, for findings.
  const char* anyName() const { return m_name[eForm21] ? m_name[eForm21] : m_name[eForm30]; }

private:
  using Slot = const char* (Place::*)[2];
  constexpr Place with(Slot slot, KyBcfForm form, const char* value) const
  {
    Place place = *this;
    (place.*slot)[form] = value;
    return place;
  }

  const char* m_name[2];
  const char* m_wrapper[2] = {nullptr, nullptr};
  const char* m_inside[2] = {nullptr, nullptr};
  const char* m_fallback[2] = {nullptr, nullptr};
  bool m_first = false;
  bool m_deprecated30 = false;
  bool m_required21 = false;
};
} // namespace KyBcf
