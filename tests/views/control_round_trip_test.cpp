// Every gadget a player can change keeps what he set: the table of
// changeable_controls.cpp holds each one the screens build (a new one
// missing from it fails here), and each stored one is changed through its
// gadget on its page, a day passes, the game is saved and loaded, and the
// page and the record still hold the change.
#include "tests/shell/match_screen_fixture.h"
#include "tests/views/changeable_controls.h"

#include "career/save/save_game.h"
#include "kit/check_box.h"
#include "kit/file_selector.h"
#include "kit/list_box.h"
#include "kit/tabber.h"
#include "screens/panels.h"
#include "shell/gadget_names.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/list_rows.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using controls::Control;
using controls::Ids;
using controls::Keeps;
using controls::Page;

// A changeable gadget the screens built: its name, which of the name, and
// for an editable column of a list the column.
struct Built {
    std::string name;
    int k;
    int column;
};

bool EditableText(const ifsoGUI_Base *g)
{
    if (const auto *box = dynamic_cast<const ifsoGUI_TextBox *>(g)) return box->ReadOnly == 0;
    if (const auto *lines = dynamic_cast<const ifsoGUI_MLTextBox *>(g)) return lines->ReadOnly_ == 0;
    return false;
}

std::vector<Built> ChangeableGadgetsBuilt()
{
    std::vector<Built> found;
    for (const std::string &name : shell::IndexedGadgetNames()) {
        const auto &gadgets = shell::GadgetsNamed(name);
        for (size_t k = 0; k < gadgets.size(); ++k) {
            const ifsoGUI_Base *g = gadgets[k];
            const int n = static_cast<int>(k);
            if (const auto *list = dynamic_cast<const ifsoGUI_MCListBox *>(g)) {
                for (size_t c = 0; c < list->Columns.size(); ++c) {
                    const int type = list->Columns[c]->CType;
                    if (type == MCLColumnCore::kCheckBox || type == MCLColumnCore::kComboBox)
                        found.push_back({name, n, static_cast<int>(c)});
                }
            } else if (dynamic_cast<const ifsoGUI_CheckBox *>(g) || dynamic_cast<const ifsoGUI_Combobox *>(g) ||
                       dynamic_cast<const ifsoGUI_ListBox *>(g) || dynamic_cast<const ifsoGUI_FileSelector *>(g) ||
                       EditableText(g)) {
                found.push_back({name, n, -1});
            }
        }
    }
    return found;
}

bool Covers(const Control &c, const Built &b)
{
    return b.name == c.name && (c.k < 0 || c.k == b.k) && c.column == b.column;
}

std::string Key(const Control &c)
{
    return std::string(c.name) + "[" + std::to_string(c.k) + "]" +
           (c.column >= 0 ? " column " + std::to_string(c.column) : std::string());
}

class ChangeableControlsTable : public ShellTest {};

// The table is closed: every changeable gadget of the screens has one entry,
// every entry a gadget, and every stored entry a page, a value and a field.
TEST_F(ChangeableControlsTable, EveryChangeableGadgetTheScreensBuildHasOneEntry)
{
    Start();
    const std::vector<Built> built = ChangeableGadgetsBuilt();
    ASSERT_GT(built.size(), 100u);
    const auto table = controls::ChangeableControls();
    for (const Built &b : built) {
        const auto n = std::count_if(table.begin(), table.end(), [&](const Control &c) { return Covers(c, b); });
        EXPECT_EQ(n, 1) << b.name << "[" << b.k << "]" << (b.column >= 0 ? " column " + std::to_string(b.column) : "")
                        << ": a changeable gadget needs one entry saying where it keeps its value";
    }
    for (const Control &c : table) {
        const bool found = std::any_of(built.begin(), built.end(), [&](const Built &b) { return Covers(c, b); });
        EXPECT_TRUE(found) << Key(c) << ": no such changeable gadget is built";
        EXPECT_NE(std::string(c.what), "") << Key(c);
        if (c.keeps == Keeps::Field) {
            EXPECT_NE(c.page, Page::None) << Key(c);
            EXPECT_NE(c.field, nullptr) << Key(c);
            EXPECT_NE(std::string(c.value), "") << Key(c);
        }
    }
}

// ---- the round trip of each stored entry

std::vector<const Control *> StoredControls()
{
    std::vector<const Control *> stored;
    for (const Control &c : controls::ChangeableControls())
        if (c.keeps != Keeps::AtOnce) stored.push_back(&c);
    return stored;
}

