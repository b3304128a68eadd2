// The multi-line text box on the kit: font metrics, scroll bars, focus,
// pointer and the events around the text core's editing.
#include "shell/gadgets/mltextbox.h"

#include "common/text_wrap.h"
#include "gfx/renderer.h"
#include "kit/manager.h"
#include "kit/paint.h"
#include "kit/scroll_bar.h"

#include <algorithm>
#include <cstdlib>

// Puts the text core on screen and feeds it input. Refresh takes the borders and font height, has
// Relayout cut the text, and SyncBars copies the resulting scroll state into the two bar parts.
// Keys and pointer go to the core first, then the bars are brought into line and an event is sent;
// a bar moved by the user reports back through SlaveEvent, which sets TopLine or OriginX for the
// next Draw. The theme image is shared by all boxes, and each takes its own copy in Refresh, so a
// newly loaded theme shows only after that.
gfx::NineSlice ifsoGUI_MLTextBox::gImage;

ifsoGUI_MLTextBox::ifsoGUI_MLTextBox(int nx, int ny, int nw, int nh, const std::string &name)
    : ifsoGUI_Base(nx, ny, nw, nh, name)
{
    // Lies 500 back, just past the 499 that gMouseUp accepts, so the first click is not taken for
    // the second of a pair. Unsigned subtraction keeps this right even when Now() is below 500.
    LastMouseClick = GUI.Now() - 500;
    lImage = gImage;
    VBar = ifsoGUI_ScrollBar::Create(0, 0, ScrollBarWidth, nh, name + "_vbar", 1);
    HBar = ifsoGUI_ScrollBar::Create(0, 0, nw, ScrollBarWidth, name + "_hbar", 0);
    AddPart(VBar);
    AddPart(HBar);
    TabStop = 1;
    TextColor = GUI.GlobalTextColor;
    // Must come before Refresh, which measures text. The font is looked up at each call, so a
    // later SetFont needs no new measure.
    SetMeasure([this](std::string_view s) { return ifsoGUI_TextWidth(EffectiveFont(), s); });
    Refresh();
}

ifsoGUI_MLTextBox *ifsoGUI_MLTextBox::Create(int x, int y, int w, int h, const std::string &name)
{
    return ifsoGUI_New<ifsoGUI_MLTextBox>(x, y, w, h, name);
}

void ifsoGUI_MLTextBox::SystemEvent(int id)
{
    if (id == ifsoGUI_SYSTEM_LOAD_THEME)
        gImage = GUI.Theme().Slice("mltextbox", "/graphics/mltextbox.png");
}

void ifsoGUI_MLTextBox::Refresh()
{
    lImage = gImage;
    if (ShowBorder && lImage.Valid()) {
        BorderTop = lImage.Top();
        BorderBottom = lImage.Bottom();
        BorderLeft = lImage.Left();
        BorderRight = lImage.Right();
    } else {
        BorderTop = BorderBottom = BorderLeft = BorderRight = 0;
    }
    const int textH = ifsoGUI_TextHeight(EffectiveFont());
    CursorHeight = textH;
    Relayout(w - BorderLeft - BorderRight, h - BorderTop - BorderBottom, textH, CursorWidth);
    SyncBars();
}

void ifsoGUI_MLTextBox::SetFont(gfx::FontPtr font)
{
    fFont = std::move(font);
    Refresh();
}

void ifsoGUI_MLTextBox::SetShowBorder(int flag)
{
    ShowBorder = flag;
    Refresh();
}

void ifsoGUI_MLTextBox::SetWordWrap(int flag)
{
    if (flag == WordWrap)
        return;
    WordWrap = flag;
    Refresh();
}

void ifsoGUI_MLTextBox::SetValue(const std::string &text)
{
    SetTextValue(text);
    SyncBars();
}

