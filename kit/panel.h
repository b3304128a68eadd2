#pragma once
#include "gfx/nine_slice.h"
#include "kit/base.h"

class ifsoGUI_ScrollBar;

// A container drawn as the skin's panel box in its colour (the tint) and
// alpha. Its children are clipped to the inside of its border. A transparent
// panel lets presses through to what lies behind it; its children still take them.
// With scroll bars on, content that reaches below the inside scrolls: a
// vertical bar appears at the right and the wheel moves it.
class ifsoGUI_Panel : public ifsoGUI_Base {
public:
    ifsoGUI_Panel(int x, int y, int w, int h, const std::string &name);
    static ifsoGUI_Panel *Create(int x, int y, int w, int h, const std::string &name);

    void SetShowBorder(int show);
    void SetScrollBars(int on);
    int ScrollY() const { return scrollY_; }
    void ScrollTo(int y);  // kept within the content
    // The lowest bottom edge of the shown children: what the bar scrolls over.
    int ContentHeight() const;
    // Keeps the place and size it has now while all it holds (hidden children
    // too) fits in it and in its page; else it is cut to its page and scrolls,
    // widened by the bar where the bar would cover its content and the page
    // has room. Measured again each time it lays out its bar, so content moved
    // after this call counts where it lies then.
    void ScrollWhenShort();
    // The box picture this panel draws (a combo box's drop-down uses its own).
    void SetSkin(const gfx::NineSlice *skin) { skin_ = skin; Refresh(); }

    void Refresh() override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;
    void GetAbsoluteXY(int &ax, int &ay, const ifsoGUI_Base *who) const override;
    bool IsMouseOver(int px, int py) override;
    void KeyPress(int key) override;
    int RevealRows(int top, int bottom, const ifsoGUI_Base *from) override;
    void SlaveEvent(ifsoGUI_Base *part, int id, int data, int ex, int ey) override;

    int ShowBorder = 1;
    int ScrollBars = 0;
    // The bar lies over the right of the inside, this wide.
    static constexpr int kScrollBarWidth = 16;

    static gfx::NineSlice gImage;
    static void LoadTheme();

private:
    void LayOutScroll();  // shows the bar when needed, keeps the offset in range
    void MakeBar();
    void MeasureAgainstPage();
    bool whenShort_ = false;
    int keptW_ = 0, keptH_ = 0, keptBars_ = 0;
    const gfx::NineSlice *skin_ = nullptr;
    ifsoGUI_ScrollBar *vbar_ = nullptr;
    int scrollY_ = 0;
};
