// The stack the program's main thread starts with: deep enough for the
// Starts that nest inside running animations, with kStackKeptFree to spare.
#include <gtest/gtest.h>

#include "panel_commands.h"
#include "stack_room.h"

namespace {

TEST(DeepStack, TheMainThreadStartsWithTheUserInterfaceStack)
{
    EXPECT_GE(StackRoom(), kUserInterfaceStack - kStackKeptFree);
}

}  // namespace

int main(int argc, char *argv[])
{
    // As the program does first thing.
    RestartWithStackOf(kUserInterfaceStack, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
