/*
 * A stamp is a day number since 1970-01-01 plus the milliseconds past midnight, and calendar
 * fields are worked out from the day number when asked for. Changes to the time of day and
 * duration arithmetic go through setTotal, which carries whole days into m_days and keeps m_msecs
 * from 0 to 86399999. Zone conversions pass through struct tm and the C library, then come back
 * through fromTm.
 */
#include "KyTimeStamp.h"

#include <time.h>

#include <cerrno>

namespace
{
const int64_t kMsecsPerDay = 86400000;

// Civil calendar conversions (proleptic Gregorian), valid for any year.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d)
{
  // Years are counted from March, so a leap day falls at the end of the year; January and February
  // belong to the year before.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years: year -1 gives era -1 and yoe
  // 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days. For 1970-01-01, era 4 gives 584388 and doe is 135080,
  // together 719468, so the result is 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d)
{
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days already passed, so that dividing by 365 gives a year from 0 to 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  // Turns the March-based year back into the calendar year for January and February.
  y += m <= 2;
}

int64_t floorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

struct tm toTm(const KyTimeStamp& stamp)
{
  struct tm fields = {};
  fields.tm_year = stamp.year() - 1900;
  fields.tm_mon = stamp.month() - 1;
  fields.tm_mday = stamp.day();
  fields.tm_hour = stamp.hour();
  fields.tm_min = stamp.minute();
  fields.tm_sec = stamp.second();
  // Lets mktime decide whether daylight saving time applies at that moment.
  fields.tm_isdst = -1;
  return fields;
}

void fromTm(KyTimeStamp& stamp, const struct tm& fields, int millisecond)
{
  // The date must be set first, because setTime builds on m_days and may carry: 23:59:60 moves on
  // to the next day.
  stamp.setDate(fields.tm_mon + 1, fields.tm_mday, fields.tm_year + 1900);
  stamp.setTime(fields.tm_hour, fields.tm_min, fields.tm_sec, millisecond);
}
} // namespace

KyTimeStamp::KyTimeStamp(InitialValue value)
{
  if (value == kInitZero)
    return;
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  struct tm fields;
  if (value == kInitLocalTime)
    localtime_r(&now.tv_sec, &fields);
  else
    gmtime_r(&now.tv_sec, &fields);
  fromTm(*this, fields, static_cast<int>(now.tv_nsec / 1000000));
}

void KyTimeStamp::setDate(int month, int day, int year)
{
  m_days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

void KyTimeStamp::getDate(int& month, int& day, int& year) const
{
  int64_t y;
  unsigned m, d;
  civilFromDays(m_days, y, m, d);
  month = static_cast<int>(m);
  day = static_cast<int>(d);
  year = static_cast<int>(y);
}

void KyTimeStamp::setTime(int hour, int minute, int second, int millisecond)
{
  setTotal(m_days * kMsecsPerDay + ((hour * 60 + minute) * 60 + second) * 1000LL + millisecond);
}

void KyTimeStamp::setMsecsPastMidnight(long msecs) { setTotal(m_days * kMsecsPerDay + msecs); }

int KyTimeStamp::year() const
{
  int m, d, y;
  getDate(m, d, y);
  return y;
}

int KyTimeStamp::month() const
{
  int m, d, y;
  getDate(m, d, y);
  return m;
}

int KyTimeStamp::day() const
{
  int m, d, y;
  getDate(m, d, y);
  return d;
}

int KyTimeStamp::hour() const { return static_cast<int>(m_msecs / 3600000); }
int KyTimeStamp::minute() const { return static_cast<int>(m_msecs / 60000 % 60); }
int KyTimeStamp::second() const { return static_cast<int>(m_msecs / 1000 % 60); }
int KyTimeStamp::millisecond() const { return static_cast<int>(m_msecs % 1000); }
long KyTimeStamp::msecsPastMidnight() const { return m_msecs; }

void KyTimeStamp::strftime(const KyString& format, KyString& result) const
{
  struct tm fields = toTm(*this);
  char buffer[256];
  // strftime returns 0 when the text and its terminator do not fit the buffer, and the result is
  // then empty.
  size_t n = ::strftime(buffer, sizeof buffer, format, &fields);
  result = KyString(std::string(buffer, n));
}

void KyTimeStamp::localToUniversal()
{
  struct tm fields = toTm(*this);
  // A return of -1 is also the valid moment one second before 1970, so errno tells a failure
  // apart; on failure the stamp stays unchanged.
  errno = 0;
  time_t moment = mktime(&fields);
  struct tm universal;
  if (moment == static_cast<time_t>(-1) && errno != 0)
    return;
  if (gmtime_r(&moment, &universal))
    fromTm(*this, universal, millisecond());
}

void KyTimeStamp::universalToLocal()
{
  struct tm fields = toTm(*this);
  time_t moment = timegm(&fields);
  struct tm local;
  if (localtime_r(&moment, &local))
    fromTm(*this, local, millisecond());
}

KyTimeStamp& KyTimeStamp::operator+=(const KyTimeStamp& duration)
{
  setTotal(total() + duration.total());
  return *this;
}

KyTimeStamp& KyTimeStamp::operator-=(const KyTimeStamp& duration)
{
  // The borrow across midnight is left to setTotal: 00:30 on day 5 minus one hour gives 23:30 on
  // day 4.
  setTotal(total() - duration.total());
  return *this;
}

int64_t KyTimeStamp::total() const { return m_days * kMsecsPerDay + m_msecs; }

void KyTimeStamp::setTotal(int64_t msecs)
{
  // Rounding down keeps the time of day positive: a total of -1 is day -1 with 86399999
  // milliseconds, not day 0 with -1.
  m_days = floorDiv(msecs, kMsecsPerDay);
  m_msecs = static_cast<int32_t>(msecs - m_days * kMsecsPerDay);
}
