/*
 * Tests how lines and clipping planes are read, validated, written and built by factories. The
 * helpers come in pairs: point makes the input with whole numbers, and pointOut makes the same
 * point as the writer prints it, with six decimals. Most tests read a snippet, check the object
 * and compare its text, which shows which input survives even when the object is invalid. The last
 * ones build objects directly, to check shared ownership and lists with null entries.
 */
#include "XmlSnippet.h"

#include "elements/BcfClippingPlanes.h"
#include "elements/BcfLines.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
std::string point(const char* name, int x)
{
  return std::string("<") + name + "><X>" + std::to_string(x) + "</X><Y>0</Y><Z>0</Z></" + name + ">";
}

// Has to mirror point: x = 2 goes in as 2 and is expected back as 2.000000. A change of the
// writer's number format needs a change only here.
std::string pointOut(const char* name, int x)
{
  return std::string("<") + name + "><X>" + std::to_string(x) + ".000000</X><Y>0.000000</Y><Z>0.000000</Z></" + name +
         ">";
}

std::string line(int from, int to) { return "<Line>" + point("StartPoint", from) + point("EndPoint", to) + "</Line>"; }

// The direction is fixed, so planes in a list differ only in the X of their location, by which the
// tests tell them apart.
std::string plane(int x)
{
  return "<ClippingPlane>" + point("Location", x) + point("Direction", 1) + "</ClippingPlane>";
}

TEST(Lines, EmptyListReadsButIsInvalid)
{
  // The unknown child is passed over without failing the read, which leaves a list without a line.
  // Unlike clipping planes, Lines needs at least one entry to be valid.
  KySmartPtr<KyBcfLines> lines = readFrom<KyBcfLines>("<Lines><Other/></Lines>");
  EXPECT_TRUE(lines->isLineUnset());
  EXPECT_FALSE(lines->validate());
  EXPECT_EQ("<Lines />", written(*lines, "Lines"));
}

TEST(ClippingPlanes, EmptyListIsValidAndWrittenEmpty)
{
  KySmartPtr<KyBcfClippingPlanes> planes = readFrom<KyBcfClippingPlanes>("<ClippingPlanes/>");
  EXPECT_TRUE(planes->isClippingPlaneUnset());
  EXPECT_TRUE(planes->validate());
  EXPECT_EQ("<ClippingPlanes />", written(*planes, "ClippingPlanes"));
}

TEST(ClippingPlanes, EntriesKeepDocumentOrder)
{
  // The third entry is spelled in lower case and has no children. It still counts as a clipping
  // plane, since element names are matched without regard to case.
  KySmartPtr<KyBcfClippingPlanes> planes = readFrom<KyBcfClippingPlanes>("<ClippingPlanes>" + plane(1) + plane(2) +
                                                                         "<clippingplane/>" + "</ClippingPlanes>");
  ASSERT_EQ(3u, planes->getClippingPlane().size());
  EXPECT_EQ(1.0, planes->getClippingPlane()[0]->getLocation()->getX());
  EXPECT_EQ(2.0, planes->getClippingPlane()[1]->getLocation()->getX());
  EXPECT_TRUE(planes->getClippingPlane()[2]->isLocationUnset());
  // One incomplete entry makes the whole list invalid, although the other two planes are complete.
  EXPECT_FALSE(planes->validate());

  const std::string planeOut1 = pointOut("Location", 1) + pointOut("Direction", 1);
  const std::string planeOut2 = pointOut("Location", 2) + pointOut("Direction", 1);
  // The incomplete plane is written too, as an empty element with the regular spelling, so invalid
  // content does not disappear on writing.
  EXPECT_EQ("<ClippingPlanes><ClippingPlane>" + planeOut1 + "</ClippingPlane><ClippingPlane>" + planeOut2 +
                "</ClippingPlane><ClippingPlane /></ClippingPlanes>",
            written(*planes, "ClippingPlanes"));
}

TEST(Lines, ReadingTwiceAppends)
{
  XmlSnippet snippet("<Lines>" + line(1, 2) + line(3, 4) + "</Lines>");
  KySmartPtr<KyBcfLines> lines = KyBcfLines::createObject();
  ASSERT_EQ(eOk, lines->inFields(snippet.root()));
  // inFields does not clear the list first: two lines from each pass make four, and index 3 is the
  // second line of the second pass, starting at X = 3. Whoever wants to replace the content needs
  // a new object.
  ASSERT_EQ(eOk, lines->inFields(snippet.root()));
  ASSERT_EQ(4u, lines->getLine().size());
  EXPECT_EQ(3.0, lines->getLine()[3]->getStartPoint()->getX());
  EXPECT_TRUE(lines->validate());
}

// The pair classes: each of the two children is required and must be valid.
TEST(Line, ValidationAndWriting)
{
  struct Case
  {
    std::string children;
    bool valid;
    std::string out;
  };
  // The fourth case keeps an end point with only an X: it is written as far as it goes but makes
  // the line invalid. The last has its children swapped and oddly spelled, and comes out in the
  // regular order and spelling.
  const Case cases[] = {
      {point("StartPoint", 1) + point("EndPoint", 2), true, pointOut("StartPoint", 1) + pointOut("EndPoint", 2)},
      {point("StartPoint", 1), false, pointOut("StartPoint", 1)},
      {point("EndPoint", 2), false, pointOut("EndPoint", 2)},
      {point("StartPoint", 1) + "<EndPoint><X>1</X></EndPoint>", false,
       pointOut("StartPoint", 1) + "<EndPoint><X>1.000000</X></EndPoint>"},
      {point("endpoint", 2) + point("STARTPOINT", 1), true, pointOut("StartPoint", 1) + pointOut("EndPoint", 2)},
  };
  for (const Case& c : cases)
  {
    KySmartPtr<KyBcfLine> line = readFrom<KyBcfLine>("<Line>" + c.children + "</Line>");
    EXPECT_EQ(c.valid, line->validate()) << c.children;
    EXPECT_EQ("<Line>" + c.out + "</Line>", written(*line, "Line")) << c.children;
  }
}

