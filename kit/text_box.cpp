/*
 * Holds one line of UTF-8 text and turns mouse, key and focus calls into edits and events. The
 * cursor and the selection anchor are byte offsets into the text; a selection exists whenever they
 * differ. Typing and pasting run DeleteSelection and then Insert, and an edit raises Changed,
 * which Enter or the loss of focus turns into one change event. KeepCursorVisible follows cursor
 * moves and sets the scroll offset that PosAt and Draw both use, so a click lands on the character
 * drawn there.
 */
#include "kit/text_box.h"

#include "kit/manager.h"
#include "kit/paint.h"

#include <algorithm>

// Shared by all text boxes and filled by LoadTheme. Refresh copies its border sizes into each box,
// so a box built before a theme is loaded needs another Refresh to pick up the new sizes.
gfx::NineSlice ifsoGUI_TextBox::gImage;

namespace {
// InnerWidth in the header subtracts 4, which is this inset on both sides, so the two must change
// together.
constexpr int kTextInset = 2;  // between the border and the text

// Counts characters rather than bytes, because MaxLength is a limit in characters and one
// character may take several bytes.
int CharCount(std::string_view text)
{
    int n = 0;
    for (size_t p = 0; p < text.size(); p = ifsoGUI_NextChar(text, p))
        ++n;
    return n;
}

// Outside text goes in as one line of printable characters.
std::string OneLine(const std::string &text)
{
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = gfx::NextCodepoint(text, pos);
        // Everything from the first line break on is dropped: "ab\ncd" gives "ab".
        if (c == '\n' || c == '\r')
            break;
        // Control characters (tabs included), DEL and the Unicode replacement character are left
        // out without ending the line.
        if (c >= 32 && c != 127 && c != 0xFFFD)
            ifsoGUI_AppendUtf8(out, c);
    }
    return out;
}
}  // namespace

void ifsoGUI_TextBox::LoadTheme()
{
    gImage = GUI.Theme().Slice("textbox", "/graphics/textbox.png");
}

ifsoGUI_TextBox::ifsoGUI_TextBox(int nx, int ny, int nw, int nh, const std::string &name, const std::string &text)
    : ifsoGUI_Base(nx, ny, nw, nh, name)
{
    TabStop = 1;
    TextColor = GUI.GlobalTextColor;
    SetText(text);
    Refresh();
}

ifsoGUI_TextBox *ifsoGUI_TextBox::Create(int nx, int ny, int nw, int nh, const std::string &name,
                                         const std::string &text)
{
    return ifsoGUI_New<ifsoGUI_TextBox>(nx, ny, nw, nh, name, text);
}

// Takes the text as given, since the one-line filter and MaxLength act in Insert alone. Clearing
// Changed keeps a value set by code from being reported later as a user's edit.
void ifsoGUI_TextBox::SetText(const std::string &text)
{
    Text = text;
    CurPos = SelectBegin = Text.size();
    Changed = 0;
    OriginX = 0;
    KeepCursorVisible();
}

void ifsoGUI_TextBox::SetShowBorder(int show)
{
    ShowBorder = show ? 1 : 0;
    Refresh();
}

// The insets are nonzero only when the border is both wanted and loaded, so without a picture the
// text area grows to the full box.
void ifsoGUI_TextBox::Refresh()
{
    bool border = ShowBorder && gImage.Valid();
    BorderLeft = border ? gImage.Left() : 0;
    BorderRight = border ? gImage.Right() : 0;
    BorderTop = border ? gImage.Top() : 0;
    BorderBottom = border ? gImage.Bottom() : 0;
}

// Turns a screen x into a byte position by walking the characters and stopping at the first whose
// middle lies right of px. With characters 10 and 6 wide the middles are 5 and 13: local 4 gives
// the start, 5 to 12 the gap between them, and 13 or more the end.
size_t ifsoGUI_TextBox::PosAt(int px) const
{
    int ax, ay;
    AbsoluteRect(ax, ay);
    // The inverse of tx in Draw; a change to one needs the same change in the other.
    int local = px - (ax + BorderLeft + kTextInset - OriginX);
    const gfx::FontPtr font = EffectiveFont();
    size_t pos = 0;
    int left = 0;
    while (pos < Text.size()) {
        size_t next = ifsoGUI_NextChar(Text, pos);
        // Measures the whole prefix, as Draw does for the cursor, instead of adding up single
        // widths that might not sum to the same edge.
        int right = ifsoGUI_TextWidth(font, std::string_view(Text).substr(0, next));
        if (local < (left + right) / 2)
            return pos;
        left = right;
        pos = next;
    }
    return Text.size();
}

// Returns true only when something was removed. Backspace and Delete rely on that to take out
// either the selection or one character, not both.
bool ifsoGUI_TextBox::DeleteSelection()
{
    if (CurPos == SelectBegin)
        return false;
    size_t a = std::min(CurPos, SelectBegin), b = std::max(CurPos, SelectBegin);
    Text.erase(a, b - a);
    CurPos = SelectBegin = a;
    Changed = 1;
    return true;
}

