// How deep the page's handlers may nest.  Each Start clicked during a roll
// runs inside the running one's wait; with Asyncify every wait unwinds the
// whole nest to the page and winds it up again, on the browser engine's own
// stack, which is smaller than the module's and which no call can measure.
// Past it the engine throws a RangeError past the program; so the nesting is
// bounded (handler_nesting.h), and a Start at the bound is refused with the
// desktop's box.
#pragma once

#include <cstddef>

// Measured with 400 Starts clicked at once just after the page opened (the
// engine's first, larger frames; tests/browser/nesting.test.mjs): Chromium
// 156 held 110 nested Starts, and threw past the program at the 111th;
// Firefox ESR and WebKitGTK held more than 150, where an earlier bound
// stopped them.  Half of the least, with room for the error box and the
// handlers nested in the deepest wait: the 55th Start of a nest is refused.
inline constexpr std::size_t kHandlersNestedAtMost = 55;
