// The combo box's choice: items, programmatic choice, picks and the drop-down size.
#include "shell/gadgets/combo_core.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
struct Combo : ComboCore {
    std::vector<std::pair<int, int>> events;
    void Emit(int id, int data) override { events.push_back({id, data}); }
    Combo()
    {
        AddItem("All Players", 1, "", 1);
        AddItem("Expiring", 2, "", 0);
        AddItem("Free Agents", 4, "", 0);
    }
};

TEST(ComboChoice, ProgrammaticChoiceSendsNothing)
{
    Combo box;
    EXPECT_EQ(box.GetSelectedName(), "All Players");
    box.SetSelectedData(4);
    EXPECT_EQ(box.GetSelectedData(), 4);
    box.SetSelectedData(99);  // no item carries it: the choice stays
    EXPECT_EQ(box.GetSelectedData(), 4);
    box.SetSelected(7);  // beyond the items: nothing
    EXPECT_EQ(box.GetSelectedData(), 4);
    box.SetSelected(-5);
    EXPECT_EQ(box.GetSelectedData(), 4);
    box.SetSelected(-1);  // empties the box; the list keeps its mark
    EXPECT_EQ(box.GetSelectedData(), 0);
    EXPECT_EQ(box.GetSelectedName(), "");
    EXPECT_EQ(box.ListMark, 2);
    box.SetSelected(1);
    EXPECT_EQ(box.GetSelectedName(), "Expiring");
    box.RemoveAll();
    EXPECT_EQ(box.GetSelectedData(), 0);
    box.SetSelectedData(1);  // empty list: nothing
    EXPECT_EQ(box.SelectedIndex, -1);
    EXPECT_TRUE(box.events.empty());
}

TEST(ComboChoice, PicksSendChangesOnlyForANewItem)
{
    struct Case {
        int id, index;
        bool mouse;
        bool closes;
        std::vector<std::pair<int, int>> events;
        int selected;
    } cases[] = {
        {1, 0, true, true, {}, 0},          // the chosen item again: closes, no change
        {1, 2, true, true, {{10, 2}}, 2},   // a mouse pick
        {1, 1, false, false, {{10, 1}}, 1}, // keys move the choice, the panel stays open
        {4, 1, false, true, {{10, 1}}, 1},  // a double click closes too
        {1, 9, true, false, {}, 0},         // no such item
        {5, 1, true, false, {}, 0},         // other events of the list
    };
    for (const Case &c : cases) {
        Combo box;
        box.Dropped = 1;
        EXPECT_EQ(box.Pick(c.id, c.index, c.mouse), c.closes) << c.id << "/" << c.index;
        EXPECT_EQ(box.Dropped, c.closes ? 0 : 1);
        EXPECT_EQ(box.events, c.events) << c.id << "/" << c.index;
        EXPECT_EQ(box.SelectedIndex, c.selected);
        EXPECT_EQ(box.NoMouseUp, c.closes && c.mouse ? 1 : 0);
    }
}

TEST(ComboChoice, DropDownSize)
{
    auto measure = [](std::string_view s) { return 10 * static_cast<int>(s.size()); };
    Combo box;
    for (int i = 0; i < 27; ++i)
        box.AddItem("x", i, "", 0);
    // 30 items, 20 shown.
    ComboCore::DropSize size = box.CalcBox(200, 18, 2, 2, 3, 3, 20, measure);
    EXPECT_EQ(size.listH, 20 * 18);
    EXPECT_EQ(size.panelH, 20 * 18 + 6);
    EXPECT_EQ(size.panelW, 200);
    EXPECT_EQ(size.listW, 196);
    // 3 items: 3 rows. A long name widens the panel, not the box.
    Combo few;
    few.Items[2].Name = std::string(30, 'w');
    size = few.CalcBox(200, 18, 2, 2, 3, 3, 20, measure);
    EXPECT_EQ(size.listH, 3 * 18);
    EXPECT_EQ(size.panelW, 300 + 2 + 2 + 2 + 20 + 2);
}
}
