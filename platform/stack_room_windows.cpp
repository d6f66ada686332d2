#include "stack_room.h"

#include <windows.h>

#include <cstdint>

// The main thread's stack is reserved by the program file itself (the
// linker's --stack), so there is nothing to redo at start-up.
void RestartWithStackOf(std::size_t, char *[]) {}

std::size_t StackRoom()
{
    // The lowest address of the calling thread's reserved stack, found once
    // per thread.
    thread_local const std::uintptr_t floor = [] {
        ULONG_PTR lowest = 0, highest = 0;
        GetCurrentThreadStackLimits(&lowest, &highest);
        return static_cast<std::uintptr_t>(lowest);
    }();
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    return here > floor ? here - floor : 0;
}
