#pragma once
// Small anti-aliased painting kit of the artwork generator: shapes are signed
// distance functions (negative inside, in pixels), painted with a shade.
#include "gfx/font.h"
#include "gfx/pixel_buffer.h"

#include <functional>
#include <string>
#include <vector>

namespace art {

using gfx::Color;
using gfx::PixelBuffer;
using Sdf = std::function<float(float x, float y)>;
using Shade = std::function<Color(float x, float y)>;

struct Pt {
    float x, y;
};

Color Rgb(int r, int g, int b, int a = 255);
Color Mix(Color a, Color b, float t);
Color WithAlpha(Color c, float alpha);  // multiplies

// Coverage-weighted source-over painting of every pixel the shape touches.
void Paint(PixelBuffer &target, const Sdf &shape, const Shade &shade);
void Paint(PixelBuffer &target, const Sdf &shape, Color color);
// Hard-edged fill (no anti-aliasing): for colour-key templates.
void FillHard(PixelBuffer &target, const Sdf &shape, Color color);

Sdf Circle(float cx, float cy, float r);
Sdf Ellipse(float cx, float cy, float rx, float ry);
Sdf Box(float x, float y, float w, float h, float radius = 0);
Sdf Segment(float x1, float y1, float x2, float y2, float halfWidth);
Sdf Polygon(std::vector<Pt> points);
Sdf Ring(Sdf shape, float halfWidth);  // a line along the shape's edge
Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Grow(Sdf a, float by);

Shade Flat(Color c);
Shade VGradient(float y0, Color c0, float y1, Color c1);
Shade HGradient(float x0, Color c0, float x1, Color c1);
Shade Radial(float cx, float cy, float r, Color inner, Color outer);

// Text in one of the DejaVu faces ("DejaVuSans-Bold.ttf", ...).
gfx::Font &FontOf(const std::string &file, int size);
// Draws the text with its centre at (cx, cy) (centre of the line box).
void TextCentred(PixelBuffer &target, const std::string &file, int size, const std::string &text, float cx, float cy,
                 Color color);
void TextAt(PixelBuffer &target, const std::string &file, int size, const std::string &text, int x, int y, Color color);
// A soft drop shadow of everything drawn in src, laid under it into target.
void DropShadow(PixelBuffer &target, const PixelBuffer &src, int dx, int dy, int blur, Color color);

void Save(const std::string &root, const std::string &relative, const PixelBuffer &pixels);
void SaveJpg(const std::string &root, const std::string &relative, const PixelBuffer &pixels);
void SaveText(const std::string &root, const std::string &relative, const std::string &content);

// The painters, one per group of pictures.
void DrawSkin(const std::string &root);
void DrawCursors(const std::string &root);
void DrawInterfaceImages(const std::string &root);
void DrawMatchImages(const std::string &root);
void DrawGround(const std::string &root);
void DrawTemplates(const std::string &root);

}  // namespace art
