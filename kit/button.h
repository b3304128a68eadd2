#pragma once
#include "gfx/nine_slice.h"
#include "kit/base.h"

// A push button: the skin's button box (normal, pointer over, pressed) with a
// centred label. Space or Enter click it while it has the focus.
class ifsoGUI_Button : public ifsoGUI_Base {
public:
    ifsoGUI_Button(int x, int y, int w, int h, const std::string &name, const std::string &label = {});
    static ifsoGUI_Button *Create(int x, int y, int w, int h, const std::string &name, const std::string &label = {});

    void SetLabel(const std::string &label) { Label = label; }
    std::string GetText() const override { return Label; }

    int MouseStatus(int px, int py) override;
    void KeyPress(int key) override;
    void Refresh() override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    std::string Label;
    // Own pictures (a list's header buttons bring theirs); the theme's otherwise.
    int UseClassImages = 1;
    gfx::NineSlice lImage, lImageDown, lImageOver;

    static gfx::NineSlice gImage, gImageDown, gImageOver;
    static void LoadTheme();

protected:
    const gfx::NineSlice &CurrentImage() const;
};
