// The commands that change or write archives: comment, snapshot, new, copy.
#include "Commands.h"
#include "EditLock.h"
#include "Findings.h"
#include "Tool.h"
#include "ToolError.h"

#include "elements/BcfComment.h"
#include "elements/BcfMarkup.h"
#include "elements/BcfProject.h"
#include "elements/BcfProjectExtension.h"
#include "elements/BcfTopic.h"
#include "elements/BcfViewpoint.h"
#include "elements/BcfVisualizationInfo.h"
#include "core/BcfUtils.h"
#include "storage/BcfArchive.h"
#include "storage/BcfTopicFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

using namespace KyBcf;

namespace
{
// Without an output the archive that was read is the one replaced.
const std::string& target(const std::string& output, const std::string& archive) { return output.empty() ? archive : output; }

std::string readImage(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened has failbit set but not eofbit, which this catches. An empty file
  // passes and gives an empty string.
  if (!in.good() && !in.eof())
    throw ToolError(kFailure, "cannot read '" + path + "'");
  return bytes;
}

std::string baseName(const std::string& path)
{
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Looks at viewpoint and snapshot names together, since both kinds of file share the topic's
// folder. Case counts.
bool nameTaken(const KyBcfMarkup& markup, const std::string& name)
{
  for (const KySmartPtr<KyBcfViewPoint>& entry : markup.getViewpoints())
    if (!entry.isNull() && (entry->getViewpoint().utf8() == name || entry->getSnapshot().utf8() == name))
      return true;
  return false;
}

// Any failure of stat counts as "not there", whatever its cause.
bool fileExists(const KyString& path)
{
  struct stat info;
  return stat(path, &info) == 0;
}

// "viewpoint.bcfv" for a topic's first viewpoint; otherwise the first free
// "viewpoint_<n>.bcfv". Snapshots keep the image's name unless it is taken.
std::string freeName(Tool& tool, const KyString& key, const KyGUID& topic, const KyBcfMarkup& markup,
                     const std::string& stem, const std::string& extension)
{
  for (int n = 1;; ++n)
  {
    std::string name = n == 1 ? stem + extension : stem + "_" + std::to_string(n) + extension;
    // Asks both the markup and the disk, as an entry may name a file that is absent and a file may
    // lie there that no entry names. With "viewpoint.bcfv" taken, the next try is
    // "viewpoint_2.bcfv".
    if (!nameTaken(markup, name) && !fileExists(tool.session().getScreenshot(key, topic, KyString(name), nullptr)))
      return name;
  }
}

// Splits at the last dot: "plan.v2.png" gives "plan.v2" and ".png". A name whose only dot comes
// first, such as ".bcfv", is all stem.
void splitName(const std::string& name, std::string& stem, std::string& extension)
{
  size_t dot = name.rfind('.');
  stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  extension = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
}

// The snapshot keeps the image's name, unless that is the name of a BCF
// document: the topic's only viewpoint is always saved as viewpoint.bcfv,
// and a reader takes any .bcfv for a viewpoint. Such an image is named
// after what its bytes are.
void snapshotName(const std::string& imagePath, const std::string& image, std::string& stem, std::string& extension)
{
  splitName(baseName(imagePath), stem, extension);
  for (const char* document : {".bcf", ".bcfv", ".bcfp", ".version"})
    if (Ky_stricmp(extension.c_str(), document) == 0 || Ky_stricmp(stem.c_str(), document) == 0)
    {
      stem = "snapshot";
      // Three leading bytes decide, so "plan.BCFV" that starts with them becomes "snapshot.jpg".
      // Other content, even shorter than three bytes, gets ".png".
      extension = image.compare(0, 3, "\xFF\xD8\xFF") == 0 ? ".jpg" : ".png";
    }
}

// Callers reuse one result variable, so this has to follow a call before the next one overwrites
// the result.
void check(KyResult result, const std::string& what)
{
  if (result != eOk)
    throw ToolError(kFailure, what + ": " + describeResult(result));
}
} // namespace

// A variable that is set but empty is passed over: with BCF_AUTHOR="" the value of USER is used.
// The password entry is asked only when none of the three helps.
std::string defaultAuthor()
{
  for (const char* variable : {"BCF_AUTHOR", "USER", "LOGNAME"})
    if (const char* value = std::getenv(variable))
      if (*value)
        return value;
  if (const passwd* entry = getpwuid(getuid()))
    return entry->pw_name;
  return "unknown";
}

int runComment(const CommentOptions& options)
{
  Tool tool(options.author);
  // Taken before loading and held until the function returns, so reading, changing and saving all
  // happen under the lock.
  EditLock lock(options.archive);
  KyString key = tool.load(options.archive);
  KyGUID guid;
  // Called for guid, which it fills in for addComment; the folder it returns is not needed here.
  tool.topic(key, options.topic, guid);
  KyResult result = eOk;
  tool.session().addComment(key, guid, KyString(options.text), &result);
  check(result, "cannot add the comment");
  tool.save(key, target(options.output, options.archive), options.strict);
  return kSuccess;
}

int runSnapshot(const SnapshotOptions& options)
{
  // Read first, so an unreadable image ends the command before the archive is locked or loaded.
  std::string image = readImage(options.image);
  Tool tool(defaultAuthor());
  EditLock lock(options.archive);
  KyString key = tool.load(options.archive);
  KyGUID guid;
  KySmartPtr<KyBcfTopicFolder> folder = tool.topic(key, options.topic, guid);
  const KySmartPtr<KyBcfMarkup>& markup = folder->getMarkup();
  std::string stem, extension;
  snapshotName(options.image, image, stem, extension);
  // From here on this variable hides the function of the same name, so the call above has to come
  // first.
  std::string snapshotName = freeName(tool, key, guid, *markup, stem, extension);
  // Neither name is registered yet, so freeName could not notice if both were the same. They
  // cannot be: snapshotName never leaves the extension ".bcfv", in whatever case.
  std::string viewpointName = freeName(tool, key, guid, *markup, "viewpoint", ".bcfv");

  KyResult result = eOk;
  KyBcfVisualizationInfoData empty;
  KySmartPtr<KyBcfVisualizationInfo> info = tool.session().createVisualizationInfo(
      &empty, KyString(viewpointName), KyString(snapshotName), markup, Consts::KyIntUnset, &result);
  check(result, "cannot add the viewpoint");
  // Comes after the check, so the folder's list changes only when the viewpoint was made.
  folder->getVisualizationInfo().push_back(info);
  tool.session().addScreenshot(key, guid, KyString(snapshotName), image.data(), static_cast<unsigned>(image.size()),
                               &result);
  check(result, "cannot store the snapshot");
  tool.save(key, target(options.output, options.archive), options.strict);
  // Printed last, so a script that reads standard output gets no GUID when an exception ends the
  // command earlier.
  std::cout << info->getGuid().toString(1).utf8() << "\n";
  return kSuccess;
}

int runNew(const NewOptions& options)
{
  struct stat existing;
  // lstat and not stat, so that a link counts as existing even when its target is gone.
  if (!options.force && lstat(options.output.c_str(), &existing) == 0)
    throw ToolError(kFailure, "'" + options.output + "' exists; give --force to replace it");
  Tool tool(options.author);
  KyBcfSession& session = tool.session();
  KySmartPtr<KyBcfArchive> archive = KyBcfArchive::createObject();
  archive->setVersion(session.createVersion(nullptr));
  // Without a name the archive gets no project extension at all, rather than a project with an
  // empty name.
  if (!options.project.empty())
  {
    KyBcfProjectData projectData;
    projectData.m_name = KyString(options.project);
    KyBcfProjectExtensionData extensionData;
    extensionData.m_project = session.createProject(&projectData, nullptr);
    archive->setProjectExtension(session.createProjectExtension(&extensionData, nullptr));
  }
  KyResult result = eOk;
  KyString key = session.addArchive(archive, &result);
  check(result, "cannot make the archive");

  KyBcfTopicData topicData;
  topicData.m_title = KyString(options.title);
  KySmartPtr<KyBcfTopic> topic = session.createTopic(&topicData, &result);
  // The topic starts without comments and viewpoints, hence the empty arrays.
  KySmartPtr<KyBcfMarkup> markup = KyBcfMarkup::createObject(topic, nullptr, KyArray<KySmartPtr<KyBcfComment>>(),
                                                             KyArray<KySmartPtr<KyBcfViewPoint>>());
  session.addTopicFolder(key, KyBcfTopicFolder::createObject(markup, KyArray<KySmartPtr<KyBcfVisualizationInfo>>()),
                         &result);
  check(result, "cannot add the topic");
  tool.save(key, options.output);
  std::cout << topic->getGuid().toString(1).utf8() << "\n";
  return kSuccess;
}

namespace
{
// The author the user names for topics and comments that have none.
void fillMissingAuthors(KyBcfArchive& archive, const KyString& author)
{
  for (const auto& entry : archive.getTopics())
  {
    // Has to stay ahead of the dereferences below, which need an entry that has a markup and a
    // topic.
    if (!topicOf(entry.second))
      continue;
    KyBcfMarkup& markup = *entry.second->getMarkup();
    // Authors already set are kept, and the authors of modifications are not looked at.
    if (markup.getTopic()->isCreationAuthorUnset())
      markup.getTopic()->setCreationAuthor(author);
    for (const KySmartPtr<KyBcfComment>& comment : markup.getComment())
      if (!comment.isNull() && comment->isAuthorUnset())
        comment->setAuthor(author);
  }
}
} // namespace

int runCopy(const CopyOptions& options)
{
  // This author is independent of --author, which here serves only to fill gaps in what was
  // loaded.
  Tool tool(defaultAuthor());
  KyString key = tool.load(options.input);
  if (!options.to.empty())
    tool.session().setArchiveVersion(key, KyString(options.to), nullptr);
  if (!options.author.empty())
    fillMissingAuthors(*tool.archive(key), KyString(options.author));
  // Counted just before saving, so that the loop below can skip what loading found: with 3
  // findings now and 5 afterwards, it prints those at index 3 and 4. This relies on new findings
  // being added at the end.
  const size_t known = tool.session().getFindings(key).size();
  tool.save(key, options.output, options.strict);
  // What writing the other version mapped, filled in or left out.
  const KyBcfFindings findings = tool.session().getFindings(key);
  // Notes go to standard error and leave the exit status at success.
  for (size_t i = known; i < findings.size(); ++i)
    std::cerr << "bcf: note: " << describeFinding(findings[i]) << "\n";
  return kSuccess;
}
