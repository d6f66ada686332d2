// How deeply the page's handlers nest, in the browser.
//
// A Start clicked during an animation runs nested inside the running one's
// wait.  In the browser the engine's own stack, below the program's wasm
// stack, ends that nesting first (past it the engine throws out of the
// program), and its size cannot be read from inside.  So the page bounds
// the nesting instead, in levels measured for each engine, and StackRoom()
// reports no room at the bound: a Start there is refused like one the stack
// cannot hold, with the same box.
#pragma once

#include <cstddef>

// The most handlers that may run nested in each other, the outermost
// counted: a Start in a handler at this depth is refused, as its wait would
// run handlers deeper.  0 (from the start): no bound but the wasm stack.
void BoundHandlerNesting(std::size_t levels);

// How many handlers run now, one inside the other.
std::size_t HandlerNestingDepth();

// One handler run by the page: held for as long as the handler runs, nested
// or not.
class HandlerNesting {
public:
    HandlerNesting();
    ~HandlerNesting();
    HandlerNesting(const HandlerNesting &) = delete;
    HandlerNesting &operator=(const HandlerNesting &) = delete;
};
