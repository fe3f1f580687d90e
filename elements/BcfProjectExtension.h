#pragma once

#include "BcfAccessors.h"
#include "BcfElement.h"
#include "BcfProject.h"

#include "platform/KyString.h"

namespace KyBcf
{
// What the host fills to build a project extension. The project starts
// null (no project), the extension schema unset.
class KyBcfProjectExtensionData
{
public:
  KyBcfProjectExtensionData();

  KySmartPtr<KyBcfProject> m_project;
  KyString m_extensionSchema;
};

// The root of project.bcfp: the archive's project and its extension schema.
class KyBcfProjectExtension : public KyBcfElement, private KyBcfProjectExtensionData
{
  KY_RX_DECLARE_MEMBERS(KyBcfProjectExtension);

  // Shares the record's project, not a copy of it.
  KyBcfProjectExtension& operator=(const KyBcfProjectExtensionData& data);

  KY_BCF_FIELD(KySmartPtr<KyBcfProject>, Project, m_project)

  const KyString& getExtensionSchema() const { return m_extensionSchema; }
  KyString& getExtensionSchema() { return m_extensionSchema; }
  void setExtensionSchema(const KyString& extensionSchema) { m_extensionSchema = extensionSchema; }
  bool isExtensionSchemaUnset() const;

  // Whether the form of this thread has a project file for it: 3.0 has
  // none without a project whose id is not blank.
  bool hasFile() const;

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfProjectExtension() = default;
};
} // namespace KyBcf
