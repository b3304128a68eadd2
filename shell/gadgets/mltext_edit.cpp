// Editing, cursor keys and pointer placement of a multi-line text box.
#include "shell/gadgets/mltext_core.h"

#include <algorithm>

namespace {
// Codes from 1000 up lie outside the range that Key accepts as characters, so a cursor key cannot
// type one.
constexpr int kBackspace = 8, kEnter = 13, kEscape = 27, kDelete = 1000;
constexpr int kLeft = 1001, kRight = 1002, kUp = 1003, kDown = 1004;
constexpr int kHome = 1005, kEnd = 1006, kPageUp = 1008, kPageDown = 1009;
constexpr int kWheelUp = 4, kWheelDown = 5;
}

// Only ASCII digits and letters count; an underscore or a byte of a multi-byte character ends a
// word.
bool MLTextCore::IsWordChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string MLTextCore::GetValue() const
{
    std::string out;
    for (const std::string &s : Lines)
        out += s;
    return out;
}

void MLTextCore::SetTextValue(std::string_view text)
{
    // Texts written on Linux end their lines with LF: they are hard line ends too.
    std::string value;
    value.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The CR of a CR LF pair is dropped and the LF becomes the CR, so "a\r\nb\n" turns into
        // "a\rb\r". A lone CR passes unchanged.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        value += text[i] == '\n' ? '\r' : text[i];
    }
    const int line = CurrentLine, pos = CurPos;
    Lines.assign(1, std::move(value));
    // The cursor has to stand on a line that exists while the pass runs, and there is only one
    // now. The old place is put back afterwards and clamped to the new lines.
    CurrentLine = 0;
    CurPos = 0;
    CheckLines(-2);
    CurrentLine = line;
    CurPos = pos;
    ClampCursor();
    SelectLine = CurrentLine;
    SelectBegin = CurPos;
    CheckLineVis();
}

// A hard line end is a character of its line, and the cursor stays before it: "abc\r" gives 3, and
// so does "abc" cut for width.
int MLTextCore::CursorLimit(int line) const
{
    const int len = static_cast<int>(Lines[line].size());
    return EndsHard(line) ? len - 1 : len;
}

void MLTextCore::ClampCursor()
{
    if (Lines.empty())
        Lines.emplace_back();
    // A cursor below the text goes to the end of the last line instead of keeping its column. This
    // needs at least one line, hence the check above.
    if (CurrentLine > LastIndex()) {
        CurrentLine = LastIndex();
        CurPos = CursorLimit(CurrentLine);
    }
    CurrentLine = std::max(0, CurrentLine);
    CurPos = std::clamp(CurPos, 0, std::max(0, CursorLimit(CurrentLine)));
    SelectLine = std::clamp(SelectLine, 0, LastIndex());
    SelectBegin = std::clamp(SelectBegin, 0, static_cast<int>(Lines[SelectLine].size()));
}

// Removes what lies between anchor and cursor, whichever comes first, and leaves both at the
// start. Within one line the text is not cut anew, so the caller must run CheckLines, as Key does.
void MLTextCore::RemoveText()
{
    int l1 = SelectLine, p1 = SelectBegin, l2 = CurrentLine, p2 = CurPos;
    if (l1 > l2 || (l1 == l2 && p1 > p2)) {
        std::swap(l1, l2);
        std::swap(p1, p2);
    }
    Changed = 1;
    if (l1 == l2) {
        Lines[l1].erase(p1, p2 - p1);
        CurrentLine = SelectLine = l1;
        CurPos = SelectBegin = p1;
        return;
    }
    Lines[l1].erase(p1);
    Lines[l2].erase(0, p2);
    // The lines between are emptied, not erased: removing from "one\r" at 1 to "three" at 2 leaves
    // "o", an empty line and "ree". The pass over the whole text then settles them, with the
    // cursor already in place.
    for (int i = l1 + 1; i < l2; ++i)
        Lines[i].clear();
    CurrentLine = SelectLine = l1;
    CurPos = SelectBegin = p1;
    CheckLines(-2);
}

void MLTextCore::SetTopLine(int value)
{
    const int top = std::max(0, LastIndex() - VisibleLines);
    TopLine = std::clamp(value, 0, top);
    vbarState.value = TopLine;
}

void MLTextCore::SetOriginX(int value)
{
    // The view scrolls until the longest line's end is reached: 500 wide in a client width of 300
    // allows 200, and a text that fits allows 0.
    OriginX = std::clamp(value, 0, std::max(0, LongestValue - ClientWidth));
    hbarState.value = OriginX;
}

