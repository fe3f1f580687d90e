#pragma once

#include "platform/KyRxMembers.h"
#include "platform/KyString.h"
#include "platform/KyTimeStamp.h"

#include <string>

namespace KyBcf
{
// The date-time of the files: the wall-clock time as written, its offset
// from universal time, and whether it was written with "Z". Compares by the
// moment it denotes.
class KyBcfTimeStamp : public KyRxObject
{
  KY_RX_DECLARE_MEMBERS(KyBcfTimeStamp);

  // Parses "2017-03-01T10:15:30.250+01:00"; null for a text that is not a
  // date-time of years 1 to 9999 with every field in its range and an offset
  // within 14 hours. The time and the zone may be left out: a text without
  // zone reads as offset 0. The digits of the fraction are kept as written;
  // the stamp holds the first three.
  static KySmartPtr<KyBcfTimeStamp> createObject(const KyString& text);
  // A local time, with the offset of the process's time zone at that time;
  // in universal time when that offset is one that no date-time can carry.
  static KySmartPtr<KyBcfTimeStamp> createObject(const KyTimeStamp& localTime);

  void init(unsigned short year, unsigned char month, unsigned char day, unsigned char hour,
            unsigned char minute, unsigned char second, unsigned short millisecond, signed char sign,
            unsigned char offsetHours, unsigned char offsetMinutes);

  KyString toString() const;
  operator KyString() const { return toString(); }
  KyTimeStamp toUTC() const;

  const KyTimeStamp& getTimeStamp() const { return m_timeStamp; }
  int getOffset() const { return m_offset; }
  bool isUtc() const { return m_isUtc; }

  bool operator==(const KyBcfTimeStamp& other) const { return toUTC() == other.toUTC(); }
  bool operator!=(const KyBcfTimeStamp& other) const { return !(*this == other); }
  bool operator<(const KyBcfTimeStamp& other) const { return toUTC() < other.toUTC(); }

protected:
  KyBcfTimeStamp() = default;

private:
  KyTimeStamp m_timeStamp;
  int m_offset = 0;
  bool m_isUtc = false;
  std::string m_fraction; // the second's fraction as read, or empty
};
} // namespace KyBcf
