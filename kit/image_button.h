#pragma once
#include "gfx/image.h"
#include "kit/base.h"

// A picture that acts as a button: its normal, pointer-over and pressed
// images stretched over the gadget. Disabled, it shows the normal image and
// takes no input (logos, backgrounds, banners). No image, nothing drawn.
class ifsoGUI_ImageButton : public ifsoGUI_Base {
public:
    ifsoGUI_ImageButton(int x, int y, int w, int h, const std::string &name, const std::string &label = {});
    static ifsoGUI_ImageButton *Create(int x, int y, int w, int h, const std::string &name,
                                       const std::string &label = {});

    // Missing over and pressed images fall back to the normal one.
    void SetImages(gfx::ImagePtr normal, gfx::ImagePtr over = nullptr, gfx::ImagePtr down = nullptr);
    const gfx::ImagePtr &GetImage() const { return Image; }
    void SetLabel(const std::string &label) { Label = label; }
    std::string GetText() const override { return Label; }

    int MouseStatus(int px, int py) override;
    void KeyPress(int key) override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    std::string Label;  // kept for the program; the picture says it
    gfx::ImagePtr Image, ImageOver, ImageDown;
};
