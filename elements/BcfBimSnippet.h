#pragma once

#include "BcfElement.h"
#include "BcfFlag.h"

#include "platform/KyString.h"

namespace KyBcf
{
// A piece of model data attached to a topic: a file of the topic folder or,
// when external, a URL.
class KyBcfBimSnippet : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfBimSnippet);

  const KyString& getReference() const { return m_reference; }
  const KyString& getReferenceSchema() const { return m_referenceSchema; }
  const KyString& getSnippetType() const { return m_snippetType; }
  bool getIsExternal() const { return m_isExternal; }
  bool isIsExternalUnset() const { return !m_isExternal.isSet(); }

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfBimSnippet();

private:
  KyString m_reference;
  KyString m_referenceSchema;
  KyString m_snippetType;
  KyBcfFlag m_isExternal;
};
} // namespace KyBcf
