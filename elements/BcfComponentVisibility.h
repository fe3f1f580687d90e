#pragma once

#include "BcfAccessors.h"
#include "BcfElement.h"
#include "BcfExceptions.h"

namespace KyBcf
{
// What the host fills to say which components are shown. The default
// visibility starts false, as the schema's default.
class KyBcfComponentVisibilityData
{
public:
  KySmartPtr<KyBcfExceptions> m_exceptions;
  bool m_defaultVisibility = false;
};

// Whether components are shown by default, and the exceptions to that.
class KyBcfComponentVisibility : public KyBcfElement, private KyBcfComponentVisibilityData
{
  KY_RX_DECLARE_MEMBERS(KyBcfComponentVisibility);

  // Shares the record's exceptions.
  KyBcfComponentVisibility& operator=(const KyBcfComponentVisibilityData& data);

  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfExceptions>, Exceptions, m_exceptions)
  const bool& getDefaultVisibility() const { return m_defaultVisibility; }
  // The flag always has a value: it is written in any case.
  bool isDefaultVisibilityUnset() const { return false; }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfComponentVisibility() = default;
};
} // namespace KyBcf
