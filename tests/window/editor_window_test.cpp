// The editors in a real window (under Xvfb when there is no display), in a
// running career: the user types letters, negatives, zeros, huge numbers and
// empty boxes into the player, team, league and ground editors and into a
// salary of the contract page. What no field can hold is refused on the page
// and the world keeps its values; names and colours are taken as typed; a
// quarter length chosen and trades switched off are kept through a day, a
// save and a load. Each step leaves a screenshot, and so do the main frame,
// the ladder and the inbox.
#include "window_steps.h"
#include "saved_blocks.h"

#include "shell/gadgets/mltextbox.h"
#include "shell/list_rows.h"
#include "world/records/contract.h"
#include "world/records/draft_pick.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"
#include "world/records/transaction_window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;

class EditorWindowTest : public CareerWindowSteps {
protected:
    void SetUp() override
    {
        CareerWindowSteps::SetUp();
        if (HasFatalFailure()) return;
        StartCareer("Window Editors");
    }
    // Types into the k-th box of the name and leaves it, as a click elsewhere does.
    void TypeInto(std::string_view name, int k, const std::string &text)
    {
        ASSERT_TRUE(driver->Type(shell::Gadget(name, k), text)) << name << "[" << k << "] " << text;
        app.MainLoopFrame();
    }
    static bool Says(std::string_view box, std::string_view piece) { return Text(box).find(piece) != std::string::npos; }
    // The first player of the user's club, opened from the team screen's list.
    TPlayer *OpenFirstPlayer()
    {
        Click("btnTeam");
        SwitchTo("tabTeam", "Players");
        auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent");
        if (!list || list->NumRows == 0) return nullptr;
        ClickCell(list, 1, 0);
        return Shown("pnlPlayer") ? activePlayer : nullptr;
    }
};

TEST_F(EditorWindowTest, ThePlayerEditorRefusesWhatAPlayerCannotHold)
{
    TPlayer *p = OpenFirstPlayer();
    ASSERT_NE(p, nullptr);
    SwitchTo("tabPlayer", "Editor");
    const int age = p->age, marking = p->marking, accuracy = p->kickaccuracy, contract = p->contract;
    const int salary = p->salary;
    TypeInto("txtEditorPlayerAge", 0, "abc");
    EXPECT_EQ(p->age, age);
    EXPECT_EQ(Text("txtEditorPlayerAge"), std::to_string(age));
    EXPECT_TRUE(Says("lblEditorPlayerMessage", "Age: \"abc\" was not taken")) << Text("lblEditorPlayerMessage");
    Shot("player_age_letters");
    TypeInto("txtEditorPlayer", 0, "-50");
    EXPECT_EQ(p->kickaccuracy, accuracy);
    TypeInto("txtEditorPlayer", 5, "99999");
    EXPECT_EQ(p->marking, marking);
    EXPECT_TRUE(Says("lblEditorPlayerMessage", "from 0 to 1,000")) << Text("lblEditorPlayerMessage");
    // Contract years are taken as far as a save holds them, no further.
    TypeInto("txtEditorPlayerContract", 0, "5000");
    EXPECT_EQ(p->contract, contract);
    EXPECT_TRUE(Says("lblEditorPlayerMessage", "Contract Years: \"5000\" was not taken")) << Text("lblEditorPlayerMessage");
    TypeInto("txtEditorPlayerContract", 0, "25");
    EXPECT_EQ(p->contract, 25);
    TypeInto("txtEditorPlayerSalary", 0, "abc");
    EXPECT_EQ(p->salary, salary);
    TypeInto("txtEditorPlayerSalary", 0, "-500000");
    EXPECT_EQ(p->salary, salary);
    EXPECT_TRUE(Says("lblEditorPlayerMessage", "cannot be negative")) << Text("lblEditorPlayerMessage");
    Shot("player_salary_negative");
    TypeInto("txtEditorPlayerLastName", 0, "");
    EXPECT_TRUE(p->lastname.empty());
    TypeInto("txtEditorPlayer", 5, "0");
    EXPECT_EQ(p->marking, 0);
    TypeInto("txtEditorPlayerAge", 0, "30");
    EXPECT_EQ(p->age, 30);
    // The guernsey keeps its first two digits, a height is raised to 150.
    TypeInto("txtEditorPlayerJumperNumber", 0, "250");
    EXPECT_EQ(p->jumpernumber, 25);
    EXPECT_EQ(Text("txtEditorPlayerJumperNumber"), "25");
    TypeInto("txtEditorPlayerHeight", 0, "140");
    EXPECT_EQ(p->height, 150);
    EXPECT_EQ(Text("txtEditorPlayerHeight"), "150");
    EXPECT_EQ(Text("lblEditorPlayerMessage"), "");
    Shot("player_taken");
}

