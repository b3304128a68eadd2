// The program's gadgets in the real kit: driven by pointer and keys through
// the screen driver, with the built-in fonts, drawn on the offscreen target.
#include "gfx/interface_fonts.h"
#include "gfx/renderer.h"
#include "gfx/ui_files.h"
#include "kit/check_box.h"
#include "kit/list_box.h"
#include "kit/manager.h"
#include "kit/paint.h"
#include "kit/panel.h"
#include "kit/scroll_bar.h"
#include "kit/testing/screen_driver.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/list_rows.h"
#include "shell/newest_first_rows.h"
#include "common/registry.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {
// Drives the list, combo box and text box by pointer and keys and checks the events they send, the
// state they end in and, for the list, what is drawn. One offscreen renderer serves the whole
// suite, while each test gets a fresh driver and panel in the global GUI and adds its own gadgets
// to that panel. Events pile up in the driver until a test takes them, and taking them empties the
// queue, so input that must be told apart needs a take in between. The closing test compares a
// list updated in place with one refilled from scratch.
class GadgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterUiBuiltinFiles();
        // release() hands ownership to the static pointer, so TearDownTestSuite has to delete it.
        // The renderer is made current before the fonts are loaded, because font textures belong
        // to it.
        renderer = gfx::Renderer::CreateOffscreen(1280, 960).release();
        gfx::SetCurrentRenderer(renderer);
        LoadInterfaceFonts();
    }
    static void TearDownTestSuite()
    {
        // Fonts and textures go before the renderer they were made for.
        GUI.Reset();
        FreeInterfaceFonts();
        gfx::SetCurrentRenderer(nullptr);
        delete renderer;
        renderer = nullptr;
    }
    // A press and a release at one point, on the driver's clock as it stands.
    static void PressRelease(int px, int py)
    {
        // Input goes straight to GUI, so the time since the last press is just what the test set
        // with AdvanceClock. The double click check depends on that.
        ifsoGUI_Input in;
        in.x = px;
        in.y = py;
        in.button = 1;
        in.kind = ifsoGUI_Input::MouseDown;
        GUI.Input(in);
        in.kind = ifsoGUI_Input::MouseUp;
        GUI.Input(in);
    }
    void SetUp() override
    {
        GUI.Reset();
        GUI.SetDefaultFont(fontExpressway14);
        gfx::SetCurrentRenderer(renderer);
        driver = std::make_unique<ScreenDriver>();
        panel = ifsoGUI_Panel::Create(0, 0, 1280, 960, "pnlTest");
        GUI.AddChild(panel);
    }
    void TearDown() override
    {
        driver.reset();
        GUI.Reset();
    }
    // Returns id and data in the order sent. TakeEvents empties the whole queue, so events of
    // other gadgets and ids are lost too, and a second call straight after finds nothing. Ask for
    // all the ids of interest in one call.
    std::vector<std::pair<int, int>> EventsOf(const ifsoGUI_Base *g, std::initializer_list<int> ids)
    {
        std::vector<std::pair<int, int>> out;
        for (const ifsoGUI_Event &e : driver->TakeEvents())
            if (e.gadget == g && std::find(ids.begin(), ids.end(), e.id) != ids.end())
                out.emplace_back(e.id, e.data);
        return out;
    }
    // Keeps the whole event, for checks that also need x and y. It drains the queue just as
    // EventsOf does.
    std::vector<ifsoGUI_Event> Events(const ifsoGUI_Base *g, int id)
    {
        std::vector<ifsoGUI_Event> out;
        for (const ifsoGUI_Event &e : driver->TakeEvents())
            if (e.gadget == g && e.id == id)
                out.push_back(e);
        return out;
    }
    // The middle of a row's cell in a list at the panel's origin.
    static void CellPoint(ifsoGUI_MCListBox *list, int col, int row, int &px, int &py)
    {
        int ax, ay;
        list->AbsoluteRect(ax, ay);
        const MCLColumnCore &c = *list->Columns[static_cast<size_t>(col)];
        px = ax + list->BorderLeft + c.Left + c.Width / 2 - list->OriginX;
        // Counts rows from TopItem: with TopItem 0, row 2 lies two and a half row heights below
        // the header. Nothing checks that the row is in view, so a row scrolled out gives a point
        // outside the visible rows.
        py = ay + list->BorderTop + (list->ShowColumnHeader ? list->ColHeadHeight : 0) +
             (row - list->TopItem) * list->ItemHeight + list->ItemHeight / 2;
    }

    static gfx::Renderer *renderer;
    std::unique_ptr<ScreenDriver> driver;
    ifsoGUI_Panel *panel = nullptr;
};
gfx::Renderer *GadgetTest::renderer = nullptr;

