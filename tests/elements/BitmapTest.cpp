/*
 * Checks how a bitmap element is read, validated and written, and how it is filled from a plain
 * data record. XML goes in as text through readFrom() and comes out through written(), often
 * compared as one whole text, so that order, number format and left-out children are checked
 * together. Reading accepts incomplete elements; validate() is what tells whether the required
 * parts are there and valid. Fields that are unset are not written. The record tests assign a
 * KyBcfBitmapData to a bitmap and look at what the two then share.
 */
#include "XmlSnippet.h"

#include "elements/BcfBitmap.h"
#include "core/BcfUtils.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// Written the way toString(1) gives it, in lower case and without braces, so the two can be
// compared directly.
const char kGuid[] = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

const char kPlacement[] = "<Location><X>1</X><Y>2</Y><Z>3</Z></Location>"
                          "<Normal><X>0</X><Y>0</Y><Z>1</Z></Normal>"
                          "<Up><X>0</X><Y>1</Y><Z>0</Z></Up>";

// The vectors of kPlacement as the writer gives them. Numbers get six decimals, so 1 comes back as
// 1.000000 and the input text cannot serve as the expected one.
const char kPlacementOut[] = "<Location><X>1.000000</X><Y>2.000000</Y><Z>3.000000</Z></Location>"
                             "<Normal><X>0.000000</X><Y>0.000000</Y><Z>1.000000</Z></Normal>"
                             "<Up><X>0.000000</X><Y>1.000000</Y><Z>0.000000</Z></Up>";

// The attributes follow the tag name directly, so a text passed for them must begin with a space.
std::string bitmapElement(const std::string& children, const std::string& attributes = "")
{
  return "<Bitmap" + attributes + ">" + children + "</Bitmap>";
}

TEST(Bitmap, CompleteBitmapReadsValidatesAndWritesInOrder)
{
  KySmartPtr<KyBcfBitmap> bitmap = readFrom<KyBcfBitmap>(bitmapElement(
      std::string("<Bitmap>PNG</Bitmap><Reference>snapshot.png</Reference>") + kPlacement + "<Height>2.5</Height>",
      std::string(" Guid=\"") + kGuid + "\""));
  EXPECT_EQ(KyString("PNG"), bitmap->getBitmap());
  EXPECT_EQ(KyString("snapshot.png"), bitmap->getReference());
  EXPECT_EQ(3.0, bitmap->getLocation()->getZ());
  // Normal and Up are told apart by the coordinate that is 1: Z in the one, Y in the other. Had
  // the reader swapped them, this line and the next would both see 0.
  EXPECT_EQ(1.0, bitmap->getNormal()->getZ());
  EXPECT_EQ(1.0, bitmap->getUp()->getY());
  EXPECT_EQ(2.5, bitmap->getHeight());
  EXPECT_EQ(KyString(kGuid), bitmap->getGuid().toString(1));
  EXPECT_TRUE(bitmap->validate());
  // The Guid that was read is held by the object but does not appear here.
  EXPECT_EQ(bitmapElement(std::string("<Bitmap>PNG</Bitmap><Reference>snapshot.png</Reference>") + kPlacementOut +
                          "<Height>2.500000</Height>"),
            written(*bitmap, "Bitmap"));
}

// The inner Bitmap child is the image format; only Height gives the height.
TEST(Bitmap, InnerBitmapChildIsTheFormat)
{
  // 2.5 would also pass as a number, so a reader that took this child for the height would be
  // caught by isHeightUnset().
  KySmartPtr<KyBcfBitmap> bitmap = readFrom<KyBcfBitmap>(bitmapElement("<Bitmap>2.5</Bitmap>"));
  EXPECT_EQ(KyString("2.5"), bitmap->getBitmap());
  EXPECT_TRUE(bitmap->isHeightUnset());
  EXPECT_EQ(bitmapElement("<Bitmap>2.5</Bitmap>"), written(*bitmap, "Bitmap"));
}