TEST_F(EditorWindowTest, TheTeamEditorRefusesWhatAClubCannotHold)
{
    Click("btnTeam");
    SwitchTo("tabTeam", "Editor");
    TTeam *club = displayedTeam;
    ASSERT_NE(club, nullptr);
    const int prestige = club->prestige, finances = club->finances, members = club->members;

    TypeInto("txtEditorTeamPrestige", 0, "abc");
    EXPECT_EQ(club->prestige, prestige);
    TypeInto("txtEditorTeamPrestige", 1, "-5");
    EXPECT_EQ(club->finances, finances);
    EXPECT_EQ(Text("txtEditorTeamPrestige", 1), std::to_string(finances));
    TypeInto("txtEditorMembers", 0, "99999999999");
    EXPECT_EQ(club->members, members);
    EXPECT_TRUE(Says("lblEditorTeamMessage", "Members")) << Text("lblEditorTeamMessage");
    Shot("team_members_huge");
    // A colour that is no RRGGBB is kept as typed, with a note; the pictures
    // stay as they were until their buttons draw them again.
    const GameImagePtr jumper = club->imgJumper;
    TypeInto("txtEditorTeamColor1", 0, "zzz");
    EXPECT_EQ(club->bgcolor, "zzz");
    EXPECT_EQ(Text("txtEditorTeamColor1"), "zzz");
    EXPECT_TRUE(Says("lblEditorTeamMessage", "Colour 1 (RGB): \"zzz\" was kept as typed")) << Text("lblEditorTeamMessage");
    EXPECT_EQ(club->imgJumper, jumper);
    Shot("team_colour_kept_as_typed");
    // Both colour boxes left holding what cannot be drawn: the note names
    // each, whole on the page.
    TypeInto("txtEditorTeamColor1", 0, "12345");
    TypeInto("txtEditorTeamColor2", 0, "XYZXYZ");
    EXPECT_TRUE(Says("lblEditorTeamMessage", "Colour 1 (RGB): \"12345\" and Colour 2 (RGB): \"XYZXYZ\" were kept"))
        << Text("lblEditorTeamMessage");
    Shot("team_both_colours_kept_as_typed");
    TypeInto("txtEditorTeamName", 0, "");
    EXPECT_EQ(club->name, "");
    EXPECT_TRUE(Says("lblEditorTeamMessage", "Colour 2 (RGB)")) << "a box still holding no colour is still named";
    Shot("team_refused");
    TypeInto("txtEditorTeamColor1", 0, "1E90FF");
    TypeInto("txtEditorTeamColor2", 0, "FFFFFF");
    TypeInto("txtEditorTeamPrestige", 0, "0");
    EXPECT_EQ(club->prestige, 0);
    EXPECT_EQ(Text("lblEditorTeamMessage"), "");
}

TEST_F(EditorWindowTest, TheLogoStyleShownIsTheDisplayedClubsOwnThroughAnotherClubADayASaveAndALoad)
{
    Click("btnTeam");
    SwitchTo("tabTeam", "Editor");
    TTeam *club = displayedTeam;
    ASSERT_NE(club, nullptr);
    const int id = club->id;
    ASSERT_NO_FATAL_FAILURE(Pick("cmbTeamLogoStyle", "Hoops"));
    EXPECT_EQ(club->jumpertype, "Hoops");
    Shot("logo_style_chosen");
    // Another club of the league shows its own style, not the one just chosen.
    const TTeam *other = nullptr;
    for (const TTeam *t : TTeam::list)
        if (t != club && t->league == club->league && t->jumpertype != "Hoops" && !other) other = t;
    ASSERT_NE(other, nullptr);
    // The club picker on the main frame, its item of the club.
    const auto pickClub = [this](int clubId) {
        auto *clubs = shell::GadgetAs<ifsoGUI_Combobox>("cmbTeams");
        ASSERT_NE(clubs, nullptr);
        int index = -1;
        for (size_t i = 0; i < clubs->Items.size(); ++i)
            if (clubs->Items[i].Data == clubId) index = static_cast<int>(i);
        ASSERT_NO_FATAL_FAILURE(PickItem(clubs, index));
        SwitchTo("tabTeam", "Editor");
    };
    ASSERT_NO_FATAL_FAILURE(pickClub(other->id));
    ASSERT_EQ(displayedTeam, other);
    EXPECT_NE(Text("cmbTeamLogoStyle"), "Hoops") << other->name << " wears " << other->jumpertype;
    Shot("logo_style_other_club");
    ASSERT_NO_FATAL_FAILURE(pickClub(id));
    EXPECT_EQ(Text("cmbTeamLogoStyle"), "Hoops");

    ContinueUntil("Tomorrow");
    ASSERT_NO_FATAL_FAILURE(QuitAndLoad());
    Click("btnTeam");
    SwitchTo("tabTeam", "Editor");
    ASSERT_NE(displayedTeam, nullptr);
    ASSERT_EQ(displayedTeam->id, id);
    EXPECT_EQ(displayedTeam->jumpertype, "Hoops");
    EXPECT_EQ(Text("cmbTeamLogoStyle"), "Hoops");
    Shot("logo_style_after_load");
}