// Numbers in the first column start at 1 and names at 0, so row 2 reads "3" and "Player 2". With
// rows 0 the list has its columns but no content.
ifsoGUI_MCListBox *MakeList(ifsoGUI_Panel *parent, int rows)
{
    auto *list = ifsoGUI_MCListBox::Create(20, 20, 500, 300, "mclPlayers");
    parent->AddChild(list);
    list->AddColumn("#", 40, 0, "0", -1);
    list->AddColumn("Player", 160, 0, "", -1);
    list->SetShowColumnHeaders(1);
    for (int r = 0; r < rows; ++r)
        list->AddRowWithData({std::to_string(r + 1), "Player " + std::to_string(r)}, -1);
    return list;
}

TEST_F(GadgetTest, ListPressSelectsAndReleaseClicksTheCell)
{
    ifsoGUI_MCListBox *list = MakeList(panel, 30);
    int px, py;
    CellPoint(list, 1, 2, px, py);
    ASSERT_TRUE(driver->ClickAt(px, py));
    EXPECT_EQ(list->GetSelectedRow(), 2);
    std::vector<ifsoGUI_Event> ev = driver->TakeEvents();
    std::vector<std::tuple<int, int, int, int>> mine;
    for (const ifsoGUI_Event &e : ev)
        if (e.gadget == list && (e.id == 1 || e.id == 10 || e.id == 12))
            mine.emplace_back(e.id, e.data, e.id == 1 ? e.x : 0, e.id == 1 ? e.y : 0);
    // Order matters here: 12 comes as the list is entered, then 10 with the newly selected row,
    // and 1 only on the release, with the column in x and the row in y. For the other two ids x
    // and y are put to 0, so they are not compared.
    EXPECT_EQ(mine, (std::vector<std::tuple<int, int, int, int>>{{12, 0, 0, 0}, {10, 2, 0, 0}, {1, 1, 1, 2}}));
    // A quick second press on the selected row is a double click.
    driver->AdvanceClock(200);
    PressRelease(px, py);
    // The row was already selected, so the second press sends 4 with the row and no further 10.
    EXPECT_EQ(EventsOf(list, {4, 10}), (std::vector<std::pair<int, int>>{{4, 2}}));
    // Keys move the highlight and the selection.
    driver->Press(ifsoGUI_Key::Down);
    EXPECT_EQ(list->GetSelectedRow(), 3);
    driver->Press(ifsoGUI_Key::End);
    EXPECT_EQ(list->GetSelectedRow(), 29);
    // 30 rows do not fit in the list's height, so reaching row 29 must scroll it, and the bar has
    // to follow.
    EXPECT_GT(list->TopItem, 0);
    EXPECT_EQ(list->VBar->GetValue(), list->TopItem);
    EXPECT_EQ(EventsOf(list, {10}), (std::vector<std::pair<int, int>>{{10, 3}, {10, 29}}));
}

TEST_F(GadgetTest, ListHeaderClickAndWheel)
{
    ifsoGUI_MCListBox *list = MakeList(panel, 100);
    ASSERT_TRUE(driver->Click(list->Headers[1]));
    std::vector<ifsoGUI_Event> clicks = Events(list, 1);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].data, 0);
    EXPECT_EQ(clicks[0].x, 1);
    // A header click uses the same event 1 as a cell click. Its y of -2 stands where a cell gives
    // its row, which lets a handler tell the two apart.
    EXPECT_EQ(clicks[0].y, -2);
    const int selected = list->GetSelectedRow();
    // A negative turn scrolls down, one row for each step: TopItem goes from 0 to 3. The selection
    // must not follow the scroll.
    driver->Wheel(list, -3);
    EXPECT_EQ(list->TopItem, 3);
    EXPECT_EQ(list->GetSelectedRow(), selected);
}