void ifsoGUI_MLTextBox::SetWrappedValue(const std::string &text)
{
    // The room the box's own wrap leaves a line once its bar shows.
    const int room = InnerWidth - CursorWidth - 1 - ScrollBarWidth;
    SetValue(WrapText(text, room, [this](std::string_view s) { return TextWidth(s); }));
}

void ifsoGUI_MLTextBox::SyncBars()
{
    if (!VBar || !HBar)
        return;
    // The setters below may report a change through SlaveEvent, which ignores it while this is
    // set; otherwise half-updated bars could overwrite TopLine or OriginX.
    syncing_ = true;
    const int innerW = w - BorderLeft - BorderRight;
    VBar->Move(innerW - ScrollBarWidth, 0);
    VBar->SetSize(ScrollBarWidth, vbarState.length);
    VBar->SetMax(vbarState.max);
    VBar->SetVisibleSpan(vbarState.span);
    VBar->SetValue(TopLine);
    VBar->Visible = vbarState.shown;
    HBar->Move(0, h - BorderTop - BorderBottom - ScrollBarWidth);
    HBar->SetSize(hbarState.length, ScrollBarWidth);
    HBar->SetMax(hbarState.max);
    HBar->SetVisibleSpan(hbarState.span);
    HBar->SetValue(OriginX);
    HBar->Visible = hbarState.shown;
    syncing_ = false;
}

bool ifsoGUI_MLTextBox::IsBar(const ifsoGUI_Base *g) const
{
    return g && (g == VBar || g == HBar);
}

void ifsoGUI_MLTextBox::OnEscape()
{
    GUI.SetActiveGadget(nullptr);
}

void ifsoGUI_MLTextBox::KeyPress(int key)
{
    if (!Enabled)
        return;
    // Restarts the blink, so the cursor stays visible while keys arrive.
    LastBlink = GUI.Now();
    if (key == ifsoGUI_Key::WheelUp || key == ifsoGUI_Key::WheelDown) {
        // The key gives the direction and WheelChange only the amount, at least 1: WheelDown with
        // a change of 3 or -3 gives -3, and with 0 gives -1.
        Wheel(key == ifsoGUI_Key::WheelUp ? std::max(1, std::abs(GUI.WheelChange()))
                                          : -std::max(1, std::abs(GUI.WheelChange())));
        SyncBars();
        SendEvent(ifsoGUI_EVENT_KEY_HIT, key, 0, 0);
        return;
    }
    const KeyOutcome outcome = Key(key, {GUI.ControlDown(), GUI.ShiftDown(), GUI.AltDown()});
    switch (outcome) {
    case KeyOutcome::Copy:
        SendEvent(ifsoGUI_EVENT_COPY, 0, 0, 0);
        break;
    case KeyOutcome::Cut:
        SendEvent(ifsoGUI_EVENT_CUT, 0, 0, 0);
        break;
    case KeyOutcome::Paste:
        SendEvent(ifsoGUI_EVENT_PASTE, 0, 0, 0);
        break;
    case KeyOutcome::Escape:
    case KeyOutcome::Handled:
        SyncBars();
        SendEvent(ifsoGUI_EVENT_KEY_HIT, key, 0, 0);
        break;
    case KeyOutcome::Ignored:
        break;
    }
}

bool ifsoGUI_MLTextBox::IsMouseOver(int px, int py)
{
    if (!Visible || !Enabled)
        return false;
    int ax, ay;
    AbsoluteRect(ax, ay);
    if (px <= ax + BorderLeft || py <= ay + BorderTop || px >= ax + w - BorderRight || py >= ay + h - BorderBottom)
        return false;
    // A visible bar is asked first, and its yes ends the test before this box claims the pointer
    // for itself.
    if (VBar->Visible && VBar->IsMouseOver(px, py))
        return true;
    if (HBar->Visible && HBar->IsMouseOver(px, py))
        return true;
    GUI.SetMouseOverGadget(this);
    return true;
}

