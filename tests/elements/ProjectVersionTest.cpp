/*
 * Tests the project, project extension and version elements. A table of XML texts drives the
 * reading and validation of extensions, and single tests cover writing order, null arguments,
 * repeated reads and assignment from plain records. The later tests look at ownership: an
 * extension shares its project with whoever supplied it and lets go of it when another value is
 * set.
 */
#include "XmlSnippet.h"

#include "elements/BcfProjectExtension.h"
#include "elements/BcfVersion.h"
#include "core/BcfUtils.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
struct ExtensionCase
{
  const char* xml;
  const char* extensionSchema; // null: unset
  const char* projectId;       // null: no project; "" : a project without id
  bool valid;
};

// GoogleTest uses this operator to print the parameter of a failing case; without it the struct
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const ExtensionCase& c) { return out << c.xml; }

class ProjectExtensionReading : public ::testing::TestWithParam<ExtensionCase>
{
};

TEST_P(ProjectExtensionReading, ReadsAndValidates)
{
  const ExtensionCase& c = GetParam();
  KySmartPtr<KyBcfProjectExtension> extension = readFrom<KyBcfProjectExtension>(c.xml);
  if (c.extensionSchema)
    EXPECT_STREQ(c.extensionSchema, extension->getExtensionSchema());
  else
    EXPECT_TRUE(extension->isExtensionSchemaUnset());
  // The null test has to come first, because the next branch dereferences projectId. The three
  // outcomes are no project at all, a project lacking its id, and a project with the given id.
  if (!c.projectId)
    EXPECT_TRUE(extension->isProjectUnset());
  else if (!*c.projectId)
    EXPECT_TRUE(extension->getProject()->isProjectIdUnset());
  else
    EXPECT_STREQ(c.projectId, extension->getProject()->getProjectId());
  EXPECT_EQ(c.valid, extension->validate());
}

// The schema decides validity first: an empty ExtensionSchema element counts as set and passes, a
// missing one fails. A project is optional, but one without an id makes the whole extension
// invalid. In the last case two projects are given and the later one, B, is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectExtensionReading,
    ::testing::Values(
        ExtensionCase{"<ProjectExtension><extensionschema>S</extensionschema></ProjectExtension>", "S", nullptr, true},
        ExtensionCase{"<ProjectExtension><ExtensionSchema/></ProjectExtension>", "", nullptr, true},
        ExtensionCase{"<ProjectExtension><Project ProjectId=\"P\"/></ProjectExtension>", nullptr, "P", false},
        ExtensionCase{"<ProjectExtension><Project><Name>N</Name></Project><ExtensionSchema>S</ExtensionSchema>"
                      "</ProjectExtension>",
                      "S", "", false},
        ExtensionCase{"<ProjectExtension><Project ProjectId=\"A\"/><PROJECT ProjectId=\"B\"/>"
                      "<ExtensionSchema>S</ExtensionSchema></ProjectExtension>",
                      "S", "B", true}));

TEST(Project, AttributeNameMatchesInAnyCaseAndOnlyTheIdIsRequired)
{
  KySmartPtr<KyBcfProject> project = readFrom<KyBcfProject>("<Project projectid=\"X\"/>");
  EXPECT_STREQ("X", project->getProjectId());
  EXPECT_TRUE(project->isNameUnset());
  EXPECT_TRUE(project->validate());
}

TEST(ProjectExtension, WritesProjectBeforeSchemaAndOnlyTheLastProject)
{
  const char xml[] = "<ProjectExtension><ExtensionSchema>S</ExtensionSchema><Project ProjectId=\"A\"/>"
                     "<Project ProjectId=\"B\"><Name>N</Name><Other/></Project></ProjectExtension>";
  // Project A is gone entirely, and the unknown Other element inside B is not carried over.
  EXPECT_EQ("<ProjectExtension><Project ProjectId=\"B\"><Name>N</Name></Project>"
            "<ExtensionSchema>S</ExtensionSchema></ProjectExtension>",
            written(*readFrom<KyBcfProjectExtension>(xml), "ProjectExtension"));
}

TEST(Version, FreshVersionIsValidAndWritesNothingButItsElement)
{
  KySmartPtr<KyBcfVersion> version = KyBcfVersion::createObject();
  EXPECT_TRUE(version->isVersionIdUnset());
  EXPECT_TRUE(version->isDetailedVersionUnset());
  // Neither field of a version is required, so validate() says nothing about whether a version
  // number was given.
  EXPECT_TRUE(version->validate());
  EXPECT_EQ("<Version />", written(*version, "Version"));
}

