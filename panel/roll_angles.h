// The angles a roll has turned through, worked out from the roll's own step:
// each step turns the wheel's centre about the fixed circle's centre by the
// step's arc length over R, and the wheel about its own centre by that turn
// and its spin, the arc length over r against the turn inside the fixed
// circle and with it outside (TPlaneTransforms::RollMatrix).  Angles are in
// degrees, positive in the sense the wheel's centre goes round the fixed
// circle (so the centre's turn grows, and the wheel's is negative where it
// turns against it), and accumulated over the roll, never reduced to one turn.
#pragma once

#include <string>

// What one step turns, in radians, as the roll's matrix takes it.
struct StepTurns {
    double centre = 0;  // the wheel's centre about the fixed circle's centre
    double wheel = 0;   // the wheel about its own centre
};
StepTurns StepTurnsOf(double fixedRadius, double wheelRadius, double stepLength, bool inside);

// The angles after a number of steps, in degrees.
struct RollAngles {
    double centre = 0;
    double wheel = 0;
};
RollAngles AnglesAfter(int steps, const StepTurns &step);

// The wheel's turns for each turn of its centre: -(R - r) / r inside,
// (R + r) / r outside; 0 when r is 0.
double TurnRatio(double fixedRadius, double wheelRadius, bool inside);

// An angle as the readout writes it: to a tenth of a degree, without a
// trailing ".0", the minus sign for a negative one ("-1.2" with U+2212).
std::string AngleText(double degrees);
// A ratio as the readout writes it: whole, or a decimal to two places
// without trailing zeros ("-2", "3.29").
std::string RatioText(double ratio);

// The readout: "centre 360°, wheel -720°: it turned twice (ratio -2)", the
// wheel's whole turns so far in words where the table has a word for them.
std::string AnglesReadout(const RollAngles &angles, double ratio);