TEST_F(EditorWindowTest, TheLeagueAndGroundEditorsCutNumbersToWhatTheyHoldAndRefuseLetters)
{
    TLeague *league = OpenLeagueEditor();
    ASSERT_NE(league, nullptr);
    league->seasonstatus = 4;  // the season's structure is edited in the offseason
    Click("btnLeague");
    SwitchTo("tabLeague", "Editor");
    ASSERT_TRUE(Shown("pnlEditorOffseason"));
    const int cap = league->salarycap, games = league->games;
    TypeInto("txtEditorLeagueRounds", 6, "abc");
    EXPECT_EQ(league->salarycap, cap);
    TypeInto("txtEditorLeagueRounds", 0, "-5");
    EXPECT_EQ(league->games, games);
    EXPECT_EQ(Text("txtEditorLeagueRounds", 0), std::to_string(games));
    EXPECT_TRUE(Says("lblEditorLeagueMessage", "Rounds (League Games)")) << Text("lblEditorLeagueMessage");
    Shot("league_refused");
    // Interchanges beyond 10000 are cut to it, and shown so.
    TypeInto("txtEditorLeagueRounds", 15, "20000");
    EXPECT_EQ(league->interchanges, 10000);
    EXPECT_EQ(Text("txtEditorLeagueRounds", 15), "10000");
    EXPECT_EQ(Text("lblEditorLeagueMessage"), "");

    Click("btnGame");
    SwitchTo("tabGame", "Stadiums");
    auto *grounds = shell::GadgetAs<ifsoGUI_MCListBox>("mclStadiums", shell::IndexIn("mclStadiums", "tabGame"));
    ASSERT_NE(grounds, nullptr);
    ClickCell(grounds, 4, 0);
    ASSERT_TRUE(Shown("pnlStadiumEdit"));
    const TStadium *ground = TStadium::list.Front();
    const int capacity = ground->capacity, width = ground->width;
    TypeInto("txtEditorStadiumName", 3, "abc");
    EXPECT_EQ(ground->capacity, capacity);
    EXPECT_EQ(ground->width, width);
    EXPECT_TRUE(Shown("pnlStadiumEdit"));
    EXPECT_TRUE(Says("lblEditorStadiumMessage", "Capacity")) << Text("lblEditorStadiumMessage");
    Shot("ground_refused");
    // A name is taken as typed, even none; the list shows it and the editor closes.
    TypeInto("txtEditorStadiumName", 0, "");
    EXPECT_TRUE(ground->name.empty());
    EXPECT_FALSE(Shown("pnlStadiumEdit"));
    ClickCell(grounds, 4, 0);
    ASSERT_TRUE(Shown("pnlStadiumEdit"));
    // A width below the narrowest ground is raised to it; the list shows it
    // and the editor closes.
    TypeInto("txtEditorStadiumName", 2, "-5");
    EXPECT_EQ(ground->width, 100);
    EXPECT_FALSE(Shown("pnlStadiumEdit"));
    EXPECT_EQ(grounds->GetCellValueString(1, 0), std::to_string(ground->height) + "x100");
    Shot("ground_clamped");
}

