/*
 * Tests how one view point entry of a markup is read, validated, assigned and written. Table rows
 * go through readFrom and then written, so they pin down the stored form as well as the parsed
 * one. Further tests put an entry without a GUID inside a full markup and overwrite a filled entry
 * from a plain data record.
 */
#include "MarkupFixtures.h"

#include "elements/BcfMarkup.h"
#include "elements/BcfViewpoint.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
std::string entry(const std::string& children)
{
  return std::string("<Viewpoints Guid=\"") + kGuidA + "\">" + children + "</Viewpoints>";
}

struct EntryCase
{
  std::string read;
  std::string written;
  bool valid;
};

TEST(ViewPoint, WrittenFormAndValidity)
{
  // Element and attribute names match in any letter case, and output uses one fixed spelling and
  // order, so index, SNAPSHOT, viewpoint come back as Viewpoint, Snapshot, Index. An empty Index
  // counts as unset and is left out. A malformed Guid is left out too, which makes the entry
  // invalid although reading it succeeds.
  const EntryCase cases[] = {
      {entry("<Viewpoint>viewpoint.bcfv</Viewpoint><Snapshot>snapshot.png</Snapshot><Index>2</Index>"),
       entry("<Viewpoint>viewpoint.bcfv</Viewpoint><Snapshot>snapshot.png</Snapshot><Index>2</Index>"), true},
      {std::string("<viewpoints GUID=\"") + kGuidA +
           "\"><index>0</index><SNAPSHOT>s.png</SNAPSHOT><viewpoint>v.bcfv</viewpoint></viewpoints>",
       entry("<Viewpoint>v.bcfv</Viewpoint><Snapshot>s.png</Snapshot><Index>0</Index>"), true},
      {std::string("<Viewpoints Guid=\"") + kGuidA + "\"/>", std::string("<Viewpoints Guid=\"") + kGuidA + "\" />",
       true},
      {entry("<Index/>"), std::string("<Viewpoints Guid=\"") + kGuidA + "\" />", true},
      {"<Viewpoints><Viewpoint>v.bcfv</Viewpoint></Viewpoints>",
       "<Viewpoints><Viewpoint>v.bcfv</Viewpoint></Viewpoints>", false},
      {"<Viewpoints Guid=\"viewpoint-1\"/>", "<Viewpoints />", false},
  };
  for (const EntryCase& c : cases)
  {
    KySmartPtr<KyBcfViewPoint> read = readFrom<KyBcfViewPoint>(c.read);
    EXPECT_EQ(c.written, written(*read, "Viewpoints"));
    EXPECT_EQ(c.valid, read->validate()) << c.read;
  }
}

TEST(ViewPoint, EntryWithoutGuidMakesTheMarkupInvalid)
{
  KySmartPtr<KyBcfMarkup> markup = readFrom<KyBcfMarkup>(
      std::string("<Markup><Topic Guid=\"") + kGuidA +
      "\"><Title>t</Title><CreationDate>2016-05-01T12:00:00Z</CreationDate><CreationAuthor>a</CreationAuthor></Topic>"
      "<Viewpoints><Viewpoint>v.bcfv</Viewpoint></Viewpoints></Markup>");
  // The topic is valid by itself, so the false result below comes from the entry that has no Guid.
  EXPECT_TRUE(markup->getTopic()->validate());
  EXPECT_FALSE(markup->validate());
}

TEST(ViewPointData, StartsUnsetAndAssignmentCopiesEveryField)
{
  KyBcfViewPointData data;
  EXPECT_TRUE(Utils::isUnset(data.m_viewpoint));
  EXPECT_TRUE(Utils::isUnset(data.m_snapshot));
  EXPECT_TRUE(Utils::isUnset(data.m_index));
  EXPECT_EQ(KyGUID::kNull, data.m_guid);

  KySmartPtr<KyBcfViewPoint> viewpoint =
      readFrom<KyBcfViewPoint>(entry("<Viewpoint>old.bcfv</Viewpoint><Snapshot>old.png</Snapshot><Index>4</Index>"));
  // m_snapshot is left unset, so the assignment has to clear old.png rather than merge the two.
  // Index 0 is a real value and still gets written.
  data.m_viewpoint = "viewpoint.bcfv";
  data.m_index = 0;
  data.m_guid = guidOf(kGuidB);
  *viewpoint = data;
  EXPECT_TRUE(viewpoint->isSnapshotUnset());
  EXPECT_STREQ("viewpoint.bcfv", viewpoint->getViewpoint());
  EXPECT_EQ(0, viewpoint->getIndex());
  EXPECT_EQ(data.m_guid, viewpoint->getGuid());
  EXPECT_EQ(std::string("<Viewpoints Guid=\"") + kGuidB +
                "\"><Viewpoint>viewpoint.bcfv</Viewpoint><Index>0</Index></Viewpoints>",
            written(*viewpoint, "Viewpoints"));

  *viewpoint = KyBcfViewPointData();
  EXPECT_TRUE(viewpoint->isViewpointUnset());
  EXPECT_TRUE(viewpoint->isIndexUnset());
  EXPECT_TRUE(viewpoint->isGuidUnset());
  EXPECT_EQ("<Viewpoints />", written(*viewpoint, "Viewpoints"));
}
} // namespace
