/*
 * Derives the wheel's figure from its centre and rim point alone: their distance is the radius,
 * and quarter turns of the rim point give the diameters' other ends.
 */
#include "wheel_figure.h"

#include "checked_float.h"

void DrawWheel(TDraw2DSurface &draw, TVec3 c, TVec3 p)
{
    const Extended dx = Extended(c.x) - p.x;
    const Extended dy = Extended(c.y) - p.y;
    const double d = Store(SquareRoot(dx * dx + dy * dy));
    const TMat3 quarterTurn = TDraw2DSurface::RotationAbout(c, 1.5707963267948966);
    const TVec3 p1 = TDraw2DSurface::ApplyMatrix(p, quarterTurn);
    const TVec3 p2 = TDraw2DSurface::ApplyMatrix(p1, quarterTurn);
    const TVec3 p3 = TDraw2DSurface::ApplyMatrix(p2, quarterTurn);
    draw.Circle(c, d, draw.PenRed, draw.PenGreen, draw.PenBlue);
    draw.Line(p, p2, draw.PenRed, draw.PenGreen, draw.PenBlue);
    draw.Line(p1, p3, draw.PenRed, draw.PenGreen, draw.PenBlue);
}

void PlaceWheelAtStart(TSceneState &scene, TDraw2DSurface &draw)
{
    const Extended bigR = scene.FixedRadius;
    const Extended r = scene.WheelRadius;
    // With R = 5 and r = 2, the centre and rim point start at x = 3 and 1 inside, 7 and 9 outside.
    if (scene.Inside) {
        scene.WheelCenter = {Store(bigR - r), 0, 1};
        draw.RimPoint = {Store(bigR - 2 * r), 0, 1};
    } else {
        scene.WheelCenter = {Store(bigR + r), 0, 1};
        draw.RimPoint = {Store(bigR + 2 * r), 0, 1};
    }
}

TVec3 TracedPoint(TVec3 c, TVec3 p, double distance)
{
    // From p, so that distance 1 adds nothing to it.
    const Extended beyond = Extended(distance) - 1;
    // With c.x = 3, p.x = 1 and distance 0.5, x is 1 + (-0.5)(-2) = 2.
    return {Store(p.x + beyond * (Extended(p.x) - c.x)), Store(p.y + beyond * (Extended(p.y) - c.y)),
            1};
}
