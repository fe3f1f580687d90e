#pragma once

#include "BcfAccessors.h"
#include "BcfElement.h"
#include "BcfExceptions.h"
#include "BcfFlag.h"

namespace KyBcf
{
// What the host fills to say which components are shown. The default
// visibility starts false, as the schema's default.
class KyBcfComponentVisibilityData
{
public:
  KySmartPtr<KyBcfExceptions> m_exceptions;
  KyBcfFlag m_defaultVisibility = false;
};

// Whether components are shown by default, and the exceptions to that.
class KyBcfComponentVisibility : public KyBcfElement, private KyBcfComponentVisibilityData
{
  KY_RX_DECLARE_MEMBERS(KyBcfComponentVisibility);

  // Shares the record's exceptions.
  KyBcfComponentVisibility& operator=(const KyBcfComponentVisibilityData& data);

  KY_BCF_READ_ONLY_FIELD(KySmartPtr<KyBcfExceptions>, Exceptions, m_exceptions)
  // False while unset.
  const bool& getDefaultVisibility() const { return m_defaultVisibility.value(); }
  // Unset when the file left the attribute out; then it is not written.
  bool isDefaultVisibilityUnset() const { return !m_defaultVisibility.isSet(); }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfComponentVisibility();
};
} // namespace KyBcf
