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

  // Valid with a valid markup and no invalid visualization info; null
  // entries of the array are skipped.
  virtual bool validate() const;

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
};
} // namespace KyBcf
