/*
 * Gives the kernel a single module object that registers the library's classes and removes them
 * again, and routes the library's own new and delete through the kernel's allocator.
 * kyrxCreateModuleObject builds the object on first use and g_pSingletonModule remembers it; its
 * initApp and uninitApp walk one class table in opposite directions. A host can go through
 * kyBcfInitialize and kyBcfUninitialize instead, which keep the loaded module in g_pBcfModule with
 * one reference.
 */
#include "BcfModule.h"

#include "core/BcfTimeStamp.h"
#include "elements/BcfBimSnippet.h"
#include "elements/BcfBitmap.h"
#include "elements/BcfClippingPlane.h"
#include "elements/BcfClippingPlanes.h"
#include "elements/BcfColor.h"
#include "elements/BcfComment.h"
#include "elements/BcfComponent.h"
#include "elements/BcfComponentColoring.h"
#include "elements/BcfComponentSelection.h"
#include "elements/BcfComponentVisibility.h"
#include "elements/BcfComponents.h"
#include "elements/BcfDirection.h"
#include "elements/BcfDocument.h"
#include "elements/BcfDocumentInfo.h"
#include "elements/BcfDocumentReference.h"
#include "elements/BcfElement.h"
#include "elements/BcfExceptions.h"
#include "elements/BcfExtensions.h"
#include "elements/BcfFile.h"
#include "elements/BcfGUIDAttribute.h"
#include "elements/BcfHeader.h"
#include "elements/BcfLine.h"
#include "elements/BcfLines.h"
#include "elements/BcfMarkup.h"
#include "elements/BcfOrthogonalCamera.h"
#include "elements/BcfPerspCamera.h"
#include "elements/BcfPoint.h"
#include "elements/BcfProject.h"
#include "elements/BcfProjectExtension.h"
#include "elements/BcfRoot.h"
#include "elements/BcfTopic.h"
#include "elements/BcfVersion.h"
#include "elements/BcfViewSetupHints.h"
#include "elements/BcfViewpoint.h"
#include "elements/BcfVisualizationInfo.h"
#include "platform/KyAlloc.h"
#include "session/BcfSession.h"
#include "storage/BcfArchive.h"
#include "storage/BcfArchiveFolder.h"
#include "storage/BcfDataAccessor.h"
#include "storage/BcfDataAccessorXml.h"
#include "storage/BcfTopicFolder.h"

#include <tinyxml.h>

#include <atomic>
#include <new>

using namespace KyBcf;

namespace
{
// One row of the registration table.
struct ClassEntry
{
  void (*init)();
  void (*uninit)();
};

// Captureless lambdas convert to plain function pointers, so the table is filled at compile time
// and does not depend on the order in which static objects are initialised.
template <class C>
constexpr ClassEntry entry()
{
  return ClassEntry{[] { C::rxInit(); }, [] { C::rxUninit(); }};
}

// Parents before children; uninitApp walks it backwards.
const ClassEntry kClassTable[] = {
    entry<KyBcfElement>(),
    entry<KyBcfRoot>(),
    entry<KyBcfMarkup>(),
    entry<KyBcfHeader>(),
    entry<KyBcfFile>(),
    entry<KyBcfTopic>(),
    entry<KyBcfBimSnippet>(),
    entry<KyBcfDocumentReference>(),
    entry<KyBcfComment>(),
    entry<KyBcfGUIDAttribute>(),
    entry<KyBcfViewPoint>(),
    entry<KyBcfVisualizationInfo>(),
    entry<KyBcfComponents>(),
    entry<KyBcfViewSetupHints>(),
    entry<KyBcfComponentSelection>(),
    entry<KyBcfComponent>(),
    entry<KyBcfComponentVisibility>(),
    entry<KyBcfExceptions>(),
    entry<KyBcfComponentColoring>(),
    entry<KyBcfColor>(),
    entry<KyBcfOrthogonalCamera>(),
    entry<KyBcfPoint>(),
    entry<KyBcfDirection>(),
    entry<KyBcfPerspectiveCamera>(),
    entry<KyBcfLines>(),
    entry<KyBcfLine>(),
    entry<KyBcfClippingPlanes>(),
    entry<KyBcfClippingPlane>(),
    entry<KyBcfBitmap>(),
    entry<KyBcfProjectExtension>(),
    entry<KyBcfProject>(),
    entry<KyBcfVersion>(),
    entry<KyBcfExtensions>(),
    entry<KyBcfDocumentInfo>(),
    entry<KyBcfDocument>(),
    entry<KyBcfTimeStamp>(),
    entry<KyBcfTopicFolder>(),
    entry<KyBcfArchiveFolder>(),
    entry<KyBcfArchive>(),
    entry<KyBcfDataAccessor>(),
    entry<KyBcfDataAccessorXml>(),
    entry<KyBcfSession>(),
};

// Declared ahead so that the singleton pointer can exist before the class whose deleteModule
// clears it.
template <class T>
class KyRxMacModule;
KyRxMacModule<KyBcfModule>* g_pSingletonModule = nullptr;

// The concrete module object. Its count never destroys it: only deleteModule does.
template <class T>
class KyRxMacModule : public T
{
public:
  KyRxMacModule(void* sysData, const wchar_t* name) : m_sysData(sysData), m_name(name) {}

