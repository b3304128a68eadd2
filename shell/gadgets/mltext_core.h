#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The text of a multi-line text box without any drawing: its lines, cursor,
// selection, scrolling state and the rules that cut it into lines. The gadget
// (ifsoGUI_MLTextBox) derives from it, binds the width measure to its font and
// mirrors the two scroll-bar states below onto its real scroll bars.
class MLTextCore {
public:
    using Measure = std::function<int(std::string_view)>;

    // State the gadget copies onto a kit scroll bar after every change.
    struct BarState {
        int value = 0;
        int max = 0;
        int span = 0;
        int length = 0;  // along the bar
        bool shown = false;
    };

    MLTextCore();
    virtual ~MLTextCore() = default;

    // --- the text
    std::vector<std::string> Lines{std::string()};
    int TopLine = 0;
    int VisibleLines = 0;
    int ClientWidth = 0;
    int LineHeight = 1;
    int VScrollbar = 2, HScrollbar = 2;
    int VBarOn = 0, HBarOn = 0;
    int ScrollBarWidth = 20;
    int CurrentLine = 0, CurPos = 0;
    int Changed = 0;
    int WordWrap = 1;
    int LongestLine = 0, LongestValue = 0;
    int ReadOnly_ = 0;
    // A read-only box ends a line at "|"; one that shows the system's
    // messages keeps it as a character, since they quote names that hold it.
    int BarEndsLine_ = 1;
    bool BarIsEnd() const { return ReadOnly_ && BarEndsLine_; }
    int OriginX = 0;
    int SelectBegin = 0, SelectLine = 0;
    // Inner size (inside the borders); set by the gadget's layout.
    int InnerWidth = 0, InnerHeight = 0;
    BarState vbarState, hbarState;

    void SetMeasure(Measure m) { measure_ = std::move(m); }
    int TextWidth(std::string_view s) const { return measure_ ? measure_(s) : 0; }

    // Whole text as one string (lines joined; their endings are part of them).
    std::string GetValue() const;
    // Sets the text and cuts it into lines; the cursor keeps its place where
    // the new text still has it, else goes to the end of the text.
    void SetTextValue(std::string_view text);

    // Geometry after a size, border, font or mode change (the layout).
    // lineHeight: the font's text height; cursorWidth: the cursor's thickness.
    void Relayout(int innerWidth, int innerHeight, int lineHeight, int cursorWidth);

    // The cutting pass: -2 the whole text, -1 around the cursor, else from that line.
    void CheckLines(int start);
    void CheckLineVis();

    // --- editing
    bool HasSelection() const { return SelectLine != CurrentLine || SelectBegin != CurPos; }
    void RemoveText();
    // One key; the gadget handles focus, clock and events around it.
    // Returns true when the key reached the box's handling (event 11 is due).
    struct KeyMods {
        bool ctrl = false, shift = false, alt = false;
    };
    enum class KeyOutcome { Ignored, Copy, Cut, Paste, Escape, Handled };
    KeyOutcome Key(int key, KeyMods mods);
    // Wheel: the vertical bar moves by step times the wheel movement.
    void Wheel(int movement, int step = 1);
    void SetTopLine(int value);
    void SetOriginX(int value);

    // --- mouse: cursor from a point inside the text area (y relative to the
    // inner top, x relative to the text's left edge already shifted by OriginX).
    void PlaceCursor(int innerY, int textX, bool dragging);
    void SelectWord();

    static bool IsWordChar(char c);

protected:
    // Dropping the focus on Escape: the gadget makes no gadget active.
    virtual void OnEscape() {}

private:
    Measure measure_;

    bool IsEnd(char c) const { return c == '\r' || (BarIsEnd() && c == '|'); }
    bool EndsHard(int i) const;
    int LastIndex() const { return static_cast<int>(Lines.size()) - 1; }
    int LineWidth(int i) const { return TextWidth(Lines[i]); }
    int CursorLimit(int line) const;  // last place a cursor may stand in a line
    void ClampCursor();

    // The steps of the pass; each returns true when it changed the lines.
    bool CheckEmptyLine(int i);
    bool CheckEnding(int i, char ending);
    bool CheckLong(int i);
    bool CheckShortSpace(int i);
    bool CheckShortChar(int i);
    void CheckLongestLine();
    void UpdateLongest(int e);
    void PassWrapped(int start, int budget);
    void PassUnwrapped(int start, int budget);
    bool DecideVBar();
    void DecideHBar();
    void SizeBars();

    // Moves that keep the cursor on its character.
    void MoveTailDown(int i, int pos);
    void MoveHeadUp(int i, int count);
    void JoinNext(int i);
    void RemoveLine(int i);

    int VBarLength() const;
    int VisibleLinesFor(bool hbarOn) const;
};
