#pragma once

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

  const KyArray<KySmartPtr<KyBcfFile>>& getFile() const { return m_file; }
  KyArray<KySmartPtr<KyBcfFile>>& getFile() { return m_file; }
  void setFile(const KyArray<KySmartPtr<KyBcfFile>>& files) { m_file = files; }
  bool isFileUnset() const { return m_file.isEmpty(); }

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