TEST_F(GadgetTest, CheckBoxCellsReportEvent15)
{
    auto *list = ifsoGUI_MCListBox::Create(20, 20, 400, 300, "mclTacticIndividual");
    panel->AddChild(list);
    list->AddColumn("Name", 150, 0, "", -1);
    list->AddColumn("Target", 60, 2, "0", -1);
    for (int r = 0; r < 5; ++r)
        list->AddRowWithData({"P" + std::to_string(r), r == 1 ? "1" : "0"}, -1);
    // The box belongs to a column and a visible slot, not to a row. The list is unscrolled, so
    // slot 3 shows row 3 and the event below can be checked against the same number.
    ifsoGUI_CheckBox *box = list->SlotBox(1, 3);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Name, "mclTacticIndividual_1_3");
    EXPECT_EQ(list->SlotBox(1, 1)->GetChecked(), 1);
    EXPECT_FALSE(list->SlotBox(1, 7)->Visible);  // no row: not drawn, not hit
    ASSERT_TRUE(driver->Click(box));
    EXPECT_EQ(list->GetCellValueString(1, 3), "1");
    std::vector<ifsoGUI_Event> changed = Events(list, 15);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].data, 1);
    EXPECT_EQ(changed[0].x, 1);
    EXPECT_EQ(changed[0].y, 3);
}

TEST_F(GadgetTest, ComboCellOpensItsEditorAndReportsThePick)
{
    auto *list = ifsoGUI_MCListBox::Create(20, 20, 500, 300, "mclPlayerTraining");
    panel->AddChild(list);
    list->AddColumn("Name", 150, 0, "", -1);
    list->AddColumn("Focus", 120, 3, "-1", -1);
    list->AddComboboxItem(1, "Light", 1, "");
    list->AddComboboxItem(1, "Normal", 2, "");
    list->AddComboboxItem(1, "Heavy", 3, "");
    for (int r = 0; r < 4; ++r)
        list->AddRowWithData({"P" + std::to_string(r)}, -1);
    // Arguments are column, row and data, so row 2 starts at "Normal". The rows above were given
    // only a name.
    list->SetComboBoxData(1, 2, 2);
    int px, py;
    CellPoint(list, 1, 2, px, py);
    ASSERT_TRUE(driver->ClickAt(px, py));
    EXPECT_EQ(list->ActiveCellCol, 1);
    EXPECT_EQ(list->ActiveCellRow, 2);
    ifsoGUI_Combobox *combo = list->ComboEditor(1);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetSelectedName(), "Normal");
    // Drops the events of activating the cell, so the single change counted below can only come
    // from the pick.
    driver->TakeEvents();
    // Open it and pick "Heavy".
    ASSERT_TRUE(driver->Click(combo));
    ASSERT_TRUE(combo->Dropped);
    int ix, iy;
    combo->dropList->AbsoluteRect(ix, iy);
    // Two and a half item heights down is the middle of the third item, "Heavy".
    ASSERT_TRUE(driver->ClickAt(ix + 10, iy + combo->dropList->ItemHeight * 2 + combo->dropList->ItemHeight / 2));
    EXPECT_FALSE(combo->Dropped);
    EXPECT_EQ(list->GetComboBoxData(1, 2), 3);
    std::vector<ifsoGUI_Event> changed = Events(list, 15);
    ASSERT_EQ(changed.size(), 1u);
    // The event carries the item's index, 2, while the cell stores the item's data, 3. A handler
    // that needs the data has to read it from the cell.
    EXPECT_EQ(changed[0].data, 2);
    EXPECT_EQ(changed[0].x, 1);
    EXPECT_EQ(changed[0].y, 2);
    // A plain text cell opens nothing.
    CellPoint(list, 0, 1, px, py);
    ASSERT_TRUE(driver->ClickAt(px, py));
    EXPECT_EQ(list->ActiveCellCol, -1);
}

