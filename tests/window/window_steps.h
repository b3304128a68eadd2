#pragma once
// Steps a user takes in the real window, shared by the career window tests:
// a new career of the small scenario (seeded, so a test meets the same world
// on every run), Continue to a chosen item, a pick from
// a drop-down list, a click on a list row, and a row dragged onto a gadget.
#include "window_fixture.h"

#include "tests/shell/page_texts.h"

#include "common/random.h"
#include "kit/check_box.h"
#include "kit/file_selector.h"
#include "kit/kit.h"
#include "kit/label.h"
#include "kit/list_box.h"
#include "kit/tabber.h"
#include "shell/gadgets/combobox.h"
#include "shell/dispatch.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "match/engine/engine.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/league.h"
#include "world/records/transaction_window.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

// What the new-coach panel is given besides the names: the league and club
// picked by their texts ("" leaves the panel's first), and its ticks.
struct CareerChoice {
    std::string league, club;
    bool unemployed = false, fantasyDraft = false;
};

class CareerWindowSteps : public RealWindowTest {
protected:
    static std::string Text(std::string_view name, int k = 0)
    {
        const ifsoGUI_Base *g = shell::Gadget(name, k);
        return g ? g->GetText() : std::string();
    }
    void StartCareer(const std::string &name, const CareerChoice &choice = {})
    {
        SeedRand(7);
        SeedCRand(1);
        Click("btnNewGame");
        Type("txtNewGameName", name);
        auto *scenario = shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameScenario");
        ASSERT_NE(scenario, nullptr);
        for (size_t i = 0; i < scenario->Items.size(); ++i)
            if (scenario->Items[i].Name == "tiny") scenario->SetSelected(static_cast<int>(i));
        Click("btnInitGameContinue");
        ASSERT_NO_FATAL_FAILURE(CoachTheNewCareer(choice));
    }
    // The new-coach panel filled in and confirmed, the same names in every
    // career of the tests.
    void CoachTheNewCareer(const CareerChoice &choice = {})
    {
        Type("txtNewGameFirstName", "Casey");
        Type("txtNewGameLastName", "Jones");
        // The second box of that name is the league choice (the first is the birth day).
        if (!choice.league.empty()) {
            ASSERT_NO_FATAL_FAILURE(Pick(shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameLeague", 1), choice.league));
        }
        if (!choice.club.empty()) {
            ASSERT_NO_FATAL_FAILURE(Pick("cmbNewGameTeam", choice.club));
        }
        for (const auto &[box, ticked] : {std::pair{"chkStartUnemployed", choice.unemployed},
                                          std::pair{"chkFantasyDraft", choice.fantasyDraft}}) {
            if (ticked) {
                ASSERT_TRUE(driver->Tick(shell::GadgetAs<ifsoGUI_CheckBox>(box))) << box;
            }
        }
        app.MainLoopFrame();
        Click("btnNewGameContinue");
        ASSERT_TRUE(Shown("pnlMain"));
        ASSERT_EQ(activeUserTeam == nullptr, choice.unemployed);
    }
    // A new career of the default world of the runnable folder (18 clubs a
    // league, its real club names), picked from the list as a user picks it.
    void StartDefaultCareer(const std::string &name, const CareerChoice &choice = {})
    {
        SetScenarioRoot("");
        SeedRand(7);
        SeedCRand(1);
        Click("btnNewGame");
        Type("txtNewGameName", name);
        ASSERT_NO_FATAL_FAILURE(Pick("cmbNewGameScenario", "2020"));
        Click("btnInitGameContinue");
        ASSERT_NO_FATAL_FAILURE(CoachTheNewCareer(choice));
    }
    static std::filesystem::path SavePath(const std::string &file)
    {
        return std::filesystem::path(savelocation) / "Save" / file;
    }
    static std::string Bytes(const std::filesystem::path &path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // On the load screen: a click on the file's row, then Open.
    void OpenOnLoadScreen(const std::string &file)
    {
        auto *selector = shell::GadgetAs<ifsoGUI_FileSelector>("fileLoadGame");
        ASSERT_NE(selector, nullptr);
        ASSERT_TRUE(Shown("fileLoadGame"));
        const auto &files = selector->Files();
        const auto found = std::find(files.begin(), files.end(), file);
        ASSERT_NE(found, files.end()) << file << " is not listed";
        const int row = static_cast<int>(found - files.begin());
        ifsoGUI_ListBox *list = selector->List;
        ASSERT_LT(row - list->TopItem, list->VisibleRows) << "the row is below the list";
        int ax, ay;
        list->AbsoluteRect(ax, ay);
        ASSERT_TRUE(driver->ClickAt(ax + list->BorderLeft + 10,
                                    ay + list->BorderTop + (row - list->TopItem) * list->ItemHeight + list->ItemHeight / 2));
        app.MainLoopFrame();
        ASSERT_EQ(list->GetSelected(), row) << file;
        Shot("load_screen");
        ASSERT_TRUE(driver->Click(selector->OpenButton));
        app.MainLoopFrame();
    }
    // Back to the menu (which saves the game), then the save opened on the
    // load screen; the save file is left for the test to read.
    void QuitAndLoad()
    {
        const std::string file = gamename + ".sav";
        Click("btnMainExit");
        ASSERT_TRUE(Shown("pnlMainMenu"));
        Click("btnLoadGame");
        ASSERT_NO_FATAL_FAILURE(OpenOnLoadScreen(file));
        ASSERT_TRUE(Shown("pnlMain"));
        ASSERT_EQ(gamename + ".sav", file);
    }
    // In the last year of his contract, with no extension yet, and willing
    // to talk: an unhappy player, or one who will not stay, gets the page's
    // refusal instead of the offer rows.
    static bool WillingToRenew(const TPlayer &p)
    {
        return p.contract == 1 && p.contractextension == 0 && p.morale >= 0 && p.EstimateResignSalary() >= 0;
    }
    // Team > Players, and the page of the first player listed that `wanted`
    // takes; null when none is.
    template <class Wanted>
    TPlayer *OpenOwnPlayer(Wanted wanted)
    {
        Click("btnTeam");
        if (!Shown("pnlTeam")) return nullptr;
        SwitchTo("tabTeam", "Players");
        auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent");
        int row = -1;
        for (int r = 0; list && r < list->NumRows && row < 0; ++r) {
            const TPlayer *p = TPlayer::FindById(shell::RowId(list, r));
            if (p && p->team == activeUserTeam && wanted(*p)) row = r;
        }
        if (row < 0) return nullptr;
        const int id = shell::RowId(list, row);
        ClickCell(list, 1, row);
        if (!Shown("pnlPlayer") || !activePlayer || activePlayer->id != id) return nullptr;
        return activePlayer;
    }
    // The contract page of the first of the user's club willing to renew.
    const TPlayer *OpenLastYearPlayer()
    {
        const TPlayer *p = OpenOwnPlayer([](const TPlayer &q) { return WillingToRenew(q); });
        if (p) SwitchTo("tabPlayer", "Offer Contract");
        return p;
    }
    // The user's coach simulates the club's matches: Continue runs through
    // the season without waiting at each match's preview.
    void SimulateOwnMatches()
    {
        Click("btnCoach");
        SwitchTo("tabCoach", "Options");
        auto *simulate = shell::GadgetAs<ifsoGUI_CheckBox>("chkSimulateGames");
        ASSERT_NE(simulate, nullptr);
        if (!simulate->GetChecked()) {
            ASSERT_TRUE(driver->Tick(simulate));
        }
        app.MainLoopFrame();
    }
    // The displayed league's editor page, as the user opens it.
    TLeague *OpenLeagueEditor()
    {
        Click("btnLeague");
        SwitchTo("tabLeague", "Editor");
        return displayedLeague;
    }
    // The league's transaction windows of the type.
    static int WindowsOf(int leagueId, const char *type)
    {
        int n = 0;
        for (const TTransactionWindow *w : TTransactionWindow::list)
            n += w->league && w->league->id == leagueId && w->transaction == type;
        return n;
    }
    // Scrolls the page under the gadget until the pointer can reach it.
    void Reach(ifsoGUI_Base *gadget)
    {
        ASSERT_NE(gadget, nullptr);
        int px, py;
        ifsoGUI_Base *page = gadget->Parent;
        for (int turn = 0; turn < 100 && page && !driver->PointOn(gadget, px, py); ++turn) {
            driver->Wheel(page, -1);
            app.MainLoopFrame();
        }
        ASSERT_TRUE(driver->PointOn(gadget, px, py)) << gadget->Name << " cannot be reached";
    }
    // Continue to the day (of this year), as far as the advance goes at a
    // time: a stop for news is gone on from and a draft on the way is
    // completed in its room.
    void ContinueToDay(int day, int stops = 200)
    {
        auto *until = shell::GadgetAs<ifsoGUI_Combobox>("cmbSimulateUntil");
        ASSERT_NE(until, nullptr);
        for (int stop = 0; stop < stops && currentDay != day; ++stop) {
            if (Shown("pnlDraft")) {
                Click("btnFinishDraft");
            } else {
                until->AddItem("Day " + std::to_string(day), day);
                until->SetSelected(static_cast<int>(until->Items.size()) - 1);
                Click("btnContinue");
            }
            if (::testing::Test::HasFatalFailure()) return;
        }
        ASSERT_EQ(currentDay, day) << "stopped on the way";
    }
    // Opens the drop-down list and clicks the item, as the user picks.
    void Pick(std::string_view comboName, std::string_view item)
    {
        ifsoGUI_Combobox *combo = nullptr;
        for (ifsoGUI_Base *g : shell::GadgetsNamed(comboName))
            if (g->IsShown()) combo = dynamic_cast<ifsoGUI_Combobox *>(g);
        ASSERT_NE(combo, nullptr) << comboName << " is not on screen";
        Pick(combo, item);
    }
    void Pick(ifsoGUI_Combobox *combo, std::string_view item)
    {
        ASSERT_NE(combo, nullptr);
        int index = -1;
        for (size_t i = 0; i < combo->Items.size(); ++i)
            if (combo->Items[i].Name == item) index = static_cast<int>(i);
        ASSERT_GE(index, 0) << item << " is not among the items of " << combo->Name;
        PickItem(combo, index);
    }
    // The item by its place in the list (items of one text told apart).
    void PickItem(ifsoGUI_Combobox *combo, int index)
    {
        ASSERT_NO_FATAL_FAILURE(ClickItem(combo, index));
        ASSERT_EQ(combo->SelectedIndex, index) << combo->Items[static_cast<size_t>(index)].Name;
    }
    // Opens the list and clicks the item as the user does; whether the box
    // takes it is left to the caller (a choice may be refused).
    void ClickItem(ifsoGUI_Combobox *combo, int index)
    {
        ASSERT_NE(combo, nullptr);
        const std::string &comboName = combo->Name;
        ASSERT_TRUE(index >= 0 && index < static_cast<int>(combo->Items.size())) << index << " of " << comboName;
        ASSERT_TRUE(driver->Click(combo)) << comboName;
        app.MainLoopFrame();
        ASSERT_TRUE(combo->Dropped) << comboName << " did not open";
        ifsoGUI_ListBox *drop = combo->dropList;
        for (int turn = 0; turn < 100 && index < drop->TopItem; ++turn) driver->Wheel(drop, 1);
        for (int turn = 0; turn < 100 && index >= drop->TopItem + drop->VisibleRows; ++turn) driver->Wheel(drop, -1);
        int ax, ay;
        drop->AbsoluteRect(ax, ay);
        ASSERT_TRUE(driver->ClickAt(ax + 10, ay + (index - drop->TopItem) * drop->ItemHeight + drop->ItemHeight / 2));
        app.MainLoopFrame();
    }
    void SwitchTo(std::string_view tabber, std::string_view page)
    {
        ASSERT_TRUE(driver->SwitchTab(shell::GadgetAs<ifsoGUI_Tabber>(tabber), page)) << page;
        app.MainLoopFrame();
    }
    // Picks the item of that text in the simulate-until box.
    static void ChooseSimulateUntil(std::string_view item)
    {
        auto *until = shell::GadgetAs<ifsoGUI_Combobox>("cmbSimulateUntil");
        ASSERT_NE(until, nullptr);
        bool found = false;
        for (size_t i = 0; i < until->Items.size(); ++i)
            if (until->Items[i].Name == item) {
                until->SetSelected(static_cast<int>(i));
                found = true;
            }
        ASSERT_TRUE(found) << item;
    }
    // Simulate until the item of that text, then Continue.
    void ContinueUntil(std::string_view item)
    {
        ChooseSimulateUntil(item);
        if (::testing::Test::HasFatalFailure()) return;
        Click("btnContinue");
    }
    // Next Event, stop after stop, until `reached` (at most `stops` presses).
    // A draft on the way waits in its room until the user lets it finish.
    void ContinueUntilReached(const std::function<bool()> &reached, const char *what, int stops = 60)
    {
        for (int stop = 0; stop < stops && !reached(); ++stop) {
            if (Shown("pnlDraft"))
                Click("btnFinishDraft");
            else
                ContinueUntil("Next Event");
            if (::testing::Test::HasFatalFailure()) return;
        }
        ASSERT_TRUE(reached()) << what << " not reached by day " << currentDay << " of " << currentYear;
    }
    // PLAY! on the preview; every frame of the match `look` sees it, play
    // goes at the fastest speed once a quarter runs (a shot of the second
    // quarter is kept), and the match is left at the final siren.
    void PlayWatching(const std::function<void()> &look = {})
    {
        auto *probe = ifsoGUI_Label::Create(0, 0, 1, 1, "tstMatchWatcher");
        probe->SetVisible(0);
        GUI.AddChild(probe);
        // The handler outlives this call (handlers stay registered): it keeps
        // its own copy of `look` and its state in the fixture.
        watchLeft_ = watchShot_ = false;
        bool &left = watchLeft_;
        shell::RegisterHandler({"tstMatchWatcher", shell::ActionKind::MatchControl,
                                [this, probe, look](const ifsoGUI_Event &) {
                                    bool &left = watchLeft_;
                                    if (left) return shell::Flow::Next;
                                    if (look) look();
                                    if (Shown("btnMatchExit") && TEngine::gamepaused == 1) {
                                        GUI.QueueEvent({shell::Gadget("btnMatchExit"), ifsoGUI_EVENT_CLICK, 0, 0, 0});
                                        left = true;
                                        return shell::Flow::EndPass;
                                    }
                                    if (TEngine::game && TEngine::game->quartertime > 0 && !Shown("btnMatchExit")) {
                                        if (!watchShot_ && TEngine::game->quarter == 2) {
                                            PlayShot("playing");
                                            watchShot_ = true;
                                        }
                                        if (watchFastest_ && (TEngine::gamespeed != 0 || TEngine::gamepaused == 1))
                                            GUI.QueueEvent({shell::Gadget("btnMatch100x"), ifsoGUI_EVENT_MOUSE_DOWN, 0, 0, 1});
                                    }
                                    GUI.QueueEvent({probe, 0, 0, 0, 0});
                                    return shell::Flow::EndPass;
                                }});
        int px, py;
        ASSERT_TRUE(driver->PointOn(shell::Gadget("btnPreviewContinue"), px, py));
        ASSERT_TRUE(driver->ClickAt(px, py));  // the frame after dispatches it
        GUI.QueueEvent({probe, 0, 0, 0, 0});
        for (int frame = 0; frame < 10 && !left; ++frame) app.MainLoopFrame();
        EXPECT_TRUE(left) << "the match was not left";
    }
    bool watchLeft_ = false, watchShot_ = false;
    // PlayWatching presses the fastest speed once a quarter runs; a test that
    // sets the pace itself (through `look`) turns it off.
    bool watchFastest_ = true;
    // Every page under the panels of those names, shown or not; pictures by
    // whether one is shown and its size.
    static PageTexts PageTextsOf(std::initializer_list<std::string_view> panels)
    {
        return ReadPanels(panels, PictureReading::BySize);
    }
    // The point in the middle of a list's cell.
    static void CellPoint(ifsoGUI_MCListBox *list, int column, int row, int &px, int &py)
    {
        int ax, ay;
        list->AbsoluteRect(ax, ay);
        const MCLColumnCore &c = *list->Columns[static_cast<size_t>(column)];
        px = ax + list->BorderLeft + c.Left + c.Width / 2 - list->OriginX;
        py = ay + list->BorderTop + (list->ShowColumnHeader ? list->ColHeadHeight : 0) +
             (row - list->TopItem) * list->ItemHeight + list->ItemHeight / 2;
    }
    // The row showing the record of that id, -1 none.
    static int RowOfId(ifsoGUI_MCListBox *list, int id)
    {
        for (int r = 0; list && r < list->NumRows; ++r)
            if (shell::RowId(list, r) == id) return r;
        return -1;
    }
    // Scrolls the row into view: a press reaches only a row on screen.
    void ShowRow(ifsoGUI_MCListBox *list, int row)
    {
        const int visible = list->ItemHeight > 0 ? (list->h - list->ColHeadHeight) / list->ItemHeight - 1 : 1;
        for (int turn = 0; turn < 200 && row < list->TopItem; ++turn) driver->Wheel(list, 1);
        for (int turn = 0; turn < 200 && row >= list->TopItem + visible; ++turn) driver->Wheel(list, -1);
        app.MainLoopFrame();
    }
    // A click in the middle of a cell, the row scrolled into view first.
    void ClickCell(ifsoGUI_MCListBox *list, int column, int row)
    {
        ASSERT_NE(list, nullptr);
        ShowRow(list, row);
        int px, py;
        CellPoint(list, column, row, px, py);
        ASSERT_TRUE(driver->ClickAt(px, py));
        app.MainLoopFrame();
    }
    // Presses on the row, moves the pointer over the target in steps (a frame
    // each, as the drag follows the pointer) and releases it there; `during`
    // sees the screen after each step before the release.
    void DragRow(ifsoGUI_MCListBox *list, int row, ifsoGUI_Base *target,
                 const std::function<void(int step)> &during = {})
    {
        ASSERT_NE(list, nullptr);
        ASSERT_NE(target, nullptr);
        ASSERT_GE(row, 0);
        ShowRow(list, row);
        int fx, fy;
        CellPoint(list, 1, row, fx, fy);
        int tx, ty;
        ASSERT_TRUE(driver->PointOn(target, tx, ty)) << target->Name << " cannot be reached";
        ifsoGUI_Input in;
        in.kind = ifsoGUI_Input::MouseMove;
        in.x = fx;
        in.y = fy;
        GUI.Input(in);
        in.kind = ifsoGUI_Input::MouseDown;
        in.button = 1;
        GUI.Input(in);
        app.MainLoopFrame();  // the press on the row starts the drag
        for (int s = 1; s <= 4; ++s) {
            in.kind = ifsoGUI_Input::MouseMove;
            in.x = fx + (tx - fx) * s / 4;
            in.y = fy + (ty - fy) * s / 4;
            driver->AdvanceClock(16);
            GUI.Input(in);
            app.MainLoopFrame();
            if (during)
                during(s);
        }
        in.kind = ifsoGUI_Input::MouseUp;
        GUI.Input(in);
        app.MainLoopFrame();  // the release drops it
        app.MainLoopFrame();
    }
};
