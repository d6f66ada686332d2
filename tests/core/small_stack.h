// Runs a function on a thread of its own with a stack of a given size, so a
// test can fill that stack without touching the test program's own.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <functional>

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
