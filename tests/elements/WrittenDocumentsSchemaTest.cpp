/*
 * Writes a complete version, project extension, markup and visualization into a temporary folder
 * laid out like an unpacked BCF archive, then runs an external schema checker over it. The test is
 * skipped where the shared folder is absent.
 */
#include "CompleteDocuments.h"
#include "RootFiles.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
TEST(WrittenDocuments, CompleteTreesAreSchemaValid)
{
  if (sharedDir().empty())
    GTEST_SKIP() << "the schemas and bcf-schema-check beside the project are absent";
  TempDir archive;
  const std::string topicFolder = archive.path() + kTopicGuid + "/";
  ASSERT_EQ(0, runCommand("mkdir '" + topicFolder + "'"));
  ASSERT_EQ(eOk, writeRoot(completeVersion(), archive.path() + "bcf.version"));
  ASSERT_EQ(eOk, writeRoot(completeProjectExtension(), archive.path() + "project.bcfp"));
  ASSERT_EQ(eOk, writeRoot(completeMarkup(), topicFolder + "markup.bcf"));
  ASSERT_EQ(eOk, writeRoot(completeVisualizationInfo(), topicFolder + "viewpoint.bcfv"));
  const std::string viewpoint = readFile(topicFolder + "viewpoint.bcfv");
  for (const char* part : {"<Selection>", "<Visibility", "<Coloring>", "<OrthogonalCamera>", "<PerspectiveCamera>",
                           "<Lines>", "<ClippingPlanes>", "<Bitmap"})
    EXPECT_NE(std::string::npos, viewpoint.find(part)) << part;
  std::string report;
  EXPECT_EQ(0, runCommand(sharedDir() + "/tools/bcf-schema-check -v '" + archive.path() + "' 2>&1", &report)) << report;
  // Four files are written above, so the count must be four; the exit status alone would not show
  // that the checker found them all.
  EXPECT_NE(std::string::npos, report.find("4 passed, 0 failed")) << report;
}
} // namespace
