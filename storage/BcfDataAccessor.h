#pragma once

#include "BcfArchive.h"

#include "platform/KyProgressMeter.h"
#include "platform/KyResult.h"
#include "platform/KyRxMembers.h"
#include "platform/KyString.h"

namespace KyBcf
{
// Where archives come from and go to. The first argument of every operation
// is the path of the archive file; a null result pointer is allowed. The
// whole-archive operations reach the single documents through these
// virtual operations, so an accessor that overrides one changes what they read.
class KyBcfDataAccessor : public KyRxObject
{
  KY_RX_DECLARE_ABSTRACT_MEMBERS(KyBcfDataAccessor);

  virtual KyResult putArchive(const KyString& path, const KySmartPtr<KyBcfArchive>& archive) = 0;
  // The meter is lent and may be null.
  virtual KyResult setProgressMeter(KyDbHostAppProgressMeter* meter) = 0;
  virtual KySmartPtr<KyBcfVersion> getVersion(const KyString& path, KyResult* pResult) = 0;
  virtual KySmartPtr<KyBcfProjectExtension> getProjectExtension(const KyString& path, KyResult* pResult) = 0;
  virtual KySmartPtr<KyBcfTopicFolder> getTopic(const KyString& path, const KyString& topicFolder,
                                                KyResult* pResult) = 0;
  virtual KySmartPtr<KyBcfMarkup> getMarkup(const KyString& path, const KyString& topicFolder,
                                            KyResult* pResult) = 0;
  virtual KySmartPtr<KyBcfVisualizationInfo> getVisualizationInfo(const KyString& path, const KyString& topicFolder,
                                                                  const KyString& fileName, KyResult* pResult) = 0;
  virtual KySmartPtr<KyBcfArchive> getArchive(const KyString& path, KyResult* pResult) = 0;

  ~KyBcfDataAccessor() override;

protected:
  KyBcfDataAccessor() = default;
};
} // namespace KyBcf
