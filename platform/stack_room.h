// Room on the calling thread's stack.
//
// Every command of the program runs on the user-interface thread, and a Start
// clicked during an animation runs nested inside the running one, a few
// kilobytes of stack deeper each time.  The program starts with a stack far
// larger than the system's default, and a command that would nest deeper
// than the stack holds is refused instead of overflowing it.
#pragma once

#include <cstddef>

// Re-executes the program with the stack's soft limit raised to `bytes` (the
// hard limit when that is lower), since the main thread's stack is laid out
// when the program starts.  Returns when the limit is already that large or
// cannot be raised; the program then runs with the stack it has.  On Windows
// the program file sets the main thread's stack (rollwheel_deep_stack in
// panel/CMakeLists.txt) and this returns at once.
void RestartWithStackOf(std::size_t bytes, char *argv[]);

// Bytes of stack left below the caller on the calling thread.
std::size_t StackRoom();
