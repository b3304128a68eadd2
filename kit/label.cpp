/*
 * Draws a single line of text inside an optional box. Refresh turns the border setting and the
 * theme's picture into four border widths, and Draw places and clips the text by them, so a change
 * of either needs a Refresh before the text moves.
 */
#include "kit/label.h"

#include "kit/manager.h"
#include "kit/paint.h"

gfx::NineSlice ifsoGUI_Label::gImage;

void ifsoGUI_Label::LoadTheme()
{
    gImage = GUI.Theme().Slice("label", "/graphics/label.png");
}

ifsoGUI_Label::ifsoGUI_Label(int nx, int ny, int nw, int nh, const std::string &name, const std::string &caption)
    : ifsoGUI_Base(nx, ny, nw, nh, name), Caption(caption)
{
    TextColor = GUI.GlobalTextColor;
    Refresh();
}

ifsoGUI_Label *ifsoGUI_Label::Create(int nx, int ny, int nw, int nh, const std::string &name,
                                     const std::string &caption)
{
    return ifsoGUI_New<ifsoGUI_Label>(nx, ny, nw, nh, name, caption);
}

void ifsoGUI_Label::SetShowBorder(int show)
{
    ShowBorder = show ? 1 : 0;
    Refresh();
}

void ifsoGUI_Label::Refresh()
{
    // Without a valid picture the widths are 0 even when a border is asked for, so the text gets
    // the whole gadget.
    bool border = ShowBorder && gImage.Valid();
    BorderLeft = border ? gImage.Left() : 0;
    BorderRight = border ? gImage.Right() : 0;
    BorderTop = border ? gImage.Top() : 0;
    BorderBottom = border ? gImage.Bottom() : 0;
}

void ifsoGUI_Label::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    int ax = parentX + x, ay = parentY + y;
    if (DrawBackground)
        ifsoGUI_PaintSlice(*r, gImage, ax, ay, w, h, ShowBorder != 0, Color, Alpha);
    const gfx::FontPtr font = EffectiveFont();
    int innerW = w - BorderLeft - BorderRight, innerH = h - BorderTop - BorderBottom;
    if (Caption.empty() || innerW <= 0 || innerH <= 0)
        return;
    int tw = ifsoGUI_TextWidth(font, Caption);
    int tx = ax + BorderLeft + 2;
    // Text 60 wide in an inner width of 100 starts 20 pixels in; text wider than the space starts
    // left of it and loses both ends to the clip.
    if (Alignment == Centre)
        tx = ax + BorderLeft + (innerW - tw) / 2;
    else if (Alignment == Right)
        tx = ax + w - BorderRight - tw - 2;
    int ty = ay + BorderTop + (innerH - ifsoGUI_TextHeight(font)) / 2;
    ifsoGUI_Clip clip(*r, ax + BorderLeft, ay + BorderTop, innerW, innerH);
    // An alpha of exactly 0 counts as set and hides the text; only negative values fall back to
    // the gadget's.
    const float textAlpha = TextAlpha >= 0.0f ? TextAlpha : Alpha;
    // Eight copies, each shifted by one pixel, form the outline. Its alpha goes into the drawing
    // alpha, not the colour: 128 gives about half the text's. The caption comes last so that it
    // lies on top.
    if (TextHalo.a > 0) {
        constexpr int kAround[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        const gfx::Color halo{TextHalo.r, TextHalo.g, TextHalo.b, 255};
        for (const auto &d : kAround)
            ifsoGUI_DrawText(*r, font, Caption, tx + d[0], ty + d[1], halo, textAlpha * TextHalo.a / 255.0f);
    }
    ifsoGUI_DrawText(*r, font, Caption, tx, ty, TextColor, textAlpha);
}
