#pragma once

#include "platform/KyResult.h"
#include "platform/KyRxModule.h"

namespace KyBcf
{
// The BCF module: registers every class of the library when the kernel
// starts it and removes them again when the kernel unloads it.
class KyBcfModule : public KyRxModule
{
public:
  void initApp() override;
  void uninitApp() override;
};
} // namespace KyBcf

extern "C" KyRxModule* kyrxCreateModuleObject(void* sysData, const wchar_t* moduleName);
extern "C" void kyrxGetAPIVersion(int* major, int* minor, int* build, int* patch);
void deleteModuleObject();

// For hosts that do not load the module themselves: loads "BCF.dll" and
// keeps one reference, or gives it back and unloads the module.
KyResult kyBcfInitialize();
KyResult kyBcfUninitialize();

// The module as loaded by kyBcfInitialize; null while not initialised.
extern KyRxModule* g_pBcfModule;
