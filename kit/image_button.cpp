/*
 * Stretches one of three pictures over the gadget and sends a click for Space or Enter; mouse
 * presses are left to the base class. The picture is picked afresh at each Draw from the enabled,
 * pointer and press state, so nothing has to be updated when that state changes.
 */
#include "kit/image_button.h"

#include "kit/manager.h"
#include "kit/paint.h"

ifsoGUI_ImageButton::ifsoGUI_ImageButton(int nx, int ny, int nw, int nh, const std::string &name,
                                         const std::string &label)
    : ifsoGUI_Base(nx, ny, nw, nh, name), Label(label)
{
    TabStop = 1;
}

ifsoGUI_ImageButton *ifsoGUI_ImageButton::Create(int nx, int ny, int nw, int nh, const std::string &name,
                                                 const std::string &label)
{
    return ifsoGUI_New<ifsoGUI_ImageButton>(nx, ny, nw, nh, name, label);
}

void ifsoGUI_ImageButton::SetImages(gfx::ImagePtr normal, gfx::ImagePtr over, gfx::ImagePtr down)
{
    // All three are replaced, so a call with only a normal image also drops the earlier over and
    // pressed ones.
    Image = std::move(normal);
    ImageOver = std::move(over);
    ImageDown = std::move(down);
}

int ifsoGUI_ImageButton::MouseStatus(int, int)
{
    if (!Enabled)
        return ifsoGUI_POINTER_NORMAL;
    return PressedButton ? ifsoGUI_POINTER_DOWN : ifsoGUI_POINTER_OVER;
}

void ifsoGUI_ImageButton::KeyPress(int key)
{
    // The position -1, -1 tells a handler that the click came from a key.
    if (Enabled && (key == ifsoGUI_Key::Space || key == ifsoGUI_Key::Enter))
        SendEvent(ifsoGUI_EVENT_CLICK, 0, -1, -1);
    else
        ifsoGUI_Base::KeyPress(key);
}

void ifsoGUI_ImageButton::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    int ax = parentX + x, ay = parentY + y;
    bool over = Enabled && GUI.GetMouseOverGadget() == this;
    const gfx::ImagePtr *img = &Image;
    // Only the left button shows the pressed picture, and only while the pointer is still over the
    // gadget. Without one the over picture is tried, then the normal one.
    if (over && PressedButton == 1 && ImageDown)
        img = &ImageDown;
    else if (over && ImageOver)
        img = &ImageOver;
    if (*img) {
        r->SetColor(Color);
        r->SetAlpha(Alpha);
        r->DrawImageScaled(*img, ax, ay, w, h);
    }
    if (HasFocus && ShowFocus)
        DrawFocusFrame(ax + 1, ay + 1, w - 2, h - 2);
}
