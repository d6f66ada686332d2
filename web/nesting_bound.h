// How deep the page's handlers may nest.  Each Start clicked during a roll
// runs inside the running one's wait; with Asyncify every wait unwinds the
// whole nest to the page and winds it up again, on the browser engine's own
// stack, which is smaller than the module's and which no call can measure.
// Past it the engine throws a RangeError past the program; so the nesting is
// bounded (handler_nesting.h), and a Start at the bound is refused with the
// desktop's box.
#pragma once

#include <cstddef>

// Measured with every Start clicked at once (the engine's first, larger
// frames): Chromium 156 held 479 nested Starts, Firefox ESR 1381, WebKitGTK
// 2414 on Linux's 8 MiB main stack; Safari on an iPad runs on a 1 MiB one,
// about 300 by that.  Half of the least, with room for the error box and the
// handlers nested in the deepest wait: the 150th Start of a nest is refused.
inline constexpr std::size_t kHandlersNestedAtMost = 150;
