// Plane geometry in homogeneous coordinates: the point and the matrix.
//
// Points are row vectors (x, y, w) and transforms are 3 x 3 matrices applied
// on the right: point * matrix, translations in the third row.  The
// transforms themselves are operations of the drawing surface that read none
// of its fields (TDraw2DSurface's static members, draw2d_surface.h), defined
// in plane_transforms.cpp.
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