TEST_F(GadgetTest, ComboBoxOpensPicksAndReportsChangesOnly)
{
    auto *combo = ifsoGUI_Combobox::Create(100, 100, 200, 24, "cmbLeaguePlayerList");
    panel->AddChild(combo);
    combo->AddItem("All Players", 1, "", 1);
    combo->AddItem("Expiring Contracts", 2, "", 0);
    combo->AddItem("Out of contract", 3, "", 0);
    driver->TakeEvents();
    ASSERT_TRUE(driver->Click(combo));
    ASSERT_TRUE(combo->Dropped);
    EXPECT_TRUE(combo->dropPanel->Visible);
    // Opening sends a click but no change, which is why 10 is asked for here as well.
    EXPECT_EQ(EventsOf(combo, {1, 10}), (std::vector<std::pair<int, int>>{{1, 0}}));
    const int row = combo->dropList->ItemHeight;
    int ix, iy;
    combo->dropList->AbsoluteRect(ix, iy);
    EXPECT_EQ(combo->dropList->h, 3 * row);
    // The chosen item again: closes, no change.
    ASSERT_TRUE(driver->ClickAt(ix + 5, iy + row / 2));
    EXPECT_FALSE(combo->Dropped);
    EXPECT_TRUE(EventsOf(combo, {10}).empty());
    // Another item: a change with its index.
    ASSERT_TRUE(driver->Click(combo));
    ASSERT_TRUE(driver->ClickAt(ix + 5, iy + 2 * row + row / 2));
    EXPECT_EQ(combo->GetSelectedData(), 3);
    // Again the index, 2, and not the data, 3, that GetSelectedData returns.
    EXPECT_EQ(EventsOf(combo, {10}), (std::vector<std::pair<int, int>>{{10, 2}}));
}

TEST_F(GadgetTest, TheDropListFitsTheItemsItHasWhenItOpens)
{
    auto *combo = ifsoGUI_Combobox::Create(100, 100, 120, 24, "cmbEditorStadium");
    panel->AddChild(combo);
    for (int i = 0; i < 3; ++i) combo->AddItem("Ground " + std::to_string(i), i, "", i == 0);
    ASSERT_TRUE(driver->Click(combo));
    const int row = combo->dropList->ItemHeight;
    EXPECT_EQ(combo->dropList->h, 3 * row);
    const int narrow = combo->dropPanel->w;
    // An item added while it is open: the open list grows at once.
    combo->AddItem("Ground 3", 3);
    EXPECT_EQ(combo->dropList->h, 4 * row);
    int ix, iy;
    combo->dropList->AbsoluteRect(ix, iy);
    // The first item is already the chosen one, so this press only closes the list.
    ASSERT_TRUE(driver->ClickAt(ix + 5, iy + row / 2));
    ASSERT_FALSE(combo->Dropped);
    // Refilled while closed with a long name: the next drop is wide enough.
    combo->RemoveAll();
    const std::string wide = "The Long Named Memorial Recreation Reserve Oval";
    combo->AddItem(wide, 1, "", 1);
    combo->AddItem("Park", 2);
    ASSERT_TRUE(driver->Click(combo));
    ASSERT_TRUE(combo->Dropped);
    EXPECT_EQ(combo->dropList->h, 2 * row);
    EXPECT_GT(combo->dropPanel->w, narrow);
    EXPECT_GE(combo->dropPanel->w, ifsoGUI_TextWidth(combo->dropList->EffectiveFont(), wide));
}

TEST_F(GadgetTest, TextBoxTypingThenLeavingReportsTheChange)
{
    auto *box = ifsoGUI_MLTextBox::Create(50, 50, 300, 200, "txtCommentary");
    panel->AddChild(box);
    auto *other = ifsoGUI_MLTextBox::Create(50, 400, 300, 100, "txtOther");
    panel->AddChild(other);
    ASSERT_TRUE(driver->Click(box));
    driver->TypeText("ab");
    // Neither Insert nor Ctrl+C may alter the text, which is read again after each.
    driver->Press(ifsoGUI_Key::Insert);
    EXPECT_EQ(box->GetValue(), "ab");
    driver->Press(ifsoGUI_Key::CtrlC, ifsoGUI_MOD_CONTROL);
    EXPECT_EQ(box->GetValue(), "ab");
    ASSERT_TRUE(driver->Click(other));
    std::vector<int> ids;
    for (auto [id, data] : EventsOf(box, {10, 11, 12, 13, 16}))
        ids.push_back(id);
    // The change, 10, is not sent while typing. It comes once, when the other box takes over, and
    // just before the leaving event 13.
    EXPECT_EQ(ids, (std::vector<int>{12, 11, 11, 11, 16, 10, 13}));
    // Into the box and out again without typing: no change.
    ASSERT_TRUE(driver->Click(box));
    ASSERT_TRUE(driver->Click(other));
    ids.clear();
    for (auto [id, data] : EventsOf(box, {1, 10, 12, 13}))
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{12, 1, 13}));
}

