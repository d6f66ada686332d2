// The wheel figure: a circle with two perpendicular diameters, one of them
// through the rim point, and the wheel's start position.
#pragma once

#include "draw2d_surface.h"
#include "scene_state.h"

// Draws the wheel of centre c through rim point p in the surface's current
// colour.  Drawn twice in not-xor mode, it restores every pixel.
void DrawWheel(TDraw2DSurface &draw, TVec3 c, TVec3 p);

// Puts the wheel where it touches the fixed circle at (R, 0), inside or
// outside it, with the rim point opposite the contact point.
void PlaceWheelAtStart(TSceneState &scene, TDraw2DSurface &draw);

// The traced point of the wheel of centre c through rim point p: on the ray
// from c through p, distance radii from c; at distance 1 it is p itself.
TVec3 TracedPoint(TVec3 c, TVec3 p, double distance);
