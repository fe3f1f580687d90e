#include "BcfTimeStamp.h"

#include "BcfUtils.h"
#include "platform/KyAnsiString.h"

#include <cstdlib>
#include <string>

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfTimeStamp, KyRxObject)

namespace
{
// The widest offset from universal time that a date-time may carry.
const int kMaxOffsetMinutes = 14 * 60;

KyTimeStamp minutes(int count)
{
  KyTimeStamp duration;
  duration.setMsecsPastMidnight(static_cast<long>(count) * 60000L);
  return duration;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month)
{
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// The fields of a date-time text, read from left to right.
class DateTimeText
{
public:
  explicit DateTimeText(const std::string& text) : m_text(text) {}

  // Exactly count digits.
  bool number(size_t count, int& value)
  {
    value = 0;
    for (size_t i = 0; i < count; ++i, ++m_pos)
    {
      if (m_pos >= m_text.size() || m_text[m_pos] < '0' || m_text[m_pos] > '9')
        return false;
      value = value * 10 + (m_text[m_pos] - '0');
    }
    return true;
  }

  // One or more digits.
  bool digits(std::string& value)
  {
    size_t start = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9')
      ++m_pos;
    value = m_text.substr(start, m_pos - start);
    return !value.empty();
  }

  bool skip(char c)
  {
    if (m_pos >= m_text.size() || m_text[m_pos] != c)
      return false;
    ++m_pos;
    return true;
  }

  bool atEnd() const { return m_pos == m_text.size(); }

private:
  const std::string& m_text;
  size_t m_pos = 0;
};

struct DateTimeFields
{
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::string fraction;
  bool utc = false;
  int offset = 0; // minutes east of universal time
};

// "hh:mm" with an optional seconds part "ss" or "ss.fff...".
bool readTime(DateTimeText& text, DateTimeFields& fields)
{
  if (!text.number(2, fields.hour) || !text.skip(':') || !text.number(2, fields.minute))
    return false;
  if (!text.skip(':'))
    return true;
  if (!text.number(2, fields.second))
    return false;
  return !text.skip('.') || text.digits(fields.fraction);
}

// "Z", "+hh:mm" or "-hh:mm" (the colon may be left out), or nothing.
bool readZone(DateTimeText& text, DateTimeFields& fields)
{
  if (text.skip('Z') || text.skip('z'))
  {
    fields.utc = true;
    return true;
  }
  int sign = text.skip('-') ? -1 : 1;
  if (sign > 0 && !text.skip('+'))
    return true;
  int hours = 0, minutes = 0;
  if (!text.number(2, hours))
    return false;
  text.skip(':');
  if (!text.number(2, minutes) || minutes > 59)
    return false;
  fields.offset = sign * (hours * 60 + minutes);
  return std::abs(fields.offset) <= kMaxOffsetMinutes;
}

bool isZero(const std::string& fraction) { return fraction.find_first_not_of('0') == std::string::npos; }

// "YYYY-MM-DD", then "Thh:mm:ss.fff" and a zone, each part but the date
// optional; every field within its range. 24:00:00 is the end of the day.
bool readDateTime(const std::string& value, DateTimeFields& fields)
{
  const std::string trimmed = Utils::trimBlanks(value);
  DateTimeText text(trimmed);
  if (!text.number(4, fields.year) || !text.skip('-') || !text.number(2, fields.month) || !text.skip('-') ||
      !text.number(2, fields.day))
    return false;
  if (text.skip('T') && !readTime(text, fields))
    return false;
  if (!readZone(text, fields) || !text.atEnd())
    return false;
  bool endOfDay = fields.hour == 24 && fields.minute == 0 && fields.second == 0 && isZero(fields.fraction);
  return fields.year >= 1 && fields.month >= 1 && fields.month <= 12 && fields.day >= 1 &&
         fields.day <= daysInMonth(fields.year, fields.month) && (fields.hour <= 23 || endOfDay) &&
         fields.minute <= 59 && fields.second <= 59;
}

// Milliseconds from the first three digits of a fraction: "5" is 500.
int fractionToMilliseconds(const std::string& fraction)
{
  std::string first = (fraction + "000").substr(0, 3);
  return std::atoi(first.c_str());
}
} // namespace

KySmartPtr<KyBcfTimeStamp> KyBcfTimeStamp::createObject(const KyString& text)
{
  DateTimeFields fields;
  if (!readDateTime(text.utf8(), fields))
    return nullptr;
  KySmartPtr<KyBcfTimeStamp> stamp = createObject();
  stamp->m_timeStamp.setDate(fields.month, fields.day, fields.year);
  stamp->m_timeStamp.setTime(fields.hour, fields.minute, fields.second, fractionToMilliseconds(fields.fraction));
  // The end of 9999-12-31 is a year the text form cannot hold.
  if (stamp->m_timeStamp.year() > 9999)
    return nullptr;
  stamp->m_fraction = fields.fraction;
  stamp->m_offset = fields.offset;
  stamp->m_isUtc = fields.utc;
  return stamp;
}

KySmartPtr<KyBcfTimeStamp> KyBcfTimeStamp::createObject(const KyTimeStamp& localTime)
{
  KySmartPtr<KyBcfTimeStamp> stamp = createObject();
  stamp->m_timeStamp = localTime;
  KyTimeStamp universal = localTime;
  universal.localToUniversal();
  if (localTime == universal)
  {
    stamp->m_isUtc = true;
    return stamp;
  }
  int sign = localTime > universal ? 1 : -1;
  KyTimeStamp difference = sign > 0 ? localTime : universal;
  difference -= sign > 0 ? universal : localTime;
  stamp->m_offset = sign * (difference.hour() * 60 + difference.minute());
  // A zone that no date-time can carry (beyond 14 hours, or with seconds)
  // gives the universal time.
  if (std::abs(stamp->m_offset) > kMaxOffsetMinutes || difference.second() != 0)
  {
    stamp->m_timeStamp = universal;
    stamp->m_offset = 0;
    stamp->m_isUtc = true;
  }
  return stamp;
}

void KyBcfTimeStamp::init(unsigned short year, unsigned char month, unsigned char day, unsigned char hour,
                          unsigned char minute, unsigned char second, unsigned short millisecond,
                          signed char sign, unsigned char offsetHours, unsigned char offsetMinutes)
{
  m_timeStamp.setDate(month, day, year);
  m_timeStamp.setTime(hour, minute, second, millisecond);
  m_offset = sign * (offsetHours * 60 + offsetMinutes);
  m_isUtc = false;
  m_fraction.clear();
}

KyString KyBcfTimeStamp::toString() const
{
  // The year takes four digits at least, as the reader expects: strftime's
  // %Y would write year 526 as "526", which reads back as 5260.
  KyString text;
  text.format("%04d-%02d-%02dT%02d:%02d:%02d", m_timeStamp.year(), m_timeStamp.month(), m_timeStamp.day(),
              m_timeStamp.hour(), m_timeStamp.minute(), m_timeStamp.second());
  KyString part;
  if (!m_fraction.empty())
    text += KyString(("." + m_fraction).c_str());
  else if (m_timeStamp.millisecond() != 0)
    text += part.format(".%03d", m_timeStamp.millisecond());
  if (m_isUtc)
    return text + "Z";
  int magnitude = std::abs(m_offset);
  return text + part.format("%c%02d:%02d", m_offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

KyTimeStamp KyBcfTimeStamp::toUTC() const
{
  KyTimeStamp universal = m_timeStamp;
  if (m_offset > 0)
    universal -= minutes(m_offset);
  else
    universal += minutes(-m_offset);
  return universal;
}
} // namespace KyBcf
