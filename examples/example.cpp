// A small host: loads the BCF module, makes objects through their run-time
// classes and unloads it again.
#include "Bcf.h"

#include <cstdio>

using namespace KyBcf;

int main()
{
  if (kyBcfInitialize() != eOk)
  {
    std::fprintf(stderr, "bcf-example: the BCF module cannot be loaded\n");
    return 2;
  }
  KySmartPtr<KyBcfTimeStamp> now = Utils::getCurrentTime();
  std::printf("BCF module loaded; class %s, now %s\n", static_cast<const char*>(now->isA()->name()),
              static_cast<const char*>(now->toString()));
  now = nullptr;
  return kyBcfUninitialize() == eOk ? 0 : 2;
}
