/*
 * Checks the drawing surface's plane transforms against hand-worked points, exact identities and
 * expected faults. A point is a row vector (x, y, 1) with the matrix on its right, so a shift sits
 * in row 2 and the left factor of a product acts first. The rolling step is tested once by its
 * numbers and once as a chain in which the moved centre feeds the next step.
 */
#include <cfloat>
#include <cmath>

#include <gtest/gtest.h>

#include "checked_float.h"
#include "fault_expectation.h"
#include "draw2d_surface.h"

namespace {

// The transforms are the drawing surface's operations that read no field.
using Draw = TDraw2DSurface;

constexpr double kHalfPi = 1.5707963267948966;
// The step of the worked example: -2 pi / 100 rounded to double.
constexpr double kStepLength = -0.06283185307179587;

TMat3 Identity()
{
    TMat3 m;
    m.m = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    return m;
}

// The third component is compared exactly: for these transforms it is x * 0 + y * 0 + 1, which
// rounding cannot change.
void ExpectNear(TVec3 actual, double x, double y, double tolerance)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
    EXPECT_EQ(actual.w, 1);
}

TEST(PlaneTransforms, RollStepCarriesTheStartSceneAsWorkedOut)
{
    const TVec3 origin{0, 0, 1};

    // The centre turns about the origin by step / R = -0.0209440, so its y is 2 sin(-0.0209440) =
    // -0.0418848. Inside, the spoke turns by step / R - step / r = 0.0418879.
    const TMat3 inside = Draw::RollMatrix(origin, {2, 0, 1}, 3, 1, kStepLength, true);
    ExpectNear(Draw::ApplyMatrix({2, 0, 1}, inside), 1.9995614, -0.0418848, 5e-8);
    ExpectNear(Draw::ApplyMatrix({1, 0, 1}, inside), 1.0004385, -0.0837605, 5e-8);

    // Outside, the two turns add up: the spoke turns by step / R + step / r = -0.0837758, and the
    // centre circles at R + r = 4.
    const TMat3 outside = Draw::RollMatrix(origin, {4, 0, 1}, 3, 1, kStepLength, false);
    ExpectNear(Draw::ApplyMatrix({4, 0, 1}, outside), 3.9991227, -0.0837697, 5e-8);
    ExpectNear(Draw::ApplyMatrix({5, 0, 1}, outside), 4.9956156, -0.1674475, 5e-8);
}

TEST(PlaneTransforms, RollingKeepsTheWheelOnTheFixedCircle)
{
    // After 300 steps inside R = 3 with r = 1 the centre is back at the start
    // and every step keeps it at distance R - r from the origin.
    TVec3 center{2, 0, 1}, rim{1, 0, 1};
    for (int i = 0; i < 300; ++i) {
        // The matrix depends on the current centre, so it is built before either point moves, and
        // both take the same step. Over 300 steps the spoke turns 300 * 0.0418879 = 4 pi, which
        // brings the rim point back as well.
        const TMat3 step = Draw::RollMatrix({0, 0, 1}, center, 3, 1, kStepLength, true);
        center = Draw::ApplyMatrix(center, step);
        rim = Draw::ApplyMatrix(rim, step);
        ASSERT_NEAR(std::hypot(center.x, center.y), 2, 1e-9);
        ASSERT_NEAR(std::hypot(rim.x - center.x, rim.y - center.y), 1, 1e-9);
    }
    ExpectNear(center, 2, 0, 1e-9);
    ExpectNear(rim, 1, 0, 1e-9);
}

TEST(PlaneTransforms, IdentitiesAreExact)
{
    EXPECT_EQ(Draw::Rotation(0), Identity());
    for (double w : {0.0, 1.0, -7.5, 1e300})
        EXPECT_EQ(Draw::Translation({0, 0, w}), Identity());
    EXPECT_EQ(Draw::MatrixProduct(Identity(), Draw::Rotation(0.3)), Draw::Rotation(0.3));
    const TVec3 p{1.25, -3.5, 1};
    EXPECT_EQ(Draw::ApplyMatrix(p, Identity()), p);
    EXPECT_EQ(Draw::ApplyMatrix(p, Draw::Translation({2, 3, 1})), (TVec3{3.25, -0.5, 1}));
}

