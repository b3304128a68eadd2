#pragma once
#include "shell/gadgets/mcl_core.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The combo box's choice without its gadgets: the items, the chosen one, the
// list's own selection mark, the drop-down's size and what a pick sends.
// ifsoGUI_Combobox mirrors the items onto its kit list box.
class ComboCore {
public:
    virtual ~ComboCore() = default;

    std::vector<MCLComboItem> Items;
    int SelectedIndex = -1;  // the chosen item (`Selected`); -1 none
    int ListMark = -1;       // the item marked selected in the drop-down list
    int ShowItems = 20;
    int Dropped = 0;
    int Closed = 0;
    int NoMouseUp = 0;

    void AddItem(const std::string &name, int data, const std::string &tip, int select);
    void RemoveAll();
    std::string GetSelectedName() const;
    int GetSelectedData() const;
    void SetSelected(int index);
    void SetSelectedData(int number);

    struct DropSize {
        int panelW = 0, panelH = 0, listW = 0, listH = 0;
    };
    // Panel borders and the list's scroll bar width and row height come from the kit.
    DropSize CalcBox(int boxW, int rowHeight, int borderL, int borderR, int borderT, int borderB, int scrollBarW,
                     const std::function<int(std::string_view)> &measure) const;
    // Where the drop-down of that size opens for a box at (boxX, boxY), boxH
    // high, on an interface screenW by screenH: below the box, else above it
    // when only there it fits whole, else on the roomier side with as many
    // rows as fit; moved left so that it never passes the right edge.
    struct DropPlace {
        int x = 0, y = 0;
        DropSize size;
    };
    static DropPlace PlaceDrop(int boxX, int boxY, int boxH, DropSize size, int rowHeight, int borderT, int borderB,
                               int screenW, int screenH);

    // The item list reported a click (1) or double click (4) on an item;
    // fromMouse: the pointer chose it (x >= 0). Returns true when the panel closes.
    bool Pick(int id, int index, bool fromMouse);

protected:
    virtual void Emit(int id, int data) { (void)id, (void)data; }
    virtual void OnItemsChanged() {}
    virtual void CloseDrop() { Dropped = 0; }
};
