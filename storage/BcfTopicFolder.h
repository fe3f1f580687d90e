#pragma once

#include "elements/BcfAccessors.h"
#include "elements/BcfMarkup.h"
#include "elements/BcfVisualizationInfo.h"
#include "platform/KyArray.h"
#include "platform/KyRxMembers.h"

namespace KyBcf
{
// One topic of an archive: its markup and the visualization infos of its
// viewpoints. The objects are shared with whoever handed them in.
class KyBcfTopicFolder : public KyRxObject
{
  KY_RX_DECLARE_MEMBERS(KyBcfTopicFolder);

  using VisualizationInfos = KyArray<KySmartPtr<KyBcfVisualizationInfo>>;

  static KySmartPtr<KyBcfTopicFolder> createObject(const KySmartPtr<KyBcfMarkup>& markup,
                                                   const VisualizationInfos& visualizationInfos);

  // Valid with a valid markup and no invalid visualization info, each info
  // with a markup entry of its own that names its file (see entryOf); null
  // entries of the array are skipped.
  virtual bool validate() const;

  // The markup entry that files info: the entry with the info's GUID, else
  // the entry naming the file the info was read from, else, for a topic's
  // only info, its only entry. Null when there is none.
  KyBcfViewPoint* entryOf(const KyBcfVisualizationInfo& info) const;
  // The file info is saved to: viewpoint.bcfv for a topic's only info,
  // else the file its entry names; empty when it has no entry naming one.
  KyString savedFileOf(const KyBcfVisualizationInfo& info) const;
  // Why the infos cannot be filed, one sentence per info; empty when each
  // has an entry of its own that names a file.
  KyArray<KyString> filingProblems() const;

  // The viewpoint files that the library read or wrote for this folder: a
  // save removes those that no entry names any more, and leaves every other
  // file of the folder alone.
  const KyArray<KyString>& getViewpointFiles() const { return m_viewpointFiles; }
  void setViewpointFiles(const KyArray<KyString>& files) { m_viewpointFiles = files; }

  KY_BCF_FIELD(KySmartPtr<KyBcfMarkup>, Markup, m_markup)

  const VisualizationInfos& getVisualizationInfo() const { return m_visualizationInfo; }
  VisualizationInfos& getVisualizationInfo() { return m_visualizationInfo; }
  void setVisualizationInfo(const VisualizationInfos& visualizationInfos)
  {
    m_visualizationInfo = visualizationInfos;
  }
  bool isVisualizationInfoUnset() const { return m_visualizationInfo.isEmpty(); }

protected:
  KyBcfTopicFolder() = default;

private:
  KySmartPtr<KyBcfMarkup> m_markup;
  VisualizationInfos m_visualizationInfo;
  KyArray<KyString> m_viewpointFiles;
};
} // namespace KyBcf