TEST(PlaneTransforms, QuarterTurnsAboutAPoint)
{
    const TVec3 c{2, -1, 1};
    // Seen from c the start is (3, 4). A quarter turn makes that (-4, 3), which is (-2, 2) in the
    // plane.
    const TMat3 quarter = Draw::RotationAbout(c, kHalfPi);
    const TVec3 start{5, 3, 1};
    TVec3 p = start;
    p = Draw::ApplyMatrix(p, quarter);
    ExpectNear(p, -2, 2, 1e-12);  // counter-clockwise with y up
    p = Draw::ApplyMatrix(p, quarter);
    ExpectNear(p, -1, -5, 1e-12);  // mirrored through c
    p = Draw::ApplyMatrix(Draw::ApplyMatrix(p, quarter), quarter);
    ExpectNear(p, start.x, start.y, 1e-12);
}

TEST(PlaneTransforms, ProductOrderMatters)
{
    const TMat3 turn = Draw::Rotation(kHalfPi);
    const TMat3 shift = Draw::Translation({1, 0, 1});
    // Turn first, then shift: (1, 0) -> (0, 1) -> (1, 1).
    ExpectNear(Draw::ApplyMatrix({1, 0, 1}, Draw::MatrixProduct(turn, shift)), 1, 1, 1e-15);
    // Shift first, then turn: (1, 0) -> (2, 0) -> (0, 2).
    ExpectNear(Draw::ApplyMatrix({1, 0, 1}, Draw::MatrixProduct(shift, turn)), 0, 2, 1e-15);
}

TEST(PlaneTransforms, AResultMayOverwriteItsInput)
{
    const TMat3 step = Draw::RollMatrix({0, 0, 1}, {2, 0, 1}, 3, 1, kStepLength, true);
    TVec3 v{1, 0, 1};
    const TVec3 elsewhere = Draw::ApplyMatrix(v, step);
    v = Draw::ApplyMatrix(v, step);
    EXPECT_EQ(v, elsewhere);

    TMat3 a = Draw::Rotation(0.7);
    const TMat3 product = Draw::MatrixProduct(a, step);
    a = Draw::MatrixProduct(a, step);
    EXPECT_EQ(a, product);
}

TEST(PlaneTransforms, SumsRunInRowOrderRoundedToDoubleAfterEachAddition)
{
    // 1 + 2^-60 rounds back to 1 before -1 is added: 0, not the exact 2^-60.
    TMat3 m = Identity();
    // Half the spacing of doubles above 1 is 2^-53, so 2^-60 is lost there. A sum held in a 64-bit
    // significand would keep it and return 2^-60 instead of 0.
    m[1][0] = 0x1p-60;
    m[2][0] = -1;
    EXPECT_EQ(Draw::ApplyMatrix({1, 1, 1}, m).x, 0);
    // The same terms in another order keep the small one.
    m[1][0] = -1;
    m[2][0] = 0x1p-60;
    EXPECT_EQ(Draw::ApplyMatrix({1, 1, 1}, m).x, 0x1p-60);

    TMat3 a = Identity(), b = Identity();
    a[0][1] = 0x1p-60;
    a[0][2] = -1;
    b[2][0] = 1;
    // Row 0 of A times column 0 of B: 1*1, then 2^-60*0, then -1*1.
    EXPECT_EQ(Draw::MatrixProduct(a, b)[0][0], 0);
}

TEST(PlaneTransforms, FaultsOfTheRollStep)
{
    const TVec3 o{0, 0, 1}, c{2, 0, 1};
    const struct {
        const char *name;
        double fixedR, wheelR;
        FaultKind kind;
    } cases[] = {
        {"R = 0", 0, 1, FaultKind::DivisionByZero},
        {"r = 0", 3, 0, FaultKind::DivisionByZero},
        {"tiny r", 3, 1e-310, FaultKind::Overflow},
    };
    // With r = 1e-310 the divisor is not zero, but 0.0628 / 1e-310 is about 6.3e308, above the
    // largest double of about 1.8e308.
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_FAULT(Draw::RollMatrix(o, c, k.fixedR, k.wheelR, kStepLength, true), k.kind);
    }
    EXPECT_FAULT(Draw::ApplyMatrix({DBL_MAX, DBL_MAX, 1}, Draw::Translation({DBL_MAX, 0, 1})),
                 FaultKind::Overflow);
}

}  // namespace
