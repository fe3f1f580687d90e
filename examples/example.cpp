// A small host on the session: opens an archive, lists its topics by
// creation date, adds a comment and a viewpoint with a snapshot to the
// earliest topic, saves the result to a new file and reads that back.
//
//   bcf-example [ARCHIVE [OUTPUT]]
//
// Without arguments it works on the bundled Sample.bcf and writes
// Sample-edited.bcf beside it.
#include "Bcf.h"
#include "Png.h"

#include <cstdio>
#include <string>
#include <unistd.h>

using namespace KyBcf;

namespace
{
// True means failure, already reported on stderr, so a caller only has to return its exit code.
bool failed(const char* step, KyResult result)
{
  if (result != eOk)
    std::fprintf(stderr, "bcf-example: %s failed: %s\n", step, kyResultName(result));
  return result != eOk;
}

// Gives a plain pointer because the results go through printf's variable arguments, which take no
// class objects. An unset text shows as "-".
const char* textOf(const KyString& text) { return Utils::isUnset(text) ? "-" : static_cast<const char*>(text); }

KyString dateOf(const KySmartPtr<KyBcfTimeStamp>& stamp) { return stamp.isNull() ? KyString("-") : stamp->toString(); }

void listTopics(KyBcfSession& session, const KyString& key)
{
  KyArray<KySmartPtr<KyBcfTopicFolder>> topics = session.getTopics(key, KyBcfSession::eSortByCreationDate);
  std::printf("%u topics by creation date:\n", topics.size());
  for (const KySmartPtr<KyBcfTopicFolder>& folder : topics)
  {
    const KyBcfMarkup& markup = *folder->getMarkup();
    const KyBcfTopic& topic = *markup.getTopic();
    // The string from dateOf is a temporary; it lives until this printf call has ended, so its
    // pointer must not be kept for later.
    std::printf("  %-25s  %-7s %-6s %s (%u comments, %u viewpoints)\n",
                static_cast<const char*>(dateOf(topic.getCreationDate())), textOf(topic.getTopicType()),
                textOf(topic.getTopicStatus()), textOf(topic.getTitle()), markup.getComment().size(),
                markup.getViewpoints().size());
  }
}

// A comment and a viewpoint on the earliest topic; gives that topic's GUID.
KyResult editEarliestTopic(KyBcfSession& session, const KyString& key, KyGUID& topicGuid)
{
  KyResult result = eOk;
  KyArray<KySmartPtr<KyBcfTopicFolder>> topics = session.getTopics(key, KyBcfSession::eSortByCreationDate, &result);
  // An archive without topics loads well but has nothing to edit; it is reported as eKeyNotFound,
  // and topics[0] below is reached only with at least one topic.
  if (result != eOk || topics.isEmpty())
    return result != eOk ? result : eKeyNotFound;
  const KySmartPtr<KyBcfTopicFolder>& folder = topics[0];
  // Goes out to the caller, which needs the GUID to find the same topic again in the saved file.
  topicGuid = KyBcfSession::getTopicId(folder, &result);
  if (result == eOk)
    session.addComment(key, topicGuid, "Checked on site: fixed as described.", &result);
  if (result != eOk)
    return result;

  // Only the camera and the components are filled in. The camera stands at (2, -6, 1.7) and looks
  // along +y with z up.
  KyBcfVisualizationInfoData data;
  data.m_perspectiveCamera =
      KyBcfPerspectiveCamera::createObject(KyBcfPoint::createObject(2, -6, 1.7), KyBcfDirection::createObject(0, 1, 0),
                                           KyBcfDirection::createObject(0, 0, 1), 55);
  data.m_components = KyBcfComponents::createObject(session.createComponentVisibility({}, true, &result), nullptr,
                                                    nullptr, nullptr);
  // Names the snapshot file; its bytes follow through addScreenshot below, which must use the same
  // name and the same topic.
  session.addVisualizationInfo(key, topicGuid, &data, "site-check.bcfv", "site-check.png", Consts::KyIntUnset,
                               &result);
  if (result != eOk)
    return result;
  std::string png = Example::makePng(160, 120, 60, 170, 90);
  // The size is passed along because PNG data contains zero bytes and cannot be measured as a C
  // string.
  session.addScreenshot(key, topicGuid, "site-check.png", png.data(), static_cast<unsigned int>(png.size()), &result);
  return result;
}

// Reads the saved file in a session of its own and shows the edited topic.
KyResult readBack(const KySmartPtr<KyBcfDataAccessor>& accessor, const KyString& path, const KyGUID& topicGuid)
{
  // A new session has to load the file from its path, so what is printed comes from the saved
  // archive and not from the objects edited in the first session.
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Reader", "bcf-example", accessor);
  KyResult result = eOk;
  KyString key = session->loadProject(path, nullptr, &result);
  if (result != eOk)
    return result;
  KySmartPtr<KyBcfTopicFolder> folder = session->getTopicFolder(key, topicGuid, &result);
  if (result != eOk)
    return result;
  const KyBcfMarkup& markup = *folder->getMarkup();
  std::printf("read back %s: \"%s\"\n", static_cast<const char*>(path), textOf(markup.getTopic()->getTitle()));
  for (const KySmartPtr<KyBcfComment>& comment : markup.getComment())
    std::printf("  comment by %s: %s\n", textOf(comment->getAuthor()), textOf(comment->getComment()));
  for (const KySmartPtr<KyBcfViewPoint>& viewpoint : markup.getViewpoints())
  {
    KyString snapshot = session->getScreenshot(key, topicGuid, viewpoint->getSnapshot());
    // The snapshot counts as present when the path that getScreenshot gave is readable. A missing
    // one is only marked in the output and does not make readBack fail.
    std::printf("  viewpoint %s, snapshot %s%s\n", textOf(viewpoint->getViewpoint()), textOf(viewpoint->getSnapshot()),
                access(snapshot, R_OK) == 0 ? "" : " (missing)");
  }
  // The verdict is printed only; an archive that does not validate still ends with eOk.
  std::printf("  archive %s\n", session->validateArchive(key) ? "validates" : "does not validate");
  return eOk;
}

// Puts "-edited" before the extension: "/data/Sample.bcf" becomes "/data/Sample-edited.bcf".
std::string editedPath(const std::string& path)
{
  size_t dot = path.rfind('.');
  size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a folder name. For "/a.b/Sample" the dot is at 2 and
  // the slash at 4, so the suffix goes to the end: "/a.b/Sample-edited".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    dot = path.size();
  return path.substr(0, dot) + "-edited" + path.substr(dot);
}

// Gives the exit status: 1 as soon as a step fails, else 0. The accessor and the sessions are
// locals here, so these references are released before main removes the scratch folder and unloads
// the module.
int run(const KyString& input, const KyString& output, const std::string& scratch)
{
  KySmartPtr<KyBcfDataAccessorXml> accessor = KyBcfDataAccessorXml::createObject(scratch.c_str());
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Example Host", "bcf-example", accessor);
  KyResult result = eOk;
  KyString key = session->loadProject(input, nullptr, &result);
  if (failed("loading", result))
    return 1;
  std::printf("loaded %s as %s\n", static_cast<const char*>(input), static_cast<const char*>(key));
  listTopics(*session, key);

  KyGUID topicGuid;
  if (failed("editing", editEarliestTopic(*session, key, topicGuid)))
    return 1;
  // Must come before readBack, which opens the output path.
  session->saveProject(key, output, nullptr, &result);
  if (failed("saving", result))
    return 1;
  std::printf("saved %s\n", static_cast<const char*>(output));
  return failed("reading back", readBack(accessor, output, topicGuid)) ? 1 : 0;
}
} // namespace

// Exit status 0 means all steps worked, 1 that a step on the archive failed, and 2 that the
// surroundings did: the temporary folder or loading and unloading the module.
int main(int argc, char** argv)
{
  std::string input = argc > 1 ? argv[1] : BCF_EXAMPLE_ARCHIVE;
  std::string output = argc > 2 ? argv[2] : editedPath(input);
  // A writable array, since mkdtemp replaces the X characters in place with the name it made.
  char scratch[] = "/tmp/bcf-example-XXXXXX";
  if (!mkdtemp(scratch))
  {
    std::fprintf(stderr, "bcf-example: no temporary folder\n");
    return 2;
  }
  if (kyBcfInitialize() != eOk)
  {
    std::fprintf(stderr, "bcf-example: the BCF module cannot be loaded\n");
    rmdir(scratch);
    return 2;
  }
  int status = run(input.c_str(), output.c_str(), std::string(scratch) + "/");
  // The work folders went with their archives; only the extract folder is left.
  rmdir(scratch);
  // A module that does not unload cleanly overrides the status of the run, even a successful one.
  return kyBcfUninitialize() == eOk ? status : 2;
}
