/*
 * Declares a combo box made of two cooperating halves: ComboCore holds the items and the choice,
 * and the kit gadget handles pointer, focus and painting. The list gadget sits in a separate
 * top-level panel, which is sized and placed each time it opens. Events from the list and panel
 * come back through SlaveEvent, and the core reaches the gadget through the protected overrides.
 * Theme pictures are loaded once for the class and copied into each box by Refresh.
 */
#pragma once
#include "gfx/nine_slice.h"
#include "kit/base.h"
#include "kit/panel.h"
#include "shell/gadgets/combo_core.h"

#include <string>

class ifsoGUI_ListBox;
class ifsoGUI_Combobox;

// The drop-down panel of a combo box: a top-level panel, always on top,
// placed in screen coordinates whatever its owner.
class ifsoGUI_ComboBoxDrop : public ifsoGUI_Panel {
public:
    ifsoGUI_ComboBoxDrop(int x, int y, int w, int h, const std::string &name);
    static ifsoGUI_ComboBoxDrop *Create(int x, int y, int w, int h, const std::string &name);
    void GetAbsoluteXY(int &ax, int &ay, const ifsoGUI_Base *who) const override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    static gfx::NineSlice gImage;
};

// The drop-down chooser: the chosen item's name and an arrow button; a click
// opens the item list below it; a changed pick is reported as a change (10).
class ifsoGUI_Combobox : public ifsoGUI_Base, public ComboCore {
public:
    ifsoGUI_Combobox(int x, int y, int w, int h, const std::string &name);
    static ifsoGUI_Combobox *Create(int x, int y, int w, int h, const std::string &name);

    void HideDropBox();
    void ShowDropBox();
    void SetShowItems(int count);
    // Hides the core's AddItem, as RemoveAll does its namesake, to keep the list gadget in step;
    // adding through ComboCore directly would leave the list without the row.
    void AddItem(const std::string &name, int data, const std::string &tip = {}, int select = 0);
    void RemoveAll();
    std::string GetText() const override { return GetSelectedName(); }

    void Refresh() override;
    void SetVisible(int visible) override;
    bool IsMouseOver(int px, int py) override;
    void gMouseDown(int button, int px, int py) override;
    void gMouseUp(int button, int px, int py) override;
    int MouseStatus(int px, int py) override;
    void KeyPress(int key) override;
    void GainFocus(ifsoGUI_Base *from) override;
    void LostFocus(ifsoGUI_Base *to) override;
    void NextGadget(std::vector<ifsoGUI_Base *> &order) override;
    void SlaveEvent(ifsoGUI_Base *part, int id, int data, int ex, int ey) override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    // Both are set in the constructor; CalcBox does nothing while either is null.
    ifsoGUI_ComboBoxDrop *dropPanel = nullptr;
    ifsoGUI_ListBox *dropList = nullptr;
    int ButtonWidth = 0, ImageButtonLeft = 0, ImageButtonRight = 0;
    gfx::NineSlice lImage, lImageDown, lImageOver, lImageButton, lImageButtonDown, lImageButtonOver;
    gfx::ImagePtr lImageArrow;

    static gfx::NineSlice gImage, gImageDown, gImageOver, gImageButton, gImageButtonDown, gImageButtonOver;
    static gfx::ImagePtr gImageArrow;
    static void SystemEvent(int id);

protected:
    // Passes the core's events on as the gadget's own, with zero coordinates.
    void Emit(int id, int data) override { SendEvent(id, data, 0, 0); }
    void OnItemsChanged() override;
    void CloseDrop() override { HideDropBox(); }

private:
    void CalcBox();
    // True from an accepted press until the release or a loss of focus; it also selects the down
    // pictures.
    bool pressed_ = false;
};