// Adds text at the cursor and leaves the cursor behind it. It does not remove a selection itself,
// so callers run DeleteSelection first, which also frees room under MaxLength.
void ifsoGUI_TextBox::Insert(const std::string &text)
{
    std::string piece = OneLine(text);
    if (MaxLength > 0) {
        // With MaxLength 10 and 8 characters present, room is 2 and "hello" is cut to "he". The
        // cut steps by whole characters, so it never splits a multi-byte one.
        int room = MaxLength - CharCount(Text);
        size_t cut = 0;
        for (int n = 0; n < room && cut < piece.size(); ++n)
            cut = ifsoGUI_NextChar(piece, cut);
        piece.resize(room > 0 ? cut : 0);
    }
    if (piece.empty())
        return;
    Text.insert(CurPos, piece);
    CurPos += piece.size();
    SelectBegin = CurPos;
    Changed = 1;
}

// Scrolls just far enough to bring the cursor into view. With an inner width of 100, a cursor at
// 130 moves the origin from 0 to 30; going back to 20 then moves it to 20.
void ifsoGUI_TextBox::KeepCursorVisible()
{
    int inner = InnerWidth();
    if (inner <= 0) {
        OriginX = 0;
        return;
    }
    int c = ifsoGUI_TextWidth(EffectiveFont(), std::string_view(Text).substr(0, CurPos));
    if (c - OriginX > inner)
        OriginX = c - inner;
    if (c < OriginX)
        OriginX = c;
    OriginX = std::max(OriginX, 0);
}

void ifsoGUI_TextBox::gMouseDown(int button, int px, int py)
{
    if (!Enabled || !Visible)
        return;
    ifsoGUI_Base::gMouseDown(button, px, py);
    if (button != 1)
        return;
    if (ClickCount == 0) {  // the second press of a double click selects everything
        SelectBegin = 0;
        CurPos = Text.size();
    } else {
        CurPos = PosAt(px);
        // With Shift held the anchor stays put, so the click extends the selection.
        if (!GUI.ShiftDown())
            SelectBegin = CurPos;
    }
    // Restarting the blink period shows the cursor at once in its new place.
    LastBlink = GUI.Now();
    KeepCursorVisible();
}

int ifsoGUI_TextBox::MouseStatus(int px, int)
{
    // ClickCount 0 marks a double click; skipping it keeps a small mouse movement from undoing the
    // select-all.
    if (PressedButton == 1 && ClickCount != 0) {  // dragging grows the selection
        CurPos = PosAt(px);
        KeepCursorVisible();
    }
    return ifsoGUI_POINTER_IBAR;
}

void ifsoGUI_TextBox::KeyPress(int key)
{
    namespace K = ifsoGUI_Key;
    if (!Enabled)
        return;
    LastBlink = GUI.Now();
    // A range test, so it depends on the order of the codes in ifsoGUI_Key. These keys keep their
    // normal action under Control and never type a character.
    bool nav = key >= K::Delete && key <= K::PageDown;
    if (GUI.ControlDown() && !nav) {
        size_t a = std::min(CurPos, SelectBegin), b = std::max(CurPos, SelectBegin);
        if (key == K::CtrlA) {
            SelectBegin = 0;
            CurPos = Text.size();
        } else if (key == K::CtrlC || key == K::CtrlX) {
            // An empty selection leaves the clipboard as it was. The copy must come before the cut
            // below, because a and b index the text before deletion.
            if (b > a && GUI.SetClipboard)
                GUI.SetClipboard(Text.substr(a, b - a));
            if (key == K::CtrlX && !ReadOnly)
                DeleteSelection();
            SendEvent(key == K::CtrlC ? ifsoGUI_EVENT_COPY : ifsoGUI_EVENT_CUT, 0, 0, 0);
        } else if (key == K::CtrlV) {
            if (!ReadOnly && GUI.GetClipboard) {
                DeleteSelection();
                Insert(GUI.GetClipboard());
            }
            SendEvent(ifsoGUI_EVENT_PASTE, 0, 0, 0);
        }
        KeepCursorVisible();
        return;
    }
    if (GUI.AltDown())
        return;
    if (key == K::WheelUp || key == K::WheelDown) {
        ifsoGUI_Base::KeyPress(key);
        return;
    }
    bool shift = GUI.ShiftDown();
    switch (key) {
    case K::Backspace:
        // The order of the tests matters: DeleteSelection does its work inside the condition, and
        // a read-only box must stop before reaching it.
        if (!ReadOnly && !DeleteSelection() && CurPos > 0) {
            size_t p = ifsoGUI_PrevChar(Text, CurPos);
            Text.erase(p, CurPos - p);
            CurPos = SelectBegin = p;
            Changed = 1;
        }
        break;
    case K::Delete:
        if (!ReadOnly && !DeleteSelection() && CurPos < Text.size()) {
            Text.erase(CurPos, ifsoGUI_NextChar(Text, CurPos) - CurPos);
            Changed = 1;
        }
        break;
    case K::Left:
    case K::Right:
    case K::Home:
    case K::End:
        CurPos = key == K::Left ? ifsoGUI_PrevChar(Text, CurPos)
                 : key == K::Right ? ifsoGUI_NextChar(Text, CurPos)
                 : key == K::Home ? 0 : Text.size();
        if (!shift)
            SelectBegin = CurPos;
        break;
    case K::Enter:
    case K::LineFeed:
        if (Changed) {
            // Cleared before the event goes out, so a handler that takes the focus away does not
            // cause a second change event from LostFocus.
            Changed = 0;
            SendEvent(ifsoGUI_EVENT_CHANGE, 0, 0, 0);
        }
        break;
    case K::Escape:
        // The key hit is sent while the box is still active; the early return then avoids sending
        // it twice.
        SendEvent(ifsoGUI_EVENT_KEY_HIT, key, 0, 0);
        GUI.SetActiveGadget(nullptr);
        return;
    default:
        // Typed characters; keys without one (Insert, Up, Page Down) type nothing.
        if (!ReadOnly && key >= 32 && key != 127 && !nav && key <= 0x10FFFF) {
            // Removing the selection first lets a full box be typed over: at 5 of 5 characters
            // with one selected, the new character still fits.
            DeleteSelection();
            std::string ch;
            ifsoGUI_AppendUtf8(ch, static_cast<char32_t>(key));
            Insert(ch);
        }
        break;
    }
    KeepCursorVisible();
    SendEvent(ifsoGUI_EVENT_KEY_HIT, key, 0, 0);
}

