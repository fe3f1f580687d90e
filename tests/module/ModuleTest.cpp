/*
 * Checks the module's life cycle: the host entry points that load and unload it, the module object
 * itself, and the classes registered meanwhile. The state is global, held in g_pBcfModule and the
 * class registry, so each test that loads the module has to unload it again before the next one
 * starts. Whether a class can be created serves as the sign of being loaded.
 */
#include "module/BcfModule.h"
#include "elements/BcfElement.h"
#include "elements/BcfTopic.h"
#include "core/BcfTimeStamp.h"

#include <string>

#include <gtest/gtest.h>

using KyBcf::KyBcfTimeStamp;

namespace
{
// Tries to create a time stamp and turns the outcome into a code: eOk while the classes are
// registered, otherwise the code of the error thrown.
KyResult createResult()
{
  try
  {
    KyBcfTimeStamp::createObject();
    return eOk;
  }
  catch (const KyError& error)
  {
    return error.code();
  }
}

TEST(Module, ApiVersion)
{
  // Starting from -1 shows that all four values are written, including the two that come back as
  // 0.
  int version[4] = {-1, -1, -1, -1};
  kyrxGetAPIVersion(&version[0], &version[1], &version[2], &version[3]);
  EXPECT_EQ(22, version[0]);
  EXPECT_EQ(11, version[1]);
  EXPECT_EQ(0, version[2]);
  EXPECT_EQ(0, version[3]);
}

TEST(Module, HostEntryPointsLoadAndUnloadTheClasses)
{
  // Nothing is loaded yet, so unloading is refused and no class can be created.
  EXPECT_EQ(eNotInitialized, kyBcfUninitialize());
  EXPECT_EQ(eClassNotRegistered, createResult());

  ASSERT_EQ(eOk, kyBcfInitialize());
  // A second initialize succeeds without adding a reference: the count stays 1 and a single
  // uninitialize is enough.
  ASSERT_EQ(eOk, kyBcfInitialize());
  ASSERT_NE(nullptr, g_pBcfModule);
  EXPECT_EQ(1, g_pBcfModule->numRefs());
  EXPECT_STREQ("BCF.dll", g_pBcfModule->moduleName());
  EXPECT_EQ(eOk, createResult());

  EXPECT_EQ(eOk, kyBcfUninitialize());
  EXPECT_EQ(nullptr, g_pBcfModule);
  EXPECT_EQ(eClassNotRegistered, createResult());
}

TEST(Module, UninitializeKeepsTheModuleWhileOthersHoldIt)
{
  ASSERT_EQ(eOk, kyBcfInitialize());
  // Raises the count from 1 to 2. The first uninitialize then gives up one reference, reports
  // eNotInitialized and leaves the classes in place; the second gives up the last one and unloads.
  g_pBcfModule->addRef();
  EXPECT_EQ(eNotInitialized, kyBcfUninitialize());
  EXPECT_NE(nullptr, g_pBcfModule);
  EXPECT_EQ(eOk, createResult());
  EXPECT_EQ(eOk, kyBcfUninitialize());
  EXPECT_EQ(eClassNotRegistered, createResult());
}

TEST(Module, ModuleObjectIsASingletonThatOnlyDeleteModuleDestroys)
{
  KyRxModule* first = kyrxCreateModuleObject(nullptr, L"BCF.dll");
  // While a module object exists the arguments are ignored, so the name and the null system data
  // of the first call remain.
  EXPECT_EQ(first, kyrxCreateModuleObject(reinterpret_cast<void*>(1), L"other"));
  EXPECT_STREQ("BCF.dll", first->moduleName());
  EXPECT_EQ(nullptr, first->sysData());

  // Counting does not destroy this object: the count goes from 0 to -1 and back to 0, and the
  // object stays usable throughout.
  first->release();
  EXPECT_EQ(-1, first->numRefs());
  first->addRef();
  EXPECT_EQ(0, first->numRefs());

  // Ends the singleton's role, but first stays allocated; that is why a new object gets another
  // address and both are deleted by hand below.
  deleteModuleObject();
  KyRxModule* second = kyrxCreateModuleObject(nullptr, L"BCF.dll");
  EXPECT_NE(first, second);
  first->deleteModule();
  second->deleteModule();
}

TEST(Module, ClassMembersAnswerForTheirClass)
{
  ASSERT_EQ(eOk, kyBcfInitialize());
  KySmartPtr<KyBcfTimeStamp> stamp = KyBcfTimeStamp::createObject();
  EXPECT_EQ(KyBcfTimeStamp::desc(), stamp->isA());
  EXPECT_EQ(KyRxObject::desc(), KyBcfTimeStamp::desc()->myParent());
  EXPECT_EQ(nullptr, stamp->queryX(nullptr));
  KyRxObject* same = stamp->queryX(KyBcfTimeStamp::desc());
  EXPECT_EQ(stamp.get(), same);
  EXPECT_EQ(2, stamp->numRefs());
  same->release();

  try
  {
    KyBcfTimeStamp::rxInit();
    ADD_FAILURE() << "registered twice";
  }
  catch (const KyError& error)
  {
    EXPECT_EQ(eClassAlreadyRegistered, error.code());
  }
  // Lets go of the object before its class is removed.
  stamp = nullptr;
  EXPECT_EQ(eOk, kyBcfUninitialize());
  try
  {
    // Unloading the module has already removed the class, so removing it by hand must fail.
    KyBcfTimeStamp::rxUninit();
    ADD_FAILURE() << "removed twice";
  }
  catch (const KyError& error)
  {
    EXPECT_EQ(eClassNotRegistered, error.code());
  }
}
} // namespace

