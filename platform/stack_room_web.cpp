#include "handler_nesting.h"
#include "stack_room.h"

#include <emscripten/stack.h>

namespace {

// The program runs on the browser's one thread.
std::size_t bound = 0;
std::size_t depth = 0;

}  // namespace

// The wasm stack is laid out by the linker (-sTOTAL_STACK): nothing to redo.
void RestartWithStackOf(std::size_t, char *[]) {}

std::size_t StackRoom()
{
    // Single-threaded wasm reports its main stack as address 0, size 0 to
    // pthread_getattr_np; emscripten itself knows the wasm stack.
    if (bound != 0 && depth >= bound)
        return 0;
    return emscripten_stack_get_free();
}

void BoundHandlerNesting(std::size_t levels)
{
    bound = levels;
}

std::size_t HandlerNestingDepth()
{
    return depth;
}

HandlerNesting::HandlerNesting()
{
    ++depth;
}

HandlerNesting::~HandlerNesting()
{
    --depth;
}
