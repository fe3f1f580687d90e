/*
 * Turns validation findings into text lines and JSON objects, and splits them into problems and
 * notes. Both parts come from select with opposite flags, so each finding lands in exactly one of
 * them and keeps its order there.
 */
#include "Findings.h"

#include "elements/BcfMarkup.h"

using namespace KyBcf;

const KyBcfTopic* topicOf(const KySmartPtr<KyBcfTopicFolder>& folder)
{
  if (folder.isNull() || folder->getMarkup().isNull())
    return nullptr;
  return folder->getMarkup()->getTopic().get();
}

std::string describeFinding(const KyBcfFinding& finding)
{
  std::string place = finding.m_file.utf8();
  // The space goes in only after a file name, and the colon after the place only when there is a
  // place: a finding with neither file nor element reads "kind: message".
  if (!finding.m_element.isEmpty())
    place += (place.empty() ? "" : " ") + finding.m_element.utf8();
  return std::string(KyBcfFinding::kindName(finding.m_kind)) + ": " + (place.empty() ? "" : place + ": ") +
         finding.m_message.utf8();
}

nlohmann::json findingJson(const KyBcfFinding& finding)
{
  return {{"kind", KyBcfFinding::kindName(finding.m_kind)},
          {"file", finding.m_file.utf8()},
          {"element", finding.m_element.utf8()},
          {"message", finding.m_message.utf8()}};
}

namespace
{
KyBcfFindings select(const KyBcfFindings& findings, bool problems)
{
  KyBcfFindings selected;
  for (const KyBcfFinding& finding : findings)
    if ((finding.m_kind == KyBcfFinding::eProblem) == problems)
      selected.push_back(finding);
  return selected;
}
} // namespace

KyBcfFindings problemsOf(const KyBcfFindings& findings) { return select(findings, true); }
KyBcfFindings notesOf(const KyBcfFindings& findings) { return select(findings, false); }