TEST(Bitmap, EachRequiredFieldMissingMakesItInvalid)
{
  const std::string parts[] = {
      "<Bitmap>JPG</Bitmap>",
      "<Reference>a.jpg</Reference>",
      "<Location><X>1</X><Y>2</Y><Z>3</Z></Location>",
      "<Normal><X>0</X><Y>0</Y><Z>1</Z></Normal>",
      "<Up><X>0</X><Y>1</Y><Z>0</Z></Up>",
      "<Height>1</Height>",
  };
  const size_t count = sizeof parts / sizeof parts[0];
  // Runs one step past the last index. With missing from 0 to 5 one part is left out and the
  // bitmap must be invalid; with missing == 6 nothing is left out, and the same line expects it to
  // be valid.
  for (size_t missing = 0; missing <= count; ++missing)
  {
    std::string children;
    for (size_t i = 0; i < count; ++i)
      if (i != missing)
        children += parts[i];
    EXPECT_EQ(missing == count, readFrom<KyBcfBitmap>(bitmapElement(children))->validate()) << children;
  }
  // All six parts are present, but Normal holds no Y and Z. Validation has to look into the
  // vectors and not just ask whether they are set.
  const std::string invalidNormal = std::string("<Bitmap>JPG</Bitmap><Reference>a.jpg</Reference>") +
                                    "<Location><X>1</X><Y>2</Y><Z>3</Z></Location><Normal><X>0</X></Normal>" +
                                    "<Up><X>0</X><Y>1</Y><Z>0</Z></Up><Height>1</Height>";
  EXPECT_FALSE(readFrom<KyBcfBitmap>(bitmapElement(invalidNormal))->validate());
}

TEST(Bitmap, GuidAttribute)
{
  struct Case
  {
    const char* attributes;
    bool guidUnset;
  };
  // The attribute name matches in either case and the value may be in capitals. A text that is no
  // GUID leaves the field unset, and the bitmap stays valid because the GUID is not required.
  const Case cases[] = {
      {"", true},
      {" guid=\"3F2504E0-4F89-11D3-9A0C-0305E82C3301\"", false},
      {" Guid=\"not a guid\"", true},
      {" Guid=\"\"", true},
  };
  for (const Case& c : cases)
  {
    KySmartPtr<KyBcfBitmap> bitmap = readFrom<KyBcfBitmap>(bitmapElement(
        std::string("<Bitmap>PNG</Bitmap><Reference>a.png</Reference>") + kPlacement + "<Height>1</Height>",
        c.attributes));
    EXPECT_EQ(c.guidUnset, bitmap->isGuidUnset()) << c.attributes;
    EXPECT_TRUE(bitmap->validate()) << c.attributes;
    // The schema allows no attribute on a bitmap.
    EXPECT_EQ(std::string::npos, written(*bitmap, "Bitmap").find("Guid")) << c.attributes;
  }
}

TEST(Bitmap, EmptyTextsAreSetAndNumberWithoutTextIsUnset)
{
  // An empty element gives a text field the empty text, which counts as set. A number has no such
  // value, so an empty Height stays unset, and that alone makes this bitmap invalid.
  KySmartPtr<KyBcfBitmap> bitmap =
      readFrom<KyBcfBitmap>(bitmapElement(std::string("<Bitmap/><Reference></Reference>") + kPlacement + "<Height/>"));
  EXPECT_FALSE(bitmap->isBitmapUnset());
  EXPECT_EQ(KyString(""), bitmap->getBitmap());
  EXPECT_FALSE(bitmap->isReferenceUnset());
  EXPECT_TRUE(bitmap->isHeightUnset());
  EXPECT_FALSE(bitmap->validate());
}

TEST(Bitmap, ReferenceTextSurvivesExactly)
{
  // TinyXML by default condenses white space, which would turn this into the name of another file.
  // The spaces at both ends therefore have to come through.
  KySmartPtr<KyBcfBitmap> bitmap =
      readFrom<KyBcfBitmap>(bitmapElement("<Reference>  Snap shot\xC3\xBC &amp; &lt;1&gt;.png </Reference>"));
  // Compares byte by byte after the entities are resolved; the two escaped bytes are one UTF-8
  // letter.
  EXPECT_STREQ("  Snap shot\xC3\xBC & <1>.png ", static_cast<const char*>(bitmap->getReference()));
  EXPECT_EQ(bitmapElement("<Reference>  Snap shot\xC3\xBC &amp; &lt;1&gt;.png </Reference>"),
            written(*bitmap, "Bitmap"));
}

