/*
 * Tests the X, Y and Z elements of points and directions: how text becomes a number, when a
 * coordinate counts as unset, and how it is written back. Objects come either from the factory or
 * from small XML snippets. An unset coordinate makes the object invalid and is left out of the
 * output, while zero is an ordinary value.
 */
#include "XmlSnippet.h"

#include "elements/BcfDirection.h"
#include "elements/BcfPoint.h"
#include "core/BcfUtils.h"

#include <cmath>

using namespace KyBcf;
using namespace BcfTest;

namespace
{
TEST(Point, FactoryWritesXYZInFixedNotation)
{
  KySmartPtr<KyBcfPoint> point = KyBcfPoint::createObject(1.5, -2, 0);
  EXPECT_TRUE(point->validate());
  EXPECT_EQ("<P><X>1.500000</X><Y>-2.000000</Y><Z>0.000000</Z></P>", written(*point, "P"));
}

TEST(Point, NanArgumentLeavesCoordinateUnset)
{
  // NaN marks a coordinate as unset, whether it is the library's constant or a NaN from elsewhere.
  KySmartPtr<KyBcfPoint> point = KyBcfPoint::createObject(1, Consts::KyNan, std::nan(""));
  EXPECT_FALSE(point->isXUnset());
  EXPECT_TRUE(point->isYUnset());
  EXPECT_TRUE(point->isZUnset());
  EXPECT_FALSE(point->validate());
  EXPECT_EQ("<P><X>1.000000</X></P>", written(*point, "P"));
}

TEST(Point, MissingCoordinateStaysUnsetAndIsNotWritten)
{
  KySmartPtr<KyBcfPoint> point = readFrom<KyBcfPoint>("<P><x>1</x><Z>3</Z></P>");
  EXPECT_EQ(1.0, point->getX());
  EXPECT_TRUE(point->isYUnset());
  EXPECT_EQ(3.0, point->getZ());
  EXPECT_FALSE(point->validate());
  EXPECT_EQ("<P><X>1.000000</X><Z>3.000000</Z></P>", written(*point, "P"));
}

struct CoordinateText
{
  const char* text;
  bool unset;
  double value;
};

// A coordinate is one number as a whole; any other text leaves it unset.
TEST(Point, CoordinateTextConversion)
{
  // Trailing letters, a spelled-out nan, an empty element and a decimal comma are all refused,
  // while blanks around the number are accepted. The exponent form -1e3 is read as -1000 and
  // written as -1000.000000.
  const CoordinateText cases[] = {
      {"<X>12abc</X>", true, 0}, {"<X>abc</X>", true, 0},          {"<X>nan</X>", true, 0},
      {"<X>NaN</X>", true, 0},   {"<X/>", true, 0},                {"<X>  3.25 </X>", false, 3.25},
      {"<X>-1e3</X>", false, -1000}, {"<X>2,75</X>", true, 0},
  };
  for (const CoordinateText& c : cases)
  {
    KySmartPtr<KyBcfPoint> point = readFrom<KyBcfPoint>(std::string("<P>") + c.text + "</P>");
    EXPECT_EQ(c.unset, point->isXUnset()) << c.text;
    // The value in the unset rows is only a filler and is not compared.
    if (!c.unset)
    {
      EXPECT_EQ(c.value, point->getX()) << c.text;
    }
    const std::string expected =
        c.unset ? "<P />" : "<P><X>" + std::string(KyString().format("%f", c.value)) + "</X></P>";
    EXPECT_EQ(expected, written(*point, "P")) << c.text;
  }
}

TEST(Point, RepeatedCoordinateKeepsTheLastAndAbsentOnesKeepTheirValue)
{
  XmlSnippet snippet("<P><X>1</X><X>2</X><Y>5</Y><Z>6</Z></P>");
  KySmartPtr<KyBcfPoint> point = KyBcfPoint::createObject();
  ASSERT_EQ(eOk, point->inFields(snippet.root()));
  EXPECT_EQ(2.0, point->getX());

  // The second read names only Z, so X stays 2 and Y stays 5 from the first read, and Z goes from
  // 6 to 7.
  XmlSnippet onlyZ("<P><Unknown>9</Unknown><Z>7</Z></P>");
  ASSERT_EQ(eOk, point->inFields(onlyZ.root()));
  EXPECT_EQ(2.0, point->getX());
  EXPECT_EQ(5.0, point->getY());
  EXPECT_EQ(7.0, point->getZ());
}

TEST(Point, AttributesAreNotRead)
{
  KySmartPtr<KyBcfPoint> point = readFrom<KyBcfPoint>("<P X=\"1\" Y=\"2\" Z=\"3\"/>");
  EXPECT_TRUE(point->isXUnset());
  EXPECT_FALSE(point->validate());
}

TEST(Direction, ZeroLengthIsValidAndNotNormalised)
{
  EXPECT_TRUE(KyBcfDirection::createObject(0, 0, 0)->validate());
  // This vector has length 5; a normalising reader would return 0.6 and 0.8 instead of 3 and 4.
  KySmartPtr<KyBcfDirection> direction = readFrom<KyBcfDirection>("<D><X>3</X><Y>4</Y><Z>0</Z></D>");
  EXPECT_TRUE(direction->validate());
  EXPECT_EQ(3.0, direction->getX());
  EXPECT_EQ(4.0, direction->getY());
  EXPECT_EQ("<D><X>3.000000</X><Y>4.000000</Y><Z>0.000000</Z></D>", written(*direction, "D"));
}

TEST(Direction, FreshObjectIsUnset)
{
  KySmartPtr<KyBcfDirection> direction = KyBcfDirection::createObject();
  EXPECT_TRUE(direction->isXUnset());
  EXPECT_TRUE(direction->isYUnset());
  EXPECT_TRUE(direction->isZUnset());
  EXPECT_FALSE(direction->validate());
  EXPECT_EQ("<D />", written(*direction, "D"));
}
} // namespace
