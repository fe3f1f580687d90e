#pragma once

#include "KyString.h"

#include <cstdint>

// A wall-clock date and time to the millisecond, without a zone. The
// difference of two stamps is a stamp holding a time of day, which adds and
// subtracts as a duration.
class KyTimeStamp
{
public:
  enum InitialValue
  {
    kInitZero = 1,
    kInitLocalTime = 2,
    kInitUniversalTime = 3
  };

  // 1970-01-01 00:00:00.000.
  KyTimeStamp() = default;
  explicit KyTimeStamp(InitialValue value);

  void setDate(int month, int day, int year);
  void getDate(int& month, int& day, int& year) const;
  void setTime(int hour, int minute, int second, int millisecond);
  void setMsecsPastMidnight(long msecs);

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;
  long msecsPastMidnight() const;

  // ::strftime of the stamp's date and time.
  void strftime(const KyString& format, KyString& result) const;

  // Reads this stamp as local time of the process's zone and turns it into
  // universal time, and back.
  void localToUniversal();
  void universalToLocal();

  KyTimeStamp& operator+=(const KyTimeStamp& duration);
  KyTimeStamp& operator-=(const KyTimeStamp& duration);
  bool operator==(const KyTimeStamp& other) const { return total() == other.total(); }
  bool operator!=(const KyTimeStamp& other) const { return total() != other.total(); }
  bool operator<(const KyTimeStamp& other) const { return total() < other.total(); }
  bool operator>(const KyTimeStamp& other) const { return total() > other.total(); }

private:
  int64_t total() const;
  void setTotal(int64_t msecs);

  int64_t m_days = 0;   // days since 1970-01-01
  int32_t m_msecs = 0;  // milliseconds past midnight
};