namespace
{
// Every class of the module with its parent, in the order of registration.
const char* const kClasses[][2] = {
    {"KyBcfElement", "KyRxObject"},
    {"KyBcfRoot", "KyBcfElement"},
    {"KyBcfMarkup", "KyBcfElement"},
    {"KyBcfHeader", "KyBcfElement"},
    {"KyBcfFile", "KyBcfElement"},
    {"KyBcfTopic", "KyBcfElement"},
    {"KyBcfBimSnippet", "KyBcfElement"},
    {"KyBcfDocumentReference", "KyBcfElement"},
    {"KyBcfComment", "KyBcfElement"},
    {"KyBcfGUIDAttribute", "KyBcfElement"},
    {"KyBcfViewPoint", "KyBcfElement"},
    {"KyBcfVisualizationInfo", "KyBcfElement"},
    {"KyBcfComponents", "KyBcfElement"},
    {"KyBcfViewSetupHints", "KyBcfElement"},
    {"KyBcfComponentSelection", "KyBcfElement"},
    {"KyBcfComponent", "KyBcfElement"},
    {"KyBcfComponentVisibility", "KyBcfElement"},
    {"KyBcfExceptions", "KyBcfElement"},
    {"KyBcfComponentColoring", "KyBcfElement"},
    {"KyBcfColor", "KyBcfElement"},
    {"KyBcfOrthogonalCamera", "KyBcfElement"},
    {"KyBcfPoint", "KyBcfElement"},
    {"KyBcfDirection", "KyBcfElement"},
    {"KyBcfPerspectiveCamera", "KyBcfElement"},
    {"KyBcfLines", "KyBcfElement"},
    {"KyBcfLine", "KyBcfElement"},
    {"KyBcfClippingPlanes", "KyBcfElement"},
    {"KyBcfClippingPlane", "KyBcfElement"},
    {"KyBcfBitmap", "KyBcfElement"},
    {"KyBcfProjectExtension", "KyBcfElement"},
    {"KyBcfProject", "KyBcfElement"},
    {"KyBcfVersion", "KyBcfElement"},
    {"KyBcfExtensions", "KyBcfElement"},
    {"KyBcfDocumentInfo", "KyBcfElement"},
    {"KyBcfDocument", "KyBcfElement"},
    {"KyBcfTimeStamp", "KyRxObject"},
    {"KyBcfTopicFolder", "KyRxObject"},
    {"KyBcfArchiveFolder", "KyRxObject"},
    {"KyBcfArchive", "KyRxObject"},
    {"KyBcfDataAccessor", "KyRxObject"},
    {"KyBcfDataAccessorXml", "KyBcfDataAccessor"},
    {"KyBcfSession", "KyRxObject"},
};

// Loads the module, checks each row of the table against the registry, and then checks that
// unloading removes every name.
TEST(Module, RegistersAllClassesUnderTheirParentsAndRemovesThem)
{
  // Pins the size of the table; a new class needs its row and this number changed together.
  ASSERT_EQ(42u, sizeof kClasses / sizeof kClasses[0]);
  ASSERT_EQ(eOk, kyBcfInitialize());
  for (const auto& row : kClasses)
  {
    KyRxClass* cls = kyrxFindClass(row[0]);
    // Stops the test here, since cls is dereferenced next.
    ASSERT_NE(nullptr, cls) << row[0];
    ASSERT_NE(nullptr, cls->myParent()) << row[0];
    EXPECT_STREQ(row[1], cls->myParent()->name()) << row[0];
    // These two classes cannot be instantiated, so create() gives null for them and an object for
    // every other row.
    bool abstract = std::string(row[0]) == "KyBcfElement" || std::string(row[0]) == "KyBcfDataAccessor";
    // Released at the end of each round, so no object from the loop is left when the module is
    // unloaded.
    KyRxObjectPtr object = cls->create();
    EXPECT_EQ(abstract, object.isNull()) << row[0];
    if (!object.isNull())
    {
      EXPECT_EQ(cls, object->isA());
      EXPECT_EQ(1, object->numRefs());
    }
  }
  // Every element answers to the element class through its parents.
  KySmartPtr<KyBcf::KyBcfTopic> topic = KyBcf::KyBcfTopic::createObject();
  // The cast up the chain returns the same address and adds a reference, which is released below.
  KyRxObject* element = topic->queryX(KyBcf::KyBcfElement::desc());
  EXPECT_EQ(topic.get(), element);
  element->release();
  topic = nullptr;

  EXPECT_EQ(eOk, kyBcfUninitialize());
  for (const auto& row : kClasses)
    EXPECT_EQ(nullptr, kyrxFindClass(row[0])) << row[0];
}
} // namespace
