// Runs a function on a thread of its own with a stack of a given size, so a
// test can fill that stack without touching the test program's own.
#pragma once

#include <cstddef>
#include <functional>

#ifdef _WIN32
#include <windows.h>

inline void RunOnStackOf(std::size_t bytes, const std::function<void()> &body)
{
    // The size given is what the thread's stack may grow to, not what it
    // starts with.
    auto run = [](void *argument) -> DWORD {
        (*static_cast<const std::function<void()> *>(argument))();
        return 0;
    };
    HANDLE thread = CreateThread(nullptr, bytes, run, const_cast<std::function<void()> *>(&body),
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (thread) {
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
}
#elif defined(__EMSCRIPTEN__)
#include <alloca.h>
#include <emscripten/stack.h>

// Single-threaded wasm has its one stack: the function runs on what is left
// of it once all but the given size is taken (nothing, when less is left).
inline void RunOnStackOf(std::size_t bytes, const std::function<void()> &body)
{
    const std::size_t room = emscripten_stack_get_free();
    if (room < bytes)
        return;
    volatile char *const taken = static_cast<char *>(alloca(room - bytes));
    taken[0] = 0;
    body();
}
#else
#include <pthread.h>

inline void RunOnStackOf(std::size_t bytes, const std::function<void()> &body)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    auto run = [](void *argument) -> void * {
        (*static_cast<const std::function<void()> *>(argument))();
        return nullptr;
    };
    if (pthread_create(&thread, &attributes, run, const_cast<std::function<void()> *>(&body)) == 0)
        pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}
#endif
