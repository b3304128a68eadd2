// The multi-column list without a window: rows and cells, selection, combo
// data, layout and scroll bars, editors, pointer, keys and events.
#include "shell/gadgets/mcl_appender.h"
#include "shell/gadgets/mcl_core.h"
#include "shell/gadgets/mcl_prepender.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <string>
#include <vector>

namespace {
// What one Emit call reported. The meaning of data, x and y depends on id: a press sends id 10
// with the row in data and the pixel in x and y, a navigation key sends id 10 with -1 in both, and
// an editor change sends id 15 with the new state in data and column and row in x and y.
struct Event {
    int id, data, x, y;
    bool operator==(const Event &o) const { return id == o.id && data == o.data && x == o.x && y == o.y; }
};
// gtest finds this operator through the namespace of Event and uses it when a comparison fails, so
// a mismatch prints as {10,3,150,89} instead of raw bytes.
std::ostream &operator<<(std::ostream &os, const Event &e)
{
    return os << "{" << e.id << "," << e.data << "," << e.x << "," << e.y << "}";
}

// A list at (0, 0) with rows 20 pixels high (list font 19 high) and a header
// row 24 high (default font 24 high, no skin), characters 8 pixels wide.
struct List : MCListCore {
    // Filled by Emit in call order, so comparing the whole vector checks the sequence and the
    // absence of extra events too.
    std::vector<Event> events;
    // The clock in milliseconds that NowMs returns. It stands still until a test moves it, so
    // double-click limits can be tested to the millisecond.
    int now = 100000;
    bool ctrl = false;
    // Sets the size and name before the columns are added, since column and editor names are built
    // from name_. Each column is a text column (type 0), 100 wide, with "0" as default value;
    // position -1 appends it.
    List(int width, int height, int columns = 1)
    {
        w_ = width;
        h_ = height;
        name_ = "mclTest";
        // No skin, whatever theme another test of this program loaded.
        UseClassSkin = 0;
        skin = MCLSkin{};
        for (int c = 0; c < columns; ++c)
            AddColumn("C" + std::to_string(c), 100, 0, "0", -1);
    }
    // Appends n rows with their own index as text in column 0; further columns get their default
    // values. The numbering restarts at 0 on each call, whatever the list already holds.
    void Rows(int n)
    {
        for (int i = 0; i < n; ++i)
            AddRowWithData({std::to_string(i)}, -1);
    }
    int FontHeight(bool listFont) const override { return listFont ? 19 : 24; }
    // Width grows by 8 per char of the text, so a three-digit row number measures 24.
    int FontWidth(bool, std::string_view s) const override { return 8 * static_cast<int>(s.size()); }
    int NowMs() const override { return now; }
    bool ControlHeld() const override { return ctrl; }
    void Emit(int id, int data, int x, int y) override { events.push_back({id, data, x, y}); }
    void SetFocus(bool f) { focus_ = f; }
    // Takes the focus as a real gain would, which may choose a highlight and sends event 12, then
    // drops the events so that a test starts with an empty record. SetFocus alone changes the flag
    // and nothing else.
    void Focus() { focus_ = true; GainFocusCore(false); events.clear(); }
    // A y coordinate 5 pixels inside the given row, for the current scroll position and row
    // height. With the header on, row 3 and TopItem 0 this is 24 + 3 * 20 + 5 = 89. Rows above
    // TopItem give a y outside the cell area.
    int RowY(int row) const { return (ShowColumnHeader ? ColHeadHeight : 0) + (row - TopItem) * ItemHeight + 5; }
    // Hands over the recorded events and leaves the record empty, so each check sees just what
    // happened since the last one.
    std::vector<Event> Take()
    {
        std::vector<Event> out;
        out.swap(events);
        return out;
    }
};

// Texts go into the columns from left to right. Surplus texts are dropped, columns without a text
// take their DefaultValue, and position 0 inserts above the existing rows.
TEST(MCListModel, RowsFillCellsColumnByColumn)
{
    List list(400, 200, 3);
    // Set before the rows are added, because the default is written into a cell when its row is
    // made: row "x" must then show "d" in this column.
    list.Columns[2]->DefaultValue = "d";
    list.AddRowWithData({"a", "b", "c", "extra"}, -1);
    list.AddRowWithData({"x"}, -1);
    list.AddRowWithData({"first"}, 0);
    ASSERT_EQ(list.NumRows, 3);
    // The rows end up as "first", "a", "x", since the last one added went in at position 0.
    // Columns and rows outside the list, negative ones included, read as the empty text.
    struct Case {
        int col, row;
        const char *value;
    } cases[] = {
        {0, 0, "first"}, {1, 0, "0"}, {0, 1, "a"}, {1, 1, "b"}, {2, 1, "c"},
        {0, 2, "x"},     {1, 2, "0"}, {2, 2, "d"}, {3, 0, ""},  {0, 3, ""},
        {-1, 0, ""},     {0, -1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(list.GetCellValueString(c.col, c.row), c.value) << c.col << "," << c.row;

    // Without a column there is no cell to hold a row, so the call must leave NumRows at 0.
    List empty(400, 200, 0);
    empty.AddRowWithData({"a"}, -1);
    EXPECT_EQ(empty.NumRows, 0);
}

TEST(MCListModel, CellValuesReadAsNumbersWithoutThrowing)
{
    List list(400, 200);
    list.Rows(1);
    // Text that is no number reads as 0, and a number beyond the range of int stops at the nearest
    // limit instead of wrapping or throwing.
    struct Case {
        const char *value;
        int number;
    } cases[] = {{"42", 42}, {"", 0}, {"abc", 0}, {"-7", -7}, {"1234567890123", INT_MAX}, {"-99999999999", INT_MIN}};
    for (const Case &c : cases) {
        // Text cells are read-only for editors, not for the program.
        list.SetCellValueString(0, 0, c.value);
        EXPECT_EQ(list.GetCellValueInt(0, 0), c.number) << c.value;
    }
    // Column 5 does not exist: its text reads as empty, and the number as 0.
    EXPECT_EQ(list.GetCellValueInt(5, 0), 0);
}

// Two things are followed here: the Selected flags, which are kept in the cells of column 0, and
// the row that GetSelectedRow returns. Clearing a flag does not reset that row, so the two can
// differ.
TEST(MCListModel, SelectionFollowsSetSelected)
{
    List list(400, 200);
    list.Rows(4);
    list.SetSelected(2, 1);
    EXPECT_EQ(list.GetSelectedRow(), 2);
    list.SetSelected(1, 1);  // single selection: row 2 is cleared
    EXPECT_EQ(list.Columns[0]->Rows[2].Selected, 0);
    EXPECT_EQ(list.Columns[0]->Rows[1].Selected, 1);
    list.SetSelected(1, 0);  // cleared, LastSelected still names it
    EXPECT_EQ(list.Columns[0]->Rows[1].Selected, 0);
    EXPECT_EQ(list.GetSelectedRow(), 1);
    list.SetSelected(3, 1);
    list.SetSelected(-1, 1);  // clears the selection, LastSelected unchanged
    EXPECT_EQ(list.Columns[0]->Rows[3].Selected, 0);
    EXPECT_EQ(list.GetSelectedRow(), 3);
    list.SetSelected(9, 1);  // beyond the rows: nothing
    EXPECT_EQ(list.GetSelectedRow(), 3);
    // A column inserted first takes the row selection over.
    list.SetSelected(2, 1);
    list.AddColumn("new", 50, 0, "n", 0);
    EXPECT_EQ(list.Columns[0]->Rows[2].Selected, 1);
    EXPECT_EQ(list.GetCellValueString(0, 2), "n");
    // The former column 0 is now column 1, and its name must follow: list name, -1, then the
    // column index. Events and editors that go by index would otherwise disagree with the names.
    EXPECT_EQ(list.Columns[1]->ColumnName, "mclTest_-1_1");

    // Written directly, past the four rows, to show that emptying the list resets the scroll
    // position and the selected row by itself.
    list.TopItem = 30;
    list.RemoveAllRows();
    EXPECT_EQ(list.GetSelectedRow(), -1);
    EXPECT_EQ(list.TopItem, 0);
    EXPECT_EQ(list.GetCellValueString(0, 0), "");
}

TEST(MCListModel, RowColoursAndColumnSettings)
{
    List list(400, 200, 2);
    list.Rows(2);
    // A row has no colour of its own: the colour is stored in the row's cell of each column, which
    // is why the loop below checks both columns.
    list.SetRowBackgroundColor(1, 10, 20, 30);
    list.SetRowBackgroundColor(2, 1, 1, 1);  // beyond the rows: nothing
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(list.Columns[c]->Rows[1].CustomColor, 1);
        EXPECT_EQ(list.Columns[c]->Rows[1].BackgroundColor[2], 30);
        EXPECT_EQ(list.Columns[c]->Rows[0].CustomColor, 0);
    }
    // Set behind the list's back, so the new minimum of 30 has to lift the width. Column 1 starts
    // where column 0 ends, so its Left must move to 30 in the same call.
    list.Columns[0]->Width = 20;
    list.SetColumnMinMaxWidth(0, 30, 200);
    EXPECT_EQ(list.Columns[0]->Width, 30);
    EXPECT_EQ(list.Columns[1]->Left, 30);
    list.SetColumnMinMaxWidth(1, 5, 50);  // 5 is not above the borders' 0? it is: taken
    EXPECT_EQ(list.Columns[1]->MinWidth, 5);
    EXPECT_EQ(list.Columns[1]->Width, 50);
    // The limits arrive crossed, 60 and 40. The minimum wins, the maximum becomes 60, and the
    // width of 50 left by the call before is raised to 60.
    list.SetColumnMinMaxWidth(1, 60, 40);  // maximum raised to the minimum
    EXPECT_EQ(list.Columns[1]->MaxWidth, 60);
    EXPECT_EQ(list.Columns[1]->Width, 60);
}

// A combo cell stores the index of the chosen item as text, not the item's number. SetComboBoxData
// turns a number into an index and GetComboBoxData turns it back; -1 means no item and -2 means
// the column is not a combo column.
TEST(MCListModel, ComboColumnsKeepItemIndexes)
{
    List list(400, 200, 1);
    list.AddColumn("Assignment", 100, 3, "-1", -1);
    list.Rows(2);
    // The first entry fixes the element type, which lets the others be plain braces. Number 7 is
    // used twice, at indexes 1 and 3, to pin down which one is found.
    for (auto [name, data] : {std::pair{"None", 0}, {"Vic", 7}, {"SA", 9}, {"Vic again", 7}})
        list.AddComboboxItem(1, name, data, "");
    list.AddComboboxItem(0, "ignored", 1, "");
    EXPECT_TRUE(list.Columns[0]->Items.empty());
    EXPECT_EQ(list.GetComboBoxData(0, 0), -2);  // a text column
    EXPECT_EQ(list.GetComboBoxData(1, 0), -1);  // "-1": none chosen
    list.SetComboBoxData(1, 0, 7);
    EXPECT_EQ(list.GetCellValueString(1, 0), "3");  // the last item with the number
    EXPECT_EQ(list.GetComboBoxData(1, 0), 7);
    list.SetComboBoxData(1, 1, 55);  // no item: the empty text, read as item 0
    EXPECT_EQ(list.GetCellValueString(1, 1), "");
    EXPECT_EQ(list.GetComboBoxData(1, 1), 0);
    // The column has items 0 to 3, so index 12 names none and must not be used to reach into
    // Items.
    list.SetCellValueString(1, 1, "12");  // no such item
    EXPECT_EQ(list.GetComboBoxData(1, 1), -1);
    // Stored indexes mean nothing once the items are gone, so both cells, "3" and "12", go back to
    // the column's default "-1".
    list.RemoveAllComboboxItems(1);
    EXPECT_EQ(list.GetCellValueString(1, 0), "-1");
    EXPECT_EQ(list.GetCellValueString(1, 1), "-1");
    EXPECT_EQ(list.GetComboBoxData(1, 0), -1);
}

TEST(MCListLayout, HeaderRowIsCountedForTheVerticalBar)
{
    // 20 rows of 20 pixels fill a 400-pixel client area; the 24-pixel header
    // pushes the last two below: the bar must appear so they can be reached.
    List list(300, 400);
    list.SetShowColumnHeaders(1);
    list.Rows(20);
    EXPECT_EQ(list.ItemHeight, 20);
    EXPECT_EQ(list.ColHeadHeight, 24);
    EXPECT_EQ(list.VBarOn, 1);
    // The header leaves 400 - 24 = 376 pixels, room for 18 whole rows of 20. The highest top row
    // is then 20 - 18 = 2, which is where the request for 99 below must stop.
    EXPECT_EQ(list.VisibleRows, 18);
    list.SetTopItem(99);
    EXPECT_EQ(list.TopItem, 2);
    // Without the header they all fit.
    list.SetShowColumnHeaders(0);
    EXPECT_EQ(list.VBarOn, 0);
    EXPECT_EQ(list.VisibleRows, 20);
    EXPECT_EQ(list.TopItem, 0);
}

// Mode 0 keeps a bar off, 1 keeps it on, and 2 shows it when the content does not fit. The bars
// affect each other, as one takes room from the other's direction, so the cases include both
// chains.
TEST(MCListLayout, ScrollBarsByMode)
{
    // The area of 200 holds 10 rows, or 9 once the horizontal bar takes its strip. Ten rows with
    // four columns show the chain: 400 wide needs the horizontal bar, 9 rows remain visible, and
    // so the vertical bar is needed too.
    struct Case {
        int width, height, rows, columns, vmode, hmode;
        int vbar, hbar, visible;
    } cases[] = {
        {300, 200, 5, 1, 2, 2, 0, 0, 10},
        {300, 200, 11, 1, 2, 2, 1, 0, 10},
        {300, 200, 5, 4, 2, 2, 0, 1, 9},    // 400 wide in 300: horizontal bar
        {300, 200, 9, 4, 2, 2, 0, 1, 9},    // 180 of rows fit above the bar
        {300, 200, 10, 4, 2, 2, 1, 1, 9},   // 200 of rows do not: vertical too
        {300, 200, 5, 1, 1, 1, 1, 1, 9},
        {300, 200, 50, 4, 0, 0, 0, 0, 10},
        {300, 200, 5, 3, 2, 2, 0, 0, 10},   // 300 wide fits exactly
        {300, 200, 11, 3, 2, 2, 1, 1, 9},   // the vertical bar narrows it
    };
    for (const Case &c : cases) {
        List list(c.width, c.height, c.columns);
        list.SetVScrollbar(c.vmode);
        list.SetHScrollbar(c.hmode);
        list.Rows(c.rows);
        EXPECT_EQ(list.VBarOn, c.vbar) << c.rows << " rows, " << c.columns << " cols";
        EXPECT_EQ(list.HBarOn, c.hbar) << c.rows << " rows, " << c.columns << " cols";
        EXPECT_EQ(list.VisibleRows, c.visible) << c.rows << " rows, " << c.columns << " cols";
        // The bar's maximum is the number of rows, not the highest top row: 11 rows with 10
        // visible give 11, not 1.
        EXPECT_EQ(list.vbarState.max, std::max(1, c.rows));
    }
}

TEST(MCListLayout, RowNumbersWidenForDigitsAndRaiseRows)
{
    List list(300, 400);
    list.SetShowRowHeaders(1);
    list.Rows(120);
    EXPECT_EQ(list.RowHeadWidth, 24);  // three digits of 8 pixels
    EXPECT_EQ(list.ItemHeight, 24);    // as high as the header row
    EXPECT_EQ(list.Columns[0]->Left, 24);
}

// Check boxes belong to positions on the screen, not to rows: the column keeps one slot for each
// visible row and one more, and hasRow tells whether a row lies under the slot.
TEST(MCListEditors, CheckBoxesForVisibleRowsPlusOne)
{
    List list(300, 400, 0);  // 20 visible rows
    list.AddColumn("Target", 40, 2, "0", -1);
    list.AddRowWithData({"1"}, -1);
    for (int i = 0; i < 4; ++i)
        list.AddRowWithData({"0"}, -1);
    const MCLColumnCore &col = *list.Columns[0];
    ASSERT_EQ(list.VisibleRows, 20);
    // 400 / 20 gives 20 visible rows, plus one slot. The five rows occupy slots 0 to 4, and the
    // other slots stay without a row.
    ASSERT_EQ(col.GadgetList.size(), 21u);
    int withRows = 0;
    for (const MCLEditorSlot &slot : col.GadgetList)
        withRows += slot.hasRow;
    EXPECT_EQ(withRows, 5);
    EXPECT_EQ(col.GadgetList[0].state, 1);
    EXPECT_EQ(col.GadgetList[0].name, "mclTest_0_0");
    EXPECT_EQ(col.GadgetList[20].name, "mclTest_0_20");

    // A click on a check box reaches the cell and event 15.
    list.EditorChanged(0, 3, 1);
    EXPECT_EQ(list.GetCellValueString(0, 3), "1");
    EXPECT_EQ(list.Take(), (std::vector<Event>{{15, 1, 0, 3}}));
    // A slot without a row names no cell.
    list.EditorChanged(0, 7, 1);
    EXPECT_TRUE(list.Take().empty());
    // Values set by the program reload the boxes.
    list.SetCellValueString(0, 4, "1");
    EXPECT_EQ(col.GadgetList[4].state, 1);
    // Check boxes never open the single editor.
    EXPECT_EQ(list.SetActiveCell(0, 1), 0);
}

// A combo column shares a single editor, its Gadget, which is laid over the active cell. It is
// known by slot -1, unlike the numbered slots of a check box column.
TEST(MCListEditors, ComboCellOpensOverItsCell)
{
    List list(300, 400, 1);
    list.AddColumn("Training", 90, 3, "-1", -1);
    list.AddComboboxItem(1, "Light", 1, "");
    list.AddComboboxItem(1, "Heavy", 3, "");
    list.Rows(3);
    list.SetComboBoxData(1, 2, 3);
    list.SetShowColumnHeaders(1);
    EXPECT_EQ(list.SetActiveCell(0, 2), 0);  // plain text: nothing opens
    EXPECT_EQ(list.ActiveCellCol, -1);
    EXPECT_EQ(list.SetActiveCell(1, 2), 1);
    const MCLEditorSlot &ed = list.Columns[1]->Gadget;
    EXPECT_EQ(ed.name, "mclTest_1_-1");
    // The editor leaves one pixel free at the left and one in height: the column starts at 100 and
    // is 90 wide, giving x 101 and width 89, and a row of 23 gives height 22. Its y starts below
    // the 24-pixel header.
    EXPECT_EQ(ed.x, 101);
    EXPECT_EQ(list.ItemHeight, 23);  // rows are as high as the combo box
    EXPECT_EQ(ed.y, 24 + 2 * 23);
    EXPECT_EQ(ed.w, 89);
    EXPECT_EQ(ed.h, 22);
    EXPECT_EQ(ed.state, 1);
    // The last argument is an item index. Item 0 is "Light" with number 1, so the cell's data
    // becomes 1 while the event carries the index 0.
    list.EditorChanged(1, -1, 0);
    EXPECT_EQ(list.GetComboBoxData(1, 2), 1);
    EXPECT_EQ(list.Take(), (std::vector<Event>{{15, 0, 1, 2}}));
}

// The steps build on each other: the selected row, the time of the last press and the cell of the
// last press carry over from one part to the next, so their order and the changes of now matter.
TEST(MCListPointer, PressesSelectAndDoubleClick)
{
    List list(300, 400, 2);
    list.SetShowColumnHeaders(1);
    list.Rows(5);
    list.Focus();
    // Press on row 3, column 1.
    list.MouseDown(1, 150, list.RowY(3));
    EXPECT_EQ(list.GetSelectedRow(), 3);
    EXPECT_EQ(list.Take(), (std::vector<Event>{{10, 3, 150, list.RowY(3)}}));
    list.MouseUp(1, 150, list.RowY(3), true);
    EXPECT_EQ(list.Take(), (std::vector<Event>{{1, 1, 1, 3}}));
    // Again after 500 ms: nothing.
    list.now += 500;
    // Row 3 is already selected, so there is no second event 10, and 500 ms is just too long for a
    // double click.
    list.MouseDown(1, 150, list.RowY(3));
    EXPECT_TRUE(list.Take().empty());
    // Within 499 ms: a double click.
    list.now += 499;
    // The time is counted from the latest press, not the first one, which is 999 ms back by now.
    // Less than 500 ms counts as double.
    list.MouseDown(1, 150, list.RowY(3));
    EXPECT_EQ(list.Take(), (std::vector<Event>{{4, 3, 150, list.RowY(3)}}));
    list.MouseUp(1, 150, list.RowY(3), true);
    list.Take();

    // Two quick presses below the last row.
    list.now += 1000;
    // The rows end at 24 + 5 * 20 = 124, so y 350 hits none. The press clears the selection and
    // reports row -1, and the quick repeat still counts as a double click on row -1.
    list.MouseDown(1, 50, 350);
    EXPECT_EQ(list.GetSelectedRow(), -1);
    EXPECT_EQ(list.Columns[0]->Rows[3].Selected, 0);
    list.now += 100;
    list.MouseDown(1, 50, 350);
    EXPECT_EQ(list.Take(), (std::vector<Event>{{10, -1, 50, 350}, {4, -1, 50, 350}}));

    // A press in the header strip beside the last header button.
    list.now += 1000;
    // Both columns end at x 200, and y 10 is inside the 24-pixel strip. Row -2 stands for the
    // header, distinct from -1 for no row.
    list.MouseDown(1, 250, 10);
    EXPECT_EQ(list.GetSelectedRow(), -2);
    EXPECT_EQ(list.Take(), (std::vector<Event>{{10, -2, 250, 10}}));

    // A right press below the last row: nothing.
    list.MouseDown(2, 50, 350);
    EXPECT_TRUE(list.Take().empty());
    list.MouseDown(3, 50, list.RowY(1));
    EXPECT_EQ(list.GetSelectedRow(), 1);
    EXPECT_EQ(list.Take(), (std::vector<Event>{{10, 1, 50, list.RowY(1)}}));

    // Pressing on one cell and releasing on another: no click.
    list.MouseDown(1, 50, list.RowY(2));
    list.Take();
    // The press was in column 0 and the release is in column 1. The remembered cell must be
    // forgotten even without a click, or a later release could match it.
    list.MouseUp(1, 150, list.RowY(2), true);
    EXPECT_TRUE(list.Take().empty());
    EXPECT_EQ(list.MouseCellCol, -1);
}

// In click events -2 stands for a heading on either axis: as column it is the strip of row
// numbers, as row it is the header. Such clicks open no editor, so ActiveCellCol stays -1.
TEST(MCListPointer, RowNumbersAndHeaderClicks)
{
    List list(300, 400, 2);
    list.SetShowRowHeaders(1);
    list.SetShowColumnHeaders(1);
    list.Rows(5);
    list.MouseDown(1, 5, list.RowY(1));
    list.Take();
    list.MouseUp(1, 5, list.RowY(1), true);
    EXPECT_EQ(list.Take(), (std::vector<Event>{{1, 1, -2, 1}}));
    EXPECT_EQ(list.ActiveCellCol, -1);
    list.HeaderPress(1, 150);
    list.HeaderRelease(1, 1, true);
    EXPECT_EQ(list.Take(), (std::vector<Event>{{1, 0, 1, -2}}));
}

TEST(MCListPointer, ColumnEdgesDragWithinLimits)
{
    List list(400, 300, 2);
    list.SetShowColumnHeaders(1);
    list.SetColumnsResizable(1);
    // Without limits a column cannot be dragged.
    EXPECT_EQ(list.HeaderPointer(0, 99, 5, false), 1);
    list.HeaderPress(0, 99);
    EXPECT_EQ(list.Columns[0]->Dragging, 0);
    list.HeaderRelease(0, 1, true);
    list.Take();

    list.SetColumnMinMaxWidth(0, 60, 150);
    EXPECT_EQ(list.HeaderPointer(0, 99, 5, false), 3);
    EXPECT_EQ(list.HeaderPointer(0, 90, 5, false), 1);
    // The distance from pointer to edge, 100 - 99 = 1, is kept during the drag so that the edge
    // does not jump to the pointer.
    list.HeaderPress(0, 99);  // DragX = 1
    ASSERT_EQ(list.Columns[0]->Dragging, 1);
    // Width is the pointer plus DragX, held between 60 and 150: 119 gives 120, 200 gives 201 and
    // stops at 150, and 10 gives 11 and stops at 60. Event 14 comes when the width really changes,
    // so the steps must run in this order.
    struct Step {
        int px, width;
        bool event;
    } steps[] = {{119, 120, true}, {119, 120, false}, {200, 150, true}, {148, 149, true}, {10, 60, true}, {59, 60, false}};
    for (const Step &s : steps) {
        EXPECT_EQ(list.HeaderPointer(0, s.px, 5, true), 3);
        EXPECT_EQ(list.Columns[0]->Width, s.width) << s.px;
        const std::vector<Event> ev = list.Take();
        EXPECT_EQ(ev.size(), s.event ? 1u : 0u) << s.px;
        if (s.event) {
            EXPECT_EQ(ev[0], (Event{14, 0, s.px, 5}));
        }
    }
    EXPECT_EQ(list.Columns[1]->Left, 60);
    list.HeaderRelease(0, 1, true);  // a release that ended a drag is no click
    EXPECT_TRUE(list.Take().empty());
}

// Each case runs on a fresh list of 30 rows with 10 visible, so the highest top row is 20. Keys
// that move the highlight also select it, unless Ctrl is held.
TEST(MCListKeys, NavigationMovesHighlightAndSelection)
{
    // Page down goes first to the last visible row, then a whole page: from 2 to 9, then from 9 to
    // 19 with the top at 10. Page up mirrors this. At either end the highlight stays but event 10
    // is still sent. The wheel scrolls by one row and leaves the highlight alone.
    struct Case {
        const char *what;
        int start, top, key;
        bool ctrl;
        int highlight, newTop;
        std::vector<Event> events;
    } cases[] = {
        {"up at row 0", 0, 0, 1003, false, 0, 0, {{10, 0, -1, -1}}},
        {"down", 3, 0, 1004, false, 4, 0, {{10, 4, -1, -1}}},
        {"down scrolls", 9, 0, 1004, false, 10, 1, {{10, 10, -1, -1}}},
        {"down at end", 29, 20, 1004, false, 29, 20, {{10, 29, -1, -1}}},
        {"home", 15, 10, 1005, false, 0, 0, {{10, 0, -1, -1}}},
        {"end", 2, 0, 1006, false, 29, 20, {{10, 29, -1, -1}}},
        {"page down to bottom", 2, 0, 1009, false, 9, 0, {{10, 9, -1, -1}}},
        {"page down again", 9, 0, 1009, false, 19, 10, {{10, 19, -1, -1}}},
        {"page down stops", 25, 20, 1009, false, 29, 20, {{10, 29, -1, -1}}},
        {"page up to top", 15, 10, 1008, false, 10, 10, {{10, 10, -1, -1}}},
        {"page up again", 10, 10, 1008, false, 0, 0, {{10, 0, -1, -1}}},
        {"ctrl moves only", 3, 0, 1004, true, 4, 0, {}},
        {"enter", 5, 0, 13, false, 5, 0, {{4, 5, -1, -1}}},
        {"space", 5, 0, 32, false, 5, 0, {{10, 5, -1, -1}}},
        {"other key", 5, 0, 'a', false, 5, 0, {}},
        {"wheel down", 5, 0, 5, false, 5, 1, {}},
        {"wheel up", 5, 3, 4, false, 5, 2, {}},
    };
    for (const Case &c : cases) {
        List list(300, 200);  // 10 visible rows
        list.Rows(30);
        list.Focus();
        list.SetTopItem(c.top);
        // Set after Focus and SetTopItem, because gaining the focus may choose a highlight of its
        // own.
        list.Highlighted = c.start;
        list.ctrl = c.ctrl;
        const int selectedBefore = list.GetSelectedRow();
        list.KeyPress(c.key);
        EXPECT_EQ(list.Highlighted, c.highlight) << c.what;
        EXPECT_EQ(list.TopItem, c.newTop) << c.what;
        EXPECT_EQ(list.Take(), c.events) << c.what;
        // Keys that send an event also leave the highlighted row selected, Enter included,
        // although it sends just event 4. Without an event the selection must be what it was
        // before.
        const int selected = c.events.empty() ? selectedBefore : c.highlight;
        EXPECT_EQ(list.GetSelectedRow(), selected) << c.what;
    }
}

TEST(MCListKeys, NoHighlightNoKeysAndStaleHighlightIsBroughtBack)
{
    List list(300, 200);
    list.Rows(5);
    list.Highlighted = -1;  // never had the focus
    list.KeyPress(1004);
    EXPECT_TRUE(list.Take().empty());
    // A refill with fewer rows leaves the highlight beyond them.
    list.Highlighted = 40;
    // The highlight is first brought from 40 to the last row, 4, and then moved up by one, which
    // gives 3.
    list.KeyPress(1003);
    EXPECT_EQ(list.Highlighted, 3);
    EXPECT_EQ(list.GetSelectedRow(), 3);
}

// A highlight of -1 is replaced when the focus arrives: by the selected row if there is one,
// otherwise by the top row. A gain from one of the list's own parts does the same but sends no
// event 12.
TEST(MCListKeys, FocusPicksTheHighlight)
{
    List list(300, 200);
    list.Rows(30);
    list.Highlighted = -1;
    list.SetTopItem(7);
    list.SetFocus(true);
    list.GainFocusCore(false);
    EXPECT_EQ(list.Highlighted, 7);
    EXPECT_EQ(list.Take(), (std::vector<Event>{{12, 0, 0, 0}}));
    list.Highlighted = -1;
    list.SetSelected(9, 1);
    list.GainFocusCore(true);  // from one of its own parts: silent
    EXPECT_EQ(list.Highlighted, 9);
    EXPECT_TRUE(list.Take().empty());
}
}

namespace {

// Everything AddRowWithData leaves in a list: cells, layout, bars, editors.
std::string ListState(const List &l)
{
    std::string s = std::to_string(l.NumRows) + " rows, " + std::to_string(l.VisibleRows) + " visible, top " +
                    std::to_string(l.TopItem) + ", highlighted " + std::to_string(l.Highlighted) + ", bars " +
                    std::to_string(l.VBarOn) + std::to_string(l.HBarOn) + " " + std::to_string(l.vbarState.max) +
                    "/" + std::to_string(l.vbarState.span) + ", item height " + std::to_string(l.ItemHeight) + "\n";
    for (const MCLColumnCore *col : l.Columns) {
        for (const ifsoGUI_MCLCell &cell : col->Rows)
            s += cell.Value + (cell.isReadOnly ? "r" : "w") + std::to_string(cell.Selected) +
                 std::to_string(cell.CustomColor) + std::to_string(cell.BackgroundColor[0]) + "|";
        for (const MCLEditorSlot &slot : col->GadgetList)
            s += slot.name + ":" + std::to_string(slot.state) + std::to_string(slot.hasRow) + "@" +
                 std::to_string(slot.y) + " ";
        s += "\n";
    }
    return s;
}

TEST(MCListModel, AppendedRowsAreTheRowsAddedOneByOne)
{
    // The counts lie around the point where the layout changes: 20 rows of 20 pixels just fill the
    // height of 400, and the 21st needs the vertical bar.
    for (int rows : {0, 1, 3, 19, 20, 21, 60}) {
        List one(300, 400, 2), many(300, 400, 2);
        for (List *l : {&one, &many}) {
            l->AddColumn("Target", 40, MCLColumnCore::kCheckBox, "0", -1);
            l->Columns[1]->DefaultValue = "d";
        }
        shell::RowAppender appender(&many, static_cast<size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            const std::string a = "row " + std::to_string(i);
            const std::string longText = "a text too long to sit inside the string itself, row " + a;
            // Rows in turn have fewer texts than columns, more than columns, and texts passed as
            // views, so defaults, dropping and the different forms of Add are compared with
            // AddRowWithData.
            switch (i % 3) {
            case 0:
                one.AddRowWithData({a}, -1);
                appender.Add({a});
                break;
            case 1:
                one.AddRowWithData({a, "b", "1", "extra"}, -1);
                appender.Add(std::vector<std::string>{a, "b", "1", "extra"});
                break;
            default:
                one.AddRowWithData({a, longText}, -1);
                appender.Add({std::string_view(a), std::string_view(longText)});
            }
        }
        appender.Finish();
        EXPECT_EQ(ListState(many), ListState(one)) << rows << " rows";
    }
    // Rows appended after rows already there, and to no list at all.
    List one(300, 400, 2), many(300, 400, 2);
    one.Rows(25);
    many.Rows(25);
    one.AddRowWithData({"x", "y"}, -1);
    // There is no call to Finish here: the temporary appender is destroyed at the end of the
    // statement, and the list must be complete by then.
    shell::RowAppender(&many).Add({"x", "y"});
    EXPECT_EQ(ListState(many), ListState(one));
    // With a null list the row is ignored, so a caller need not test the pointer first.
    shell::RowAppender(nullptr, 10).Add({"ignored"});
}

TEST(MCListModel, ReplacedRowsAreTheRowsOfAnEmptiedList)
{
    // Old lists of several lengths, scrolled, with a selection and colours,
    // refilled with fewer, as many and more rows.
    for (int before : {0, 5, 40})
        for (int after : {0, 3, 5, 40, 70}) {
            List one(300, 400, 2), many(300, 400, 2);
            for (List *l : {&one, &many}) {
                l->AddColumn("Target", 40, MCLColumnCore::kCheckBox, "0", -1);
                for (int i = 0; i < before; ++i)
                    l->AddRowWithData({"old " + std::to_string(i), "an old text long enough to need its own room", "1"},
                                      -1);
                // For 40 old rows this selects row 20, colours row 39 and scrolls to the highest
                // top row, 20. For none, it asks for rows that do not exist and must do nothing.
                // No trace of this may survive the refill.
                l->SetSelected(before / 2, 1);
                l->SetRowBackgroundColor(before - 1, 200, 255, 200);
                l->SetTopItem(before);
            }
            one.RemoveAllRows();
            // The last argument makes the appender replace the old rows instead of adding after
            // them, so Add must return indexes counted from 0.
            shell::RowAppender appender(&many, static_cast<size_t>(after), true);
            for (int i = 0; i < after; ++i) {
                const std::string a = "new " + std::to_string(i);
                // Odd rows bring a single text. The long text and the "1" of an old row must then
                // give way to the defaults, which would fail if old cells were reused without
                // being reset.
                if (i % 2) {
                    one.AddRowWithData({a}, -1);
                    EXPECT_EQ(appender.Add({a}), i);
                } else {
                    one.AddRowWithData({a, "new", "1"}, -1);
                    EXPECT_EQ(appender.Add(std::vector<std::string>{a, "new", "1"}), i);
                }
            }
            appender.Finish();
            EXPECT_EQ(ListState(many), ListState(one)) << before << " rows, then " << after;
            EXPECT_EQ(many.GetSelectedRow(), -1);
        }
}

TEST(MCListModel, PrependedRowsAreTheRowsOfARefill)
{
    // Lists of several lengths, filled in one go and scrolled, given new rows
    // before theirs: as the same list refilled with every row, new ones first.
    auto texts = [](const std::string &a) { return std::vector<std::string>{a, "a text long enough to need its own room", "1"}; };
    for (int before : {0, 5, 40})
        for (int added : {0, 1, 3, 30}) {
            List one(300, 400, 2), many(300, 400, 2);
            std::vector<std::vector<std::string>> old, fresh;
            for (int i = 0; i < before; ++i) old.push_back(texts("old " + std::to_string(i)));
            for (int i = 0; i < added; ++i) fresh.push_back(texts("new " + std::to_string(i)));
            for (List *l : {&one, &many}) {
                l->AddColumn("Target", 40, MCLColumnCore::kCheckBox, "0", -1);
                shell::RowAppender rows(l, old.size(), true);
                // The loop variable is a copy, so moving from it leaves old intact for the refill
                // further down.
                for (auto row : old) rows.Add(std::move(row));
                rows.Finish();
                l->SetTopItem(before);
            }
            {
                // The block ends the appender's life before the lists are compared, which
                // completes the list as Finish would.
                shell::RowAppender rows(&one, fresh.size() + old.size(), true);
                for (auto row : fresh) rows.Add(std::move(row));
                for (auto row : old) rows.Add(std::move(row));
            }
            {
                // Rows keep the order in which they are added: "new 0" ends up above "new 1", not
                // below it. The scroll position must also end as after a refill, although the list
                // was scrolled before.
                shell::RowPrepender rows(&many, fresh.size());
                for (const auto &row : fresh) {
                    // The views point into the strings of fresh, which outlive the call to Add.
                    const std::vector<std::string_view> views(row.begin(), row.end());
                    rows.Add(std::span<const std::string_view>(views));
                }
            }
            EXPECT_EQ(ListState(many), ListState(one)) << before << " rows, then " << added << " before them";
            EXPECT_EQ(many.GetSelectedRow(), -1);
        }
    // Fewer texts than columns: the rest at their default values.
    List one(300, 400, 2), many(300, 400, 2);
    one.Rows(3);
    many.Rows(3);
    one.AddRowWithData({"x"}, 0);
    shell::RowPrepender(&many).Add({"x"});
    EXPECT_EQ(ListState(many), ListState(one));
    shell::RowPrepender(nullptr).Add({"ignored"});
}

// The stamp lets a caller tell whether rows, cells, selection or colours have changed without
// comparing them. Just inequality is tested, so nothing may be built on its direction or step.
TEST(MCListModel, TheRowsStampMovesWithRowsCellsSelectionAndColoursOnly)
{
    List list(300, 200, 2), other(300, 200, 2);
    list.Rows(30);
    EXPECT_NE(list.RowsStamp(), other.RowsStamp());
    // The changes run in this order on the same list, so the clear comes last: the ones before it
    // need rows to act on.
    const std::vector<std::pair<const char *, std::function<void()>>> changes{
        {"a row", [&] { list.AddRowWithData({"x"}, -1); }},
        {"a cell", [&] { list.SetCellValueString(1, 2, "y"); }},
        {"the selection", [&] { list.SetSelected(4, 1); }},
        {"a colour", [&] { list.SetRowBackgroundColor(5, 1, 2, 3); }},
        {"appended rows", [&] { shell::RowAppender(&list).Add({"z"}); }},
        {"prepended rows", [&] { shell::RowPrepender(&list).Add({"z"}); }},
        {"a clear", [&] { list.RemoveAllRows(); }},
    };
    for (const auto &[what, change] : changes) {
        const unsigned long long before = list.RowsStamp();
        change();
        EXPECT_NE(list.RowsStamp(), before) << what;
    }
    // Filled again after the clear, so that SetTopItem(10) really scrolls: 30 rows with 10 visible
    // allow a top row up to 20. Scrolling, refreshing and reading must leave the stamp as it is.
    list.Rows(30);
    const unsigned long long stamp = list.RowsStamp();
    list.SetTopItem(10);
    list.Refresh();
    (void)list.GetCellValueString(0, 3);
    EXPECT_EQ(list.RowsStamp(), stamp);
}

}  // namespace
