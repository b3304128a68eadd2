#pragma once
#include "gfx/nine_slice.h"
#include "kit/base.h"
#include "shell/gadgets/mltext_core.h"

#include <string>

class ifsoGUI_ScrollBar;

// A text of several lines wrapped to the box, with scroll bars when needed;
// read-only news panels and editable commentary boxes alike.
class ifsoGUI_MLTextBox : public ifsoGUI_Base, public MLTextCore {
public:
    ifsoGUI_MLTextBox(int x, int y, int w, int h, const std::string &name);
    static ifsoGUI_MLTextBox *Create(int x, int y, int w, int h, const std::string &name);

    void SetShowBorder(int flag);
    void SetWordWrap(int flag);
    void SetValue(const std::string &text);
    // A message: broken between words (a long path after a "/") into lines
    // that fit the box with its bar shown, so the box keeps them as they are
    // and no word or character is cut where a line of its own would hold it.
    void SetWrappedValue(const std::string &text);
    void SetReadOnly(int flag) { ReadOnly_ = flag; }
    std::string GetText() const override { return GetValue(); }

    void Refresh() override;
    void SetFont(gfx::FontPtr font) override;
    bool IsMouseOver(int px, int py) override;
    void gMouseDown(int button, int px, int py) override;
    void gMouseUp(int button, int px, int py) override;
    int MouseStatus(int px, int py) override;
    void KeyPress(int key) override;
    void GainFocus(ifsoGUI_Base *from) override;
    void LostFocus(ifsoGUI_Base *to) override;
    void SlaveEvent(ifsoGUI_Base *part, int id, int data, int ex, int ey) override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    ifsoGUI_ScrollBar *VBar = nullptr, *HBar = nullptr;
    int ShowBorder = 1;
    int ShowBackground = 0;
    int CursorWidth = 1, CursorHeight = 0;
    int BlinkRate = 500;
    unsigned LastBlink = 0;
    unsigned LastMouseClick = 0;
    int SelectColor[3] = {120, 120, 255};
    gfx::NineSlice lImage;

    static gfx::NineSlice gImage;
    static void SystemEvent(int id);

protected:
    void OnEscape() override;

private:
    void SyncBars();
    void PointerToCursor(int px, int py, bool dragging);
    bool IsBar(const ifsoGUI_Base *g) const;
    bool syncing_ = false;
};
