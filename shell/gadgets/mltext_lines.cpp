// Cutting the text of a multi-line box into lines. The pass works locally
// around a change and goes on only as far as the change spreads.
#include "shell/gadgets/mltext_core.h"

#include <algorithm>

// Settles where each line in Lines ends, by small steps that move text over the boundary to the
// next line, or join or remove lines, while CurrentLine and CurPos follow the text. Relayout sets
// the sizes first, then CheckLines runs the wrapped or the unwrapped pass from a start line. A
// step that returns true has changed the text, so the pass looks at the same line again before
// going on. The vertical bar is decided after the pass, since it alters ClientWidth and with word
// wrap forces a new cut; the horizontal bar, cursor and scroll position come last.
MLTextCore::MLTextCore() = default;

bool MLTextCore::EndsHard(int i) const
{
    const std::string &s = Lines[i];
    return !s.empty() && IsEnd(s.back());
}

// --- moves that keep the cursor on the same character

void MLTextCore::RemoveLine(int i)
{
    Lines.erase(Lines.begin() + i);
    if (CurrentLine > i)
        --CurrentLine;
}

// Cuts line i at pos and puts the rest in front of the next line, adding a line when i is the
// last. With "one two three" cut at 8 and the cursor at 10, "three" goes down and the cursor lands
// at 2 on the lower line; a cursor exactly at pos goes down too.
void MLTextCore::MoveTailDown(int i, int pos)
{
    std::string tail = Lines[i].substr(pos);
    Lines[i].erase(pos);
    if (i == LastIndex()) {
        Lines.emplace_back();
    } else if (CurrentLine == i + 1) {
        CurPos += static_cast<int>(tail.size());
    }
    Lines[i + 1].insert(0, tail);
    if (CurrentLine == i && CurPos >= pos && !tail.empty()) {
        CurrentLine = i + 1;
        CurPos -= pos;
    }
}

void MLTextCore::MoveHeadUp(int i, int count)
{
    // Measured before the append, since a cursor in the moved head lands after the old text: with
    // 6 characters here, 4 moved and the cursor at 2, it goes to 8 on line i, while a cursor at 4
    // becomes 0 on the lower line.
    const int before = static_cast<int>(Lines[i].size());
    Lines[i] += Lines[i + 1].substr(0, count);
    Lines[i + 1].erase(0, count);
    if (CurrentLine == i + 1) {
        if (CurPos < count) {
            CurrentLine = i;
            CurPos += before;
        } else {
            CurPos -= count;
        }
    }
}

void MLTextCore::JoinNext(int i)
{
    const int before = static_cast<int>(Lines[i].size());
    Lines[i] += Lines[i + 1];
    Lines.erase(Lines.begin() + i + 1);
    if (CurrentLine == i + 1) {
        CurrentLine = i;
        CurPos += before;
    } else if (CurrentLine > i + 1) {
        --CurrentLine;
    }
}

// --- the steps

bool MLTextCore::CheckEmptyLine(int i)
{
    if (!Lines[i].empty() || Lines.size() == 1)
        return false;
    const bool last = i == LastIndex();
    // The empty line after a final hard end, which CheckEnding adds, is kept; without it the
    // cursor would have no line to stand on after that end.
    if (last && i > 0 && EndsHard(i - 1))
        return false;
    if (CurrentLine == i) {
        CurrentLine = last ? i - 1 : i;
        CurPos = 0;
        Lines.erase(Lines.begin() + i);
        return true;
    }
    RemoveLine(i);
    return true;
}

// A carriage return (or, read-only, a "|") followed by text splits the line.
bool MLTextCore::CheckEnding(int i, char ending)
{
    const std::string &s = Lines[i];
    const size_t at = s.find(ending);
    if (at == std::string::npos)
        return false;
    if (at + 1 < s.size()) {
        MoveTailDown(i, static_cast<int>(at) + 1);
        return true;
    }
    // Ending as the last character of the last line: an empty line follows it.
    if (i == LastIndex()) {
        Lines.emplace_back();
        if (CurrentLine == i && CurPos >= static_cast<int>(at)) {
            CurrentLine = i + 1;
            CurPos = 0;
        }
    }
    return false;
}

bool MLTextCore::CheckLong(int i)
{
    const std::string &s = Lines[i];
    if (s.size() <= 1 || LineWidth(i) <= ClientWidth)
        return false;
    // After the last space, not counting a space that ends the line.
    size_t space = s.size() >= 2 ? s.rfind(' ', s.size() - 2) : std::string::npos;
    // In "ab cd " the search starts at index 4 and finds the space at 2, so "ab " stays. Without
    // such a space one character goes down per call, and the pass calls again until the line fits
    // or holds a single character.
    const int pos = space != std::string::npos ? static_cast<int>(space) + 1
                                               : static_cast<int>(s.size()) - 1;
    MoveTailDown(i, pos);
    return true;
}

