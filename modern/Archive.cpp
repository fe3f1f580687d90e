/*
 * Opens, creates and saves a BCF archive and hands out its topics, by calls on the session in a
 * shared ArchiveState. open and create make the state, store the key the session returns and wrap
 * the state in an Archive; later calls name the archive by that key. Session calls report through
 * a KyResult that starts as eOk, and ArchiveState::check turns a failed one into an Error. A Topic
 * is a handle of state and GUID, so it keeps the state alive even when the Archive is gone.
 */
#include "modern/Archive.h"

#include "modern/ArchiveState.h"
#include "modern/Text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace bcf
{
using namespace detail;

namespace
{
// The first text that is not empty wins. A variable that is set but empty is passed over: with no
// author given, BCF_AUTHOR empty and USER "ann", the result is "ann".
std::string authorOr(const std::string& author)
{
  if (!author.empty())
    return author;
  for (const char* variable : {"BCF_AUTHOR", "USER"})
    if (const char* value = std::getenv(variable))
      if (*value)
        return value;
  return "unknown";
}

// Why the file cannot be read at all, or nothing when it can.
std::string unreadable(const std::string& path)
{
  if (access(path.c_str(), R_OK) == 0)
    return std::string();
  // errno still holds the reason of the access call above, so no other call may come between them.
  return std::string(": ") + std::strerror(errno);
}

// The pointer is borrowed from the archive's extension and is null when there is no extension or
// no project. Callers use it at once and do not keep it.
const KyBcf::KyBcfProject* projectOf(const KyBcf::KyBcfArchive& archive)
{
  const KySmartPtr<KyBcf::KyBcfProjectExtension>& extension = archive.getProjectExtension();
  return extension.isNull() ? nullptr : extension->getProject().get();
}
} // namespace

Archive::Archive(std::shared_ptr<ArchiveState> state) : m_state(std::move(state)) {}

Archive Archive::open(const std::string& path, const std::string& author, const std::string& tool)
{
  auto state = std::make_shared<ArchiveState>(authorOr(author), tool);
  KyResult result = eOk;
  state->setKey(state->session().loadProject(KyString(path), nullptr, &result));
  // Thrown directly and not through check, so this Error carries no findings. The local state goes
  // with the throw, and its destructor removes the extract folder.
  if (result != eOk)
    throw Error(result, "cannot open '" + path + "'" + unreadable(path));
  state->setPath(path);
  return Archive(state);
}

// The path stays empty here, so save() without a path throws until save(path) has succeeded once.
Archive Archive::create(const std::string& projectName, const std::string& author, const std::string& tool)
{
  auto state = std::make_shared<ArchiveState>(authorOr(author), tool);
  KyBcf::KyBcfProjectData project;
  project.m_name = KyString(projectName);
  KyResult result = eOk;
  state->setKey(state->session().createArchive(projectName.empty() ? nullptr : &project, &result));
  state->check(result, "cannot create an archive");
  return Archive(state);
}

void Archive::save()
{
  if (m_state->path().empty())
    throw Error(eInvalidInput, "the archive has no file yet: save it to a path");
  // The argument refers to the state's own path, so setPath in the other overload assigns that
  // string to itself, which std::string allows.
  save(m_state->path());
}

void Archive::save(const std::string& path)
{
  KyResult result = eOk;
  m_state->session().saveProject(m_state->key(), KyString(path), nullptr, &result);
  // The message is put together before check looks at the result, so valid() runs after a
  // successful save too.
  m_state->check(result, valid() ? "cannot save '" + path + "'" : "cannot save '" + path + "': it does not validate");
  // Reached only when check did not throw, so a failed save keeps the former path.
  m_state->setPath(path);
}

bool Archive::valid() const { return m_state->session().validateArchive(m_state->key()); }

std::vector<Finding> Archive::findings() const { return findingsOf(m_state->session().getFindings(m_state->key())); }

std::string Archive::version() const
{
  const KySmartPtr<KyBcf::KyBcfVersion>& version = m_state->session().getArchive(m_state->key())->getVersion();
  return version.isNull() ? std::string() : optionalText(version->getVersionId()).value_or("");
}

std::optional<std::string> Archive::projectName() const
{
  const KyBcf::KyBcfProject* project = projectOf(*m_state->session().getArchive(m_state->key()));
  return project ? optionalText(project->getName()) : std::nullopt;
}

std::optional<std::string> Archive::projectId() const
{
  const KyBcf::KyBcfProject* project = projectOf(*m_state->session().getArchive(m_state->key()));
  return project ? optionalText(project->getProjectId()) : std::nullopt;
}

std::vector<Topic> Archive::topics() const
{
  KyResult result = eOk;
  KyArray<KySmartPtr<KyBcf::KyBcfTopicFolder>> folders =
      m_state->session().getTopics(m_state->key(), KyBcf::KyBcfSession::eSortByCreationDate, &result);
  m_state->check(result, "cannot list the topics");
  std::vector<Topic> topics;
  for (const KySmartPtr<KyBcf::KyBcfTopicFolder>& folder : folders)
  {
    // Each folder has a result of its own, so a failure skips that folder and the others are still
    // listed.
    KyResult topicResult = eOk;
    KyGUID guid = KyBcf::KyBcfSession::getTopicId(folder, &topicResult);
    // A folder without topic is no topic to list.
    if (topicResult == eOk)
      topics.push_back(Topic(m_state, guid));
  }
  return topics;
}

Topic Archive::topic(const std::string& guid) const
{
  Topic found(m_state, kyGuid(guid));
  // Making the handle checks nothing; element() is called for its throw when the folder, its
  // markup or its topic is missing.
  found.element();
  return found;
}

std::optional<Topic> Archive::findTopic(const std::string& guid) const
{
  KyGUID wanted = kyGuid(guid);
  const KyBcf::KyBcfArchive::TopicMap& folders = m_state->session().getArchive(m_state->key())->getTopics();
  // Looks only for the key, so a folder without a topic is found here although topic() throws for
  // it. A text that is no GUID has already thrown in kyGuid.
  if (!folders.count(wanted))
    return std::nullopt;
  return Topic(m_state, wanted);
}

Topic Archive::addTopic(const TopicBuilder& builder)
{
  KyBcf::KyBcfTopicData record = builder.record();
  KyResult result = eOk;
  KySmartPtr<KyBcf::KyBcfTopic> topic = m_state->session().createTopic(&record, &result);
  KyGUID guid;
  // Both steps share one result and the second runs only after the first succeeded, so the single
  // check below reports whichever failed.
  if (result == eOk)
    guid = m_state->session().addTopicFolder(
        m_state->key(),
        KyBcf::KyBcfTopicFolder::createObject(KyBcf::KyBcfMarkup::createObject(topic, nullptr, {}, {}), {}), &result);
  m_state->check(result, "cannot add topic '" + record.m_title.utf8() + "'");
  return Topic(m_state, guid);
}

void Archive::removeTopic(const std::string& guid)
{
  KyResult result = eOk;
  // Topic handles made earlier are not told; they look their GUID up on each use and throw at the
  // next lookup.
  m_state->session().removeTopicFolder(m_state->key(), kyGuid(guid), &result);
  m_state->check(result, "cannot remove topic " + guid);
}

void Archive::setAuthor(const std::string& author) { m_state->session().setAuthor(KyString(author)); }

KyBcf::KyBcfSession& Archive::session() const { return m_state->session(); }
const KyString& Archive::key() const { return m_state->key(); }
} // namespace bcf