TEST(ClippingPlane, ValidationAndWriting)
{
  struct Case
  {
    std::string children;
    bool valid;
  };
  // The last case has both children, but nan is no usable coordinate, so the direction fails and
  // the plane with it.
  const Case cases[] = {
      {point("Location", 1) + point("Direction", 1), true},
      {point("location", 1) + point("DIRECTION", 1), true},
      {point("Location", 1), false},
      {point("Direction", 1), false},
      {point("Location", 1) + "<Direction><X>1</X><Y>nan</Y><Z>0</Z></Direction>", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.valid, readFrom<KyBcfClippingPlane>("<ClippingPlane>" + c.children + "</ClippingPlane>")->validate())
        << c.children;

  // A plane that lacks its direction can still be read and written; only validate refuses it.
  KySmartPtr<KyBcfClippingPlane> plane =
      readFrom<KyBcfClippingPlane>("<ClippingPlane>" + point("location", 3) + "</ClippingPlane>");
  EXPECT_EQ(3.0, plane->getLocation()->getX());
  EXPECT_TRUE(plane->isDirectionUnset());
  EXPECT_EQ("<ClippingPlane>" + pointOut("Location", 3) + "</ClippingPlane>", written(*plane, "ClippingPlane"));
}

TEST(ClippingPlane, RepeatedChildKeepsTheLast)
{
  // A child that may occur once is replaced by a later one, so the location at 5 wins over that at
  // 1, in contrast to list entries, which are appended.
  KySmartPtr<KyBcfClippingPlane> plane = readFrom<KyBcfClippingPlane>("<ClippingPlane>" + point("Location", 1) +
                                                                      point("Location", 5) + "</ClippingPlane>");
  EXPECT_EQ(5.0, plane->getLocation()->getX());
}

TEST(Lines, FactoriesShareTheirObjects)
{
  KySmartPtr<KyBcfPoint> start = KyBcfPoint::createObject(0, 0, 0);
  KySmartPtr<KyBcfPoint> end = KyBcfPoint::createObject(1, 1, 1);
  KySmartPtr<KyBcfLine> segment = KyBcfLine::createObject(start, end);
  // Comparing addresses and not coordinates shows that the factory keeps the very object it is
  // given. A later change to start would therefore show in the segment as well.
  EXPECT_EQ(start.get(), segment->getStartPoint().get());
  EXPECT_EQ(end.get(), segment->getEndPoint().get());

  KyArray<KySmartPtr<KyBcfLine>> list{segment};
  KySmartPtr<KyBcfLines> lines = KyBcfLines::createObject(list);
  EXPECT_EQ(segment.get(), lines->getLine()[0].get());
  EXPECT_TRUE(lines->validate());

  KySmartPtr<KyBcfDirection> direction = KyBcfDirection::createObject(0, 0, 1);
  KySmartPtr<KyBcfClippingPlane> plane = KyBcfClippingPlane::createObject(start, direction);
  EXPECT_EQ(direction.get(), plane->getDirection().get());
  // The same plane may be listed twice: both entries are kept and point to one object.
  KySmartPtr<KyBcfClippingPlanes> planes = KyBcfClippingPlanes::createObject({plane, plane});
  EXPECT_EQ(2u, planes->getClippingPlane().size());
  EXPECT_EQ(plane.get(), planes->getClippingPlane()[1].get());
}

// Null entries, which only a host's list can hold, are neither written nor checked.
TEST(Lines, NullEntriesAreSkipped)
{
  KySmartPtr<KyBcfLine> segment =
      KyBcfLine::createObject(KyBcfPoint::createObject(1, 0, 0), KyBcfPoint::createObject(2, 0, 0));
  // The nulls stand before and after the real entry, so skipping has to work at both ends and must
  // not stop at the first null.
  KySmartPtr<KyBcfLines> lines = KyBcfLines::createObject({nullptr, segment, nullptr});
  EXPECT_TRUE(lines->validate());
  EXPECT_EQ("<Lines><Line>" + pointOut("StartPoint", 1) + pointOut("EndPoint", 2) + "</Line></Lines>",
            written(*lines, "Lines"));

  // Only null entries would write an empty Lines element, which the schema refuses.
  EXPECT_FALSE(KyBcfLines::createObject({nullptr})->validate());
  // Without its null entry the list counts as empty, which clipping planes allow and lines do not.
  EXPECT_TRUE(KyBcfClippingPlanes::createObject({nullptr})->validate());
  // An empty line object is not the same as a null entry: it is checked, lacks both points and
  // makes the list invalid despite the good segment before it.
  EXPECT_FALSE(KyBcfLines::createObject({segment, KyBcfLine::createObject()})->validate());
}
} // namespace
