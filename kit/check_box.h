#pragma once
#include "gfx/image.h"
#include "kit/base.h"

// A tick box with its caption to the right. A click or Space flips it and
// sends a change (10) whose data is the new state; SetChecked sends nothing.
class ifsoGUI_CheckBox : public ifsoGUI_Base {
public:
    ifsoGUI_CheckBox(int x, int y, int w, int h, const std::string &name, const std::string &caption = {});
    static ifsoGUI_CheckBox *Create(int x, int y, int w, int h, const std::string &name,
                                    const std::string &caption = {});

    void SetChecked(int checked) { Checked = checked ? 1 : 0; }
    int GetChecked() const { return Checked; }
    void SetCaption(const std::string &caption) { Caption = caption; }
    std::string GetText() const override { return Caption; }

    void gMouseUp(int button, int px, int py) override;
    int MouseStatus(int px, int py) override;
    void KeyPress(int key) override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    std::string Caption;
    int Checked = 0;

    static gfx::ImagePtr gImageOn, gImageOff;
    static void LoadTheme();

private:
    void Toggle();
};
