#pragma once
#include "gfx/image.h"
#include "gfx/nine_slice.h"
#include "kit/base.h"

// A bar filled in proportion to its value within Min..Max, horizontal or
// vertical. Enabled, a press sets the value from the pointer and sends a
// change (10) with it; the screens disable theirs, which only show.
class ifsoGUI_ProgressBar : public ifsoGUI_Base {
public:
    ifsoGUI_ProgressBar(int x, int y, int w, int h, const std::string &name, int vertical = 0);
    static ifsoGUI_ProgressBar *Create(int x, int y, int w, int h, const std::string &name, int vertical = 0);

    void SetValue(int value);  // clamped to the range; no event
    int GetValue() const { return Value; }

    void gMouseDown(int button, int px, int py) override;
    void Refresh() override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    int Min = 0, Max = 100, Value = 0, Vertical = 0;
    gfx::Color BarColor{255, 255, 255, 255};

    static gfx::NineSlice gImage;
    static gfx::ImagePtr gTile, gStretch;
    static void LoadTheme();
};