void ifsoGUI_MLTextBox::PointerToCursor(int px, int py, bool dragging)
{
    int ax, ay;
    AbsoluteRect(ax, ay);
    // Turns the point into offsets within the text, the reverse of TX in Draw: with ax 100,
    // BorderLeft 4, OriginX 30 and px 150, the column offset is 150 - (105 - 30) = 75.
    PlaceCursor(py - (ay + BorderTop), px - (ax + BorderLeft + 1 - OriginX), dragging);
    CheckLineVis();
    SyncBars();
}

void ifsoGUI_MLTextBox::gMouseDown(int button, int px, int py)
{
    if (!Visible || !Enabled)
        return;
    GUI.SetActiveGadget(this);
    PressedButton = button;
    if (button == 1)
        PointerToCursor(px, py, false);
}

int ifsoGUI_MLTextBox::MouseStatus(int px, int py)
{
    // A drag needs both a press that began in this box and the button still down; the pointer
    // itself may have left the box.
    if (PressedButton == 1 && GUI.MouseButtonDown(1))
        PointerToCursor(px, py, true);
    const bool over = GUI.GetMouseOverGadget() == this;
    return PressedButton || over ? ifsoGUI_POINTER_IBAR : ifsoGUI_POINTER_NORMAL;
}

void ifsoGUI_MLTextBox::gMouseUp(int button, int px, int py)
{
    if (!PressedButton)
        return;
    // Cleared before the tests below, so a release outside the box still ends the drag.
    PressedButton = 0;
    if (!Enabled || !Visible || GUI.GetMouseOverGadget() != this)
        return;
    const unsigned now = GUI.Now();
    // Clicks at 1000 and 1400 are 400 apart and select a word; clicks at 1000 and 1500 do not.
    if (button == 1 && now - LastMouseClick <= 499)
        SelectWord();
    LastMouseClick = now;
    SendEvent(button, CurPos, px, py);
}

void ifsoGUI_MLTextBox::GainFocus(ifsoGUI_Base *from)
{
    if (IsBar(from))
        return;
    HasFocus = 1;
    Changed = 0;
    SendEvent(ifsoGUI_EVENT_FOCUS_GAINED, 0, 0, 0);
}

// Focus that moves to one of the box's own bars does not count as lost. The change event is sent
// only when the text was changed, and before the focus event.
void ifsoGUI_MLTextBox::LostFocus(ifsoGUI_Base *to)
{
    if (IsBar(to))
        return;
    if (Changed)
        SendEvent(ifsoGUI_EVENT_CHANGE, 0, 0, 0);
    Changed = 0;
    PressedButton = 0;
    HasFocus = 0;
    SendEvent(ifsoGUI_EVENT_FOCUS_LOST, 0, 0, 0);
}

void ifsoGUI_MLTextBox::SlaveEvent(ifsoGUI_Base *part, int id, int, int ex, int ey)
{
    switch (id) {
    case ifsoGUI_EVENT_CHANGE:
        if (syncing_)
            break;
        // The position is set without calling CheckLineVis, which would pull the view back to the
        // cursor's line.
        if (part == VBar)
            TopLine = std::max(0, VBar->GetValue());
        else if (part == HBar)
            OriginX = std::max(0, HBar->GetValue());
        break;
    case ifsoGUI_EVENT_FOCUS_LOST:
        if (GUI.GetActiveGadget() != this)
            LostFocus(GUI.GetActiveGadget());
        break;
    case ifsoGUI_EVENT_FOCUS_GAINED:
        // Passes nullptr instead of the bar, since GainFocus ignores focus that comes from a bar.
        if (!HasFocus)
            GainFocus(nullptr);
        break;
    case ifsoGUI_EVENT_MOUSE_OVER:
        MouseOver(ex, ey, part);
        break;
    case ifsoGUI_EVENT_MOUSE_OUT:
        MouseOut(ex, ey, part);
        break;
    default:
        break;
    }
}