void MLTextCore::Wheel(int movement, int step)
{
    SetTopLine(vbarState.value - step * movement);
}

MLTextCore::KeyOutcome MLTextCore::Key(int key, KeyMods mods)
{
    // The fields are public and may have been changed between keys, while the code below indexes
    // Lines with them.
    ClampCursor();
    if (mods.ctrl) {
        // Copy, cut and paste are only reported; the caller carries them out. 3, 24 and 22 are the
        // control characters of C, X and V.
        if (key == 3 || key == 'c' || key == 'C')
            return KeyOutcome::Copy;
        if (key == 24 || key == 'x' || key == 'X')
            return KeyOutcome::Cut;
        if (key == 22 || key == 'v' || key == 'V')
            return KeyOutcome::Paste;
        return KeyOutcome::Ignored;
    }
    if (mods.alt)
        return KeyOutcome::Ignored;

    const bool ro = ReadOnly_ != 0;
    std::string &line = Lines[CurrentLine];
    const int len = static_cast<int>(line.size());
    bool cursorKey = true;
    switch (key) {
    case kWheelUp:
    case kWheelDown:
        Wheel(key == kWheelUp ? 1 : -1);
        return KeyOutcome::Handled;
    case kBackspace:
        if (ro)
            return KeyOutcome::Handled;
        if (HasSelection()) {
            RemoveText();
        } else if (CurPos > 0) {
            line.erase(CurPos - 1, 1);
            --CurPos;
            Changed = 1;
        } else if (CurrentLine > 0) {
            // At the start of a line the last character of the line above goes, be it a hard end
            // or a letter before a cut for width. "ab\r" and "cd" become "ab" and "cd" with the
            // cursor after the b, and CheckLines sorts out the lines.
            std::string &above = Lines[--CurrentLine];
            if (!above.empty())
                above.pop_back();
            CurPos = static_cast<int>(above.size());
            Changed = 1;
        }
        CheckLines(-1);
        return KeyOutcome::Handled;
    case kEscape:
        SelectLine = CurrentLine;
        SelectBegin = CurPos;
        OnEscape();
        return KeyOutcome::Escape;
    case kDelete:
        if (ro)
            return KeyOutcome::Handled;
        if (HasSelection()) {
            RemoveText();
        } else if (CurPos < len) {
            line.erase(CurPos, 1);
            Changed = 1;
        } else if (CurrentLine < LastIndex() && !Lines[CurrentLine + 1].empty()) {
            // Reached only where a line has no hard end, since the cursor otherwise stands before
            // that end and the case above erases it, which joins the lines.
            Lines[CurrentLine + 1].erase(0, 1);
            Changed = 1;
        }
        CheckLines(-1);
        return KeyOutcome::Handled;
    case kLeft:
        if (ro)
            SetOriginX(OriginX - 1);
        else if (CurPos > 0)
            --CurPos;
        else if (CurrentLine > 0)
            CurPos = CursorLimit(--CurrentLine);
        break;
    case kRight:
        if (ro) {
            SetOriginX(OriginX + 1);
        } else if (CurPos < len) {
            ++CurPos;
            // Past a hard line end, or at the end of a line cut for width.
            if (CurPos == len && CurrentLine < LastIndex()) {
                // In "ab\r" a step from 2 leads to 3, the length, and so to the start of the next
                // line. On the last line the cursor stays at the end.
                ++CurrentLine;
                CurPos = 0;
            }
        }
        break;
    case kUp:
        // A read-only box scrolls by putting the cursor just outside the view, above it here and
        // below it for the down key; CheckLineVis then makes that line visible.
        if (ro)
            CurrentLine = std::max(0, TopLine - 1);
        else if (CurrentLine > 0)
            --CurrentLine;
        break;
    case kDown:
        if (ro)
            CurrentLine = std::min(LastIndex(), TopLine + VisibleLines + 1);
        else if (CurrentLine < LastIndex())
            ++CurrentLine;
        break;
    case kHome:
    case kEnd:
        if (ro) {
            // Both scroll back to the first line; the cursor goes along so the
            // view does not follow it back down.
            CurrentLine = 0;
            CurPos = 0;
            SetTopLine(0);
        } else {
            CurPos = key == kHome ? 0 : CursorLimit(CurrentLine);
        }
        break;
    case kPageUp:
        CurrentLine = std::max(0, CurrentLine - VisibleLines);
        TopLine = std::max(0, TopLine - VisibleLines);
        break;
    case kPageDown:
        CurrentLine = std::min(LastIndex(), CurrentLine + VisibleLines);
        TopLine = std::max(0, std::min(LastIndex() - VisibleLines, TopLine + VisibleLines));
        break;
    default:
        cursorKey = false;
        break;
    }
    if (cursorKey) {
        // A move up or down may land on a shorter line than the column it came from.
        CurPos = std::clamp(CurPos, 0, std::max(0, CursorLimit(CurrentLine)));
        // With shift held the anchor stays, so the selection grows or shrinks with the cursor.
        if (!mods.shift) {
            SelectLine = CurrentLine;
            SelectBegin = CurPos;
        }
        CheckLineVis();
        return KeyOutcome::Handled;
    }
    if (ro)
        return KeyOutcome::Handled;
    // Only keys that stand for a character type one; Insert, the function keys
    // and the like leave the text as it is.
    char c = 0;
    if (key == kEnter || key == 10)
        c = '\r';
    else if (key >= 32 && key < 127)
        c = static_cast<char>(key);
    if (c == 0)
        return KeyOutcome::Handled;
    if (HasSelection())
        RemoveText();
    // Lines is indexed again, not through `line`, because RemoveText may have moved the cursor and
    // cut the text anew.
    Lines[CurrentLine].insert(CurPos, 1, c);
    ++CurPos;
    Changed = 1;
    CheckLines(-1);
    return KeyOutcome::Handled;
}