// Each case by its place in the list of stored entries (a stable name for ctest).
class ControlRoundTrip : public MatchScreenTest, public ::testing::WithParamInterface<size_t> {
protected:
    void Type(const char *box, const std::string &text)
    {
        ASSERT_TRUE(driver->Type(shell::Gadget(box), text)) << box;
        shell.MainLoopFrame();
    }
    // A new career of the tiny world through the main menu's form, as a
    // player starts one (both generators seeded).
    void NewCareer()
    {
        ResetMatchEngineState(7, 1);
        SetDataRoot("");
        SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
        SeedRand(7);
        SeedCRand(1);
        ASSERT_TRUE(ClickAndRun("btnNewGame"));
        ASSERT_NO_FATAL_FAILURE(Type("txtNewGameName", "Round Trip"));
        auto *scenario = shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameScenario");
        ASSERT_NE(scenario, nullptr);
        for (size_t i = 0; i < scenario->Items.size(); ++i)
            if (scenario->Items[i].Name == "tiny") scenario->SetSelected(static_cast<int>(i));
        ASSERT_TRUE(ClickAndRun("btnInitGameContinue"));
        ASSERT_NO_FATAL_FAILURE(Type("txtNewGameFirstName", "Casey"));
        ASSERT_NO_FATAL_FAILURE(Type("txtNewGameLastName", "Jones"));
        ASSERT_TRUE(ClickAndRun("btnNewGameContinue"));
        ASSERT_TRUE(Shown("pnlMain"));
        ASSERT_NE(activeUserTeam, nullptr);
        autoSave = 0;
    }
    // Continue to tomorrow on the main frame.
    void ADayOn()
    {
        auto *until = shell::GadgetAs<ifsoGUI_Combobox>("cmbSimulateUntil");
        ASSERT_NE(until, nullptr);
        int tomorrow = -1;
        for (size_t i = 0; i < until->Items.size(); ++i)
            if (until->Items[i].Name == "Tomorrow") tomorrow = static_cast<int>(i);
        ASSERT_GE(tomorrow, 0);
        until->SetSelected(tomorrow);
        const int day = currentDay;
        ASSERT_TRUE(ClickAndRun("btnContinue"));
        shell.RunFrames(2);
        ASSERT_NE(currentDay, day) << "the day did not pass";
    }
    // What the gadget shows made wrong without telling the game, so only a
    // page filled again from the loaded world shows the change again.
    void Spoil(const Control &c)
    {
        ifsoGUI_Base *g = Gadget(c);
        if (auto *list = dynamic_cast<ifsoGUI_MCListBox *>(g)) {
            if (const int row = Row(c, list); row >= 0) list->SetCellValueString(c.column, row, "-7");
        } else if (auto *box = dynamic_cast<ifsoGUI_CheckBox *>(g)) {
            box->SetChecked(box->GetChecked() ? 0 : 1);
        } else if (auto *combo = dynamic_cast<ifsoGUI_Combobox *>(g)) {
            if (combo->Items.size() >= 2) combo->SetSelected((combo->SelectedIndex + 1) % static_cast<int>(combo->Items.size()));
        } else if (auto *text = dynamic_cast<ifsoGUI_TextBox *>(g)) {
            text->SetText("stale");
        }
    }
    // Back to the main menu (which saves the game) and the save opened on
    // the load screen; the gadget spoiled in between.
    void SaveQuitAndLoad(const Control &c)
    {
        // The name the game saves under (time-stamped when the options ask for it).
        const std::string file = std::filesystem::path(SaveFilePath(gamename)).filename().string();
        ASSERT_TRUE(ClickAndRun("btnMainExit"));
        ASSERT_TRUE(Shown("pnlMainMenu"));
        Spoil(c);
        ASSERT_NO_FATAL_FAILURE(OpenSave(file));
        ASSERT_TRUE(Shown("pnlMain")) << file << " was not loaded";
        shell.MainLoopFrame();
    }
    void Tab(const char *tabber, const char *page)
    {
        auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>(tabber);
        ASSERT_NE(tabs, nullptr) << tabber;
        ASSERT_TRUE(driver->SwitchTab(tabs, page)) << tabber << " " << page;
        shell.MainLoopFrame();
    }
    void Menu(const char *button)
    {
        GUI.QueueEvent(ifsoGUI_Event{shell::Gadget(button), ifsoGUI_EVENT_CLICK, 0, 0, 0});
        shell.MainLoopFrame();
    }
    // The page opened as a player opens it, over the records of `ids`
    // (chosen on the first opening: the user's club, its league, its first
    // player, the first ground, the club's first scout).
    void Open(Page page)
    {
        TTeam *club = ids.club ? TTeam::FindById(ids.club) : activeUserTeam;
        ASSERT_NE(club, nullptr);
        ids.club = club->id;
        if (!ids.league && club->league) ids.league = club->league->id;
        if (!ids.player)
            for (const TPlayer *p : TPlayer::list)
                if (p->team == club && !ids.player) ids.player = p->id;
        if (!ids.stadium && !TStadium::list.Empty()) ids.stadium = TStadium::list.Front()->id;
        activeUserTeam = club;
        displayedTeam = club;
        displayedLeague = TLeague::FindById(ids.league);
        switch (page) {
        case Page::None: break;
        case Page::GameOptions:
            Menu("btnGame");
            Tab("tabGame", "Options");
            break;
        case Page::Stadium: {
            Menu("btnGame");
            Tab("tabGame", "Stadiums");
            const auto grounds = TStadium::list.Snapshot();
            const auto at = std::find_if(grounds.begin(), grounds.end(), [&](const TStadium *s) { return s->id == ids.stadium; });
            ASSERT_NE(at, grounds.end());
            GUI.QueueEvent(ifsoGUI_Event{shell::Gadget("mclStadiums"), ifsoGUI_EVENT_CLICK, 4,
                                         static_cast<int>(at - grounds.begin()), 0});
            shell.MainLoopFrame();
            break;
        }
        case Page::LeagueEditor:
            Menu("btnLeague");
            Tab("tabLeague", "Editor");
            break;
        case Page::TeamEditor:
            Menu("btnTeam");
            Tab("tabTeam", "Editor");
            break;
        case Page::PlayerEditor:
            shell::OpenPlayerPage(ids.player);
            shell.MainLoopFrame();
            Tab("tabPlayer", "Editor");
            break;
        case Page::CoachOptions:
        case Page::CoachSelection:
        case Page::Training:
        case Page::TeamTactics:
        case Page::Targets:
        case Page::Scouts:
            Menu("btnCoach");
            if (page == Page::CoachOptions) Tab("tabCoach", "Options");
            if (page == Page::CoachSelection) Tab("tabCoach", "Selection");
            if (page == Page::Training) Tab("tabCoach", "Training");
            if (page == Page::TeamTactics || page == Page::Targets) {
                Tab("tabCoach", "Tactics");
                Tab("tabCoachTactics", page == Page::Targets ? "Individual Tactics" : "Team Tactics");
            }
            if (page == Page::Scouts) {
                Tab("tabCoach", "Scouting");
                Tab("tabScoutingList", "Scouts");
                const auto *scouts = shell::GadgetAs<ifsoGUI_MCListBox>("mclCoachScouts");
                if (!ids.scout && scouts && scouts->NumRows > 0) ids.scout = shell::RowId(scouts, 0);
            }
            break;
        case Page::MatchActions: break;  // the match's own panel: its gadgets stand built between matches
        }
        shell.MainLoopFrame();
    }
    // The gadget of the entry: the k-th of its name, or the first shown.
    // The gadget of the entry: the k-th of its name, or the first shown
    // that offers a choice.
    ifsoGUI_Base *Gadget(const Control &c) const
    {
        if (c.k >= 0) return shell::Gadget(c.name, c.k);
        const auto choice = [](const ifsoGUI_Base *g) {
            const auto *combo = dynamic_cast<const ifsoGUI_Combobox *>(g);
            return !combo || combo->Items.size() >= 2;
        };
        const auto &all = shell::GadgetsNamed(c.name);
        for (ifsoGUI_Base *g : all)
            if (g->IsShown() && choice(g)) return g;
        // A panel not on screen between its uses (the match's tactics).
        for (ifsoGUI_Base *g : all)
            if (choice(g)) return g;
        return shell::Gadget(c.name);
    }
    // The record a list row shows: the scout for the scouts' list, else the player.
    int RowRecord(const Control &c) const { return std::string(c.name) == "mclCoachScouts" ? ids.scout : ids.player; }
    int Row(const Control &c, const ifsoGUI_MCListBox *list) const
    {
        for (int r = 0; list && r < list->NumRows; ++r)
            if (shell::RowId(list, r) == RowRecord(c)) return r;
        return -1;
    }
    std::string Read(const Control &c) const
    {
        ifsoGUI_Base *g = Gadget(c);
        if (auto *list = dynamic_cast<ifsoGUI_MCListBox *>(g)) {
            const int row = Row(c, list);
            if (row < 0) return "<no row>";
            return list->Columns[static_cast<size_t>(c.column)]->CType == MCLColumnCore::kComboBox
                       ? std::to_string(list->GetComboBoxData(c.column, row))
                       : list->GetCellValueString(c.column, row);
        }
        if (auto *box = dynamic_cast<ifsoGUI_CheckBox *>(g)) return box->GetChecked() ? "ticked" : "clear";
        if (auto *combo = dynamic_cast<ifsoGUI_Combobox *>(g))
            return combo->SelectedIndex < 0 ? "<none>" : std::to_string(combo->GetSelectedData());
        return g ? g->GetText() : "<no gadget>";
    }
    // Changes the gadget as a player does; the handler runs in the next frame.
    void Set(const Control &c)
    {
        ifsoGUI_Base *g = Gadget(c);
        ASSERT_NE(g, nullptr) << c.name;
        const std::string value = c.value;
        if (auto *list = dynamic_cast<ifsoGUI_MCListBox *>(g)) {
            const int row = Row(c, list);
            ASSERT_GE(row, 0) << c.name << ": the record " << RowRecord(c) << " has no row";
            const MCLColumnCore &column = *list->Columns[static_cast<size_t>(c.column)];
            int data = 0;
            if (column.CType == MCLColumnCore::kComboBox) {
                ASSERT_GE(column.Items.size(), 2u) << c.name;
                const int now = list->GetComboBoxData(c.column, row);
                size_t at = 0;
                while (at < column.Items.size() && column.Items[at].Data != now) ++at;
                data = column.Items[(at + 1) % column.Items.size()].Data;
                list->SetComboBoxData(c.column, row, data);
            } else {
                data = list->GetCellValueInt(c.column, row) ? 0 : 1;
                list->SetCellValueString(c.column, row, std::to_string(data));
            }
            GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CELL_CHANGED, c.column, row, data});
        } else if (auto *box = dynamic_cast<ifsoGUI_CheckBox *>(g)) {
            const int ticked = box->GetChecked() ? 0 : 1;
            box->SetChecked(ticked);
            GUI.QueueEvent(ifsoGUI_Event{box, ifsoGUI_EVENT_CHANGE, 0, 0, ticked});
        } else if (auto *combo = dynamic_cast<ifsoGUI_Combobox *>(g)) {
            ASSERT_GE(combo->Items.size(), 2u) << c.name << " offers no other item";
            if (value == "next")
                combo->SetSelected((combo->SelectedIndex + 1) % static_cast<int>(combo->Items.size()));
            else
                combo->SetSelectedData(std::atoi(value.c_str()));
            GUI.QueueEvent(ifsoGUI_Event{combo, ifsoGUI_EVENT_CHANGE, 0, 0, combo->SelectedIndex});
        } else if (auto *text = dynamic_cast<ifsoGUI_TextBox *>(g)) {
            // A value the box already holds changes nothing: the next number, or the text made longer.
            const bool number = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
            text->SetText(text->GetText() != value ? value : number ? std::to_string(std::atoi(value.c_str()) + 1) : value + "s");
            GUI.QueueEvent(ifsoGUI_Event{text, ifsoGUI_EVENT_CHANGE, 0, 0, 0});
        } else {
            FAIL() << c.name << " is no gadget the round trip knows how to change";
        }
        shell.MainLoopFrame();
    }
    Ids ids;
};

