/*
 * Flips a two-state value on a left click released over the gadget or on Space, and draws it as a
 * box with text beside it. Both inputs end in Toggle, the one place here that sends the change
 * event. The two pictures are shared by all tick boxes and filled by LoadTheme; while one is
 * empty, Draw makes that state from plain shapes instead.
 */
#include "kit/check_box.h"

#include "kit/manager.h"
#include "kit/paint.h"

#include <algorithm>

gfx::ImagePtr ifsoGUI_CheckBox::gImageOn, ifsoGUI_CheckBox::gImageOff;

namespace {
constexpr int kBoxSize = 13;  // the skin's tick pictures
constexpr int kGap = 4;       // between the box and its caption
}  // namespace

void ifsoGUI_CheckBox::LoadTheme()
{
    gImageOn = GUI.Theme().Image("/graphics/checkboxon.png");
    gImageOff = GUI.Theme().Image("/graphics/checkboxoff.png");
}

ifsoGUI_CheckBox::ifsoGUI_CheckBox(int nx, int ny, int nw, int nh, const std::string &name,
                                   const std::string &caption)
    : ifsoGUI_Base(nx, ny, nw, nh, name), Caption(caption)
{
    TabStop = 1;
    TextColor = GUI.GlobalTextColor;
}

ifsoGUI_CheckBox *ifsoGUI_CheckBox::Create(int nx, int ny, int nw, int nh, const std::string &name,
                                           const std::string &caption)
{
    return ifsoGUI_New<ifsoGUI_CheckBox>(nx, ny, nw, nh, name, caption);
}

void ifsoGUI_CheckBox::Toggle()
{
    // Flipped before sending, so the event carries the new state.
    Checked = Checked ? 0 : 1;
    SendEvent(ifsoGUI_EVENT_CHANGE, Checked, 0, 0);
}

void ifsoGUI_CheckBox::gMouseUp(int button, int px, int py)
{
    // Worked out before the base handler sees the release, as that handler may reset
    // PressedButton; the change then follows whatever the base sends.
    bool click = PressedButton == 1 && button == 1 && Enabled && Visible && GUI.GetMouseOverGadget() == this;
    ifsoGUI_Base::gMouseUp(button, px, py);
    if (click)
        Toggle();
}

int ifsoGUI_CheckBox::MouseStatus(int, int)
{
    return Enabled ? ifsoGUI_POINTER_OVER : ifsoGUI_POINTER_NORMAL;
}

void ifsoGUI_CheckBox::KeyPress(int key)
{
    if (Enabled && key == ifsoGUI_Key::Space)
        Toggle();
    else
        ifsoGUI_Base::KeyPress(key);
}

void ifsoGUI_CheckBox::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    int ax = parentX + x, ay = parentY + y;
    ifsoGUI_Clip clip(*r, ax, ay, w, h);
    // Centres the box: a height of 21 puts it 4 pixels down. Below 13 the offset turns negative
    // and the clip cuts the box.
    int by = ay + (h - kBoxSize) / 2;
    const gfx::ImagePtr &img = Checked ? gImageOn : gImageOff;
    r->SetColor(Color);
    // Only the box fades when disabled; the caption keeps the full Alpha.
    r->SetAlpha(Enabled ? Alpha : Alpha * 0.5f);
    if (img) {
        r->DrawImage(img, ax, by);
    } else {
        r->DrawRectOutline(ax, by, kBoxSize, kBoxSize);
        if (Checked)
            r->FillRect(ax + 3, by + 3, kBoxSize - 6, kBoxSize - 6);
    }
    if (!Caption.empty()) {
        const gfx::FontPtr font = EffectiveFont();
        int ty = ay + (h - ifsoGUI_TextHeight(font)) / 2;
        ifsoGUI_DrawText(*r, font, Caption, ax + kBoxSize + kGap, ty, TextColor, Alpha);
    }
    // The frame hugs box and caption, so a caption 40 wide gives 13 + 4 + 40 + 2 = 59, but never
    // more than the gadget's width.
    if (HasFocus && ShowFocus)
        DrawFocusFrame(ax, ay, std::min(w, kBoxSize + kGap + ifsoGUI_TextWidth(EffectiveFont(), Caption) + 2), h);
}