void MLTextCore::PlaceCursor(int innerY, int textX, bool dragging)
{
    const int lh = std::max(1, LineHeight);
    // Division rounds toward zero in C++, so points above the text need their own formula: with a
    // line height of 16, -1 gives -1 and -17 gives -2.
    int offset = innerY >= 0 ? innerY / lh : -((-innerY + lh - 1) / lh);
    int line = TopLine + offset;
    if (line < 0) {
        line = 0;
        TopLine = 0;
    } else if (line < TopLine) {
        // A drag brings the line under the pointer to the top; a click shows one more line above
        // it.
        TopLine = dragging ? line : std::max(0, line - 1);
    }
    line = std::min(line, LastIndex());
    if (line > TopLine + VisibleLines)
        TopLine = std::max(0, line - VisibleLines);
    vbarState.value = TopLine;

    const std::string &s = Lines[line];
    const int len = static_cast<int>(s.size());
    int index = len;
    if (textX < TextWidth(s)) {
        index = 0;
        int left = 0;
        for (int k = 0; k < len; ++k) {
            // The whole text up to the character is measured, not the character alone, so the
            // edges agree with the width of the line.
            const int right = TextWidth(std::string_view(s).substr(0, k + 1));
            if (textX < right) {
                // The cursor goes to the nearer edge: for a character from 10 to 18, 15 lands
                // after it and 13 before it. The last character is the exception; only a point
                // past the text puts the cursor behind it.
                if (k == len - 1)
                    index = k;
                else
                    index = textX * 2 > left + right ? k + 1 : k;
                break;
            }
            left = right;
        }
    }
    if (index == len && EndsHard(line))
        index = len - 1;
    CurrentLine = line;
    CurPos = std::max(0, index);
    if (!dragging) {
        SelectLine = CurrentLine;
        SelectBegin = CurPos;
    }
}

// Moves the cursor to the end of the word and the anchor to its start: in "foo bar" at 5 the
// cursor goes to 7 and the anchor to 4. Where no word touches the cursor, the single character
// before it is selected.
void MLTextCore::SelectWord()
{
    ClampCursor();
    const std::string &s = Lines[CurrentLine];
    const int len = static_cast<int>(s.size());
    while (CurPos < len && IsWordChar(s[CurPos]))
        ++CurPos;
    SelectLine = CurrentLine;
    // Still 0 after the loop means the line is empty or starts with no word character, so the
    // first character, if there is one, is selected.
    if (CurPos == 0) {
        SelectBegin = 0;
        if (len > 0)
            CurPos = 1;
    } else if (!IsWordChar(s[CurPos - 1])) {
        SelectBegin = CurPos - 1;
    } else {
        int b = CurPos;
        while (b > 0 && IsWordChar(s[b - 1]))
            --b;
        SelectBegin = b;
    }
}