TEST_P(ControlRoundTrip, AChangeSurvivesADayASaveAndALoad)
{
    const Control &c = *StoredControls()[GetParam()];
    ASSERT_NO_FATAL_FAILURE(NewCareer());
    ASSERT_NO_FATAL_FAILURE(Open(c.page));
    const std::string before = c.field(ids);
    ASSERT_NO_FATAL_FAILURE(Set(c));
    const std::string shown = Read(c), stored = c.field(ids);
    EXPECT_NE(stored, before) << Key(c) << ": the change reached no " << c.what;

    // A day on, the page opened again.
    ASSERT_NO_FATAL_FAILURE(ADayOn());
    ASSERT_NO_FATAL_FAILURE(Open(c.page));
    const std::string shownDay = Read(c), storedDay = c.field(ids);
    if (!c.dayMoves) {
        EXPECT_EQ(shownDay, shown) << Key(c) << ": the page a day later";
        EXPECT_EQ(storedDay, stored) << Key(c) << ": " << c.what << " a day later";
    }

    // Saved, loaded, the page opened again.
    ASSERT_NO_FATAL_FAILURE(SaveQuitAndLoad(c));
    ASSERT_NO_FATAL_FAILURE(Open(c.page));
    EXPECT_EQ(Read(c), shownDay) << Key(c) << ": the page after the load";
    EXPECT_EQ(c.field(ids), storedDay) << Key(c) << ": " << c.what << " after the load";
}

std::string CaseName(const ::testing::TestParamInfo<size_t> &info)
{
    const Control &c = *StoredControls()[info.param];
    std::string name = c.name;
    if (c.k >= 0) name += "_" + std::to_string(c.k);
    if (c.column >= 0) name += "_column" + std::to_string(c.column);
    return name;
}

INSTANTIATE_TEST_SUITE_P(StoredControls, ControlRoundTrip, ::testing::Range<size_t>(0, StoredControls().size()), CaseName);

}  // namespace
