// Plane geometry in homogeneous coordinates: the point, the matrix and the
// transforms.
//
// Points are row vectors (x, y, w) and transforms are 3 x 3 matrices applied
// on the right: point * matrix, translations in the third row.  The
// transforms are operations of the drawing window that read none of its
// fields: TDraw2DSurface, and so the window TDraw2D, inherits them from
// TPlaneTransforms.
#pragma once

#include <array>

struct TVec3 {
    double x = 0, y = 0, w = 0;

    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : w; }
    bool operator==(const TVec3 &) const = default;
};

struct TMat3 {
    std::array<std::array<double, 3>, 3> m{};  // m[row][column]

    const std::array<double, 3> &operator[](int row) const { return m[row]; }
    std::array<double, 3> &operator[](int row) { return m[row]; }
    bool operator==(const TMat3 &) const = default;
};

// The plane transforms.  Every one takes its inputs by value, so a result
// may be stored over one of them.  Sums are rounded to double after each
// addition; a stored value beyond the range of a double faults as overflow.
class TPlaneTransforms {
public:
    // V * M.
    static TVec3 ApplyMatrix(TVec3 v, TMat3 m);
    // Moves points by (v.x, v.y); v.w is not read.
    static TMat3 Translation(TVec3 v);
    // Turns points about the origin by angle radians, counter-clockwise with
    // the y axis up.
    static TMat3 Rotation(double angle);
    // A * B: applies A first, then B.
    static TMat3 MatrixProduct(TMat3 a, TMat3 b);
    // Turns points about c by angle: Translation(-c) * Rotation * Translation(c).
    static TMat3 RotationAbout(TVec3 c, double angle);
    // One step of a wheel of radius wheelR centred at c rolling without
    // slipping on the fixed circle of radius fixedR about o, the contact point
    // advancing by the arc length s: the revolution about o, then the spin
    // about the new centre (against the revolution inside the fixed circle,
    // with it outside).
    static TMat3 RollMatrix(TVec3 o, TVec3 c, double fixedR, double wheelR, double s,
                            bool inside);
};
