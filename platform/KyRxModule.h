#pragma once

#include "KyRxObject.h"
#include "KyString.h"

// A loadable module. The kernel creates it through the library's
// kyrxCreateModuleObject, then calls initApp; unloading calls uninitApp and
// deleteModule.
class KyRxModule : public KyRxObject
{
public:
  virtual void* sysData() = 0;
  virtual void deleteModule() = 0;
  virtual void initApp() = 0;
  virtual void uninitApp() = 0;
  virtual KyString moduleName() const = 0;
};

// The signature that a module library exports as kyrxCreateModuleObject.
using KyRxCreateModuleFunc = KyRxModule* (*)(void* sysData, const wchar_t* moduleName);

// Loads the module of that name once (later calls give the loaded module) and
// returns it, or null when it cannot be loaded. Module names are those of the
// maker's platform ("BCF.dll"): the kernel maps each to a library file
// ("libbcf.so") beside the kernel library or on the loader's search path.
// With a creation function the module is made from it instead of from a
// library file.
KyRxModule* kyrxLoadModuleInternal(const KyString& moduleName, KyRxCreateModuleFunc create);

class KyRxDynamicLinker
{
public:
  virtual ~KyRxDynamicLinker() = default;
  virtual KyRxModule* loadModule(const KyString& moduleName) = 0;
  // Runs uninitApp and deleteModule and closes the library; false when no
  // module of that name is loaded.
  virtual bool unloadModule(const KyString& moduleName) = 0;
  virtual KyRxModule* findModule(const KyString& moduleName) const = 0;
};

KyRxDynamicLinker* kyrxDynamicLinker();