TEST(Bitmap, FreshObjectIsUnsetAndWrittenEmpty)
{
  KySmartPtr<KyBcfBitmap> bitmap = KyBcfBitmap::createObject();
  EXPECT_TRUE(bitmap->isBitmapUnset());
  EXPECT_TRUE(bitmap->isReferenceUnset());
  EXPECT_TRUE(bitmap->isLocationUnset());
  EXPECT_TRUE(bitmap->isNormalUnset());
  EXPECT_TRUE(bitmap->isUpUnset());
  EXPECT_TRUE(bitmap->isHeightUnset());
  EXPECT_TRUE(bitmap->isGuidUnset());
  EXPECT_FALSE(bitmap->validate());
  // Writing does not depend on validity: an invalid bitmap gives an element without children, not
  // an error.
  EXPECT_EQ("<Bitmap />", written(*bitmap, "Bitmap"));
}

TEST(BitmapData, FreshRecordStartsUnset)
{
  // Each kind of field has its own mark for unset: a special value for texts and numbers, a null
  // pointer for vectors, kNull for the GUID.
  KyBcfBitmapData data;
  EXPECT_TRUE(Utils::isUnset(data.m_bitmap));
  EXPECT_TRUE(Utils::isUnset(data.m_reference));
  EXPECT_TRUE(data.m_location.isNull());
  EXPECT_TRUE(Utils::isUnset(data.m_height));
  EXPECT_EQ(KyGUID::kNull, data.m_guid);
}

TEST(BitmapData, AssignedRecordSharesVectorsAndCopiesTheRest)
{
  KyBcfBitmapData data;
  data.m_location = KyBcfPoint::createObject(1, 2, 3);
  data.m_normal = KyBcfDirection::createObject(0, 0, 1);
  data.m_up = KyBcfDirection::createObject(0, 1, 0);
  data.m_height = 2.5;

  KySmartPtr<KyBcfBitmap> bitmap = KyBcfBitmap::createObject();
  *bitmap = data;
  // Pointers are compared, not coordinates. Record and bitmap refer to the same vector objects
  // after the assignment, so changing a coordinate through one would show in the other.
  EXPECT_EQ(data.m_location.get(), bitmap->getLocation().get());
  EXPECT_EQ(data.m_normal.get(), bitmap->getNormal().get());
  EXPECT_EQ(data.m_up.get(), bitmap->getUp().get());
  EXPECT_EQ(2.5, bitmap->getHeight());
  EXPECT_TRUE(bitmap->isGuidUnset());
  // Without format and image the bitmap is invalid, and writes neither.
  EXPECT_FALSE(bitmap->validate());
  EXPECT_EQ(bitmapElement(std::string(kPlacementOut) + "<Height>2.500000</Height>"), written(*bitmap, "Bitmap"));

  // Changed after the assignment, to show that the bitmap has a text of its own and does not
  // follow the record.
  data.m_reference = "changed.png";
  EXPECT_TRUE(bitmap->isReferenceUnset());
}

TEST(BitmapData, RecordWithoutHeightGivesAnInvalidBitmap)
{
  // A record's height starts as unset and not as 0, so a height that nobody assigned is caught by
  // validate().
  KyBcfBitmapData data;
  data.m_bitmap = "PNG";
  data.m_reference = "a.png";
  data.m_location = KyBcfPoint::createObject(1, 2, 3);
  data.m_normal = KyBcfDirection::createObject(0, 0, 1);
  data.m_up = KyBcfDirection::createObject(0, 1, 0);

  KySmartPtr<KyBcfBitmap> bitmap = KyBcfBitmap::createObject();
  *bitmap = data;
  EXPECT_TRUE(bitmap->isHeightUnset());
  EXPECT_FALSE(bitmap->validate());
}

TEST(Bitmap, SetGuid)
{
  KySmartPtr<KyBcfBitmap> bitmap = KyBcfBitmap::createObject();
  KyGUID guid;
  guid = kGuid;
  // The value decides whether the GUID counts as set: one equal to kNull would still read as
  // unset.
  bitmap->setGuid(guid);
  EXPECT_EQ(guid, bitmap->getGuid());
  EXPECT_FALSE(bitmap->isGuidUnset());
}
} // namespace
