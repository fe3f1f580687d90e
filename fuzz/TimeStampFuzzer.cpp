// The date-time text of the files: any text reads to some stamp. A stamp
// whose year and offset the text form can hold writes a text that reads
// back to the same moment and writes itself again.
#include "FuzzSupport.h"

#include "module/BcfTimeStamp.h"

#include <cstdlib>

using namespace KyBcf;

namespace
{
bool textCanHold(const KyBcfTimeStamp& stamp)
{
  const int year = stamp.getTimeStamp().year();
  return year >= 0 && year <= 9999 && std::abs(stamp.getOffset()) < 100 * 60;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const KyString text(std::string(reinterpret_cast<const char*>(data), size));
  KySmartPtr<KyBcfTimeStamp> stamp = KyBcfTimeStamp::createObject(text);
  const KyString written = stamp->toString();
  if (!textCanHold(*stamp))
    return 0;
  KySmartPtr<KyBcfTimeStamp> reread = KyBcfTimeStamp::createObject(written);
  if (*reread != *stamp || reread->isUtc() != stamp->isUtc())
    BcfFuzz::fail("a written time stamp reads back to another moment");
  if (reread->toString() != written)
    BcfFuzz::fail("a time stamp read back writes another text");
  return 0;
}
