/*
 * Loads modules from shared libraries or creation functions and keeps them by name in one
 * process-wide table. load opens the library if it needs one, creates the module, records it and
 * then calls initApp; unloadModule undoes this. A name already in the table gives its module
 * without a second initApp.
 */
#include "KyRxModule.h"

#include <dlfcn.h>

#include <map>
#include <string>
#include <vector>

namespace
{
struct LoadedModule
{
  KyRxModule* module;
  // Null for a module made from a caller's creation function, so that unloading closes nothing.
  void* library;
};

// "BCF.dll" -> "libbcf.so": the module names of the maker's platform stand
// for shared libraries here.
std::string libraryFileName(const KyString& moduleName)
{
  std::string base = moduleName.utf8();
  size_t dot = base.rfind('.');
  if (dot != std::string::npos)
    base.erase(dot);
  for (char& c : base)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return "lib" + base + ".so";
}

// Asks the loader which file contains this code and keeps its path up to the last slash. An empty
// result makes openLibrary use the loader's search path alone.
std::string kernelFolder()
{
  Dl_info info;
  if (!dladdr(reinterpret_cast<void*>(&kyrxDynamicLinker), &info) || !info.dli_fname)
    return std::string();
  std::string path = info.dli_fname;
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void* openLibrary(const KyString& moduleName)
{
  std::string file = libraryFileName(moduleName);
  std::string besideKernel = kernelFolder();
  if (!besideKernel.empty())
    if (void* library = dlopen((besideKernel + file).c_str(), RTLD_NOW | RTLD_LOCAL))
      return library;
  return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

class DynamicLinker : public KyRxDynamicLinker
{
public:
  KyRxModule* loadModule(const KyString& moduleName) override { return load(moduleName, nullptr); }

  KyRxModule* load(const KyString& moduleName, KyRxCreateModuleFunc create)
  {
    if (KyRxModule* loaded = findModule(moduleName))
      return loaded;
    void* library = nullptr;
    if (!create)
    {
      library = openLibrary(moduleName);
      if (!library)
        return nullptr;
      create = reinterpret_cast<KyRxCreateModuleFunc>(dlsym(library, "kyrxCreateModuleObject"));
    }
    KyRxModule* module = create ? create(library, moduleName.c_str()) : nullptr;
    if (!module)
    {
      if (library)
        dlclose(library);
      return nullptr;
    }
    // Recorded before initApp runs, so a lookup or load of this name from within initApp finds
    // this module instead of creating another.
    m_modules[moduleName] = LoadedModule{module, library};
    module->initApp();
    return module;
  }

  bool unloadModule(const KyString& moduleName) override
  {
    auto found = m_modules.find(moduleName);
    if (found == m_modules.end())
      return false;
    // Copied because erase invalidates the iterator. The record goes first, so uninitApp no longer
    // finds the module under its name.
    LoadedModule loaded = found->second;
    m_modules.erase(found);
    loaded.module->uninitApp();
    loaded.module->deleteModule();
    // Closed last, because the code of the two calls above can live in this library.
    if (loaded.library)
      dlclose(loaded.library);
    return true;
  }

  KyRxModule* findModule(const KyString& moduleName) const override
  {
    auto found = m_modules.find(moduleName);
    return found == m_modules.end() ? nullptr : found->second.module;
  }

private:
  std::map<KyString, LoadedModule> m_modules;
};

DynamicLinker& linker()
{
  static DynamicLinker instance;
  return instance;
}
} // namespace

KyRxDynamicLinker* kyrxDynamicLinker() { return &linker(); }

KyRxModule* kyrxLoadModuleInternal(const KyString& moduleName, KyRxCreateModuleFunc create)
{
  return linker().load(moduleName, create);
}
