#include <cstddef>

#include <gtest/gtest.h>

#include "small_stack.h"
#include "stack_room.h"

namespace {

constexpr std::size_t kThreadStack = std::size_t{1} << 20;

// Recurses `levels` deep, each level holding `frame` bytes, and returns the
// room left at the bottom.
std::size_t RoomAfter(int levels)
{
    volatile char frame[4096];
    frame[0] = 0;
    if (levels == 0)
        return StackRoom() + frame[0];
    return RoomAfter(levels - 1) + frame[0];
}

TEST(StackRoom, ShrinksByWhatTheCallsBelowUse)
{
    std::size_t top = 0, deeper = 0;
    RunOnStackOf(kThreadStack, [&] {
        top = StackRoom();
        deeper = RoomAfter(32);
    });
    EXPECT_GT(top, kThreadStack / 2);
    EXPECT_LE(top, kThreadStack);
    EXPECT_LE(deeper + 32 * 4096, top);
    EXPECT_GT(deeper, 0u);
}

}  // namespace
