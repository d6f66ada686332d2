// How deep Starts nest in the browser.  Each Start clicked during a roll runs
// inside the running one's wait; with Asyncify every wait unwinds the whole
// nest to the page and winds it up again, on the browser engine's own stack,
// which is smaller than the module's and which no call can measure.  Past it
// the engine throws a RangeError past the program; so a Start deeper than
// the engines hold is refused with the desktop's box (kTooDeepMessage).
#pragma once

#include <stdexcept>

#include "panel_commands.h"

// The deepest nest of Starts run: measured in Chromium, Firefox and WebKit
// (web/README.md), with room to spare on each.
inline constexpr int kStartsNestedAtMost = 200;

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
