#pragma once

#include "BcfAccessors.h"
#include "BcfElement.h"
#include "BcfFile.h"

#include "platform/KyArray.h"

namespace KyBcf
{
// The list of model files that a topic refers to.
class KyBcfHeader : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfHeader);

  // The files are shared, not copied.
  static KySmartPtr<KyBcfHeader> createObject(const KyArray<KySmartPtr<KyBcfFile>>& files);

  KY_BCF_FIELD(KyArray<KySmartPtr<KyBcfFile>>, File, m_file)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  // A header needs at least one file.
  bool validate() const override;

protected:
  KyBcfHeader() = default;

private:
  KyArray<KySmartPtr<KyBcfFile>> m_file;
};
} // namespace KyBcf