// The quarter length chosen and the trades switched off in the league's
// editor are the league's at once, and stay so through a refresh, a day, a
// save and a load: no trade period is left to open.
TEST_F(EditorWindowTest, TheQuarterLengthAndTradesChosenAreKeptThroughADayASaveAndALoad)
{
    TLeague *league = OpenLeagueEditor();
    ASSERT_NE(league, nullptr);
    const int id = league->id;
    const auto tradeWindows = [id] { return WindowsOf(id, "tradeperiod"); };
    ASSERT_EQ(league->quarterlength, 20);
    ASSERT_EQ(league->hastrades, 1);
    ASSERT_GT(tradeWindows(), 0);
    // A new career starts in the league's offseason, when its structure is edited.
    ASSERT_EQ(league->seasonstatus, 4);
    ASSERT_TRUE(Shown("pnlEditorOffseason"));
    auto *length = shell::GadgetAs<ifsoGUI_Combobox>("cmbEditorQuarterLength");
    auto *trades = shell::GadgetAs<ifsoGUI_CheckBox>("chkEditorLeagueEnableTrades");
    ASSERT_NO_FATAL_FAILURE(Pick(length, "16 Minutes (2020, men)"));
    EXPECT_EQ(league->quarterlength, 16);
    ASSERT_NO_FATAL_FAILURE(Reach(trades));
    ASSERT_TRUE(driver->Tick(trades));
    app.MainLoopFrame();
    EXPECT_EQ(league->hastrades, 0);
    EXPECT_EQ(tradeWindows(), 0);
    Shot("league_quarter_length_and_trades");

    const auto kept = [&](const char *when) {
        ASSERT_NE(displayedLeague, nullptr) << when;
        ASSERT_EQ(displayedLeague->id, id) << when;
        EXPECT_EQ(displayedLeague->quarterlength, 16) << when;
        EXPECT_EQ(displayedLeague->hastrades, 0) << when;
        EXPECT_EQ(tradeWindows(), 0) << when;
        EXPECT_EQ(length->GetSelectedData(), 16) << when;
        EXPECT_EQ(trades->GetChecked(), 0) << when;
    };
    Click("btnLeague");
    SwitchTo("tabLeague", "Editor");
    kept("after a refresh");
    ContinueUntil("Tomorrow");
    ASSERT_EQ(currentDay, 2);
    kept("the next day");

    ASSERT_NO_FATAL_FAILURE(QuitAndLoad());
    const fs::path save = SavePath(gamename + ".sav");
    const std::vector<SavedBlock> leagues = SavedBlocksWith(SavedBlocks(save, "League"), "id", std::to_string(id));
    ASSERT_EQ(leagues.size(), 1u);
    EXPECT_EQ(leagues[0].at("quarterlength"), "16");
    EXPECT_EQ(leagues[0].at("hastrades"), "0");
    const std::vector<SavedBlock> windows =
        SavedBlocksWith(SavedBlocks(save, "TransactionWindow"), "leagueid", std::to_string(id));
    EXPECT_FALSE(windows.empty()) << "the league's other windows are saved";
    EXPECT_TRUE(SavedBlocksWith(windows, "transaction", "tradeperiod").empty());
    Click("btnLeague");
    SwitchTo("tabLeague", "Editor");
    kept("after a load");
}