TEST_F(GadgetTest, TextBoxWrapsWithTheRealFont)
{
    auto *box = ifsoGUI_MLTextBox::Create(50, 50, 200, 40, "txtNews");
    panel->AddChild(box);
    // Without a border the client width is the box width less one pixel on each side and the
    // scroll bar, as computed below.
    box->SetShowBorder(0);
    box->SetReadOnly(1);
    box->SetValue("The club has signed a new ruckman from the reserves|He starts on Saturday");
    ASSERT_GT(box->Lines.size(), 2u);
    for (const std::string &line : box->Lines)
        EXPECT_LE(ifsoGUI_TextWidth(fontExpressway14, line), box->ClientWidth) << line;
    // More lines than fit: the bar appears and the text is cut narrower.
    EXPECT_EQ(box->VBarOn, 1);
    EXPECT_TRUE(box->VBar->Visible);
    EXPECT_EQ(box->ClientWidth, 200 - 1 - 1 - box->ScrollBarWidth);
    // Joining the lines must give back the full text, spaces and the bar character included, so
    // wrapping may cut the text but not drop anything.
    std::string joined;
    for (const std::string &line : box->Lines)
        joined += line;
    EXPECT_EQ(joined, "The club has signed a new ruckman from the reserves|He starts on Saturday");
}

TEST_F(GadgetTest, ListDrawsOnlyVisibleRowsAndTheSelection)
{
    ifsoGUI_MCListBox *list = MakeList(panel, 5000);
    list->SetSelected(1, 1);
    renderer->Clear();
    // DrawCalls is a running total, so only the difference across the refresh counts.
    const uint64_t before = renderer->DrawCalls();
    GUI.Refresh();
    const uint64_t calls = renderer->DrawCalls() - before;
    // A few draw calls per visible row, not per row of the list.
    EXPECT_LT(calls, static_cast<uint64_t>(40 * (list->VisibleRows + 1)));
    int px, py;
    CellPoint(list, 0, 1, px, py);
    // The first column is 40 wide, so 15 left of its middle is still inside the cell, 5 from its
    // edge. The pixel there must have the selection colour.
    gfx::PixelBuffer pixels = renderer->ReadPixels(gfx::Rect{px - 15, py, 1, 1});
    const gfx::Color c = pixels.Get(0, 0);
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(c.r, 40);
}

// Objects of a newest-first registry, as the news index gives them.
struct Note {
    // The registry is shared by the whole program run, so the test that uses it empties it at its
    // start and end.
    std::string date, text;
    static inline Registry<Note> list;
};

// Everything a refill sets in a list: rows, cells, selection, scroll, bars.
std::string Rows(const ifsoGUI_MCListBox *l)
{
    // Packs the state into one string, so a single comparison covers it and a failure prints both
    // sides. Cells run column by column and include rows out of view.
    std::string s = std::to_string(l->NumRows) + " rows, top " + std::to_string(l->TopItem) + ", selected " +
                    std::to_string(l->GetSelectedRow()) + ", active " + std::to_string(l->ActiveCellCol) + ", bars " +
                    std::to_string(l->VBarOn) + " " + std::to_string(l->vbarState.max) + "/" +
                    std::to_string(l->vbarState.span) + "/" + std::to_string(l->vbarState.value) + "\n";
    for (const MCLColumnCore *col : l->Columns)
        for (const ifsoGUI_MCLCell &cell : col->Rows)
            s += cell.Value + std::to_string(cell.isReadOnly) + std::to_string(cell.Selected) +
                 std::to_string(cell.CustomColor) + "|";
    return s;
}

