#pragma once
#include "gfx/nine_slice.h"
#include "kit/base.h"

// A container drawn as the skin's panel box in its colour (the tint) and
// alpha. Its children are clipped to the inside of its border. A transparent
// panel lets presses through to what lies behind it; its children still take them.
class ifsoGUI_Panel : public ifsoGUI_Base {
public:
    ifsoGUI_Panel(int x, int y, int w, int h, const std::string &name);
    static ifsoGUI_Panel *Create(int x, int y, int w, int h, const std::string &name);

    void SetShowBorder(int show);
    // Panels never scroll their content; layouts still state "no scroll bars".
    void SetScrollBars(int on) { ScrollBars = on; }
    // The box picture this panel draws (a combo box's drop-down uses its own).
    void SetSkin(const gfx::NineSlice *skin) { skin_ = skin; Refresh(); }

    void Refresh() override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    int ShowBorder = 1;
    int ScrollBars = 0;

    static gfx::NineSlice gImage;
    static void LoadTheme();

private:
    const gfx::NineSlice *skin_ = nullptr;
};
