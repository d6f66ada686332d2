/*
 * Builds and combines 3 x 3 matrices for moving row vectors in the plane. RotationAbout chains
 * translations with a rotation, and RollMatrix joins two such turns; products and point transforms
 * share one dot product and so round alike.
 */
#include "plane_transforms.h"

#include "checked_float.h"

namespace {

// One sum of three products, rounded to double after each addition.
double DotRounded(double a0, double b0, double a1, double b1, double a2, double b2)
{
    double sum = 0;
    sum = Store(Extended(sum) + Extended(a0) * b0);
    sum = Store(Extended(sum) + Extended(a1) * b1);
    sum = Store(Extended(sum) + Extended(a2) * b2);
    return sum;
}

}  // namespace

TVec3 TPlaneTransforms::ApplyMatrix(TVec3 v, TMat3 m)
{
    TVec3 result;
    result.x = DotRounded(v.x, m[0][0], v.y, m[1][0], v.w, m[2][0]);
    result.y = DotRounded(v.x, m[0][1], v.y, m[1][1], v.w, m[2][1]);
    result.w = DotRounded(v.x, m[0][2], v.y, m[1][2], v.w, m[2][2]);
    return result;
}

TMat3 TPlaneTransforms::Translation(TVec3 v)
{
    TMat3 t;
    // The third row is weighted by w: a point with w = 1 moves, one with w = 0 stays put.
    t.m = {{{1, 0, 0}, {0, 1, 0}, {v.x, v.y, 1}}};
    return t;
}

TMat3 TPlaneTransforms::Rotation(double angle)
{
    const double c = Store(Cosine(angle));
    const double s = Store(Sine(angle));
    TMat3 r;
    r.m = {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
    return r;
}

TMat3 TPlaneTransforms::MatrixProduct(TMat3 a, TMat3 b)
{
    TMat3 p;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p[i][j] = DotRounded(a[i][0], b[0][j], a[i][1], b[1][j], a[i][2], b[2][j]);
    return p;
}

TMat3 TPlaneTransforms::RotationAbout(TVec3 c, double angle)
{
    const TMat3 toOrigin = Translation({-c.x, -c.y, 1});
    return MatrixProduct(MatrixProduct(toOrigin, Rotation(angle)), Translation(c));
}

TMat3 TPlaneTransforms::RollMatrix(TVec3 o, TVec3 c, double fixedR, double wheelR, double s, bool inside)
{
    // With fixedR 4, wheelR 1 and s = pi, the revolution is pi/4 and the spin pi; inside, the
    // wheel's net turn is pi/4 - pi = -3pi/4.
    const TMat3 revolution = RotationAbout(o, Store(Divide(s, fixedR)));
    // The revolution has already carried the wheel along, so the spin must be about the moved
    // centre. This needs c.w = 1, or the translation part is not applied in full.
    const TVec3 newCenter = ApplyMatrix(c, revolution);
    const Extended spin = Divide(s, wheelR);
    const TMat3 turn = RotationAbout(newCenter, Store(inside ? -spin : spin));
    return MatrixProduct(revolution, turn);
}