// A new career before its first season start, as a new player finds the
// league editor: the Enable boxes show the windows the league has (its
// midseason draft's day is not known yet), the finals systems are offered,
// and the national draft switched off and on again is still held that year
// through a day, a save and a load, and runs in the league's offseason.
TEST_F(EditorWindowTest, TheDraftBoxesShowTheWindowsAndADraftSwitchedOffAndOnStillRuns)
{
    TLeague *league = OpenLeagueEditor();
    ASSERT_NE(league, nullptr);
    const int id = league->id;
    ASSERT_EQ(league->seasonstatus, 4);
    ASSERT_EQ(league->midseasondraftday, -1);
    auto *midseason = shell::GadgetAs<ifsoGUI_CheckBox>("chkEditorLeagueEnableMidseasonDraft");
    auto *draft = shell::GadgetAs<ifsoGUI_CheckBox>("chkEditorLeagueEnableDraft");
    auto *finals = shell::GadgetAs<ifsoGUI_Combobox>("cmbEditorFinalsType");
    ASSERT_NO_FATAL_FAILURE(Reach(midseason));
    EXPECT_EQ(midseason->GetChecked(), 1);
    EXPECT_EQ(draft->GetChecked(), 1);
    EXPECT_FALSE(finals->Items.empty());
    EXPECT_EQ(finals->GetSelectedData(), league->finalstype);
    Shot("league_editor_new_game");

    const auto draftWindows = [id] { return WindowsOf(id, "draft"); };
    ASSERT_NO_FATAL_FAILURE(Reach(draft));
    ASSERT_TRUE(driver->Tick(draft));
    app.MainLoopFrame();
    EXPECT_EQ(draftWindows(), 0);
    EXPECT_EQ(draft->GetChecked(), 0);
    ASSERT_TRUE(driver->Tick(draft));
    app.MainLoopFrame();
    EXPECT_EQ(draftWindows(), 1);
    Shot("league_editor_draft_off_and_on");
    const auto kept = [&](const char *when) {
        Click("btnLeague");
        SwitchTo("tabLeague", "Editor");
        ASSERT_NE(displayedLeague, nullptr) << when;
        ASSERT_EQ(displayedLeague->id, id) << when;
        EXPECT_EQ(draftWindows(), 1) << when;
        EXPECT_EQ(draft->GetChecked(), 1) << when;
    };
    ContinueUntil("Tomorrow");
    kept("the next day");
    ASSERT_NO_FATAL_FAILURE(QuitAndLoad());
    kept("after a load");
    const fs::path save = SavePath(gamename + ".sav");
    EXPECT_EQ(SavedBlocksWith(SavedBlocksWith(SavedBlocks(save, "TransactionWindow"), "leagueid", std::to_string(id)),
                              "transaction", "draft")
                  .size(),
              1u);

    // On through the season to the national draft of the year.
    ASSERT_NO_FATAL_FAILURE(SimulateOwnMatches());
    const int year = currentYear;
    const auto drafted = [id, year] {
        for (const TDraftPick *p : TDraftPick::list)
            if (p->league && p->league->id == id && p->draft == 1 && p->year == year && p->drafted == 1) return true;
        return false;
    };
    ASSERT_NO_FATAL_FAILURE(ContinueUntilReached(drafted, "the national draft", 200));
    EXPECT_EQ(currentYear, year);
    Shot("league_national_draft_held");
}

TEST_F(EditorWindowTest, AMinusSignOnTheContractPageMakesNoOffer)
{
    // A player of the user's club in the last year of his contract who is
    // willing to talk: his page asks for an offer.
    const TPlayer *p = nullptr;
    for (int tried = 0; !p; ++tried) {
        Click("btnTeam");
        SwitchTo("tabTeam", "Players");
        auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent");
        ASSERT_NE(list, nullptr);
        int row = -1, seen = 0;
        for (int r = 0; r < list->NumRows && row < 0; ++r) {
            const TPlayer *candidate = TPlayer::FindById(shell::RowId(list, r));
            if (candidate && candidate->team == activeUserTeam && candidate->contract == 1 &&
                candidate->contractextension == 0 && seen++ == tried)
                row = r;
        }
        ASSERT_GE(row, 0) << "no player of the club is willing to talk";
        ClickCell(list, 1, row);
        SwitchTo("tabPlayer", "Offer Contract");
        if (shell::Gadget("txtContractYear", 0)->IsShown()) p = activePlayer;
    }
    TypeInto("txtContractYear", 0, "-151000");
    EXPECT_TRUE(Says("lblContractCurrentOffer", "cannot be negative")) << Text("lblContractCurrentOffer");
    Click("btnOfferActualContract");
    for (const TContract *c : TContract::list) EXPECT_FALSE(c->player == p && c->team == activeUserTeam);
    Shot("contract_negative");
}

// Not an editor: the main frame's header, the ladder and the inbox, kept as
// screenshots at the size this run's display gives.
TEST_F(EditorWindowTest, TheHeaderLadderAndInboxAsShown)
{
    Shot("main_frame");
    Click("btnLeague");
    SwitchTo("tabLeague", "Ladder");
    Shot("ladder");
    SwitchTo("tabLeague", "History");
    Shot("history");
    Click("btnCoach");
    SwitchTo("tabCoach", "Messages");
    Shot("inbox");
}

// The custom game's refusal of a name, on the lines it takes.
TEST_F(CareerWindowSteps, TheCustomGameSaysWhyANameIsRefused)
{
    Click("btnNewCustomGame");
    Type("txtEditorCustomGameName", "bad/name");
    Click("btnCustomGameContinue");
    EXPECT_FALSE(Text("lblCustomGameProblem").empty());
    Shot("custom_game_problem");
}

}  // namespace
