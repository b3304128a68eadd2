#pragma once
#include "gfx/nine_slice.h"
#include "kit/base.h"

// A scroll bar: arrow buttons at both ends and a thumb on a track. Its value
// runs from 0 to Max - VisibleSpan; the arrows and the wheel move it by Step,
// a press on the track by the visible span. Every change of the value, also
// through SetValue, sends a change (10) with the value (to its Master when it
// is a part), so the owner scrolls in one place.
class ifsoGUI_ScrollBar : public ifsoGUI_Base {
public:
    ifsoGUI_ScrollBar(int x, int y, int w, int h, const std::string &name, int vertical = 1);
    static ifsoGUI_ScrollBar *Create(int x, int y, int w, int h, const std::string &name, int vertical = 1);

    void SetValue(int value);
    int GetValue() const { return Value; }
    void SetMax(int max);
    void SetVisibleSpan(int span);
    void SetStep(int step) { Step = step > 0 ? step : 1; }
    int MaxValue() const { return Max - VisibleSpan > 0 ? Max - VisibleSpan : 0; }

    void gMouseDown(int button, int px, int py) override;
    void gMouseUp(int button, int px, int py) override;
    int MouseStatus(int px, int py) override;
    void KeyPress(int key) override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    int Vertical = 1;
    int Value = 0, Max = 1, VisibleSpan = 1, Step = 1;
    int Dragging = 0, DragOffset = 0;

    static gfx::NineSlice gThumb, gThumbOver, gThumbDown, gButton, gButtonOver, gButtonDown, gBack;
    static void LoadTheme();

private:
    struct Geometry { int length, button, track, thumbPos, thumbLen; };
    Geometry Measure() const;
    int AlongAxis(int px, int py) const;  // pointer position along the bar
};
