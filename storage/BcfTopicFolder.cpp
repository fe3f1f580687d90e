#include "BcfTopicFolder.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfTopicFolder, KyRxObject)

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
  return true;
}
} // namespace KyBcf
