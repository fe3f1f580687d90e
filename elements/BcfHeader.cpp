#include "BcfHeader.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfHeader, KyBcfElement)

KySmartPtr<KyBcfHeader> KyBcfHeader::createObject(const KyArray<KySmartPtr<KyBcfFile>>& files)
{
  KySmartPtr<KyBcfHeader> header = createObject();
  header->setFile(files);
  return header;
}

KyResult KyBcfHeader::inFields(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) { f.append("File", m_file); });
}

KyResult KyBcfHeader::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.children("File", m_file);
  return out.result();
}

bool KyBcfHeader::validate() const { return areEntriesValid(m_file) && !isFileUnset(); }
} // namespace KyBcf
