// How long a roll must go for the curve to close: the contact point moves
// 2 pi / 100 a frame, and the traced point is back where it started once
// the path is a whole number of both circumferences, after
// 100 lcm(R, r) frames, the radii taken as the decimals written.
#pragma once

#include <string_view>

// The most frames a closing roll shows.
constexpr int kClosingFramesBound = 100'000;

struct ClosingRoll {
    int frames = 0;
    bool closes = true;  // false: the curve closes only beyond the bound
};

// 100 lcm(R, r) rounded up to a whole frame, for the radii exactly as the
// texts write them (the panel's decimal grammar), or kClosingFramesBound
// with closes false where that is more.  A radius of more than 19
// significant digits is taken as closing beyond the bound.  Radii of
// opposite signs or a zero radius give no frame, as Start shows none then;
// two negative radii roll as Start rolls them, by their magnitudes.
// Throws MalformedNumber for a text outside the grammar.
ClosingRoll ClosingFrames(std::string_view fixedRadius, std::string_view wheelRadius);
