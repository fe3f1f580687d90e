/*
 * Covers the small value types: array bounds, GUID text and ordering, and time stamps used both as
 * dates and as durations. Failing input has a fixed outcome in each case: a bad array index
 * throws, while text that is no GUID yields the null GUID. The last test changes the TZ variable
 * of the whole process and puts it back at its end.
 */
#include "platform/KyArray.h"
#include "platform/KyGUID.h"
#include "platform/KySystemServices.h"
#include "platform/KyTimeStamp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace
{
TEST(KyArray, BadIndexThrowsInvalidIndex)
{
  KyArray<int> values{1, 2, 3};
  // Moves 3 down to index 1 and leaves two elements, so index 2, equal to the size, is the first
  // one out of range.
  values.removeAt(1);
  EXPECT_EQ(2u, values.size());
  EXPECT_EQ(3, values[1]);
  for (unsigned index : {2u, 100u})
  {
    try
    {
      values.at(index);
      FAIL() << "no exception for index " << index;
    }
    catch (const KyError_InvalidIndex& error)
    {
      EXPECT_EQ(eInvalidIndex, error.code());
    }
  }
  EXPECT_THROW(values.removeAt(5), KyError_InvalidIndex);
  EXPECT_THROW(KyArray<int>().first(), KyError_InvalidIndex);
}

TEST(KyGUID, TextFormReadsBackInEitherCase)
{
  KyGUID guid;
  guid = "3F2504E0-4F89-11D3-9A0C-0305E82C3301";
  EXPECT_STREQ("3f2504e0-4f89-11d3-9a0c-0305e82c3301", guid.toString(1));
  KyGUID same;
  same = "{3f2504e0-4f89-11d3-9a0c-0305e82c3301}";
  EXPECT_EQ(guid, same);
}

TEST(KyGUID, TextThatIsNoGuidGivesNull)
{
  for (const char* text : {"", "3f2504e0", "3f2504e0-4f89-11d3-9a0c-0305e82c330", "3f2504e0-4f89-11d3-9a0c-0305e82c3301x",
                           "3f2504e0x4f89-11d3-9a0c-0305e82c3301", "zf2504e0-4f89-11d3-9a0c-0305e82c3301"})
  {
    KyGUID guid;
    // Starts from a valid value, so the null seen below proves that the failed assignment cleared
    // it.
    guid = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
    guid = text;
    EXPECT_EQ(KyGUID::kNull, guid) << text;
  }
}

TEST(KyGUID, NewGuidsAreRandomVersionFourAndOrdered)
{
  std::set<KyGUID> seen;
  for (int i = 0; i < 1000; ++i)
  {
    KyGUID guid;
    ASSERT_EQ(eOk, kyrxSystemServices()->createGuid(guid));
    KyString text = guid.toString(1);
    // In the 8-4-4-4-12 form the version digit is at index 14 and the variant digit at 19,
    // counting the hyphens.
    EXPECT_EQ('4', text.utf8()[14]);
    EXPECT_NE(std::string::npos, std::string("89ab").find(text.utf8()[19]));
    seen.insert(guid);
  }
  EXPECT_EQ(1000u, seen.size());
  auto first = seen.begin(), second = std::next(first);
  EXPECT_TRUE(*first < *second);
  EXPECT_FALSE(*second < *first);
  EXPECT_FALSE(*first < *first);
}

TEST(KyTimeStamp, DateAndTimeFields)
{
  KyTimeStamp stamp;
  // The arguments are month, day, year.
  stamp.setDate(3, 1, 2017);
  stamp.setTime(10, 15, 30, 250);
  EXPECT_EQ(2017, stamp.year());
  EXPECT_EQ(3, stamp.month());
  EXPECT_EQ(1, stamp.day());
  EXPECT_EQ(10, stamp.hour());
  EXPECT_EQ(15, stamp.minute());
  EXPECT_EQ(30, stamp.second());
  EXPECT_EQ(250, stamp.millisecond());
  KyString text;
  stamp.strftime("%Y-%m-%dT%H:%M:%S", text);
  EXPECT_STREQ("2017-03-01T10:15:30", text);
}

TEST(KyTimeStamp, DifferencesAreDurations)
{
  KyTimeStamp later, earlier;
  later.setDate(1, 1, 2020);
  later.setTime(0, 30, 0, 0);
  earlier.setDate(12, 31, 2019);
  earlier.setTime(19, 0, 0, 0);
  // From 19:00 on 31 December to 00:30 on 1 January is 5 hours 30 minutes, across midnight and the
  // year's end.
  KyTimeStamp difference = later;
  difference -= earlier;
  EXPECT_EQ(5, difference.hour());
  EXPECT_EQ(30, difference.minute());
  earlier += difference;
  EXPECT_EQ(later, earlier);
  EXPECT_TRUE(difference < later);
}

TEST(KyTimeStamp, LocalToUniversalFollowsTheZone)
{
  // POSIX zone strings count hours west of Greenwich as positive: IST-5:30 is ahead of UTC, so
  // 12:00 becomes 6:30, and EST5EDT gives 17:00 in January but 16:00 in July under daylight time.
  struct Case
  {
    const char* zone;
    int month;
    int expectedHour;
    int expectedMinute;
  };
  // 12:00 local time in winter and summer.
  const Case cases[] = {{"UTC0", 1, 12, 0},
                        {"IST-5:30", 1, 6, 30},
                        {"EST5EDT,M3.2.0,M11.1.0", 1, 17, 0},
                        {"EST5EDT,M3.2.0,M11.1.0", 7, 16, 0}};
  const char* saved = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer that getenv returned.
  std::string previous = saved ? saved : "";
  for (const Case& c : cases)
  {
    setenv("TZ", c.zone, 1);
    // Makes the C library read the changed TZ.
    tzset();
    KyTimeStamp stamp;
    stamp.setDate(c.month, 15, 2021);
    stamp.setTime(12, 0, 0, 0);
    stamp.localToUniversal();
    EXPECT_EQ(c.expectedHour, stamp.hour()) << c.zone;
    EXPECT_EQ(c.expectedMinute, stamp.minute()) << c.zone;
  }
  // A variable that was unset before is removed again, not left behind as an empty one.
  saved ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");
  tzset();
}
} // namespace
