#pragma once

#include "BcfElement.h"

#include "platform/KyString.h"

namespace KyBcf
{
// What the host fills to describe a project. Both texts start unset.
class KyBcfProjectData
{
public:
  KyBcfProjectData();

  KyString m_name;
  KyString m_projectId; // kept as text, never parsed as a GUID
};

// The project that an archive's project.bcfp describes.
class KyBcfProject : public KyBcfElement, private KyBcfProjectData
{
  KY_RX_DECLARE_MEMBERS(KyBcfProject);

  KyBcfProject& operator=(const KyBcfProjectData& data);

  const KyString& getName() const { return m_name; }
  KyString& getName() { return m_name; }
  void setName(const KyString& name) { m_name = name; }
  bool isNameUnset() const;

  const KyString& getProjectId() const { return m_projectId; }
  KyString& getProjectId() { return m_projectId; }
  void setProjectId(const KyString& projectId) { m_projectId = projectId; }
  bool isProjectIdUnset() const;

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfProject() = default;
};
} // namespace KyBcf
