#pragma once
#include "gfx/color.h"
#include "gfx/font.h"
#include "gfx/nine_slice.h"
#include "gfx/renderer.h"

#include <string_view>

// The few drawing steps every gadget repeats, over the 2D layer's renderer.
// Measuring works without a renderer (and without a font, with a fixed
// stand-in metric) so gadget layout and input run in headless tests.

// The renderer gadgets draw on; nullptr when none exists.
inline gfx::Renderer *ifsoGUI_Canvas() { return gfx::CurrentRenderer(); }

int ifsoGUI_TextWidth(const gfx::FontPtr &font, std::string_view text);
int ifsoGUI_TextHeight(const gfx::FontPtr &font);
void ifsoGUI_DrawText(gfx::Renderer &r, const gfx::FontPtr &font, std::string_view text, int x, int y,
                      gfx::Color color, float alpha);
// A skin box in the gadget's colour and alpha; a plain fill when the skin
// picture is missing, so a broken theme still shows the layout.
void ifsoGUI_PaintSlice(gfx::Renderer &r, const gfx::NineSlice &slice, int x, int y, int w, int h,
                        bool border, gfx::Color color, float alpha);

// Clips drawing to a rectangle for the life of the object.
class ifsoGUI_Clip {
public:
    ifsoGUI_Clip(gfx::Renderer &r, int x, int y, int w, int h) : r_(r) { r_.PushClip(x, y, w, h); }
    ~ifsoGUI_Clip() { r_.PopClip(); }
    ifsoGUI_Clip(const ifsoGUI_Clip &) = delete;
    ifsoGUI_Clip &operator=(const ifsoGUI_Clip &) = delete;

private:
    gfx::Renderer &r_;
};

// Byte positions of UTF-8 text, stepping over whole characters.
size_t ifsoGUI_NextChar(std::string_view text, size_t pos);
size_t ifsoGUI_PrevChar(std::string_view text, size_t pos);
void ifsoGUI_AppendUtf8(std::string &out, char32_t codepoint);
