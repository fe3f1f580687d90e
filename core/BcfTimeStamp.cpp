#include "BcfTimeStamp.h"

#include "platform/KyAnsiString.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfTimeStamp, KyRxObject)

namespace
{
// Milliseconds from the first three digits of a fraction: "5" is 500.
int fractionToMilliseconds(const std::string& fraction)
{
  int value = 0;
  int digits = 0;
  for (; digits < 3 && digits < static_cast<int>(fraction.size()); ++digits)
  {
    char c = fraction[digits];
    if (c < '0' || c > '9')
      break;
    value = value * 10 + (c - '0');
  }
  for (; digits < 3; ++digits)
    value *= 10;
  return value;
}

void eraseAll(std::string& text, const char* characters)
{
  std::string kept;
  for (char c : text)
    if (!std::strchr(characters, c))
      kept.push_back(c);
  text.swap(kept);
}

int within(int value, int low, int high) { return std::min(std::max(value, low), high); }

KyTimeStamp minutes(int count)
{
  KyTimeStamp duration;
  duration.setMsecsPastMidnight(static_cast<long>(count) * 60000L);
  return duration;
}
} // namespace

KySmartPtr<KyBcfTimeStamp> KyBcfTimeStamp::createObject(const KyString& text)
{
  KySmartPtr<KyBcfTimeStamp> stamp = createObject();
  std::string dateTime = text.utf8();
  std::string zone;
  if (!dateTime.empty() && (dateTime.back() == 'Z' || dateTime.back() == 'z'))
  {
    dateTime.pop_back();
    stamp->m_isUtc = true;
  }
  else
  {
    // A sign counts as the zone only after the time has begun; before that
    // it is a dash of the date, and the text has no zone.
    size_t sign = dateTime.find_last_of("+-");
    size_t timeStart = dateTime.find('T');
    if (sign != std::string::npos && timeStart != std::string::npos && sign > timeStart)
    {
      zone = dateTime.substr(sign);
      dateTime.erase(sign);
    }
  }

  std::string fraction;
  size_t dot = dateTime.rfind('.');
  if (dot != std::string::npos)
  {
    fraction = dateTime.substr(dot + 1);
    dateTime.erase(dot);
  }
  eraseAll(dateTime, "-:T");

  int sign = 1;
  if (zone.find('-') != std::string::npos)
  {
    sign = -1;
    eraseAll(zone, "-");
  }
  else
    eraseAll(zone, "+");
  eraseAll(zone, ":");

  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::sscanf(dateTime.c_str(), "%04d%02d%02d%02d%02d%02d", &year, &month, &day, &hour, &minute, &second);
  int offsetHours = 0, offsetMinutes = 0;
  if (!stamp->m_isUtc)
    std::sscanf(zone.c_str(), "%02d%02d", &offsetHours, &offsetMinutes);

  // Fields out of their ranges (the zero date "0000-00-00" of databases,
  // hour 99) are held to them: normalised as they stand, they could reach
  // years that the text form cannot hold, and the stamp would not read back.
  stamp->init(static_cast<unsigned short>(within(year, 0, 9999)), static_cast<unsigned char>(within(month, 1, 12)),
              static_cast<unsigned char>(within(day, 1, 31)), static_cast<unsigned char>(within(hour, 0, 23)),
              static_cast<unsigned char>(within(minute, 0, 59)), static_cast<unsigned char>(within(second, 0, 59)),
              static_cast<unsigned short>(fractionToMilliseconds(fraction)), static_cast<signed char>(sign),
              static_cast<unsigned char>(within(offsetHours, 0, 23)),
              static_cast<unsigned char>(within(offsetMinutes, 0, 59)));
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
  return stamp;
}

void KyBcfTimeStamp::init(unsigned short year, unsigned char month, unsigned char day, unsigned char hour,
                          unsigned char minute, unsigned char second, unsigned short millisecond,
                          signed char sign, unsigned char offsetHours, unsigned char offsetMinutes)
{
  m_timeStamp.setDate(month, day, year);
  m_timeStamp.setTime(hour, minute, second, millisecond);
  m_offset = sign * (offsetHours * 60 + offsetMinutes);
}

KyString KyBcfTimeStamp::toString() const
{
  // The year takes four digits at least, as the reader expects: strftime's
  // %Y would write year 526 as "526", which reads back as 5260.
  KyString text;
  text.format("%04d-%02d-%02dT%02d:%02d:%02d", m_timeStamp.year(), m_timeStamp.month(), m_timeStamp.day(),
              m_timeStamp.hour(), m_timeStamp.minute(), m_timeStamp.second());
  KyString part;
  if (m_timeStamp.millisecond() != 0)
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
