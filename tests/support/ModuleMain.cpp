#include "module/BcfModule.h"

#include <gtest/gtest.h>

namespace
{
// Loads the module once for the whole run, as a host would.
class ModuleEnvironment : public ::testing::Environment
{
public:
  void SetUp() override { ASSERT_EQ(eOk, kyBcfInitialize()); }
  void TearDown() override { EXPECT_EQ(eOk, kyBcfUninitialize()); }
};
} // namespace

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
