// The combo box's items and choice. Only the user's pick sends an event.
#include "shell/gadgets/combo_core.h"

#include <algorithm>

void ComboCore::AddItem(const std::string &name, int data, const std::string &tip, int select)
{
    Items.push_back(MCLComboItem{name, data, tip});
    // The item is already in the list, so its index is the size less one. The hook runs last and
    // sees both the item and the choice.
    if (select == 1)
        SelectedIndex = ListMark = static_cast<int>(Items.size()) - 1;
    OnItemsChanged();
}

void ComboCore::RemoveAll()
{
    Items.clear();
    // The indices must go with the items: the getters check only for a negative index before they
    // read Items.
    SelectedIndex = ListMark = -1;
    OnItemsChanged();
}

std::string ComboCore::GetSelectedName() const
{
    return SelectedIndex >= 0 ? Items[static_cast<size_t>(SelectedIndex)].Name : std::string();
}

int ComboCore::GetSelectedData() const
{
    return SelectedIndex >= 0 ? Items[static_cast<size_t>(SelectedIndex)].Data : 0;
}

void ComboCore::SetSelected(int index)
{
    // -1 is let through to clear the choice; any other index outside the list changes nothing and
    // does not call the hook.
    if (index >= static_cast<int>(Items.size()) || index < -1)
        return;
    if (index == -1) {
        SelectedIndex = -1;  // the list keeps its own mark
    } else {
        SelectedIndex = ListMark = index;
    }
    OnItemsChanged();
}

void ComboCore::SetSelectedData(int number)
{
    // The first item with this number wins when several share it; when none has it, the old choice
    // stays.
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i].Data == number) {
            SelectedIndex = ListMark = static_cast<int>(i);
            OnItemsChanged();
            return;
        }
}

ComboCore::DropSize ComboCore::CalcBox(int boxW, int rowHeight, int borderL, int borderR, int borderT, int borderB,
                                       int scrollBarW, const std::function<int(std::string_view)> &measure) const
{
    int b = 0;
    for (const MCLComboItem &item : Items) {
        const int width = measure ? measure(item.Name) : 0;
        if (width > b)
            b = width + 2;
    }
    // Item widths 40 and 60 give 62; with borders of 1, a bar of 16 and the last 2 that makes 82.
    // A box 70 wide then gets a panel of 82 and a list of 80.
    b += borderL + borderR + scrollBarW + 2;
    DropSize size;
    size.panelW = std::max(boxW, b);
    size.listH = rowHeight * std::min(static_cast<int>(Items.size()), ShowItems);
    size.panelH = size.listH + borderT + borderB;
    size.listW = size.panelW - borderL - borderR;
    return size;
}

ComboCore::DropPlace ComboCore::PlaceDrop(int boxX, int boxY, int boxH, DropSize size, int rowHeight, int borderT,
                                          int borderB, int screenW, int screenH)
{
    DropPlace place;
    place.size = size;
    place.x = std::max(0, std::min(boxX, screenW - size.panelW));
    // The drop-down overlaps the box by one pixel on either side. On a screen 600 high, a box at
    // 500 that is 20 high leaves 81 below and 501 above, so a panel of 302 opens upwards at 199.
    const int belowTop = boxY + boxH - 1;
    const int below = screenH - belowTop;  // room from the box's bottom down
    const int above = boxY + 1;            // room from the box's top up
    if (size.panelH <= below || size.panelH > above) {
        // Below as asked; or, fitting neither way, on the roomier side.
        const bool down = size.panelH <= below || below >= above;
        const int room = down ? below : above;
        if (size.panelH > room && rowHeight > 0) {
            // Only whole rows are kept, and at least one. With 501 of room, borders of 1 and rows
            // of 15, 33 rows fit and the panel becomes 497 high.
            const int rows = std::max(1, (room - borderT - borderB) / rowHeight);
            place.size.listH = std::min(size.listH, rows * rowHeight);
            place.size.panelH = place.size.listH + borderT + borderB;
        }
        place.y = down ? belowTop : boxY + 1 - place.size.panelH;
    } else {
        place.y = boxY + 1 - size.panelH;
    }
    place.y = std::max(0, place.y);
    return place;
}

bool ComboCore::Pick(int id, int index, bool fromMouse)
{
    if ((id != 1 && id != 4) || index < 0 || index >= static_cast<int>(Items.size()))
        return false;
    // A single click report that did not come from the pointer moves the choice but leaves the
    // list open.
    const bool close = fromMouse || id == 4;
    if (close) {
        if (fromMouse)
            NoMouseUp = 1;
        Closed = 1;
        CloseDrop();
    }
    ListMark = index;
    // Picking the chosen item again sends nothing. Otherwise the index is set before Emit, so a
    // handler that asks for the selection gets the new one.
    if (index != SelectedIndex) {
        SelectedIndex = index;
        Emit(10, index);
    }
    return close;
}
