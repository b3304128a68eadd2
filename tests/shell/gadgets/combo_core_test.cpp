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

TEST(ComboChoice, TheDropDownOpensInsideTheInterface)
{
    // Rows of 18, borders of 3; a box 24 high on a 1280 x 768 interface.
    struct Case {
        const char *what;
        int boxX, boxY, rows;  // rows the list asks for
        int x, y, rowsShown;
    };
    const Case cases[] = {
        {"room below", 100, 100, 10, 100, 123, 10},
        {"past the right edge: moved left", 1200, 100, 10, 1280 - 140, 123, 10},
        {"no room below: opens above", 100, 700, 10, 100, 701 - 186, 10},
        {"room on neither side: the roomier side, cut", 100, 200, 40, 100, 223, (768 - 223 - 6) / 18},
        {"roomier above: cut above", 100, 600, 40, 100, 601 - ((601 - 6) / 18 * 18 + 6), (601 - 6) / 18},
    };
    for (const Case &c : cases) {
        const ComboCore::DropSize size{140, c.rows * 18 + 6, 134, c.rows * 18};
        const ComboCore::DropPlace place = ComboCore::PlaceDrop(c.boxX, c.boxY, 24, size, 18, 3, 3, 1280, 768);
        EXPECT_EQ(place.x, c.x) << c.what;
        EXPECT_EQ(place.y, c.y) << c.what;
        EXPECT_EQ(place.size.listH, c.rowsShown * 18) << c.what;
        EXPECT_EQ(place.size.panelH, c.rowsShown * 18 + 6) << c.what;
        EXPECT_GE(place.x, 0) << c.what;
        EXPECT_GE(place.y, 0) << c.what;
        EXPECT_LE(place.x + place.size.panelW, 1280) << c.what;
        EXPECT_LE(place.y + place.size.panelH, 768) << c.what;
    }
}
