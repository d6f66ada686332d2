// How deep Starts nest in the browser.  Each Start clicked during a roll runs
// inside the running one's wait; with Asyncify every wait unwinds the whole
// nest to the page and winds it up again, on the browser engine's own stack,
// which is smaller than the module's and which no call can measure.  Past it
// the engine throws a RangeError past the program; so a Start deeper than
// the engines hold is refused with the desktop's box (kTooDeepMessage).
#pragma once

#include <stdexcept>

#include "panel_commands.h"

// The deepest nest of Starts run.  Measured, with every Start clicked at
// once (the engine's first, larger frames): Chromium 156 holds 479, Firefox
// ESR 1381, WebKitGTK 2414 on Linux's 8 MiB main stack; Safari on an iPad
// runs on a 1 MiB one, about 300 by that.  Half of the least, with room for
// the error box and the handlers nested in the deepest wait.
inline constexpr int kStartsNestedAtMost = 150;

// One Start running, counted for as long as it runs.
class StartDepth {
public:
    StartDepth() { level_ = ++running_; }
    ~StartDepth() { --running_; }
    StartDepth(const StartDepth &) = delete;
    StartDepth &operator=(const StartDepth &) = delete;

    // 1 for the outermost Start.
    int Level() const { return level_; }
    // Throws std::runtime_error(kTooDeepMessage) when this Start nests
    // deeper than the engines hold.
    void Check() const
    {
        if (level_ > kStartsNestedAtMost)
            throw std::runtime_error(kTooDeepMessage);
    }

private:
    static inline int running_ = 0;
    int level_;
};
