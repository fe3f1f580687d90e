/*
 * Checks how date-time texts become time stamps and go back to text. Tables of cases pass through
 * parse(), which gives a null pointer for refused text, and the resulting objects are compared by
 * text, offset, UTC flag and milliseconds. Further tests compare moments across offsets and reset
 * a stamp with init(). The last two depend on the time zone of the process: each case calls use()
 * before it makes a local time, and the fixture's TearDown() puts the former zone back.
 */
#include "core/BcfTimeStamp.h"
#include "core/BcfUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace KyBcf;

namespace
{
// Gives null when the text is no date-time, so a caller that dereferences the result at once must
// pass a valid text.
KySmartPtr<KyBcfTimeStamp> parse(const char* text) { return KyBcfTimeStamp::createObject(KyString(text)); }

TEST(TimeStamp, FreshObjectHoldsZeroOffsetAndNoZ)
{
  KySmartPtr<KyBcfTimeStamp> stamp = KyBcfTimeStamp::createObject();
  // Offset 0 alone does not make a stamp UTC. The flag is held apart, which is how Z and +00:00
  // can each be written back as they were read.
  EXPECT_EQ(0, stamp->getOffset());
  EXPECT_FALSE(stamp->isUtc());
  EXPECT_TRUE(stamp->getTimeStamp() == KyTimeStamp());
}

TEST(TimeStamp, TextFormsReadAndWriteBack)
{
  struct Case
  {
    const char* text;
    const char* written;
    // Minutes east of UTC, with the sign of the text: -05:30 gives -(5 * 60 + 30) = -330.
    int offset;
    bool utc;
    // The fraction is cut, not rounded: .0429879 is 42.9879 ms and gives 42.
    int millisecond;
  };
  const Case cases[] = {
      {"2017-03-01T10:15:30+01:00", "2017-03-01T10:15:30+01:00", 60, false, 0},
      {"2017-03-01T10:15:30.250+01:00", "2017-03-01T10:15:30.250+01:00", 60, false, 250},
      {"2017-03-01T10:15:30Z", "2017-03-01T10:15:30Z", 0, true, 0},
      {"2017-03-01T10:15:30z", "2017-03-01T10:15:30Z", 0, true, 0},
      // The fraction keeps the digits it was written with; the stamp holds milliseconds.
      {"2017-03-01T10:15:30.5Z", "2017-03-01T10:15:30.5Z", 0, true, 500},
      {"2017-03-01T10:15:30.0429879Z", "2017-03-01T10:15:30.0429879Z", 0, true, 42},
      {"2017-03-01T10:15:30.000+01:00", "2017-03-01T10:15:30.000+01:00", 60, false, 0},
      {"2017-03-01T10:15:30+14:00", "2017-03-01T10:15:30+14:00", 840, false, 0},
      {"2017-03-01T10:15:30-1400", "2017-03-01T10:15:30-14:00", -840, false, 0},
      {" 2017-03-01T10:15:30Z\n", "2017-03-01T10:15:30Z", 0, true, 0},
      {"2016-02-29T10:15Z", "2016-02-29T10:15:00Z", 0, true, 0},
      // The end of a day is the start of the next.
      {"2017-12-31T24:00:00Z", "2018-01-01T00:00:00Z", 0, true, 0},
      {"2017-03-01T10:15:30-05:30", "2017-03-01T10:15:30-05:30", -330, false, 0},
      {"2017-03-01T10:15:30+00:00", "2017-03-01T10:15:30+00:00", 0, false, 0},
      {"2017-03-01T10:15:30-00:30", "2017-03-01T10:15:30-00:30", -30, false, 0},
      {"2016-05-01T12:00:00+02:00", "2016-05-01T12:00:00+02:00", 120, false, 0},
      // Without a zone the date stays right and the offset is 0.
      {"2017-03-01T10:15:30", "2017-03-01T10:15:30+00:00", 0, false, 0},
      {"2017-03-01", "2017-03-01T00:00:00+00:00", 0, false, 0},
      // Years before 1000 keep their four digits, or they would read back as other years.
      {"0526-03-02T08:00:00Z", "0526-03-02T08:00:00Z", 0, true, 0},
      {"0001-01-01T00:00:00+00:00", "0001-01-01T00:00:00+00:00", 0, false, 0},
  };
  for (const Case& c : cases)
  {
    KySmartPtr<KyBcfTimeStamp> stamp = parse(c.text);
    EXPECT_STREQ(c.written, stamp->toString()) << c.text;
    EXPECT_STREQ(c.written, static_cast<KyString>(*stamp)) << c.text;
    EXPECT_EQ(c.offset, stamp->getOffset()) << c.text;
    EXPECT_EQ(c.utc, stamp->isUtc()) << c.text;
    EXPECT_EQ(c.millisecond, stamp->getTimeStamp().millisecond()) << c.text;
  }
}

TEST(TimeStamp, TextThatIsNoDateTimeReadsAsNull)
{
  // Many cases sit just past a limit: offset 14:01 where 14:00 is the most, 29 February in 2017,
  // which is no leap year, 24:00:01 where hour 24 goes with 00:00 alone, and the end of
  // 9999-12-31, whose next day would fall in the year 10000.
  for (const char* text :
       {"", "Z", "+", "-", "T", "garbage", "yesterday at noon", "9999999999999999999", "2024-13-45T99:99:99Z",
        "2017-03-01T10:15:30+99:99", "2017-03-01T10:15:30+14:01", "2017-03-01T10:15:30+15:30", "....",
        "2017-03-01T10:15:30+", "\xFF", "0000-00-00T00:00:00", "0000-01-01T00:00:00Z", "9999-99-99T99:99:99",
        "2017-02-29T00:00:00Z", "2017-04-31", "2017-03-01T24:00:01Z", "9999-12-31T24:00:00Z", "2017-03-01T10:15:30.Z",
        "2017-3-1T10:15:30Z", "2017-03-01T10:15:60Z", "2017-03-01T10:15:30Zjunk", "2017-03-01 10:15:30Z"})
    EXPECT_TRUE(parse(text).isNull()) << text;
}

TEST(TimeStamp, ComparesTheMomentAcrossOffsets)
{
  KySmartPtr<KyBcfTimeStamp> plusTwo = parse("2017-03-01T10:00:00+02:00");
  EXPECT_TRUE(*plusTwo < *parse("2017-03-01T09:00:00+00:00"));
  EXPECT_TRUE(*plusTwo == *parse("2017-03-01T08:00:00Z"));
  EXPECT_TRUE(*parse("2017-03-01T10:15:30+00:00") == *parse("2017-03-01T10:15:30Z"));
  // The order by moment is the reverse of the order by written date: the first is 23:30 UTC on 28
  // February, the second 00:29 UTC on 1 March.
  EXPECT_TRUE(*parse("2017-03-01T00:30:00+01:00") < *parse("2017-02-28T23:59:00-00:30"));
  EXPECT_TRUE(*parse("2017-03-01T10:00:00-05:00") != *parse("2017-03-01T10:00:00Z"));
}

TEST(TimeStamp, InitSetsDateTimeAndOffset)
{
  KySmartPtr<KyBcfTimeStamp> stamp = parse("2000-01-01T00:00:00.1234Z");
  // The last three arguments are the sign, hours and minutes of the offset, so -1, 5, 30 gives
  // -05:30. The stamp starts with a fraction and a Z so that a leftover of either would show in
  // the text.
  stamp->init(2017, 3, 1, 10, 15, 30, 0, -1, 5, 30);
  EXPECT_STREQ("2017-03-01T10:15:30-05:30", stamp->toString()) << "the fraction read goes too";
}

// Runs the body under each zone, then restores the process's zone.
class InZones : public ::testing::Test
{
protected:
  // Runs after a failed test too, so a zone set by one test does not reach the next.
  void TearDown() override
  {
    m_saved.empty() ? unsetenv("TZ") : setenv("TZ", m_saved.c_str(), 1);
    tzset();
  }
  void use(const char* zone)
  {
    setenv("TZ", zone, 1);
    // setenv() changes the environment alone; tzset() makes the C library take up the new zone.
    tzset();
  }

private:
  // Filled when the fixture object is built, which is before the test body can call use().
  std::string m_saved = std::getenv("TZ") ? std::getenv("TZ") : "";
};

TEST_F(InZones, LocalTimeCarriesTheZoneOffset)
{
  struct Case
  {
    const char* zone;
    int month;
    const char* written;
  };
  // POSIX zone texts count hours west of Greenwich, so IST-5:30 lies east and is written +05:30.
  // The M rules run daylight time from the second Sunday of March to the first Sunday of November,
  // hence -04:00 in July and -05:00 in January. For XYZ-15:30, noon less 15:30 is 20:30 on the day
  // before.
  const Case cases[] = {
      {"UTC0", 7, "2021-07-15T12:00:00Z"},
      {"IST-5:30", 1, "2021-01-15T12:00:00+05:30"},
      {"EST5EDT,M3.2.0,M11.1.0", 1, "2021-01-15T12:00:00-05:00"},
      {"EST5EDT,M3.2.0,M11.1.0", 7, "2021-07-15T12:00:00-04:00"},
      {"NPT-5:45", 7, "2021-07-15T12:00:00+05:45"},
      // Offsets that no date-time can carry give universal time.
      {"XYZ-15:30", 7, "2021-07-14T20:30:00Z"},
      {"XYZ+14:30", 7, "2021-07-16T02:30:00Z"},
      {"XYZ-1:00:30", 7, "2021-07-15T10:59:30Z"},
  };
  for (const Case& c : cases)
  {
    use(c.zone);
    KyTimeStamp local;
    local.setDate(c.month, 15, 2021);
    local.setTime(12, 0, 0, 0);
    EXPECT_STREQ(c.written, KyBcfTimeStamp::createObject(local)->toString()) << c.zone;
  }
}

TEST_F(InZones, CurrentTimeIsLocalWithItsOffset)
{
  struct Case
  {
    const char* zone;
    const char* suffix;
  };
  for (const Case& c : {Case{"UTC0", "Z"}, Case{"IST-5:30", "+05:30"}, Case{"NST3:30", "-03:30"}})
  {
    use(c.zone);
    KySmartPtr<KyBcfTimeStamp> now = Utils::getCurrentTime();
    std::string text = now->toString().utf8();
    // The time itself differs from run to run, so the end of the text is all that can be compared.
    EXPECT_EQ(c.suffix, text.substr(text.size() - std::string(c.suffix).size())) << c.zone << " " << text;
    KyTimeStamp universal(KyTimeStamp::kInitUniversalTime);
    KyTimeStamp difference = universal;
    difference -= now->toUTC();
    // The clock is read again after the stamp was made, so a small difference is normal. An offset
    // left out of toUTC() would put the zones other than UTC0 hours off.
    EXPECT_LT(difference.msecsPastMidnight(), 5000) << "the same moment, " << c.zone;
  }
}
} // namespace
