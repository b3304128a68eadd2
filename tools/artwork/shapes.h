#pragma once
// Shapes several pictures share: the football, clouds, a cup.
#include "tools/artwork/paint.h"

namespace art {

// Turns a shape by angle (radians) about (cx, cy).
Sdf Rotated(Sdf shape, float cx, float cy, float angle);

// An oval football with its seam and laces, centred, long axis turned by angle.
void DrawFootball(PixelBuffer &p, float cx, float cy, float length, float angle);

// A rounded cloud made of circles, within (x, y, w, h).
Sdf Cloud(float x, float y, float w, float h);

// Brushed-gold shading across a width.
Shade Gold(float x0, float x1);

// A premiership cup filling (x, y, w, h).
void DrawCup(PixelBuffer &p, float x, float y, float w, float h);

}  // namespace art
