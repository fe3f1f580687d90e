/*
 * Ties the visualization infos of a topic to the entries of its markup, and so decides which file
 * each info is saved to. entryOf() makes the match, savedFileOf() and filingProblems() build on
 * it, and validate() accepts a folder only when filingProblems() is empty. No match is stored, so
 * a change to the markup or the infos shows at the next call.
 */
#include "BcfTopicFolder.h"

#include "elements/BcfMarkup.h"
#include "elements/BcfViewpoint.h"

#include <set>
#include <string>

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfTopicFolder, KyRxObject)

namespace
{
// "<guid> (read from <file>)", as far as the info tells.
std::string describe(const KyBcfVisualizationInfo& info)
{
  std::string text = info.isGuidUnset() ? std::string("without Guid") : info.getGuid().toString(1).utf8();
  if (!info.getFileName().isEmpty())
    text += " (read from " + info.getFileName().utf8() + ")";
  return text;
}
} // namespace

KySmartPtr<KyBcfTopicFolder> KyBcfTopicFolder::createObject(const KySmartPtr<KyBcfMarkup>& markup,
                                                            const VisualizationInfos& visualizationInfos)
{
  KySmartPtr<KyBcfTopicFolder> folder = createObject();
  folder->m_markup = markup;
  folder->m_visualizationInfo = visualizationInfos;
  return folder;
}

bool KyBcfTopicFolder::validate() const
{
  if (m_markup.isNull() || !m_markup->validate())
    return false;
  for (const KySmartPtr<KyBcfVisualizationInfo>& info : m_visualizationInfo)
    if (!info.isNull() && !info->validate())
      return false;
  return filingProblems().isEmpty();
}

KyBcfViewPoint* KyBcfTopicFolder::entryOf(const KyBcfVisualizationInfo& info) const
{
  if (m_markup.isNull())
    return nullptr;
  const KyArray<KySmartPtr<KyBcfViewPoint>>& entries = m_markup->getViewpoints();
  // The GUIDs of all entries are tried before any file name, so a GUID match in a later entry
  // beats a file name match in an earlier one. The entry returned still belongs to the markup.
  for (const KySmartPtr<KyBcfViewPoint>& entry : entries)
    if (!entry.isNull() && entry->getGuid() == info.getGuid())
      return entry.get();
  for (const KySmartPtr<KyBcfViewPoint>& entry : entries)
    if (!entry.isNull() && !info.getFileName().isEmpty() && entry->getViewpoint() == info.getFileName())
      return entry.get();
  // The sizes count null elements too, so the result can be null even here.
  return entries.size() == 1 && m_visualizationInfo.size() == 1 ? entries[0].get() : nullptr;
}

// A topic's only info is saved as viewpoint.bcfv, so that readers that look
// for that name find it, whatever its entry named.
KyString KyBcfTopicFolder::savedFileOf(const KyBcfVisualizationInfo& info) const
{
  const KyBcfViewPoint* entry = entryOf(info);
  if (!entry)
    return KyString();
  if (m_visualizationInfo.size() == 1)
    return "viewpoint.bcfv";
  return entry->isViewpointUnset() ? KyString() : entry->getViewpoint();
}

// With more than one info, each is saved under its entry's file name, so two
// must not share an entry.
KyArray<KyString> KyBcfTopicFolder::filingProblems() const
{
  KyArray<KyString> problems;
  // Holds the entries claimed so far, by address. The first info to claim one passes, so three
  // infos on one entry give two problems.
  std::set<const KyBcfViewPoint*> filed;
  for (const KySmartPtr<KyBcfVisualizationInfo>& info : m_visualizationInfo)
  {
    if (info.isNull())
      continue;
    const KyBcfViewPoint* entry = entryOf(*info);
    KyString problem;
    // The first reason that applies is the only one given. A missing file name matters only among
    // several infos, since savedFileOf() gives a single one a fixed name.
    if (!entry)
      problem.format("VisualizationInfo %s has no Viewpoints entry", describe(*info).c_str());
    else if (!filed.insert(entry).second)
      problem.format("VisualizationInfo %s shares its Viewpoints entry with another", describe(*info).c_str());
    else if (m_visualizationInfo.size() > 1 && entry->isViewpointUnset())
      problem.format("Viewpoints entry %s names no file", static_cast<const char*>(entry->getGuid().toString(1)));
    if (!problem.isEmpty())
      problems.push_back(problem);
  }
  return problems;
}
} // namespace KyBcf
