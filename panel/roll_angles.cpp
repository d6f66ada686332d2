#include "roll_angles.h"

#include <cmath>

#include "checked_float.h"
#include "user_texts.h"

namespace {

// Tolerance for a value that is whole but for the rounding of its terms.
constexpr double kWholeSlack = 1e-9;

Extended DegreesOf(Extended radians)
{
    return radians * 180 / ExtendedPi();
}

// A value rounded to the given decimals (half away from zero), trailing
// zeros and point dropped, with the minus sign for a negative value; '.' as
// the point whatever the locale.
std::string Rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double units = std::round(std::fabs(value) * scale);
    if (!(units < 1e18))
        return ShortestDecimal(value);  // too large for the readout's precision
    auto whole = static_cast<long long>(units);
    std::string fraction;
    for (int i = 0; i < decimals; ++i, whole /= 10)
        fraction.insert(fraction.begin(), static_cast<char>('0' + whole % 10));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string text = std::to_string(whole);
    if (!fraction.empty())
        text += "." + fraction;
    if (value < 0 && units != 0)
        text.insert(0, "\u2212");
    return text;
}

// The wheel's whole turns in words: none yet, once, twice, or a number.
std::string TurnsText(double wheelDegrees)
{
    const double turns = std::floor(std::fabs(wheelDegrees) / 360 + kWholeSlack);
    if (turns < 1)
        return DesignedText(UserTextFor("angles.turned.none"));
    if (turns == 1)
        return DesignedText(UserTextFor("angles.turned.once"));
    if (turns == 2)
        return DesignedText(UserTextFor("angles.turned.twice"));
    const int whole = turns < 1e9 ? static_cast<int>(turns) : 0;
    const std::string count = FindUserText("number." + std::to_string(whole))
                                  ? NumberWord(whole)
                                  : Rounded(turns, 0);
    return FormatText(UserTextFor("angles.turned.times"), {count});
}

}  // namespace

StepTurns StepTurnsOf(double fixedRadius, double wheelRadius, double stepLength, bool inside)
{
    // The same quotients, stored the same way, as the roll's matrix.
    const double centre = Store(Divide(stepLength, fixedRadius));
    const Extended spin = Divide(stepLength, wheelRadius);
    const double wheelSpin = Store(inside ? -spin : spin);
    const double wheel = Store(Extended(centre) + wheelSpin);
    // In the sense the centre goes round (negating is exact).
    return centre < 0 ? StepTurns{-centre, -wheel} : StepTurns{centre, wheel};
}

RollAngles AnglesAfter(int steps, const StepTurns &step)
{
    return {Store(DegreesOf(Extended(step.centre) * steps)),
            Store(DegreesOf(Extended(step.wheel) * steps))};
}

double TurnRatio(double fixedRadius, double wheelRadius, bool inside)
{
    if (wheelRadius == 0)
        return 0;
    const Extended bigR = fixedRadius;
    return Store(Divide(inside ? -(bigR - wheelRadius) : bigR + wheelRadius, wheelRadius));
}

std::string AngleText(double degrees)
{
    return Rounded(degrees, 1);
}

std::string RatioText(double ratio)
{
    return Rounded(ratio, 2);
}

std::string AnglesReadout(const RollAngles &angles, double ratio)
{
    return FormatText(UserTextFor("angles.readout"), {AngleText(angles.centre),
                                                      AngleText(angles.wheel),
                                                      TurnsText(angles.wheel), RatioText(ratio)});
}
