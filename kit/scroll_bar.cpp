/*
 * Draws a scroll bar and turns presses, drags and wheel turns into a new value. Measure works out
 * the layout from the size, range and value, and painting, hit testing and dragging all use it, so
 * what is seen and what is pressed agree. The input handlers change the value through SetValue,
 * which clamps it and reports a real change. A drag starts in gMouseDown, is followed in
 * MouseStatus and ends in gMouseUp.
 */
#include "kit/scroll_bar.h"

#include "kit/manager.h"
#include "kit/paint.h"

#include <algorithm>

gfx::NineSlice ifsoGUI_ScrollBar::gThumb, ifsoGUI_ScrollBar::gThumbOver, ifsoGUI_ScrollBar::gThumbDown;
gfx::NineSlice ifsoGUI_ScrollBar::gButton, ifsoGUI_ScrollBar::gButtonOver, ifsoGUI_ScrollBar::gButtonDown;
gfx::NineSlice ifsoGUI_ScrollBar::gBack;

namespace {
constexpr int kMinThumb = 8;
}

void ifsoGUI_ScrollBar::LoadTheme()
{
    // Each plain slice is loaded before its variants, because Variant takes it as an argument.
    const ifsoGUI_Theme &t = GUI.Theme();
    gThumb = t.Slice("scrollbar", "/graphics/scrollbar.png");
    gThumbOver = t.Variant("scrollbar", "/graphics/scrollbarover.png", gThumb);
    gThumbDown = t.Variant("scrollbar", "/graphics/scrollbardown.png", gThumb);
    gButton = t.Slice("scrollbar button", "/graphics/scrollbutton.png");
    gButtonOver = t.Variant("scrollbar button", "/graphics/scrollbuttonover.png", gButton);
    gButtonDown = t.Variant("scrollbar button", "/graphics/scrollbuttondown.png", gButton);
    gBack = t.Slice("scrollbar background", "/graphics/scrollback.png");
}

ifsoGUI_ScrollBar::ifsoGUI_ScrollBar(int nx, int ny, int nw, int nh, const std::string &name, int vertical)
    : ifsoGUI_Base(nx, ny, nw, nh, name), Vertical(vertical ? 1 : 0)
{
}

ifsoGUI_ScrollBar *ifsoGUI_ScrollBar::Create(int nx, int ny, int nw, int nh, const std::string &name, int vertical)
{
    return ifsoGUI_New<ifsoGUI_ScrollBar>(nx, ny, nw, nh, name, vertical);
}

void ifsoGUI_ScrollBar::SetValue(int value)
{
    // Clamping comes before the comparison, so pushing against an end sends no event. Value is
    // stored before the event goes out, so GetValue already gives the new value to whoever handles
    // it.
    value = std::clamp(value, 0, MaxValue());
    if (value == Value)
        return;
    Value = value;
    SendEvent(ifsoGUI_EVENT_CHANGE, Value, 0, 0);
}

void ifsoGUI_ScrollBar::SetMax(int max)
{
    Max = std::max(max, 0);
    // A smaller range can leave Value beyond the new end. Setting it again pulls it back and sends
    // a change only if it moved.
    SetValue(Value);
}

void ifsoGUI_ScrollBar::SetVisibleSpan(int span)
{
    VisibleSpan = std::max(span, 0);
    SetValue(Value);
}

// Lays the bar out along its axis, in pixels from its start: button, track, button. With 16 by 200
// pixels, Max 100, VisibleSpan 25 and Value 30, the buttons take 16 each, the track 168, the thumb
// 168 * 25 / 100 = 42, and thumbPos is 16 + 126 * 30 / 75 = 66.
ifsoGUI_ScrollBar::Geometry ifsoGUI_ScrollBar::Measure() const
{
    Geometry g{};
    g.length = std::max(Vertical ? h : w, 0);
    int thickness = std::max(Vertical ? w : h, 0);
    // Half the length is the limit, so the two buttons cannot overlap on a short bar; the track
    // then shrinks to 0.
    g.button = std::min(thickness, g.length / 2);
    g.track = std::max(g.length - 2 * g.button, 0);
    int span = std::clamp(VisibleSpan, 0, std::max(Max, 1));
    g.thumbLen = Max > 0 ? static_cast<int>(static_cast<long long>(g.track) * span / std::max(Max, 1)) : g.track;
    // The lower bound is itself limited to the track, since std::clamp needs low <= high. A track
    // under 8 pixels is filled by the thumb.
    g.thumbLen = std::clamp(g.thumbLen, std::min(kMinThumb, g.track), g.track);
    int room = g.track - g.thumbLen;
    int maxValue = MaxValue();
    g.thumbPos = g.button + (maxValue > 0 ? static_cast<int>(static_cast<long long>(room) * Value / maxValue) : 0);
    return g;
}

