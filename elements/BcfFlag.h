#pragma once

namespace KyBcf
{
// A boolean attribute that a file may leave out. A flag read from a file is
// unset until its attribute occurs, and an unset flag is not written, so an
// absent attribute stays absent. A flag given a value is set: the records a
// host fills initialise theirs, and those are always written.
class KyBcfFlag
{
public:
  KyBcfFlag() = default;
  KyBcfFlag(bool value) : m_value(value), m_set(true) {}
  KyBcfFlag& operator=(bool value)
  {
    m_value = value;
    m_set = true;
    return *this;
  }

  // False while unset.
  operator bool() const { return m_value; }
  const bool& value() const { return m_value; }
  bool isSet() const { return m_set; }

private:
  bool m_value = false;
  bool m_set = false;
};

namespace Utils
{
inline bool isUnset(const KyBcfFlag& flag) { return !flag.isSet(); }
} // namespace Utils
} // namespace KyBcf
