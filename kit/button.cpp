/*
 * A push button that draws a nine-slice box for its normal, hovered or pressed state with a
 * centred label on top. The images are either shared by the class, filled by LoadTheme, or the
 * button's own, as UseClassImages selects. Refresh copies the borders of the normal image, and
 * Draw relies on them to place and clip the label.
 */
#include "kit/button.h"

#include "kit/manager.h"
#include "kit/paint.h"

gfx::NineSlice ifsoGUI_Button::gImage, ifsoGUI_Button::gImageDown, ifsoGUI_Button::gImageOver;

void ifsoGUI_Button::LoadTheme()
{
    const ifsoGUI_Theme &t = GUI.Theme();
    // Loaded first because both variants are given this image.
    gImage = t.Slice("button", "/graphics/button.png");
    gImageDown = t.Variant("button", "/graphics/buttondown.png", gImage);
    gImageOver = t.Variant("button", "/graphics/buttonover.png", gImage);
}

ifsoGUI_Button::ifsoGUI_Button(int nx, int ny, int nw, int nh, const std::string &name, const std::string &label)
    : ifsoGUI_Base(nx, ny, nw, nh, name), Label(label)
{
    TabStop = 1;
    TextColor = GUI.GlobalTextColor;
    // Borders are copied here, so a theme loaded later reaches them only through another Refresh.
    Refresh();
}

ifsoGUI_Button *ifsoGUI_Button::Create(int nx, int ny, int nw, int nh, const std::string &name,
                                       const std::string &label)
{
    return ifsoGUI_New<ifsoGUI_Button>(nx, ny, nw, nh, name, label);
}

int ifsoGUI_Button::MouseStatus(int, int)
{
    if (!Enabled)
        return ifsoGUI_POINTER_NORMAL;
    return PressedButton ? ifsoGUI_POINTER_DOWN : ifsoGUI_POINTER_OVER;
}

void ifsoGUI_Button::KeyPress(int key)
{
    if (Enabled && (key == ifsoGUI_Key::Space || key == ifsoGUI_Key::Enter))
        SendEvent(ifsoGUI_EVENT_CLICK, 0, -1, -1);
    else
        ifsoGUI_Base::KeyPress(key);
}

void ifsoGUI_Button::Refresh()
{
    const gfx::NineSlice &img = UseClassImages ? gImage : lImage;
    BorderLeft = img.Valid() ? img.Left() : 0;
    BorderRight = img.Valid() ? img.Right() : 0;
    BorderTop = img.Valid() ? img.Top() : 0;
    BorderBottom = img.Valid() ? img.Bottom() : 0;
}

const gfx::NineSlice &ifsoGUI_Button::CurrentImage() const
{
    bool over = GUI.GetMouseOverGadget() == this && Enabled;
    // Sliding off the button while holding it shows the normal image again, matching gMouseUp,
    // which sends no click there.
    bool down = over && PressedButton == 1;
    if (UseClassImages)
        return down ? gImageDown : over ? gImageOver : gImage;
    return down ? lImageDown : over ? lImageOver : lImage;
}

void ifsoGUI_Button::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    int ax = parentX + x, ay = parentY + y;
    ifsoGUI_PaintSlice(*r, CurrentImage(), ax, ay, w, h, true, Color, Alpha);
    const gfx::FontPtr font = EffectiveFont();
    int innerW = w - BorderLeft - BorderRight, innerH = h - BorderTop - BorderBottom;
    if (innerW > 0 && innerH > 0 && !Label.empty()) {
        ifsoGUI_Clip clip(*r, ax + BorderLeft, ay + BorderTop, innerW, innerH);
        // Centred on the whole box, not the inner area. A 60 wide label in a 100 wide button
        // starts 20 in; a 120 wide one starts at -10 and the clip cuts both ends.
        int tx = ax + (w - ifsoGUI_TextWidth(font, Label)) / 2;
        int ty = ay + (h - ifsoGUI_TextHeight(font)) / 2;
        // Disabled buttons read as such: their label is faded.
        ifsoGUI_DrawText(*r, font, Label, tx, ty, TextColor, Enabled ? Alpha : Alpha * 0.5f);
    }
    if (HasFocus && ShowFocus)
        DrawFocusFrame(ax + BorderLeft, ay + BorderTop, innerW, innerH);
}
