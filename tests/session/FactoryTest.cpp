/*
 * Checks the session's factory methods, which build topics, projects, components, colourings and
 * other elements and hand them back without filing them in an archive. Most tests follow one path:
 * fill a record or a GUID list, call the factory, then read the getters, the validation or the
 * written XML. They settle which values come from the caller, which the session supplies from its
 * author, its tool name or the clock, and which stay unset. Invalid input has to yield a null
 * object together with a matching result code.
 */
#include "SessionFixture.h"

#include "elements/BcfExceptions.h"

#include <functional>

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// Makes distinct texts, not real IFC GUIDs: ifcGuids(3) gives ifc-0, ifc-1 and ifc-2. The prefix
// keeps lists for different pairs apart.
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
  // GoogleTest builds a new fixture for each test, so a changed author does not carry over into
  // the next one.
  KySmartPtr<KyBcfSession> m_session = KyBcfSession::createObject("Ann", "ToolX", nullptr);
};

TEST_F(FactoryTest, TopicsFillWhatTheRecordLeavesUnsetAndAreNotModifiedYet)
{
  KyBcfTopicData data;
  data.m_title = "Leak";
  data.m_index = 3;
  KySmartPtr<KyBcfTimeStamp> before = Utils::getCurrentTime();
  KyResult result = eNullPtr;
  KySmartPtr<KyBcfTopic> first = m_session->createTopic(&data, &result);
  EXPECT_EQ(eOk, result);
  // The author changes between two uses of the same record, so the names must come from the
  // session at the time of the call. It also shows that the factory did not write Ann into the
  // record.
  m_session->setAuthor("Bob");
  KySmartPtr<KyBcfTopic> second = m_session->createTopic(&data);
  KySmartPtr<KyBcfTimeStamp> after = Utils::getCurrentTime();

  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(KyString("Leak"), first->getTitle());
  EXPECT_EQ(3, first->getIndex());
  EXPECT_FALSE(first->isGuidUnset());
  EXPECT_NE(first->getGuid(), second->getGuid());
  EXPECT_EQ(KyString("Ann"), first->getCreationAuthor());
  EXPECT_EQ(KyString("Bob"), second->getCreationAuthor());
  ASSERT_FALSE(first->getCreationDate().isNull());
  EXPECT_FALSE(*first->getCreationDate() < *before);
  EXPECT_FALSE(*after < *first->getCreationDate());
  EXPECT_TRUE(first->isModifiedDateUnset());
  EXPECT_TRUE(first->isModifiedAuthorUnset());
  // The written XML is searched for each name as plain text, so "Modified" covers both the date
  // and the author. Fields nobody set must be missing altogether, not written as empty elements.
  for (const char* field : {"Priority", "AssignedTo", "Stage", "Description", "TopicType", "TopicStatus", "Modified"})
    EXPECT_EQ(std::string::npos, xmlOf(first.get(), "Topic").find(field)) << field;
  EXPECT_TRUE(first->validate());
}

// Values given in the record win over the session's: Ann does not replace Mallory, and the clock
// does not replace the dates. The dates are compared by pointer, so the topic shares the record's
// stamp objects.
TEST_F(FactoryTest, TopicsKeepTheGuidAuthorAndDatesTheRecordGives)
{
  KyBcfTopicData data;
  data.m_title = "Imported";
  data.m_guid = guidOf("10000000-0000-4000-8000-000000000000");
  data.m_creationAuthor = "Mallory";
  data.m_creationDate = stampOf("2020-01-02T03:04:05Z");
  data.m_modifiedDate = stampOf("2021-01-02T03:04:05Z");
  data.m_modifiedAuthor = "Trent";
  KySmartPtr<KyBcfTopic> topic = m_session->createTopic(&data);
  EXPECT_EQ(data.m_guid, topic->getGuid());
  EXPECT_EQ(KyString("Mallory"), topic->getCreationAuthor());
  EXPECT_EQ(data.m_creationDate.get(), topic->getCreationDate().get());
  EXPECT_EQ(data.m_modifiedDate.get(), topic->getModifiedDate().get());
  EXPECT_EQ(KyString("Trent"), topic->getModifiedAuthor());
}