void ifsoGUI_TextBox::GainFocus(ifsoGUI_Base *from)
{
    HasFocus = 1;
    // Starts a fresh editing session, so only edits made from here on count as a change.
    Changed = 0;
    // Coming in by Tab selects the whole text, ready to be typed over.
    SelectBegin = 0;
    CurPos = Text.size();
    LastBlink = GUI.Now();
    KeepCursorVisible();
    (void)from;
    SendEvent(ifsoGUI_EVENT_FOCUS_GAINED, 0, 0, 0);
}

void ifsoGUI_TextBox::LostFocus(ifsoGUI_Base *)
{
    HasFocus = 0;
    // Collapses the selection at the cursor. The change event is sent before the focus-lost event,
    // so a handler of the latter finds the value already reported.
    SelectBegin = CurPos;
    if (Changed) {
        Changed = 0;
        SendEvent(ifsoGUI_EVENT_CHANGE, 0, 0, 0);
    }
    SendEvent(ifsoGUI_EVENT_FOCUS_LOST, 0, 0, 0);
}

void ifsoGUI_TextBox::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    int ax = parentX + x, ay = parentY + y;
    if (DrawBackground)
        ifsoGUI_PaintSlice(*r, gImage, ax, ay, w, h, ShowBorder != 0, Color, Alpha);
    int innerW = w - BorderLeft - BorderRight, innerH = h - BorderTop - BorderBottom;
    if (innerW <= 0 || innerH <= 0)
        return;
    // Scrolled text can run past either side, so drawing is limited to the area inside the border.
    ifsoGUI_Clip clip(*r, ax + BorderLeft, ay + BorderTop, innerW, innerH);
    const gfx::FontPtr font = EffectiveFont();
    int tx = ax + BorderLeft + kTextInset - OriginX;
    int th = ifsoGUI_TextHeight(font);
    int ty = ay + BorderTop + (innerH - th) / 2;
    std::string_view text(Text);
    if (HasFocus && CurPos != SelectBegin) {
        size_t a = std::min(CurPos, SelectBegin), b = std::max(CurPos, SelectBegin);
        int sx = ifsoGUI_TextWidth(font, text.substr(0, a)), ex = ifsoGUI_TextWidth(font, text.substr(0, b));
        r->SetColor(SelectColor);
        r->SetAlpha(Alpha);
        r->FillRect(tx + sx, ty, ex - sx, th);
    }
    ifsoGUI_DrawText(*r, font, Text, tx, ty, TextColor, Enabled ? Alpha : Alpha * 0.6f);
    // With a BlinkRate of 500 the cursor shows for 0 to 499 after LastBlink, hides for 500 to 999,
    // and so on. A rate of 0 or less keeps it steady and avoids dividing by zero.
    bool blinkOn = BlinkRate <= 0 || ((GUI.Now() - LastBlink) / static_cast<uint32_t>(BlinkRate)) % 2 == 0;
    if (HasFocus && !ReadOnly && blinkOn) {
        int cx = tx + ifsoGUI_TextWidth(font, text.substr(0, CurPos));
        r->SetColor(TextColor);
        r->SetAlpha(Alpha);
        r->FillRect(cx, ty, 1, th);
    }
}
