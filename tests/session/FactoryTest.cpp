#include "SessionFixture.h"

#include "elements/BcfExceptions.h"

#include <functional>

using namespace KyBcf;
using namespace BcfTest;

namespace
{
KyArray<KyString> ifcGuids(unsigned int count, const char* prefix = "ifc")
{
  KyArray<KyString> guids;
  for (unsigned int i = 0; i < count; ++i)
    guids.push_back(KyString().format("%s-%u", prefix, i));
  return guids;
}

class FactoryTest : public ::testing::Test
{
protected:
  KySmartPtr<KyBcfSession> m_session = KyBcfSession::createObject("Ann", "ToolX", nullptr);
};

TEST_F(FactoryTest, TopicsGetFreshGuidsAndOneStampForCreatedAndModified)
{
  KyBcfTopicData data;
  data.m_title = "Leak";
  data.m_guid = guidOf("10000000-0000-4000-8000-000000000000");
  data.m_creationAuthor = "Mallory";
  data.m_index = 3;
  KySmartPtr<KyBcfTimeStamp> before = Utils::getCurrentTime();
  KyResult result = eNullPtr;
  KySmartPtr<KyBcfTopic> first = m_session->createTopic(&data, &result);
  EXPECT_EQ(eOk, result);
  m_session->setAuthor("Bob");
  KySmartPtr<KyBcfTopic> second = m_session->createTopic(&data);
  KySmartPtr<KyBcfTimeStamp> after = Utils::getCurrentTime();

  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(KyString("Leak"), first->getTitle());
  EXPECT_EQ(3, first->getIndex());
  EXPECT_NE(data.m_guid, first->getGuid());
  EXPECT_NE(data.m_guid, second->getGuid());
  EXPECT_NE(first->getGuid(), second->getGuid());
  EXPECT_FALSE(first->isGuidUnset());
  EXPECT_EQ(KyString("Ann"), first->getCreationAuthor());
  EXPECT_EQ(KyString("Ann"), first->getModifiedAuthor());
  EXPECT_EQ(KyString("Bob"), second->getCreationAuthor());
  EXPECT_EQ(KyString("Bob"), second->getModifiedAuthor());
  ASSERT_FALSE(first->getCreationDate().isNull());
  EXPECT_EQ(first->getCreationDate().get(), first->getModifiedDate().get());
  EXPECT_FALSE(*first->getCreationDate() < *before);
  EXPECT_FALSE(*after < *first->getCreationDate());
  EXPECT_TRUE(first->validate());
}

TEST_F(FactoryTest, ProjectsVersionsAndBitmapsCarryTheirStamps)
{
  KyBcfProjectData projectData;
  projectData.m_name = "Tower";
  projectData.m_projectId = "10000000-0000-4000-8000-000000000000";
  KySmartPtr<KyBcfProject> project = m_session->createProject(&projectData);
  EXPECT_EQ(KyString("Tower"), project->getName());
  EXPECT_NE(projectData.m_projectId, project->getProjectId());
  EXPECT_EQ(project->getProjectId(), guidOf(project->getProjectId()).toString(1));
  EXPECT_NE(project->getProjectId(), m_session->createProject(&projectData)->getProjectId());

  KyBcfProjectExtensionData extensionData;
  extensionData.m_project = project;
  extensionData.m_extensionSchema = "http://example.org/extensions.xsd";
  KySmartPtr<KyBcfProjectExtension> extension = m_session->createProjectExtension(&extensionData);
  EXPECT_EQ(KyString("TODO"), extension->getExtensionSchema());
  EXPECT_EQ(project.get(), extension->getProject().get());

  KySmartPtr<KyBcfVersion> version = m_session->createVersion();
  EXPECT_EQ(KyString("2.1"), version->getVersionId());
  EXPECT_EQ(KyString("2.1"), version->getDetailedVersion());

  KyBcfBitmapData bitmapData;
  bitmapData.m_bitmap = "PNG";
  bitmapData.m_reference = "plan.png";
  bitmapData.m_height = 2.5;
  bitmapData.m_guid = guidOf("20000000-0000-4000-8000-000000000000");
  KySmartPtr<KyBcfBitmap> bitmap = m_session->createBitmap(&bitmapData);
  EXPECT_EQ(KyString("plan.png"), bitmap->getReference());
  EXPECT_EQ(2.5, bitmap->getHeight());
  EXPECT_NE(bitmapData.m_guid, bitmap->getGuid());
  EXPECT_FALSE(bitmap->isGuidUnset());
}

TEST_F(FactoryTest, NullRecordsMakeNothing)
{
  const std::pair<const char*, std::function<bool(KyResult*)>> factories[] = {
      {"createProject", [&](KyResult* r) { return m_session->createProject(nullptr, r).isNull(); }},
      {"createProjectExtension", [&](KyResult* r) { return m_session->createProjectExtension(nullptr, r).isNull(); }},
      {"createTopic", [&](KyResult* r) { return m_session->createTopic(nullptr, r).isNull(); }},
      {"createBitmap", [&](KyResult* r) { return m_session->createBitmap(nullptr, r).isNull(); }},
  };
  for (const auto& factory : factories)
  {
    KyResult result = eOk;
    EXPECT_TRUE(factory.second(&result)) << factory.first;
    EXPECT_EQ(eNotInitialized, result) << factory.first;
    EXPECT_TRUE(factory.second(nullptr)) << factory.first;
  }
}

TEST_F(FactoryTest, ComponentsNameOurSystemAndTheSessionsTool)
{
  KySmartPtr<KyBcfComponent> component = m_session->createComponent("0abc$");
  EXPECT_EQ(KyString("0abc$"), component->getIfcGuid());
  EXPECT_EQ(KyString("Veltra BCF SDK"), component->getOriginatingSystem());
  EXPECT_EQ(KyString("ToolX"), component->getAuthoringToolId());

  KySmartPtr<KyBcfComponent> plain = KyBcfSession::createObject()->createComponent("x");
  EXPECT_TRUE(plain->getAuthoringToolId().isEmpty());
  EXPECT_FALSE(plain->isAuthoringToolIdUnset());

  KyArray<KySmartPtr<KyBcfComponent>> components = m_session->createComponents(ifcGuids(3));
  ASSERT_EQ(3u, components.size());
  EXPECT_EQ(KyString("ifc-2"), components[2]->getIfcGuid());
  EXPECT_TRUE(m_session->createComponents({}).isEmpty());

  KySmartPtr<KyBcfColor> color = m_session->createColor(ifcGuids(2), "ff00FF80");
  EXPECT_EQ(KyString("ff00FF80"), color->getColor());
  EXPECT_EQ(2u, color->getComponent().size());
}

TEST_F(FactoryTest, SelectionAndVisibilityTakeAtMost1024Guids)
{
  for (unsigned int count : {0u, 1u, 1024u, 1025u})
  {
    bool allowed = count <= KyBcfSession::kMaxIfcGuids;
    KyResult result = eNullPtr;
    KySmartPtr<KyBcfComponentSelection> selection = m_session->createComponentSelection(ifcGuids(count), &result);
    EXPECT_EQ(allowed ? eOk : eInvalidInput, result) << count;
    EXPECT_EQ(allowed, !selection.isNull()) << count;
    if (selection)
    {
      EXPECT_EQ(count, selection->getComponent().size());
    }

    KySmartPtr<KyBcfComponentVisibility> visibility =
        m_session->createComponentVisibility(ifcGuids(count), count % 2 == 0, &result);
    EXPECT_EQ(allowed ? eOk : eInvalidInput, result) << count;
    EXPECT_EQ(allowed, !visibility.isNull()) << count;
    if (!visibility)
      continue;
    EXPECT_EQ(count % 2 == 0, visibility->getDefaultVisibility());
    EXPECT_EQ(count == 0, visibility->isExceptionsUnset());
    if (count)
    {
      EXPECT_EQ(count, visibility->getExceptions()->getComponent().size());
    }
  }
}

TEST_F(FactoryTest, ColoringCountsGuidsOverAllPairs)
{
  using Pairs = KyArray<KyBcfSession::Coloring>;
  const struct
  {
    const char* name;
    Pairs pairs;
    KyResult result;
  } cases[] = {
      {"empty list", Pairs(), eOk},
      {"1024 in two pairs", Pairs{{ifcGuids(1000, "a"), "FF0000"}, {ifcGuids(24, "b"), "00FF00"}}, eOk},
      {"600 and 600", Pairs{{ifcGuids(600, "a"), "FF0000"}, {ifcGuids(600, "b"), "00FF00"}}, eInvalidInput},
      {"1025 in one pair", Pairs{{ifcGuids(1025), "FF0000"}}, eInvalidInput},
  };
  for (const auto& c : cases)
  {
    KyResult result = eNullPtr;
    KySmartPtr<KyBcfComponentColoring> coloring = m_session->createComponentColoring(c.pairs, &result);
    EXPECT_EQ(c.result, result) << c.name;
    EXPECT_EQ(c.result == eOk, !coloring.isNull()) << c.name;
    if (!coloring)
      continue;
    ASSERT_EQ(c.pairs.size(), coloring->getColor().size()) << c.name;
    for (unsigned int i = 0; i < c.pairs.size(); ++i)
    {
      EXPECT_EQ(c.pairs[i].second, coloring->getColor()[i]->getColor());
      EXPECT_EQ(c.pairs[i].first.size(), coloring->getColor()[i]->getComponent().size());
    }
  }
}

TEST_F(FactoryTest, ViewSetupHintsStartWithEveryFlagFalse)
{
  KyResult result = eNullPtr;
  KySmartPtr<KyBcfViewSetupHints> hints = m_session->createViewSetupHints(&result);
  EXPECT_EQ(eOk, result);
  ASSERT_FALSE(hints.isNull());
  EXPECT_EQ("<ViewSetupHints SpacesVisible=\"false\" SpaceBoundariesVisible=\"false\" OpeningsVisible=\"false\" />",
            xmlOf(hints.get(), "ViewSetupHints"));
}
} // namespace
