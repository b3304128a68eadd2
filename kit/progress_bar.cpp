/*
 * Shows a value between Min and Max as a partly filled box and lets a left press set it. Press and
 * drawing use the same inside length, taken from the borders that Refresh reads from the skin, so
 * the fill ends about where the press landed. A value set by code sends no event; one changed by a
 * press does.
 */
#include "kit/progress_bar.h"

#include "kit/manager.h"
#include "kit/paint.h"

#include <algorithm>

gfx::NineSlice ifsoGUI_ProgressBar::gImage;
gfx::ImagePtr ifsoGUI_ProgressBar::gTile, ifsoGUI_ProgressBar::gStretch;

void ifsoGUI_ProgressBar::LoadTheme()
{
    const ifsoGUI_Theme &t = GUI.Theme();
    gImage = t.Slice("progressbar", "/graphics/progressbar.png");
    gTile = t.Image("/graphics/progressbartile.png");
    gStretch = t.Image("/graphics/progressbarstretch.png");
}

ifsoGUI_ProgressBar::ifsoGUI_ProgressBar(int nx, int ny, int nw, int nh, const std::string &name, int vertical)
    : ifsoGUI_Base(nx, ny, nw, nh, name), Vertical(vertical ? 1 : 0)
{
    Refresh();
}

ifsoGUI_ProgressBar *ifsoGUI_ProgressBar::Create(int nx, int ny, int nw, int nh, const std::string &name,
                                                 int vertical)
{
    return ifsoGUI_New<ifsoGUI_ProgressBar>(nx, ny, nw, nh, name, vertical);
}

void ifsoGUI_ProgressBar::SetValue(int value)
{
    // The inner max keeps the clamp bounds in order: if Max lies below Min, the value becomes Min.
    Value = std::clamp(value, Min, std::max(Min, Max));
}

void ifsoGUI_ProgressBar::Refresh()
{
    bool border = gImage.Valid();
    BorderLeft = border ? gImage.Left() : 0;
    BorderRight = border ? gImage.Right() : 0;
    BorderTop = border ? gImage.Top() : 0;
    BorderBottom = border ? gImage.Bottom() : 0;
}

void ifsoGUI_ProgressBar::gMouseDown(int button, int px, int py)
{
    if (!Enabled || !Visible)
        return;
    ifsoGUI_Base::gMouseDown(button, px, py);
    if (button != 1)
        return;
    int ax, ay;
    AbsoluteRect(ax, ay);
    int len = Vertical ? h - BorderTop - BorderBottom : w - BorderLeft - BorderRight;
    // Leaves before the division by len below.
    if (len <= 0)
        return;
    // A vertical bar fills upwards, so its distance is measured from the bottom edge.
    int along = Vertical ? (ay + h - BorderBottom) - py : px - (ax + BorderLeft);
    int old = Value;
    // A press beyond the ends counts as the end. At 50 of 200 with range 0 to 100 the value is 25;
    // fractions are cut off, and the 64-bit product keeps large ranges from overflowing.
    SetValue(Min + static_cast<int>(static_cast<long long>(std::clamp(along, 0, len)) * (Max - Min) / len));
    if (Value != old)
        SendEvent(ifsoGUI_EVENT_CHANGE, Value, px, py);
}

void ifsoGUI_ProgressBar::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    int ax = parentX + x, ay = parentY + y;
    ifsoGUI_PaintSlice(*r, gImage, ax, ay, w, h, true, Color, Alpha);
    int iw = w - BorderLeft - BorderRight, ih = h - BorderTop - BorderBottom;
    // An empty range shows only the box and would divide by zero below.
    if (iw <= 0 || ih <= 0 || Max <= Min)
        return;
    // 64-bit, so length times value cannot overflow in int.
    long long span = Max - Min, done = Value - Min;
    gfx::Rect fill{ax + BorderLeft, ay + BorderTop, iw, ih};
    if (Vertical) {
        fill.h = static_cast<int>(ih * done / span);
        // Anchored at the bottom: 100 high at a quarter gives a fill of 25 that starts 75 down.
        fill.y = ay + h - BorderBottom - fill.h;
    } else {
        fill.w = static_cast<int>(iw * done / span);
    }
    if (fill.Empty())
        return;
    r->SetColor(BarColor);
    r->SetAlpha(Alpha);
    // The tile picture wins over the stretched one; with neither, BarColor is filled plainly.
    if (gTile)
        r->TileImageRegion(gTile, gfx::Rect{0, 0, gTile->Width(), gTile->Height()}, fill);
    else if (gStretch)
        r->DrawImageScaled(gStretch, fill.x, fill.y, fill.w, fill.h);
    else
        r->FillRect(fill.x, fill.y, fill.w, fill.h);
}