TEST(Version, ReadsAndWritesBothFields)
{
  KySmartPtr<KyBcfVersion> version =
      readFrom<KyBcfVersion>("<Version versionid=\"2.1\"><DetailedVersion>2.1 beta</DetailedVersion></Version>");
  EXPECT_STREQ("2.1", version->getVersionId());
  EXPECT_STREQ("2.1 beta", version->getDetailedVersion());
  EXPECT_EQ("<Version VersionId=\"2.1\"><DetailedVersion>2.1 beta</DetailedVersion></Version>",
            written(*version, "Version"));
}

TEST(ProjectElements, NullElementGivesNullPtrAndChangesNothing)
{
  KySmartPtr<KyBcfProjectExtension> extension = KyBcfProjectExtension::createObject();
  extension->setExtensionSchema("S");
  KySmartPtr<KyBcfProject> project = KyBcfProject::createObject();
  project->setProjectId("P");
  KySmartPtr<KyBcfVersion> version = KyBcfVersion::createObject();
  version->setVersionId("2.1");
  // The casts give the list one element type; the three pointers are of different classes and
  // would not deduce to a common one.
  for (KyBcfElement* element : {static_cast<KyBcfElement*>(extension.get()), static_cast<KyBcfElement*>(project.get()),
                                static_cast<KyBcfElement*>(version.get())})
  {
    EXPECT_EQ(eNullPtr, element->inFields(nullptr));
    EXPECT_EQ(eNullPtr, element->outFields(nullptr));
  }
  // Each object was given a value before the null calls, so a read that cleared its fields before
  // checking the argument would be noticed here.
  EXPECT_STREQ("S", extension->getExtensionSchema());
  EXPECT_STREQ("P", project->getProjectId());
  EXPECT_STREQ("2.1", version->getVersionId());
}

TEST(ProjectExtension, ReadingKeepsFieldsTheFileDoesNotName)
{
  KySmartPtr<KyBcfProjectExtension> extension = KyBcfProjectExtension::createObject();
  extension->setExtensionSchema("S");
  XmlSnippet snippet("<ProjectExtension><Project ProjectId=\"P\"/></ProjectExtension>");
  // The snippet has no ExtensionSchema, and the value set beforehand must survive. An object
  // reused for a second file therefore keeps whatever that file leaves out.
  ASSERT_EQ(eOk, extension->inFields(snippet.root()));
  EXPECT_STREQ("S", extension->getExtensionSchema());
  EXPECT_STREQ("P", extension->getProject()->getProjectId());
}

TEST(ProjectExtension, AssignedRecordSharesItsProject)
{
  KyBcfProjectData projectData;
  EXPECT_TRUE(Utils::isUnset(projectData.m_name));
  projectData.m_name = "N";
  projectData.m_projectId = "P";
  // Only the fields are taken over from the record; the object stays the one that was created.
  KySmartPtr<KyBcfProject> project = KyBcfProject::createObject();
  *project = projectData;
  EXPECT_STREQ("N", project->getName());
  EXPECT_STREQ("P", project->getProjectId());

  KyBcfProjectExtensionData data;
  EXPECT_TRUE(Utils::isUnset(data.m_extensionSchema));
  data.m_project = project;
  data.m_extensionSchema = "S";
  KySmartPtr<KyBcfProjectExtension> extension = KyBcfProjectExtension::createObject();
  *extension = data;
  // Compares the pointers: the assignment passes on the project object itself, not a duplicate.
  // That is why the rename through the extension below also shows in the record.
  EXPECT_EQ(project, extension->getProject());
  EXPECT_STREQ("S", extension->getExtensionSchema());
  extension->getProject()->setName("changed");
  EXPECT_STREQ("changed", data.m_project->getName());
}

TEST(ProjectExtension, SetProjectReplacesAndReleases)
{
  KySmartPtr<KyBcfProjectExtension> extension = KyBcfProjectExtension::createObject();
  KySmartPtr<KyBcfProject> first = KyBcfProject::createObject();
  extension->setProject(first);
  extension->setProject(first);
  // The two references are the local variable and the extension. Setting the same project a second
  // time must leave the count at 2; a higher number would mean that the old reference was not
  // released.
  EXPECT_EQ(2, first->numRefs());
  extension->setProject(nullptr);
  // Clearing the project gives back the extension's reference, so only the local variable still
  // holds the object.
  EXPECT_EQ(1, first->numRefs());
  EXPECT_TRUE(extension->isProjectUnset());
}
} // namespace