void ifsoGUI_MLTextBox::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    const int X = parentX + x, Y = parentY + y;
    if (ShowBackground)
        ifsoGUI_PaintSlice(*r, lImage, X, Y, w, h, ShowBorder != 0, Color, Alpha);
    const int innerW = w - BorderLeft - BorderRight, innerH = h - BorderTop - BorderBottom;
    if (innerW <= 0 || innerH <= 0)
        return;
    ifsoGUI_Clip clip(*r, X + BorderLeft, Y + BorderTop, innerW, innerH);
    r->SetAlpha(Alpha);
    const gfx::FontPtr font = EffectiveFont();
    const int TX = X + BorderLeft - OriginX + 1;
    auto top = [&](int k) { return Y + BorderTop + (k - TopLine) * LineHeight; };
    const int last = static_cast<int>(Lines.size()) - 1;
    const int lastShown = std::min(last, TopLine + VisibleLines + 1);
    if (HasSelection()) {
        int l1 = SelectLine, p1 = SelectBegin, l2 = CurrentLine, p2 = CurPos;
        // The selection's start lies after the cursor when it was made backwards, while the loop
        // needs text order. Only the local copies are swapped, so the cursor stays where it is.
        if (l1 > l2 || (l1 == l2 && p1 > p2)) {
            std::swap(l1, l2);
            std::swap(p1, p2);
        }
        r->SetColor(SelectColor[0], SelectColor[1], SelectColor[2]);
        auto at = [&](int line, int pos) {
            return TX + TextWidth(std::string_view(Lines[static_cast<size_t>(line)]).substr(0, static_cast<size_t>(pos)));
        };
        for (int k = std::max(l1, TopLine); k <= std::min(l2, lastShown); ++k) {
            // Only the first and last selected lines are measured; a line between them is filled
            // from edge to edge.
            const int from = k == l1 ? at(k, p1) : X + BorderLeft;
            const int to = k == l2 ? at(k, p2) : X + BorderLeft + innerW;
            r->FillRect(from, top(k), to - from, LineHeight);
        }
    }
    r->SetColor(Color);
    int ox = X + BorderLeft, oy = Y + BorderTop;
    if (VBar->Visible)
        VBar->Draw(ox, oy, 1 << 20, 1 << 20);
    if (HBar->Visible)
        HBar->Draw(ox, oy, 1 << 20, 1 << 20);
    r->SetColor(TextColor);
    if (font)
        for (int k = TopLine; k <= lastShown; ++k) {
            // A line's hard end (CR, or "|" in a read-only box) breaks the
            // line; it is not a character to show.
            std::string_view line = Lines[static_cast<size_t>(k)];
            if (!line.empty() && (line.back() == '\r' || (BarIsEnd() && line.back() == '|')))
                line.remove_suffix(1);
            r->DrawText(*font, line, TX, top(k));
        }
    if (HasFocus && !ReadOnly_ && CurrentLine <= last) {
        const unsigned now = GUI.Now();
        bool shown = true;
        if (BlinkRate > 0) {
            // With BlinkRate 500 the cursor shows for the first 500 after LastBlink and hides for
            // the next: at 700 the quotient is 1, odd, so it is hidden. Past 1000 the count starts
            // again from now. A rate of zero or less keeps it shown.
            if (now - LastBlink > static_cast<unsigned>(2 * BlinkRate))
                LastBlink = now;
            shown = ((now - LastBlink) / static_cast<unsigned>(BlinkRate)) % 2 == 0;
        }
        if (shown) {
            const int cx = TX + TextWidth(std::string_view(Lines[static_cast<size_t>(CurrentLine)])
                                              .substr(0, static_cast<size_t>(CurPos)));
            r->FillRect(cx, top(CurrentLine) + 1, CursorWidth, CursorHeight);
        }
    }
    // Puts the renderer back to opaque, so this box's Alpha does not carry over into later
    // drawing.
    r->SetAlpha(1.0f);
}