bool MLTextCore::CheckShortSpace(int i)
{
    const std::string &s = Lines[i];
    if (s.empty() || s.back() != ' ' || i == LastIndex())
        return false;
    const std::string &next = Lines[i + 1];
    if (TextWidth(s + next) < ClientWidth) {
        JoinNext(i);
        return true;
    }
    const size_t space = next.find(' ');
    if (space != std::string::npos && TextWidth(s + next.substr(0, space + 1)) < ClientWidth) {
        MoveHeadUp(i, static_cast<int>(space) + 1);
        return true;
    }
    return false;
}

// A line that ends in neither a hard end nor a space was cut inside a word. The attempts run in
// order: join the whole next line, fetch the rest of the word, or send the word's beginning down
// to its rest. Only a line with no space of its own gets as far as taking a single character.
bool MLTextCore::CheckShortChar(int i)
{
    const std::string &s = Lines[i];
    if (s.empty() || IsEnd(s.back()) || s.back() == ' ' || i == LastIndex())
        return false;
    const std::string &next = Lines[i + 1];
    if (TextWidth(s + next) <= ClientWidth) {
        JoinNext(i);
        return true;
    }
    const size_t space = next.find(' ');
    if (space != std::string::npos && TextWidth(s + next.substr(0, space + 1)) < ClientWidth) {
        MoveHeadUp(i, static_cast<int>(space) + 1);
        return true;
    }
    const size_t own = s.rfind(' ');
    if (own != std::string::npos) {
        // The split word is reunited on the line below.
        MoveTailDown(i, static_cast<int>(own) + 1);
        return true;
    }
    if (!next.empty() && TextWidth(s + next.substr(0, 1)) < ClientWidth) {
        MoveHeadUp(i, 1);
        return true;
    }
    return false;
}

void MLTextCore::CheckLongestLine()
{
    LongestLine = 0;
    LongestValue = 0;
    for (int i = 0; i <= LastIndex(); ++i) {
        const int w = LineWidth(i);
        if (w > LongestValue) {
            LongestValue = w;
            LongestLine = i;
        }
    }
}

// Only when the recorded line has shrunk must all lines be searched, since another may now be the
// widest; otherwise comparing this one width is enough.
void MLTextCore::UpdateLongest(int e)
{
    const int w = LineWidth(e);
    if (e == LongestLine) {
        if (w < LongestValue)
            CheckLongestLine();
        else
            LongestValue = w;
    } else if (w > LongestValue) {
        LongestLine = e;
        LongestValue = w;
    }
}

// A hostile measure (widths that are not monotonic) must not hang the game:
// the pass gives up after far more steps than any real text needs.
static long long StepCap(const std::vector<std::string> &lines)
{
    long long chars = 0;
    for (const std::string &s : lines)
        chars += static_cast<long long>(s.size());
    return 64 * (chars + static_cast<long long>(lines.size())) + 1024;
}

void MLTextCore::PassWrapped(int e, int budget)
{
    long long steps = StepCap(Lines);
    while (e <= LastIndex() && --steps > 0) {
        if (CheckEmptyLine(e))
            continue;
        const bool changed = CheckEnding(e, '\r') || (BarIsEnd() && CheckEnding(e, '|')) ||
                             CheckLong(e) || CheckShortSpace(e) || CheckShortChar(e);
        if (changed) {
            ++budget;
            continue;
        }
        if (budget <= 1)
            break;
        --budget;
        ++e;
    }
}

// Without wrap a line ends only at a hard end or at the end of the text, so a line with neither
// takes in the next one until it has an end. Its width is recorded only then, when the line is
// whole.
void MLTextCore::PassUnwrapped(int e, int budget)
{
    long long steps = StepCap(Lines);
    while (e <= LastIndex() && --steps > 0) {
        if (CheckEnding(e, '\r') || (BarIsEnd() && CheckEnding(e, '|'))) {
            ++budget;
            continue;
        }
        if (EndsHard(e) || e == LastIndex()) {
            UpdateLongest(e);
            if (budget <= 1)
                break;
            --budget;
            ++e;
        } else {
            JoinNext(e);
        }
    }
}

// One less than the rows that fit: at a height of 100 with rows of 16, 6 fit and the result is 5.
// It is the distance from the top line to the last full row, so DecideVBar wants a bar from the
// seventh line on.
int MLTextCore::VisibleLinesFor(bool hbarOn) const
{
    const int height = InnerHeight - (hbarOn ? ScrollBarWidth : 0);
    return height / std::max(1, LineHeight) - 1;
}

int MLTextCore::VBarLength() const
{
    return InnerHeight - (HBarOn ? ScrollBarWidth : 0);
}

