#pragma once

#include "BcfAccessors.h"
#include "BcfElement.h"

#include "platform/KyGUID.h"
#include "platform/KyString.h"

namespace KyBcf
{
// One document of a 3.0 archive's document list: its file lies in
// Documents/ under the document's GUID; the list keeps its file name.
class KyBcfDocument : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfDocument);

  static KySmartPtr<KyBcfDocument> createObject(const KyGUID& guid, const KyString& filename);

  KY_BCF_FIELD(KyString, Filename, m_filename)
  KY_BCF_FIELD(KyString, Description, m_description)
  KY_BCF_FIELD(KyGUID, Guid, m_guid)

  KyResult inFields(TiXmlElement* element) override;
  KyResult outFields(TiXmlElement* element) const override;
  bool validate() const override;

protected:
  KyBcfDocument();

private:
  KyString m_filename;
  KyString m_description;
  KyGUID m_guid;
};
} // namespace KyBcf
