#pragma once
#include "gfx/nine_slice.h"
#include "kit/base.h"

class ifsoGUI_ScrollBar;

// One entry of a list box: its text, its number and a tip.
struct ifsoGUI_ListItem {
    std::string Name;
    int Data = 0;
    std::string Tip;
    int Selected = 0;
};

// A list of items with a vertical scroll bar (a part named name + "_vbar").
// Events, data always the item's index:
//   10 change: a press or a navigation key moved the selection;
//    1 click:  a release over the item pressed (x, y the pointer), or a
//              navigation key (x and y -1), so an owner can follow the keys;
//    4 double click: a second press on the item within 499 ms, or Enter.
class ifsoGUI_ListBox : public ifsoGUI_Base {
public:
    ifsoGUI_ListBox(int x, int y, int w, int h, const std::string &name);
    static ifsoGUI_ListBox *Create(int x, int y, int w, int h, const std::string &name);

    void AddItem(const std::string &name, int data = 0, const std::string &tip = {}, int select = 0);
    void RemoveAll();
    int Count() const { return static_cast<int>(Items.size()); }
    const ifsoGUI_ListItem *GetItem(int index) const;
    int GetSelected() const { return LastSelected; }
    void SetSelected(int index);  // -1 selects nothing; no event
    std::string GetSelectedName() const;
    int GetSelectedData() const;  // 0 when nothing is selected
    void SetMultiSelect(int multi) { MultiSelect = multi; }
    void SetShowBorder(int show);
    void SetVScrollbar(int mode);  // 0 never, 1 always, 2 when needed
    void SetHScrollbar(int mode) { HScrollbar = mode; }  // items are never wider than the box
    int ItemAt(int px, int py) const;  // the item under a point, -1 none
    std::string GetText() const override { return GetSelectedName(); }

    bool IsMouseOver(int px, int py) override;
    void gMouseDown(int button, int px, int py) override;
    void gMouseUp(int button, int px, int py) override;
    void KeyPress(int key) override;
    void SlaveEvent(ifsoGUI_Base *part, int id, int data, int ex, int ey) override;
    void Refresh() override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    std::vector<ifsoGUI_ListItem> Items;
    int LastSelected = -1, Highlighted = -1, TopItem = 0, VisibleRows = 0, ItemHeight = 0;
    int MultiSelect = 0, ShowBorder = 1, VScrollbar = 2, HScrollbar = 0, VBarOn = 0;
    int ScrollBarWidth = 20;
    int MouseItem = -1;  // the item the pending press began on
    gfx::Color HighlightColor{220, 220, 255, 255}, SelectColor{40, 40, 255, 255};
    gfx::Color SelectTextColor{255, 255, 255, 255};
    ifsoGUI_ScrollBar *VBar = nullptr;

    static gfx::NineSlice gImage;
    static void LoadTheme();

    void ScrollTo(int index);  // the fewest rows' scroll that shows the item

private:
    void Choose(int index, bool fromKey);
};