int ifsoGUI_ScrollBar::AlongAxis(int px, int py) const
{
    int ax, ay;
    AbsoluteRect(ax, ay);
    return Vertical ? py - ay : px - ax;
}

void ifsoGUI_ScrollBar::gMouseDown(int button, int px, int py)
{
    if (!Enabled || !Visible)
        return;
    ifsoGUI_Base::gMouseDown(button, px, py);
    if (button != 1)
        return;
    Geometry g = Measure();
    int p = AlongAxis(px, py);
    if (p < g.button)
        SetValue(Value - Step);
    else if (p >= g.length - g.button)
        SetValue(Value + Step);
    else if (p >= g.thumbPos && p < g.thumbPos + g.thumbLen) {
        Dragging = 1;
        // Remembers where on the thumb the press landed, so the thumb does not jump to the pointer
        // when the drag begins.
        DragOffset = p - g.thumbPos;
    } else if (p < g.thumbPos)
        SetValue(Value - std::max(VisibleSpan, 1));
    else
        SetValue(Value + std::max(VisibleSpan, 1));
}

void ifsoGUI_ScrollBar::gMouseUp(int button, int px, int py)
{
    if (button == 1)
        Dragging = 0;
    ifsoGUI_Base::gMouseUp(button, px, py);
}

int ifsoGUI_ScrollBar::MouseStatus(int px, int py)
{
    // This query also carries out the drag. It needs the button still recorded as held as well as
    // Dragging.
    if (Dragging && PressedButton == 1) {
        Geometry g = Measure();
        int room = g.track - g.thumbLen;
        // A thumb that fills the track has nowhere to go, and room is the divisor below.
        if (room > 0) {
            int pos = AlongAxis(px, py) - DragOffset - g.button;
            // The inverse of thumbPos in Measure, with room / 2 added to round to the nearest
            // value. With room 126 and MaxValue 75, pos 50 gives (3750 + 63) / 126 = 30. A pointer
            // beyond the track is caught by the clamp.
            long long v = (static_cast<long long>(pos) * MaxValue() + room / 2) / room;
            SetValue(static_cast<int>(std::clamp<long long>(v, 0, MaxValue())));
        }
    }
    return ifsoGUI_POINTER_NORMAL;
}

void ifsoGUI_ScrollBar::KeyPress(int key)
{
    // Both wheel keys share one formula, because the direction is in the sign of WheelChange: a
    // positive change lowers the value.
    if (key == ifsoGUI_Key::WheelUp || key == ifsoGUI_Key::WheelDown)
        SetValue(Value - Step * GUI.WheelChange());
}

void ifsoGUI_ScrollBar::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    int ax = parentX + x, ay = parentY + y;
    Geometry g = Measure();
    ifsoGUI_PaintSlice(*r, gBack, ax, ay, w, h, true, Color, Alpha);
    // Turns a stretch along the axis into a screen rectangle across the full thickness, so the
    // painting below serves both orientations.
    auto box = [&](int along, int len, int &bx, int &by, int &bw, int &bh) {
        bx = Vertical ? ax : ax + along;
        by = Vertical ? ay + along : ay;
        bw = Vertical ? w : len;
        bh = Vertical ? len : h;
    };
    int bx, by, bw, bh;
    bool over = GUI.GetMouseOverGadget() == this;
    // The two arrow buttons, each with a small arrowhead.
    for (int end = 0; end < 2; ++end) {
        box(end == 0 ? 0 : g.length - g.button, g.button, bx, by, bw, bh);
        ifsoGUI_PaintSlice(*r, over ? gButtonOver : gButton, bx, by, bw, bh, true, Color, Alpha);
        r->SetColor(60, 60, 80);
        int cx = bx + bw / 2, cy = by + bh / 2;
        for (int i = 0; i < 4; ++i) {
            // Line i reaches i pixels to both sides of the centre, so the single-pixel tip is at i
            // = 0: offset -2 for the first button, +2 for the last.
            int d = end == 0 ? i - 2 : 2 - i;  // the tip points outwards
            if (Vertical)
                r->DrawLine(cx - i, cy + d, cx + i, cy + d);
            else
                r->DrawLine(cx + d, cy - i, cx + d, cy + i);
        }
    }
    // When everything fits there is nothing to scroll, and the track stays empty.
    if (g.thumbLen > 0 && Max > VisibleSpan) {
        box(g.thumbPos, g.thumbLen, bx, by, bw, bh);
        const gfx::NineSlice &thumb = Dragging ? gThumbDown : over ? gThumbOver : gThumb;
        ifsoGUI_PaintSlice(*r, thumb, bx, by, bw, bh, true, Color, Alpha);
    }
}
