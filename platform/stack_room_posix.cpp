#include "stack_room.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>

namespace {

// The lowest address that the calling thread's stack may grow down to.
std::uintptr_t StackFloor()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return 0;
    void *lowest = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    return reinterpret_cast<std::uintptr_t>(lowest);
}

}  // namespace

void RestartWithStackOf(std::size_t bytes, char *argv[])
{
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return;
    const rlim_t wanted = limit.rlim_max == RLIM_INFINITY || bytes < limit.rlim_max
                              ? static_cast<rlim_t>(bytes)
                              : limit.rlim_max;
    if (limit.rlim_cur >= wanted)
        return;
    const rlim_t old = limit.rlim_cur;
    limit.rlim_cur = wanted;
    if (setrlimit(RLIMIT_STACK, &limit) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Still here: go on with the stack as it was laid out.
    limit.rlim_cur = old;
    setrlimit(RLIMIT_STACK, &limit);
}

std::size_t StackRoom()
{
    // Found once per thread: for the main thread the C library reads it from
    // the process's memory map.
    thread_local const std::uintptr_t floor = StackFloor();
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    return here > floor ? here - floor : 0;
}