TEST_F(FactoryTest, ProjectsExtensionsAndBitmapsKeepWhatTheRecordGives)
{
  KyBcfProjectData projectData;
  projectData.m_name = "Tower";
  KySmartPtr<KyBcfProject> project = m_session->createProject(&projectData);
  EXPECT_EQ(KyString("Tower"), project->getName());
  // A generated id must be a GUID in canonical text: parsing it and printing it again gives the
  // same string.
  EXPECT_EQ(project->getProjectId(), guidOf(project->getProjectId()).toString(1));
  EXPECT_NE(project->getProjectId(), m_session->createProject(&projectData)->getProjectId());
  // Once the record holds an id, that id is used as it stands, whereas the two earlier calls each
  // drew their own.
  projectData.m_projectId = "10000000-0000-4000-8000-000000000000";
  EXPECT_EQ(projectData.m_projectId, m_session->createProject(&projectData)->getProjectId());

  KyBcfProjectExtensionData extensionData;
  extensionData.m_project = project;
  KySmartPtr<KyBcfProjectExtension> extension = m_session->createProjectExtension(&extensionData);
  // A schema missing from the record becomes an empty string, and the extension validates with it.
  EXPECT_EQ(KyString(""), extension->getExtensionSchema());
  EXPECT_EQ(project.get(), extension->getProject().get());
  EXPECT_TRUE(extension->validate());
  extensionData.m_extensionSchema = "http://example.org/extensions.xsd";
  EXPECT_EQ(extensionData.m_extensionSchema, m_session->createProjectExtension(&extensionData)->getExtensionSchema());

  // Takes no record; both version fields are fixed at 2.1.
  KySmartPtr<KyBcfVersion> version = m_session->createVersion();
  EXPECT_EQ(KyString("2.1"), version->getVersionId());
  EXPECT_EQ(KyString("2.1"), version->getDetailedVersion());

  KyBcfBitmapData bitmapData;
  bitmapData.m_bitmap = "PNG";
  bitmapData.m_reference = "plan.png";
  bitmapData.m_height = 2.5;
  KySmartPtr<KyBcfBitmap> bitmap = m_session->createBitmap(&bitmapData);
  EXPECT_EQ(KyString("plan.png"), bitmap->getReference());
  EXPECT_EQ(2.5, bitmap->getHeight());
  EXPECT_FALSE(bitmap->isGuidUnset());
  // The GUID is generated only while the record has none, as the check above shows; from here on
  // the given one must be kept.
  bitmapData.m_guid = guidOf("20000000-0000-4000-8000-000000000000");
  EXPECT_EQ(bitmapData.m_guid, m_session->createBitmap(&bitmapData)->getGuid());
}

TEST(Factories, NewGuidsAreRandomVersion4)
{
  KyGUID first = KyBcfSession::newGuid(), second = KyBcfSession::newGuid();
  EXPECT_NE(first, second);
  EXPECT_FALSE(Utils::isUnset(first));
  // In the canonical text, eight digits, a dash, four digits and a dash take up positions 0 to 13,
  // so position 14 is the first digit of the third group, which holds the version.
  EXPECT_EQ('4', first.toString(1).utf8()[14]);
}

// Each factory that takes a record is wrapped to answer whether it returned null, so one loop
// covers them all.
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
    // The result pointer is optional, so the failure path must not write through it when it is
    // null.
    EXPECT_TRUE(factory.second(nullptr)) << factory.first;
  }
}

TEST_F(FactoryTest, ComponentsComeFromTheSessionsToolAndCarryTheirIdOnlyWhenGiven)
{
  KySmartPtr<KyBcfComponent> component = m_session->createComponent("0abc$");
  EXPECT_EQ(KyString("0abc$"), component->getIfcGuid());
  EXPECT_EQ(KyString("ToolX"), component->getOriginatingSystem());
  EXPECT_TRUE(component->isAuthoringToolIdUnset());
  // The whole element is compared, so an AuthoringToolId written as an empty element would show up
  // here.
  EXPECT_EQ("<Component IfcGuid=\"0abc$\"><OriginatingSystem>ToolX</OriginatingSystem></Component>",
            xmlOf(component.get(), "Component"));
  EXPECT_EQ(KyString("wall-17"), m_session->createComponent("0abc$", "wall-17")->getAuthoringToolId());

  // A session created without a tool name leaves the field unset.
  KySmartPtr<KyBcfComponent> plain = KyBcfSession::createObject()->createComponent("x");
  EXPECT_TRUE(plain->isOriginatingSystemUnset());
  EXPECT_TRUE(plain->isAuthoringToolIdUnset());

  KyArray<KySmartPtr<KyBcfComponent>> components = m_session->createComponents(ifcGuids(3));
  ASSERT_EQ(3u, components.size());
  EXPECT_EQ(KyString("ifc-2"), components[2]->getIfcGuid());
  EXPECT_TRUE(m_session->createComponents({}).isEmpty());

  KySmartPtr<KyBcfColor> color = m_session->createColor(ifcGuids(2), "ff00FF80");
  EXPECT_EQ(KyString("ff00FF80"), color->getColor());
  EXPECT_EQ(2u, color->getComponent().size());
  EXPECT_TRUE(color->validate());
  // createColor hands back an object even for a colour that is not hexadecimal and leaves the
  // verdict to validate(). createComponentColoring is stricter and refuses such a colour outright.
  EXPECT_FALSE(m_session->createColor(ifcGuids(2), "red")->validate());
}

// The counts sit on both sides of each boundary: none, one, exactly the limit and one above it. A
// list that is too long gives a null object and eInvalidInput, not a shortened selection.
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
    // An empty list leaves the exceptions unset, so they may be looked into only when the count is
    // not zero.
    EXPECT_EQ(count == 0, visibility->isExceptionsUnset());
    if (count)
    {
      EXPECT_EQ(count, visibility->getExceptions()->getComponent().size());
    }
  }
}

// The limit applies to the sum over all pairs. 1000 and 24 make exactly 1024 and pass; 600 and 600
// make 1200 and fail, although either list would fit alone. One bad colour is enough to refuse the
// whole colouring.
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
      {"a colour name", Pairs{{ifcGuids(1, "a"), "FF0000"}, {ifcGuids(1, "b"), "red"}}, eInvalidInput},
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
    // Pairs must keep their order, each with its own colour and number of components.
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
  // The flags are set to false and not left unset, so all three are written out.
  EXPECT_EQ("<ViewSetupHints SpacesVisible=\"false\" SpaceBoundariesVisible=\"false\" OpeningsVisible=\"false\" />",
            xmlOf(hints.get(), "ViewSetupHints"));
}
} // namespace
