// The date-time text of the files: a text reads to a stamp or to null, and
// a stamp writes a text that reads back to the same moment and writes itself
// again.
#include "FuzzSupport.h"

#include "core/BcfTimeStamp.h"

using namespace KyBcf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const KyString text(std::string(reinterpret_cast<const char*>(data), size));
  KySmartPtr<KyBcfTimeStamp> stamp = KyBcfTimeStamp::createObject(text);
  if (stamp.isNull())
    return 0;
  const KyString written = stamp->toString();
  KySmartPtr<KyBcfTimeStamp> reread = KyBcfTimeStamp::createObject(written);
  if (reread.isNull())
    BcfFuzz::fail("a written time stamp does not read back");
  if (*reread != *stamp || reread->isUtc() != stamp->isUtc())
    BcfFuzz::fail("a written time stamp reads back to another moment");
  if (reread->toString() != written)
    BcfFuzz::fail("a time stamp read back writes another text");
  return 0;
}
