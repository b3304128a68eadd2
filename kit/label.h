#pragma once
#include "gfx/nine_slice.h"
#include "kit/base.h"

// One line of text, aligned left, centred or right and centred vertically,
// optionally on the skin's label box in the gadget colour.
class ifsoGUI_Label : public ifsoGUI_Base {
public:
    enum Align { Left = 0, Centre = 1, Right = 2 };

    ifsoGUI_Label(int x, int y, int w, int h, const std::string &name, const std::string &caption = {});
    static ifsoGUI_Label *Create(int x, int y, int w, int h, const std::string &name, const std::string &caption = {});

    void SetCaption(const std::string &caption) { Caption = caption; }
    const std::string &GetCaption() const { return Caption; }
    std::string GetText() const override { return Caption; }
    void SetAlignment(int align) { Alignment = align; }
    void SetDrawBackground(int draw) { DrawBackground = draw; }
    void SetShowBorder(int show);

    void Refresh() override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    std::string Caption;
    int Alignment = Left;
    int DrawBackground = 1;
    int ShowBorder = 0;
    // The alpha the caption is drawn with; below 0 the gadget's own. A
    // see-through marker keeps its number solid.
    float TextAlpha = -1.0f;
    // An outline of one pixel round the caption, drawn where its alpha is
    // above 0: a caption moving over grounds of every shade (a marker
    // crossing the pitch's lines) reads on its outline.
    gfx::Color TextHalo{0, 0, 0, 0};

    static gfx::NineSlice gImage;
    static void LoadTheme();
};