// A list kept through ShowNewestFirst stands after every change as a list
// refilled with every row does, and keeps the same objects for its rows.
TEST_F(GadgetTest, NewestFirstRowsStandAsAListRefilledWithEveryRow)
{
    Note::list.FreeAll();
    ifsoGUI_MCListBox *kept = MakeList(panel, 0), *refilled = MakeList(panel, 0);
    // Both lists are created at the same place. Moving this one below the other leaves the kept
    // list clear for the pointer click further down.
    refilled->Move(20, 400);
    std::vector<const Note *> objects;  // newest first
    int made = 0;
    auto day = [&](int notes) {
        for (int i = 0; i < notes; ++i) {
            Note *n = Note::list.CreateFirst();
            // Date and text share one number, raised after both are written. After day(30) the
            // first object is note 29 and the last note 0.
            n->date = "day " + std::to_string(made);
            n->text = "note " + std::to_string(made++) + " with a text too long to sit inside the string";
            objects.insert(objects.begin(), n);
        }
    };
    // The views point into the note's own strings, so they hold only while the note lives
    // unchanged.
    auto texts = [](const Note *n) { return std::array<std::string_view, 2>{n->date, n->text}; };
    auto expectAsRefilled = [&](const char *when) {
        shell::ShowNewestFirst(kept, objects, texts);
        {
            // The inner block ends the appender's life before the row objects are set and the
            // lists compared.
            shell::RowAppender rows(refilled, objects.size(), true);
            for (const Note *n : objects) rows.Add({n->date, n->text});
        }
        shell::SetRowObjects(refilled, std::vector<const void *>(objects.begin(), objects.end()));
        EXPECT_EQ(Rows(kept), Rows(refilled)) << when;
        // Starts one before the first row and ends one past the last, so both lists must also
        // agree on rows that do not exist. A failed ASSERT leaves only this lambda, and the steps
        // after it still run.
        for (int row = -1; row <= static_cast<int>(objects.size()); ++row)
            ASSERT_EQ(shell::RowObject(kept, row), shell::RowObject(refilled, row)) << when << ", row " << row;
    };
    auto both = [&](auto change) {
        change(kept);
        change(refilled);
    };

    day(30);
    expectAsRefilled("the first fill");
    day(3);
    expectAsRefilled("a day's notes");
    expectAsRefilled("nothing new");
    both([](ifsoGUI_MCListBox *l) { l->SetTopItem(12); });
    day(1);
    expectAsRefilled("scrolled down");
    // A row picked by the pointer, and a coloured row.
    int px, py;
    // Works only if the last update brought the list back near its top: with TopItem still 12, row
    // 2 would lie ten rows above the first one shown and the click would miss.
    CellPoint(kept, 1, 2, px, py);
    ASSERT_TRUE(driver->ClickAt(px, py));
    ASSERT_EQ(kept->GetSelectedRow(), 2);
    refilled->SetSelected(2, 1);
    day(2);
    expectAsRefilled("a row selected");
    both([](ifsoGUI_MCListBox *l) { l->SetRowBackgroundColor(4, 200, 255, 200); });
    day(1);
    expectAsRefilled("a row coloured");
    // The objects stay the same here, so comparing them alone would not reveal the overwritten
    // cell. The refilled list gets the note's own text again, and the kept one must too.
    both([](ifsoGUI_MCListBox *l) { l->SetCellValueString(1, 5, "written over"); });
    expectAsRefilled("a cell written over");
    // Objects gone from the middle and from the end.
    objects.erase(objects.begin() + 7);
    day(1);
    expectAsRefilled("a note taken out");
    objects.pop_back();
    expectAsRefilled("the oldest note taken out");
    // The same addresses in a new generation of the registry (its contents
    // parked and brought back), holding other texts, as a new world's notes
    // sitting where the old ones did would.
    Registry<Note> parked;
    Note::list.Swap(parked);
    Note::list.Swap(parked);
    for (Note *n : Note::list) n->text += " of another world";
    expectAsRefilled("the same addresses in a new generation");
    // A new world whose notes may sit where the old ones did.
    const size_t count = objects.size();
    // Frees the notes while both lists still hold their addresses as row objects. Until the next
    // update those addresses may be compared but not read.
    Note::list.FreeAll();
    objects.clear();
    // Numbering restarts, so the 36 new notes match the old count but carry other texts.
    made = 0;
    day(static_cast<int>(count));
    expectAsRefilled("a new world");
    // From 36 rows to none and then to four: an empty update must leave nothing behind that the
    // next fill could take for its own rows.
    objects.clear();
    expectAsRefilled("no notes");
    day(4);
    expectAsRefilled("notes again");
    Note::list.FreeAll();
}
}
