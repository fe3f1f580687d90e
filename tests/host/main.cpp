// A host outside the SDK's build: loads the module, makes an object through
// its run-time class, unloads, and checks that the classes are gone.
#include <Bcf.h>

#include <cstdio>

int main()
{
  if (kyBcfInitialize() != eOk)
    return 1;
  KySmartPtr<KyBcf::KyBcfTimeStamp> stamp = KyBcf::KyBcfTimeStamp::createObject();
  if (stamp.isNull() || stamp->isA() != KyBcf::KyBcfTimeStamp::desc())
    return 2;
  stamp = nullptr;
  if (kyBcfUninitialize() != eOk)
    return 3;
  try
  {
    KyBcf::KyBcfTimeStamp::createObject();
  }
  catch (const KyError& error)
  {
    if (error.code() == eClassNotRegistered)
    {
      std::puts("installed host: ok");
      return 0;
    }
  }
  return 4;
}
