// The stack room in the browser: the wasm stack's own, and none at the
// nesting bound the page sets for its engine.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <emscripten/stack.h>
#include <gtest/gtest.h>

#include "handler_nesting.h"
#include "scene_fixture.h"
#include "stack_room.h"

namespace {

// Recurses `levels` deep, each level holding `frame` bytes, and returns the
// room left at the bottom.  Each level writes its frame after the call, at
// a place known only then, so that the optimiser neither turns the
// recursion into a loop nor keeps only part of the frame.
std::size_t RoomAfter(int levels)
{
    volatile char frame[4096];
    if (levels == 0)
        return StackRoom();
    const std::size_t room = RoomAfter(levels - 1);
    frame[room % sizeof frame] = 0;
    return room + static_cast<std::size_t>(frame[room % sizeof frame]);
}

TEST(StackRoom, IsTheWasmStacksAndShrinksByWhatTheCallsBelowUse)
{
    const std::size_t whole = emscripten_stack_get_base() - emscripten_stack_get_end();
    const std::size_t top = StackRoom();
    const std::size_t deeper = RoomAfter(32);
    EXPECT_GT(top, whole / 2);
    EXPECT_LE(top, whole);
    EXPECT_LE(deeper + 32 * 4096, top);
    EXPECT_GT(deeper, 0u);
}

// Runs `levels` handlers nested in each other and returns the room seen in
// each, the outermost first.
std::vector<std::size_t> RoomInNestedHandlers(std::size_t levels)
{
    std::vector<std::size_t> rooms;
    const std::function<void()> handler = [&] {
        const HandlerNesting running;
        rooms.push_back(StackRoom());
        if (rooms.size() < levels)
            handler();
    };
    handler();
    return rooms;
}

TEST(StackRoom, IsNoneFromTheNestingBoundOn)
{
    const struct {
        std::size_t bound, levels;
        std::size_t firstWithoutRoom;  // levels: none
    } cases[] = {
        {0, 50, 50}, {1, 3, 0}, {4, 6, 3}, {4, 3, 3}, {100, 100, 99},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "bound " << c.bound << ", " << c.levels << " levels");
        BoundHandlerNesting(c.bound);
        const std::vector<std::size_t> rooms = RoomInNestedHandlers(c.levels);
        ASSERT_EQ(rooms.size(), c.levels);
        for (std::size_t level = 0; level < c.levels; ++level)
            EXPECT_EQ(rooms[level] == 0, level >= c.firstWithoutRoom) << "level " << level + 1;
        EXPECT_EQ(HandlerNestingDepth(), 0u);
        EXPECT_GT(StackRoom(), 0u);
    }
    BoundHandlerNesting(0);
}

TEST_F(SceneTest, AStartAtTheNestingBoundIsRefusedAndTheOnesBelowRun)
{
    PanelTexts texts = StartupTexts();
    texts.fixedRadius = "0.01";  // one frame per Start
    CircleDraw(scene, draw, texts);
    // Each Start runs as a handler inside the wait of the one before, until
    // one is refused; the refusal stops only the Start that threw it.
    constexpr std::size_t kBound = 7;
    BoundHandlerNesting(kBound);
    std::size_t started = 0, refusedAt = 0;
    std::string refusal;
    const std::function<void()> start = [&] {
        const HandlerNesting running;
        try {
            ++started;
            const int ticksBefore = ticks.ticks;
            Roll(scene, draw, texts, ticks);
            EXPECT_GT(ticks.ticks, ticksBefore);
        } catch (const std::runtime_error &error) {
            refusal = error.what();
            refusedAt = HandlerNestingDepth();
        }
    };
    ticks.during = [&](int) {
        if (refusal.empty())
            start();
    };
    start();
    BoundHandlerNesting(0);
    EXPECT_EQ(refusal, kTooDeepMessage);
    EXPECT_EQ(refusedAt, kBound);
    EXPECT_EQ(started, kBound);
    EXPECT_EQ(HandlerNestingDepth(), 0u);
}

}  // namespace
