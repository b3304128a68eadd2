#pragma once
#include "gfx/nine_slice.h"
#include "kit/base.h"

#include <cstdint>

// A single-line text box. It reports a change (10) once, when it loses the
// focus after an edit (or on Enter), so a screen applies a value when the user
// is done with it; every handled key also sends a key hit (11) with its code.
// Control C, X and V copy, cut and paste through the kit's clipboard and send
// 16, 17 and 18; Control A selects everything.
class ifsoGUI_TextBox : public ifsoGUI_Base {
public:
    ifsoGUI_TextBox(int x, int y, int w, int h, const std::string &name, const std::string &text = {});
    static ifsoGUI_TextBox *Create(int x, int y, int w, int h, const std::string &name, const std::string &text = {});

    void SetText(const std::string &text);  // no event; the cursor goes to the end
    std::string GetText() const override { return Text; }
    void SetReadOnly(int readOnly) { ReadOnly = readOnly; }
    void SetMaxLength(int chars) { MaxLength = chars > 0 ? chars : 0; }
    void SetShowBorder(int show);
    void SetDrawBackground(int draw) { DrawBackground = draw; }

    void gMouseDown(int button, int px, int py) override;
    int MouseStatus(int px, int py) override;
    void KeyPress(int key) override;
    void GainFocus(ifsoGUI_Base *from) override;
    void LostFocus(ifsoGUI_Base *to) override;
    void Refresh() override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    std::string Text;
    size_t CurPos = 0, SelectBegin = 0;  // byte positions; the selection runs anchor..cursor
    int OriginX = 0, Changed = 0, ReadOnly = 0, MaxLength = 0;
    int ShowBorder = 1, DrawBackground = 1, BlinkRate = 500;
    uint32_t LastBlink = 0;
    gfx::Color SelectColor{120, 120, 255, 255};

    static gfx::NineSlice gImage;
    static void LoadTheme();

private:
    size_t PosAt(int px) const;
    bool DeleteSelection();
    void Insert(const std::string &text);
    void KeepCursorVisible();
    int InnerWidth() const { return w - BorderLeft - BorderRight - 4; }
};
