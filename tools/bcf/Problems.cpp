/*
 * Explains in words why an archive or a topic folder does not validate. archiveProblems looks at
 * the version and the project, then calls topicProblems for each folder, which goes down through
 * markup, topic, comments and viewpoints to single fields. The helpers append to one list per
 * folder, and the archive puts the topic's GUID before each line. As an empty list stands for a
 * valid folder, the fields required here must match what the elements' own validate methods
 * demand.
 */
#include "Problems.h"

#include "elements/BcfBimSnippet.h"
#include "elements/BcfComment.h"
#include "elements/BcfDocumentReference.h"
#include "elements/BcfGUIDAttribute.h"
#include "elements/BcfHeader.h"
#include "elements/BcfMarkup.h"
#include "elements/BcfProject.h"
#include "elements/BcfProjectExtension.h"
#include "elements/BcfTopic.h"
#include "elements/BcfVersion.h"
#include "elements/BcfViewpoint.h"
#include "elements/BcfVisualizationInfo.h"

using namespace KyBcf;

namespace
{
using Problems = std::vector<std::string>;

// Adds "<element> has no <field>" for each required field that is missing.
class Check
{
public:
  Check(Problems& problems, std::string element) : m_problems(problems), m_element(std::move(element)) {}

  // Returns the check itself, so that the tests of one element chain in a single expression and
  // their lines come out in the order of the calls.
  Check& require(bool present, const char* field)
  {
    if (!present)
      m_problems.push_back(m_element + " has no " + field);
    return *this;
  }
  // A null child passes, as an absent element is not an invalid one; an element that must be there
  // needs a test of its own.
  template <class Element>
  Check& valid(const KySmartPtr<Element>& child, const char* name)
  {
    if (!child.isNull() && !child->validate())
      m_problems.push_back(m_element + ": " + name + " does not validate");
    return *this;
  }
  template <class Element>
  Check& allValid(const KyArray<KySmartPtr<Element>>& children, const char* name)
  {
    for (const KySmartPtr<Element>& child : children)
      valid(child, name);
    return *this;
  }

private:
  // Refers to the caller's list, so a Check must not outlive it; the functions below use it only
  // as a temporary.
  Problems& m_problems;
  std::string m_element;
};

// Cuts the GUID to its first eight characters to keep the line short; the null GUID shows as "?".
std::string shortGuid(const KyGUID& guid) { return guid == KyGUID::kNull ? "?" : guid.toString(1).utf8().substr(0, 8); }

// A topic with nothing but a Title gets three lines, in this order: no CreationDate, no
// CreationAuthor, no Guid.
void topicChecks(Problems& problems, const KyBcfTopic& topic)
{
  Check(problems, "Topic")
      .require(!topic.isTitleUnset(), "Title")
      .require(!topic.getCreationDate().isNull(), "CreationDate")
      .require(!topic.isCreationAuthorUnset(), "CreationAuthor")
      .valid(topic.getBimSnippet(), "BimSnippet")
      .allValid(topic.getDocumentReference(), "DocumentReference")
      .allValid(topic.getRelatedTopic(), "RelatedTopic")
      .require(!topic.isGuidUnset(), "Guid");
}

void commentChecks(Problems& problems, const KyBcfComment& comment)
{
  Check(problems, "Comment " + shortGuid(comment.getGuid()))
      .require(!comment.getDate().isNull(), "Date")
      .require(!comment.isAuthorUnset(), "Author")
      .require(!comment.isCommentUnset(), "Comment")
      .valid(comment.getViewpoint(), "Viewpoint")
      .require(!comment.isGuidUnset(), "Guid");
}

void markupChecks(Problems& problems, const KyBcfMarkup& markup)
{
  // A missing header is accepted; only one that is present and fails adds a line.
  if (!markup.getHeader().isNull() && !markup.getHeader()->validate())
    problems.push_back("Header has no valid File");
  // Without a topic there is no object for topicChecks to read, but the comments and viewpoints
  // are still checked.
  if (markup.getTopic().isNull())
    problems.push_back("Markup has no Topic");
  else
    topicChecks(problems, *markup.getTopic());
  for (const KySmartPtr<KyBcfComment>& comment : markup.getComment())
    if (!comment.isNull())
      commentChecks(problems, *comment);
  for (const KySmartPtr<KyBcfViewPoint>& entry : markup.getViewpoints())
    if (!entry.isNull() && !entry->validate())
      problems.push_back("Viewpoints entry " + std::string(entry->isViewpointUnset() ? "" : entry->getViewpoint().utf8() + " ") +
                         "has no Guid");
}
} // namespace

const KyBcfTopic* topicOf(const KySmartPtr<KyBcfTopicFolder>& folder)
{
  if (folder.isNull() || folder->getMarkup().isNull())
    return nullptr;
  return folder->getMarkup()->getTopic().get();
}

Problems topicProblems(const KyBcfTopicFolder& folder)
{
  Problems problems;
  if (folder.getMarkup().isNull())
    problems.push_back("the folder has no markup");
  else
    markupChecks(problems, *folder.getMarkup());
  // These hang on the folder and not on the markup, so they are checked even when the markup is
  // missing.
  for (const KySmartPtr<KyBcfVisualizationInfo>& info : folder.getVisualizationInfo())
    if (!info.isNull() && !info->validate())
      problems.push_back("VisualizationInfo " + shortGuid(info->getGuid()) + " does not validate");
  return problems;
}

Problems archiveProblems(const KyBcfArchive& archive)
{
  Problems problems;
  if (archive.getVersion().isNull())
    problems.push_back("bcf.version: missing");
  else if (!archive.getVersion()->validate())
    problems.push_back("bcf.version: Version does not validate");
  // The project file may be absent, which skips the block. An extension without a project is
  // checked for its schema alone.
  if (const KySmartPtr<KyBcfProjectExtension>& extension = archive.getProjectExtension())
  {
    Check(problems, "project.bcfp: ProjectExtension")
        .require(!extension->isExtensionSchemaUnset(), "ExtensionSchema");
    if (!extension->getProject().isNull())
      Check(problems, "project.bcfp: Project").require(!extension->getProject()->isProjectIdUnset(), "ProjectId");
  }
  for (const auto& entry : archive.getTopics())
  {
    std::string prefix = "topic " + entry.first.toString(1).utf8() + ": ";
    if (entry.second.isNull())
    {
      // A GUID without a folder gets one line, and the loop goes on to the remaining topics.
      problems.push_back(prefix + "missing");
      continue;
    }
    for (const std::string& problem : topicProblems(*entry.second))
      problems.push_back(prefix + problem);
  }
  return problems;
}
