/*
 * Reads and writes a header as a plain sequence of File entries, which 3.0 wraps in a Files
 * element. One Place constant describes both layouts and serves both directions, so the two cannot
 * drift apart.
 */
#include "BcfHeader.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfHeader, KyBcfElement)

namespace
{
constexpr Place kFile = Place("File").wrapped30("Files");
}

KySmartPtr<KyBcfHeader> KyBcfHeader::createObject(const KyArray<KySmartPtr<KyBcfFile>>& files)
{
  KySmartPtr<KyBcfHeader> header = createObject();
  header->setFile(files);
  return header;
}

KyResult KyBcfHeader::inFields(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) { f.append(kFile, m_file); });
}

KyResult KyBcfHeader::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.children(kFile, m_file);
  return out.result();
}

// 3.0 allows a header without files.
bool KyBcfHeader::validate() const
{
  // The answer depends on the form scope open on this thread; outside any scope the 2.1 rule
  // applies.
  return areEntriesValid(m_file) && (!isFileUnset() || KyBcfFormScope::current() == eForm30);
}
} // namespace KyBcf
