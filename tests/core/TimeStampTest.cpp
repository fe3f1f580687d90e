#include "core/BcfTimeStamp.h"
#include "core/BcfUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace KyBcf;

namespace
{
KySmartPtr<KyBcfTimeStamp> parse(const char* text) { return KyBcfTimeStamp::createObject(KyString(text)); }

TEST(TimeStamp, FreshObjectHoldsZeroOffsetAndNoZ)
{
  KySmartPtr<KyBcfTimeStamp> stamp = KyBcfTimeStamp::createObject();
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
    int offset;
    bool utc;
    int millisecond;
  };
  const Case cases[] = {
      {"2017-03-01T10:15:30+01:00", "2017-03-01T10:15:30+01:00", 60, false, 0},
      {"2017-03-01T10:15:30.250+01:00", "2017-03-01T10:15:30.250+01:00", 60, false, 250},
      {"2017-03-01T10:15:30Z", "2017-03-01T10:15:30Z", 0, true, 0},
      {"2017-03-01T10:15:30z", "2017-03-01T10:15:30Z", 0, true, 0},
      {"2017-03-01T10:15:30.5Z", "2017-03-01T10:15:30.500Z", 0, true, 500},
      {"2017-03-01T10:15:30.1234Z", "2017-03-01T10:15:30.123Z", 0, true, 123},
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

TEST(TimeStamp, MalformedTextNeverFails)
{
  for (const char* text : {"", "Z", "+", "-", "T", "garbage", "9999999999999999999", "2017-13-45T99:99:99+99:99",
                           "....", "2017-03-01T10:15:30+", "\xFF", "0000-00-00T00:00:00", "9999-99-99T99:99:99"})
  {
    KySmartPtr<KyBcfTimeStamp> stamp = parse(text);
    ASSERT_FALSE(stamp.isNull()) << text;
    // Whatever was read writes a text that reads back to it.
    EXPECT_STREQ(stamp->toString(), parse(stamp->toString())->toString()) << text;
  }
}

TEST(TimeStamp, FieldsOutOfRangeTakeTheNearestValue)
{
  EXPECT_STREQ("0000-01-01T00:00:00+00:00", parse("0000-00-00T00:00:00")->toString());
  EXPECT_STREQ("2017-12-31T23:59:59+23:59", parse("2017-13-45T99:99:99+99:99")->toString());
}

TEST(TimeStamp, ComparesTheMomentAcrossOffsets)
{
  KySmartPtr<KyBcfTimeStamp> plusTwo = parse("2017-03-01T10:00:00+02:00");
  EXPECT_TRUE(*plusTwo < *parse("2017-03-01T09:00:00+00:00"));
  EXPECT_TRUE(*plusTwo == *parse("2017-03-01T08:00:00Z"));
  EXPECT_TRUE(*parse("2017-03-01T10:15:30+00:00") == *parse("2017-03-01T10:15:30Z"));
  EXPECT_TRUE(*parse("2017-03-01T00:30:00+01:00") < *parse("2017-02-28T23:59:00-00:30"));
  EXPECT_TRUE(*parse("2017-03-01T10:00:00-05:00") != *parse("2017-03-01T10:00:00Z"));
}

TEST(TimeStamp, InitSetsDateTimeAndOffset)
{
  KySmartPtr<KyBcfTimeStamp> stamp = KyBcfTimeStamp::createObject();
  stamp->init(2017, 3, 1, 10, 15, 30, 0, -1, 5, 30);
  EXPECT_STREQ("2017-03-01T10:15:30-05:30", stamp->toString());
}

// Runs the body under each zone, then restores the process's zone.
class InZones : public ::testing::Test
{
protected:
  void TearDown() override
  {
    m_saved.empty() ? unsetenv("TZ") : setenv("TZ", m_saved.c_str(), 1);
    tzset();
  }
  void use(const char* zone)
  {
    setenv("TZ", zone, 1);
    tzset();
  }

private:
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
  const Case cases[] = {
      {"UTC0", 7, "2021-07-15T12:00:00Z"},
      {"IST-5:30", 1, "2021-01-15T12:00:00+05:30"},
      {"EST5EDT,M3.2.0,M11.1.0", 1, "2021-01-15T12:00:00-05:00"},
      {"EST5EDT,M3.2.0,M11.1.0", 7, "2021-07-15T12:00:00-04:00"},
      {"NPT-5:45", 7, "2021-07-15T12:00:00+05:45"},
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
    EXPECT_EQ(c.suffix, text.substr(text.size() - std::string(c.suffix).size())) << c.zone << " " << text;
    KyTimeStamp universal(KyTimeStamp::kInitUniversalTime);
    KyTimeStamp difference = universal;
    difference -= now->toUTC();
    EXPECT_LT(difference.msecsPastMidnight(), 5000) << "the same moment, " << c.zone;
  }
}
} // namespace