// Returns true when the bar changed with word wrap on, so the text must be cut again.
bool MLTextCore::DecideVBar()
{
    if (VScrollbar != 2)
        return false;
    const bool needed = static_cast<int>(Lines.size()) > VisibleLines + 1;
    if (needed == (VBarOn != 0))
        return false;
    VBarOn = needed ? 1 : 0;
    ClientWidth += needed ? -ScrollBarWidth : ScrollBarWidth;
    if (WordWrap)
        return true;
    hbarState.length = InnerWidth - (VBarOn ? ScrollBarWidth : 0);
    return false;
}

void MLTextCore::DecideHBar()
{
    if (HScrollbar != 2 || WordWrap)
        return;
    const bool needed = ClientWidth < LongestValue;
    if (needed == (HBarOn != 0))
        return;
    HBarOn = needed ? 1 : 0;
    VisibleLines = VisibleLinesFor(needed);
    vbarState.length = VBarLength();
}

void MLTextCore::SizeBars()
{
    if (VBarOn) {
        vbarState.max = LastIndex();
        vbarState.span = VisibleLines;
    }
    if (HBarOn) {
        hbarState.max = LongestValue;
        hbarState.span = ClientWidth;
    }
    vbarState.shown = VBarOn != 0;
    hbarState.shown = HBarOn != 0;
}

void MLTextCore::CheckLines(int start)
{
    // A whole pass after a bar appears or goes with word wrap; it cannot flip back.
    for (int round = 0; round < 3; ++round) {
        int budget = 3;
        if (start == -2) {
            start = 0;
            budget = static_cast<int>(Lines.size());
            // The widest line is measured afresh: the old record may name a
            // line the new text no longer has.
            LongestLine = 0;
            LongestValue = 0;
        } else if (start == -1) {
            start = CurrentLine - 2;
        }
        start = std::max(0, std::min(start, LastIndex()));
        if (WordWrap)
            PassWrapped(start, budget);
        else
            PassUnwrapped(start, budget);
        if (LongestLine > LastIndex())
            CheckLongestLine();
        if (!DecideVBar())
            break;
        start = -2;
    }
    DecideHBar();
    SizeBars();
    ClampCursor();
    // The cut may have moved text between lines, so the selection's start is put on the cursor
    // instead of keeping a place that may be stale.
    SelectLine = CurrentLine;
    SelectBegin = CurPos;
    CheckLineVis();
}

void MLTextCore::Relayout(int innerWidth, int innerHeight, int lineHeight, int cursorWidth)
{
    InnerWidth = innerWidth;
    InnerHeight = innerHeight;
    LineHeight = std::max(1, lineHeight);
    // Computed afresh here, so the amounts DecideVBar adds and takes do not pile up. The 1 is the
    // pixel by which Draw insets the text: an inner width of 200 and a cursor of 1 leave 198.
    ClientWidth = innerWidth - cursorWidth - 1;
    if (VScrollbar == 1)
        VBarOn = 1;
    else if (VScrollbar == 0)
        VBarOn = 0;
    if (WordWrap)
        HBarOn = 0;
    else if (HScrollbar == 1)
        HBarOn = 1;
    else if (HScrollbar == 0)
        HBarOn = 0;
    vbarState.length = VBarLength();
    VisibleLines = VisibleLinesFor(HBarOn != 0);
    if (VBarOn) {
        hbarState.length = innerWidth - ScrollBarWidth;
        ClientWidth -= ScrollBarWidth;
    } else {
        hbarState.length = innerWidth;
    }
    CheckLines(-2);
}

void MLTextCore::CheckLineVis()
{
    const int last = LastIndex();
    // Keeps the view from running past the end: with ten lines, VisibleLines 5 and TopLine 7, the
    // sum 12 passes the last index 9 and TopLine becomes 4.
    if (TopLine + VisibleLines >= last)
        TopLine = last - VisibleLines;
    TopLine = std::max(0, TopLine);
    if (CurrentLine < TopLine)
        TopLine = CurrentLine;
    else if (CurrentLine >= TopLine + VisibleLines)
        TopLine = std::max(0, CurrentLine - VisibleLines);
    vbarState.value = TopLine;

    if (!HBarOn) {
        OriginX = 0;
    } else if (!ReadOnly_) {
        const std::string &line = Lines[CurrentLine];
        const int c = TextWidth(std::string_view(line).substr(0, CurPos));
        // The view goes this far beyond the cursor, so that the next few characters do not each
        // scroll it. With c 300, ClientWidth 200, OriginX 0 and a margin of 32, OriginX becomes
        // 132.
        const int margin = TextWidth("abcd");
        if (c < OriginX)
            OriginX = std::max(0, c - margin);
        else if (c - OriginX > ClientWidth)
            OriginX = std::min(c + margin - ClientWidth, LineWidth(CurrentLine));
    }
    hbarState.value = OriginX;
}