  void addRef() override { m_refCount.fetch_add(1); }
  // Reaching zero frees nothing; kyBcfUninitialize reads the count afterwards to decide on
  // unloading.
  void release() override { m_refCount.fetch_sub(1); }
  long numRefs() const override { return m_refCount.load(); }
  void* sysData() override { return m_sysData; }
  KyString moduleName() const override { return m_name; }

  // Undoes kyrxCreateModuleObject by hand: the object was placed in kyrxAlloc memory, so its
  // destructor is called explicitly and the memory then goes to kyrxFree. The singleton pointer is
  // cleared first, so a later create call builds a new object. No member may be touched after the
  // destructor call.
  void deleteModule() override
  {
    g_pSingletonModule = nullptr;
    this->~KyRxMacModule();
    kyrxFree(this);
  }

private:
  std::atomic<int> m_refCount{0};
  void* m_sysData;
  KyString m_name;
};
} // namespace

KyRxModule* g_pBcfModule = nullptr;

void KyBcfModule::initApp()
{
  // Text must survive byte for byte; TinyXML reads this setting while parsing,
  // so it is fixed once before any document is read.
  TiXmlBase::SetCondenseWhiteSpace(false);
  for (const ClassEntry& row : kClassTable)
    row.init();
}

void KyBcfModule::uninitApp()
{
  // The test compares i before lowering it, so with three rows the body sees 2, 1, 0 and the
  // unsigned index is never used after wrapping.
  for (size_t i = sizeof kClassTable / sizeof kClassTable[0]; i-- > 0;)
    kClassTable[i].uninit();
}

extern "C" KyRxModule* kyrxCreateModuleObject(void* sysData, const wchar_t* moduleName)
{
  // A repeated call returns the existing object and ignores its arguments.
  if (g_pSingletonModule)
    return g_pSingletonModule;
  void* memory = kyrxAlloc(sizeof(KyRxMacModule<KyBcfModule>));
  if (!memory)
    throw std::bad_alloc();
  g_pSingletonModule = new (memory) KyRxMacModule<KyBcfModule>(sysData, moduleName);
  return g_pSingletonModule;
}

extern "C" void kyrxGetAPIVersion(int* major, int* minor, int* build, int* patch)
{
  *major = 22;
  *minor = 11;
  *build = 0;
  *patch = 0;
}

void deleteModuleObject() { g_pSingletonModule = nullptr; }

KyResult kyBcfInitialize()
{
  // A second call succeeds without taking another reference, so two initialisations are matched by
  // one kyBcfUninitialize.
  if (g_pBcfModule)
    return eOk;
  g_pBcfModule = kyrxLoadModuleInternal("BCF.dll", nullptr);
  if (!g_pBcfModule)
    return eNotInitialized;
  g_pBcfModule->addRef();
  return eOk;
}

KyResult kyBcfUninitialize()
{
  if (!g_pBcfModule)
    return eNotInitialized;
  g_pBcfModule->release();
  if (g_pBcfModule->numRefs() != 0)
    return eNotInitialized;
  // Taken as a copy before unloading, because the original name lives in the module object.
  KyString name = g_pBcfModule->moduleName();
  kyrxDynamicLinker()->unloadModule(name);
  g_pBcfModule = nullptr;
  return eOk;
}

// The library allocates through the kernel. The link keeps these symbols
// local (module/bcf.map), so they serve the library's own code and never
// replace the host's allocation operators.

namespace
{
// Turns the kernel's null on failure into the exception that callers of plain new expect.
void* allocateOrThrow(size_t size)
{
  void* memory = kyrxAlloc(size);
  if (!memory && size != 0)
    throw std::bad_alloc();
  return memory;
}

// Deleting null is legal in C++, so null is filtered here and never reaches kyrxFree.
void freeIfSet(void* memory)
{
  if (memory)
    kyrxFree(memory);
}
} // namespace

// The throwing, nothrow and array forms are replaced together, so that memory from any of these
// new forms goes back to the allocator it came from. The nothrow forms pass null on to the caller.
void* operator new(size_t size) { return allocateOrThrow(size); }
void* operator new[](size_t size) { return allocateOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return kyrxAlloc(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return kyrxAlloc(size); }
void operator delete(void* memory) noexcept { freeIfSet(memory); }
void operator delete[](void* memory) noexcept { freeIfSet(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { freeIfSet(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { freeIfSet(memory); }
