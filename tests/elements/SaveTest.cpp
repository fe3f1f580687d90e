/*
 * Checks how a save treats the file at its target: the layout of the text, whether an unchanged
 * file is left alone, and what becomes of a symbolic link. Untouched files are recognised by a
 * modification time set far in the past, which any real write would replace. Both file queries use
 * lstat, so they describe a link itself and not its target.
 */
#include "CompleteDocuments.h"
#include "RootFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// A file time that no write gives: a file that still carries it was left as it was.
const time_t kOldTime = 1000;

void makeOld(const std::string& path)
{
  // The two entries are the access time and the modification time, in the order utimensat expects.
  const timespec times[2] = {{kOldTime, 0}, {kOldTime, 0}};
  utimensat(AT_FDCWD, path.c_str(), times, 0);
}

time_t modifiedTime(const std::string& path)
{
  struct stat info;
  // The 0 for a path that cannot be examined differs from kOldTime, so a missing file does not
  // pass as an untouched one.
  return lstat(path.c_str(), &info) == 0 ? info.st_mtim.tv_sec : 0;
}

bool isRegularFile(const std::string& path)
{
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

TEST(Save, WritesWhatTinyXmlPrints)
{
  TempDir folder;
  const std::pair<std::string, KySmartPtr<KyBcfElement>> documents[] = {
      {"markup.bcf", completeMarkup()},
      {"viewpoint.bcfv", completeVisualizationInfo()},
      {"project.bcfp", completeProjectExtension()},
      {"bcf.version", completeVersion()},
  };
  for (const auto& document : documents)
  {
    const std::string path = folder.path() + document.first;
    ASSERT_EQ(eOk, writeRoot(document.second, path)) << document.first;
    // TinyXML loads the written file and saves it again; equal bytes mean the library's layout is
    // the one TinyXML produces.
    TiXmlDocument parsed(path.c_str());
    ASSERT_TRUE(parsed.LoadFile()) << document.first;
    const std::string printed = folder.path() + "printed";
    ASSERT_TRUE(parsed.SaveFile(printed.c_str())) << document.first;
    EXPECT_EQ(readFile(printed), readFile(path)) << document.first;
  }
}

TEST(Save, LeavesAFileThatHoldsTheTextAlready)
{
  TempDir folder;
  const std::string path = folder.path() + "markup.bcf";
  KySmartPtr<KyBcfMarkup> markup = completeMarkup();
  ASSERT_EQ(eOk, writeRoot(markup, path));
  makeOld(path);
  ASSERT_EQ(eOk, writeRoot(markup, path));
  EXPECT_EQ(kOldTime, modifiedTime(path));

  // The counterpart: with one field changed, the same path must be written again, so the
  // comparison depends on content and not on the file merely existing.
  markup->getTopic()->setTitle("Another title");
  ASSERT_EQ(eOk, writeRoot(markup, path));
  EXPECT_NE(kOldTime, modifiedTime(path));
  EXPECT_NE(std::string::npos, readFile(path).find("Another title"));
}

TEST(Save, ReplacesALinkEvenToTheSameText)
{
  TempDir folder;
  const std::string target = folder.path() + "target.bcf";
  const std::string path = folder.path() + "markup.bcf";
  ASSERT_EQ(eOk, writeRoot(completeMarkup(), target));
  // The link leads to the very text about to be saved. A comparison that followed it would find
  // nothing to do and leave the link standing.
  ASSERT_EQ(0, symlink(target.c_str(), path.c_str()));
  ASSERT_EQ(eOk, writeRoot(completeMarkup(), path));
  EXPECT_TRUE(isRegularFile(path));
  EXPECT_EQ(readFile(target), readFile(path));
}
} // namespace
