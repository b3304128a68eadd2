// The player screen in a new career: a click on a list row opens the player
// it showed, the up and down buttons walk that list in the order it shows,
// the views fill from the player and the editor writes back what changed.
#include "tests/shell/new_game_fixture.h"

#include "common/money.h"
#include "common/random.h"
#include "gfx/image_io.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "views/money_box.h"
#include "views/player_navigation.h"
#include "views/view_updaters.h"
#include "world/records/awards.h"
#include "world/records/coach.h"
#include "world/records/game_stats.h"
#include "world/records/season_stats.h"
#include "world/records/player.h"
#include "world/records/scouting.h"
#include "world/records/team.h"

#include <algorithm>
#include <memory>
#include <set>

namespace {

// Opens player pages through clicks, buttons and direct calls, then checks the gadgets against the
// player records and the records against what was typed. The tests work through globals: SetUp
// makes the displayed club the user's and clears activePlayer, a list click or OpenPlayerPage sets
// it, and stepping and editing act on that player. Gadget events are queued and handled in the
// next main loop frame, so a check must come after that frame. Two plain tests cover the reading
// of dollar amounts, and a second fixture checks the statistics pages after a played season.
class PlayerScreenTest : public NewGameTest {
protected:
    void SetUp() override
    {
        NewGameTest::SetUp();
        PickFirstLeague();
        // A fatal failure in SetUp keeps the test body from running, so the tests use
        // displayedTeam without checking it again.
        ASSERT_NE(displayedTeam, nullptr);
        activeUserTeam = displayedTeam;
        activeUserTeam->usercontrolled = 1;
        // The active player and the stepping mode are globals that outlive a test, so both are
        // reset before the lists are filled.
        activePlayer = nullptr;
        ForgetPlayerNavigation();
        UpdateTeamPanels();
        shell::Show("pnlTeam");
    }
    static ifsoGUI_MCListBox *List(const char *name, int k = 0) { return shell::GadgetAs<ifsoGUI_MCListBox>(name, k); }
    static std::string Caption(const char *name, int k = 0)
    {
        // A missing gadget gives a text of its own, so it cannot pass for the empty caption that
        // several tests expect.
        const ifsoGUI_Base *g = shell::Gadget(name, k);
        return g ? g->GetText() : "<missing>";
    }
    // Clicks the name cell of a row and runs the frame that dispatches it.
    void ClickRow(ifsoGUI_MCListBox *list, int row)
    {
        // The event names column and row directly, with no mouse position involved, so a test can
        // also send rows the list does not have.
        GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CLICK, 1, row, 1});
        shell.MainLoopFrame();
    }
    void Press(const char *button)
    {
        QueueClick(button);
        shell.MainLoopFrame();
    }
    void Screenshot(const std::string &file)
    {
        shell.RunFrames(2);
        // The path is relative, so the pictures land under the working directory of the run. A
        // folder that is already there is not an error.
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(gfx::SavePng("screenshots/" + file, shell.Renderer().ReadPixels()));
    }
    // The text box of a name (the k-th) gets the text and reports the change.
    static void Edit(const char *name, const std::string &text, int k = 0)
    {
        auto *box = shell::GadgetAs<ifsoGUI_TextBox>(name, k);
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(box, nullptr) << name;
        box->SetText(text);
        // Setting the text alone does not report an edit, so the change event is queued by hand.
        // Because it waits for the next frame, a caller can queue a second edit or script a random
        // value before either is handled.
        GUI.QueueEvent(ifsoGUI_Event{box, ifsoGUI_EVENT_CHANGE, 0, 0, 0});
    }
};

TEST_F(PlayerScreenTest, AClickOnAPlayerOpensHisPage)
{
    auto *list = List("mclTeamPlayerListCurrent");
    ASSERT_GT(list->NumRows, 3);
    // The expected player comes from the id the row carries and is looked up before the click, so
    // the check does not depend on what the click sets.
    const TPlayer *shown = TPlayer::FindById(shell::RowId(list, 2));
    ASSERT_NE(shown, nullptr);
    ClickRow(list, 2);
    ASSERT_EQ(activePlayer, shown);
    EXPECT_TRUE(Shown("pnlPlayer"));
    EXPECT_FALSE(Shown("pnlTeam"));
    const std::string name = shown->firstname + " " + shown->lastname;
    EXPECT_NE(Caption("lblPlayerName", 0).find(name), std::string::npos);
    EXPECT_EQ(Caption("lblPlayerName", 1), shown->team->name + " " + shown->team->nickname);
    EXPECT_EQ(List("mclPlayerInfo")->GetCellValueString(0, 0), "VITAL STATISTICS");
    EXPECT_EQ(List("mclPlayerInfo")->GetCellValueString(1, 1), name);
    EXPECT_EQ(Caption("lblPrgSkillVal"), std::to_string(shown->skill));
    EXPECT_EQ(Caption("lblAttrValue", 1), std::to_string(shown->spoiling));
    EXPECT_EQ(List("mclPlayerInjury")->NumRows, 9);
    // A new career has neither awards nor scouting reports, so both lists must show their wording
    // for nothing.
    EXPECT_EQ(List("mclPlayerAwards")->GetCellValueString(1, 1), "None yet");
    EXPECT_EQ(List("mclPlayerPotential")->GetCellValueString(1, 2), "Unscouted");
    Screenshot("player_screen_overview.png");
}

TEST_F(PlayerScreenTest, NextAndPreviousWalkTheClubInTheRegistrysOrder)
{
    // The skill header sorts the registry and the lists with it.
    auto *list = List("mclTeamPlayerListCurrent");
    // Row -2 addresses the header instead of a data row, so this click sorts by column 5 and opens
    // nobody.
    GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CLICK, 5, -2, 1});
    shell.MainLoopFrame();
    ASSERT_GT(list->NumRows, 2);
    ClickRow(list, 1);
    ASSERT_EQ(activePlayer->id, shell::RowId(list, 1));
    EXPECT_EQ(playerNavigationMode, 0);
    // Another screen sorts the registry afterwards: the steps follow the
    // registry as it is now.
    TPlayer::SortList(15);
    // Collected after the sort, so the expected walk has the registry's new order and not the one
    // the list was filled in.
    std::vector<int> club;
    for (const TPlayer *p : TPlayer::list)
        if (p->team == activePlayer->team) club.push_back(p->id);
    const size_t n = club.size();
    // If the player were not found, start would equal n and the next line would stop the test
    // before any index is used.
    const size_t start = static_cast<size_t>(std::find(club.begin(), club.end(), activePlayer->id) - club.begin());
    ASSERT_LT(start, n);
    // Exactly n steps bring the walk back to where it began. With n = 30 and start = 28, step 2
    // wraps to index 0 and step 30 lands on 28 again.
    for (size_t step = 1; step <= n; ++step) {
        Press("btnPlayerDown");
        ASSERT_EQ(activePlayer->id, club[(start + step) % n]) << step;
    }
    Press("btnPlayerUp");
    // Adding n before taking 1 off keeps the unsigned index from running below zero: with start =
    // 0 and n = 30 the result is 29.
    EXPECT_EQ(activePlayer->id, club[(start + n - 1) % n]) << "and back, wrapping round";
}

// A list showing part of a set (the injured, the expiring contracts) steps
// through the whole set of its mode.
TEST_F(PlayerScreenTest, StepsWalkTheWholeSetOfTheModeNotTheListClicked)
{
    std::vector<TPlayer *> club;
    for (TPlayer *p : TPlayer::list)
        if (p->team == displayedTeam) club.push_back(p);
    // Index 6 is the highest one used below.
    ASSERT_GT(club.size(), 6u);
    // The injured pair sits at 3 and 5 with a fit player between them. Stepping through the injury
    // list from club[5] would reach club[3], while stepping through the club gives club[6] one way
    // and club[4] the other, so the checks tell the two apart.
    club[3]->injury = 9;
    club[3]->injurytype = "Hamstring";
    club[5]->injury = 2;
    club[5]->injurytype = "Cork";
    // The injuries were written straight to the records, so the lists must be refilled before a
    // row can be clicked.
    UpdatePlayerLists();
    auto *injured = List("mclTeamInjuryList");
    ASSERT_EQ(injured->NumRows, 2);
    ClickRow(injured, 1);
    ASSERT_EQ(activePlayer, club[5]);
    Press("btnPlayerDown");
    EXPECT_EQ(activePlayer, club[6]) << "the club's next player, injured or not";
    Press("btnPlayerUp");
    Press("btnPlayerUp");
    EXPECT_EQ(activePlayer, club[4]);

    // The league's expiring contracts: mode 1, every player of the league's clubs.
    auto *choice = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeaguePlayerList");
    ASSERT_NE(choice, nullptr);
    choice->SetSelectedData(2);
    // Everyone gets three years and then one player a single year with no extension, so the
    // expiring list has exactly one row and row 0 is known to be club[2].
    for (TPlayer *p : TPlayer::list) p->contract = 3;
    club[2]->contract = 1;
    club[2]->contractextension = 0;
    UpdatePlayerLists();
    auto *league = List("mclLeaguePlayerListCurrent");
    ASSERT_EQ(league->NumRows, 1);
    // Called directly instead of through a click. It sets both the active player and the stepping
    // mode from the list the row belongs to.
    ASSERT_TRUE(FindClickedPlayer(league, 0, kLeaguePlayersList));
    ASSERT_EQ(activePlayer, club[2]);
    EXPECT_EQ(playerNavigationMode, 1);
    std::vector<const TPlayer *> leagueSet;
    for (const TPlayer *p : TPlayer::list)
        if (p->team && p->team->league == displayedTeam->league) leagueSet.push_back(p);
    const size_t at = static_cast<size_t>(std::find(leagueSet.begin(), leagueSet.end(), club[2]) - leagueSet.begin());
    // Makes sure there is a next player, so the step forward needs no wrap in its expected index.
    ASSERT_LT(at + 1, leagueSet.size());
    GetNewActivePlayer(1);
    EXPECT_EQ(activePlayer, leagueSet[at + 1]);
    // The active player is at index at + 1 here, so two steps back end at at - 1, or at the last
    // player when at is 0.
    GetNewActivePlayer(-1);
    GetNewActivePlayer(-1);
    EXPECT_EQ(activePlayer, leagueSet[(at + leagueSet.size() - 1) % leagueSet.size()]);
}

TEST_F(PlayerScreenTest, TheInjuryListOpensThePlayersItShows)
{
    // Injured players not on the long-term list, and a healed one on it: the
    // rows are the injured ones, and a click opens the one in the row.
    std::vector<TPlayer *> club;
    for (TPlayer *p : TPlayer::list)
        if (p->team == displayedTeam) club.push_back(p);
    ASSERT_GT(club.size(), 5u);
    club[0]->injurylist = 30;  // listed, healed
    club[3]->injury = 9;
    club[3]->injurytype = "Hamstring";
    club[5]->injury = 2;
    club[5]->injurytype = "Cork";
    UpdatePlayerLists();
    auto *injured = List("mclTeamInjuryList");
    ASSERT_EQ(injured->NumRows, 2);
    ClickRow(injured, 1);
    EXPECT_EQ(activePlayer, club[5]);
    // Rows that show nobody open nobody.
    activePlayer = nullptr;
    // With two rows shown, 2 is the first row past the end and 99 lies far beyond it; -1 and -2
    // come before the first data row.
    for (int row : {2, 99, -1, -2}) {
        shell::Show("pnlTeam");
        ClickRow(injured, row);
        EXPECT_EQ(activePlayer, nullptr) << row;
    }
}

TEST_F(PlayerScreenTest, StepsFromAPlayerOutsideTheListFollowHisClub)
{
    // An unattached player opened without a list: mode 0 has no set, so no
    // player stays active and the page falls back to the user's club.
    TPlayer *loner = nullptr;
    for (TPlayer *p : TPlayer::list)
        if (p->team) {
            loner = p;
            break;
        }
    ASSERT_NE(loner, nullptr);
    // Only his club is taken away; he stays active, so the step starts from a player who belongs
    // to no set.
    loner->SetTeam(nullptr);
    activePlayer = loner;
    GetNewActivePlayer(1);
    EXPECT_EQ(activePlayer, nullptr);
    // Refilling the page with no active player chooses one, which the rest of the test then uses.
    UpdatePlayerInfoPanel();
    ASSERT_NE(activePlayer, nullptr);
    EXPECT_EQ(activePlayer->team, activeUserTeam);
    // A set of one: both ways keep him.
    for (TPlayer *p : TPlayer::list)
        if (p != activePlayer && p->team == activeUserTeam) p->SetTeam(nullptr);
    GetNewActivePlayer(1);
    const TPlayer *only = activePlayer;
    GetNewActivePlayer(-1);
    EXPECT_EQ(activePlayer, only);
}

TEST_F(PlayerScreenTest, AnUnattachedPlayerIsShownInTheDefaultColours)
{
    TPlayer *p = *TPlayer::list.begin();
    p->SetTeam(nullptr);
    // The second name caption shows the club's name for a player who has one; with no club and
    // status 3 it reads Retired instead.
    p->status = 3;
    p->contract = 0;
    shell::OpenPlayerPage(p->id);
    EXPECT_EQ(Caption("lblPlayerName", 1), "Retired");
    EXPECT_EQ(shell::Gadget("pnlPlayer")->Color.r, 49);
    EXPECT_EQ(List("mclPlayerInfo")->GetCellValueString(1, 9), "None") << "contract of 0 years";
}

TEST_F(PlayerScreenTest, TheShortlistButtonAddsAndRemoves)
{
    // The shortlist is looked up by the head coach's id, so the user's club must have a coach for
    // this test to mean anything.
    ASSERT_NE(activeUserTeam->headcoach, nullptr);
    TPlayer *p = nullptr;
    // There is no break, so the last player in the registry who belongs to another club is taken.
    for (TPlayer *q : TPlayer::list)
        if (q->team && q->team != activeUserTeam) p = q;
    ASSERT_NE(p, nullptr);
    shell::OpenPlayerPage(p->id);
    EXPECT_EQ(Caption("btnAddToShortlist"), "Add to Shortlist");
    Press("btnAddToShortlist");
    EXPECT_EQ(TShortlist::CheckShortlistStatus(p, activeUserTeam->headcoach->id), 1);
    EXPECT_EQ(Caption("btnAddToShortlist"), "Remove from Shortlist");
    Press("btnAddToShortlist");
    EXPECT_EQ(TShortlist::CheckShortlistStatus(p, activeUserTeam->headcoach->id), 0);
    EXPECT_EQ(Caption("btnAddToShortlist"), "Add to Shortlist");
}

TEST_F(PlayerScreenTest, AScoutingReportIsListedWithItsPeak)
{
    TPlayer *p = *TPlayer::list.begin();
    shell::OpenPlayerPage(p->id);
    Press("btnEditorScoutingReport");
    ASSERT_EQ(List("mclPlayerScouting")->NumRows, 1);
    // Before any report this cell reads Unscouted, as the page of a new career shows, so any other
    // text means that the report reached it.
    EXPECT_NE(List("mclPlayerPotential")->GetCellValueString(1, 2), "Unscouted");
    EXPECT_EQ(List("mclPlayerPotential")->GetCellValueString(1, 3), "1");
    EXPECT_EQ(List("mclPlayerPotential")->GetCellValueString(1, 4), std::to_string(currentYear));
}

// ---- the player editor

// Each case: what is typed, what the player holds before and after, and a
// piece of the message the page shows ("" when the text is taken).
TEST_F(PlayerScreenTest, TheEditorTakesOrReshapesNumbersAndRefusesTheRestWithAMessage)
{
    struct Case {
        const char *box;
        int k;
        const char *typed;
        // A pointer to member lets one table drive every box: p->*c.field reads and writes
        // whichever field the row names. Each field used here must be a plain int of TPlayer.
        int TPlayer::*field;
        int before;
        int after;
        const char *says;
        // Zero, the value of rows that leave it out, means nothing is scripted, so a row cannot
        // ask for a draw of 0.
        int drawn = 0;  // the random value the box draws, when it draws one
    };
    const char *kAge = "Age: \"abc\" was not taken; type a whole number from 0 to 10,000. The old value was kept.";
    // The boxes treat odd input differently. Age refuses what lies outside its range, so 10001
    // keeps the 25, while height cuts 231 to 230 and raises 140 to 150. Salary is typed in dollars
    // and stored in whole thousands with the rest dropped: $1,250,000 becomes 1250 and 999 becomes
    // 0. An empty box is refused for age and guernsey, means 0 for salary, and draws a value for
    // height.
    const Case cases[] = {
        {"txtEditorPlayerAge", 0, "abc", &TPlayer::age, 25, 25, kAge},
        {"txtEditorPlayerAge", 0, "-5", &TPlayer::age, 25, 25, "from 0 to 10,000"},
        {"txtEditorPlayerAge", 0, "10001", &TPlayer::age, 25, 25, "from 0 to 10,000"},
        {"txtEditorPlayerAge", 0, "0", &TPlayer::age, 25, 0, ""},
        {"txtEditorPlayerAge", 0, "13", &TPlayer::age, 25, 13, ""},
        {"txtEditorPlayerAge", 0, "75", &TPlayer::age, 25, 75, ""},
        {"txtEditorPlayerAge", 0, "120", &TPlayer::age, 25, 120, ""},
        {"txtEditorPlayerAge", 0, "99999999999999999999", &TPlayer::age, 25, 25, "Age: \"999999"},
        {"txtEditorPlayerAge", 0, "", &TPlayer::age, 25, 25, "Age: An empty box was not taken"},
        {"txtEditorPlayerAge", 0, "2.5", &TPlayer::age, 25, 25, "Age"},
        {"txtEditorPlayerAge", 0, " 31 ", &TPlayer::age, 25, 31, ""},
        {"txtEditorPlayer", 0, "-50", &TPlayer::kickaccuracy, 50, 50, "Kick Accuracy"},
        {"txtEditorPlayer", 5, "99999", &TPlayer::marking, 50, 50,
         "Marking: \"99999\" was not taken; type a whole number from 0 to 1,000"},
        {"txtEditorPlayer", 5, "0", &TPlayer::marking, 50, 0, ""},
        {"txtEditorPlayer", 5, "100", &TPlayer::marking, 50, 100, ""},
        {"txtEditorPlayer", 5, "1000", &TPlayer::marking, 50, 1000, ""},
        {"txtEditorPlayer", 5, "1001", &TPlayer::marking, 50, 50, "from 0 to 1,000"},
        {"txtEditorPlayer", 16, "-1000", &TPlayer::fitness, 50, -1000, ""},
        {"txtEditorPlayer", 5, "ten", &TPlayer::marking, 50, 50, "Marking"},
        {"txtEditorPlayer", 19, "21", &TPlayer::workethic, 5, 21, ""},
        {"txtEditorPlayer", 19, "1001", &TPlayer::workethic, 5, 5, "Work Ethic"},
        // Contract years and injury days as far as a saved game holds them
        // (less the year the next contract reset takes off).
        {"txtEditorPlayerContract", 0, "-3", &TPlayer::contract, 2, -3, ""},
        {"txtEditorPlayerContract", 0, "0", &TPlayer::contract, 2, 0, ""},
        {"txtEditorPlayerContract", 0, "21", &TPlayer::contract, 2, 21, ""},
        {"txtEditorPlayerContract", 0, "1000", &TPlayer::contract, 2, 1000, ""},
        {"txtEditorPlayerContract", 0, "1001", &TPlayer::contract, 2, 2, "from -999 to 1,000"},
        {"txtEditorPlayerContract", 0, "-1000", &TPlayer::contract, 2, 2, "Contract Years"},
        {"txtEditorPlayerSalary", 0, "abc", &TPlayer::salary, 400, 400, "is not an amount of money"},
        {"txtEditorPlayerSalary", 0, "-500000", &TPlayer::salary, 400, 400, "a salary cannot be negative"},
        {"txtEditorPlayerSalary", 0, "-$500,000", &TPlayer::salary, 400, 400, "a salary cannot be negative"},
        {"txtEditorPlayerSalary", 0, "", &TPlayer::salary, 400, 0, ""},
        {"txtEditorPlayerSalary", 0, "$0", &TPlayer::salary, 400, 0, ""},
        {"txtEditorPlayerSalary", 0, "$1,250,000", &TPlayer::salary, 400, 1250, ""},
        {"txtEditorPlayerSalary", 0, "999", &TPlayer::salary, 400, 0, ""},
        {"txtEditorPlayerSalary", 0, "$99,999,999,999,999,999,999", &TPlayer::salary, 400, 400,
         "more than a salary can be"},
        // The guernsey drops a minus sign and keeps the first two digits.
        {"txtEditorPlayerJumperNumber", 0, "-7", &TPlayer::jumpernumber, 5, 7, ""},
        {"txtEditorPlayerJumperNumber", 0, "250", &TPlayer::jumpernumber, 5, 25, ""},
        {"txtEditorPlayerJumperNumber", 0, "-1234", &TPlayer::jumpernumber, 5, 12, ""},
        {"txtEditorPlayerJumperNumber", 0, "42", &TPlayer::jumpernumber, 5, 42, ""},
        {"txtEditorPlayerJumperNumber", 0, "", &TPlayer::jumpernumber, 5, 5, "Guernsey #: An empty box was not taken"},
        {"txtEditorPlayerJumperNumber", 0, "#9", &TPlayer::jumpernumber, 5, 5,
         "Guernsey #: \"#9\" was not taken; type a whole number. The old value was kept."},
        // Height and weight are cut to the tallest and heaviest and raised to
        // the least; none at all draws one (scripted here).
        {"txtEditorPlayerHeight", 0, "140", &TPlayer::height, 180, 150, ""},
        {"txtEditorPlayerHeight", 0, "231", &TPlayer::height, 180, 230, ""},
        {"txtEditorPlayerHeight", 0, "230", &TPlayer::height, 180, 230, ""},
        {"txtEditorPlayerHeight", 0, "", &TPlayer::height, 180, 187, "", 187},
        {"txtEditorPlayerHeight", 0, "-4", &TPlayer::height, 180, 171, "", 171},
        {"txtEditorPlayerHeight", 0, "tall", &TPlayer::height, 180, 180, "Height (in cm)"},
        {"txtEditorPlayerWeight", 0, "12 kg", &TPlayer::weight, 80, 80, "Weight (in kg)"},
        {"txtEditorPlayerWeight", 0, "12", &TPlayer::weight, 80, 60, ""},
        {"txtEditorPlayerWeight", 0, "130", &TPlayer::weight, 80, 120, ""},
        {"txtEditorPlayerWeight", 0, "0", &TPlayer::weight, 80, 95, "", 95},
        {"txtEditorPlayerWeight", 0, "60", &TPlayer::weight, 80, 60, ""},
        {"txtEditorPlayerInjury", 0, "-1", &TPlayer::injury, 0, -1, ""},
        {"txtEditorPlayerInjury", 0, "366", &TPlayer::injury, 0, 366, ""},
        {"txtEditorPlayerInjury", 0, "1000000", &TPlayer::injury, 0, 1000000, ""},
        {"txtEditorPlayerInjury", 0, "1000001", &TPlayer::injury, 0, 0, "from -1 to 1,000,000"},
        {"txtEditorPlayerInjury", 0, "-2", &TPlayer::injury, 0, 0, "Injury Length"},
    };
    TPlayer *p = *TPlayer::list.begin();
    for (const Case &c : cases) {
        // Set anew for each row, so a value left by the row before cannot pass as this row's
        // result. The page is opened afterwards so that its boxes start from this value.
        p->*c.field = c.before;
        shell::OpenPlayerPage(p->id);
        Edit(c.box, c.typed, c.k);
        // Scripted after the page is open and just before the frame that handles the edit, so only
        // that frame can use the value up.
        if (c.drawn) ScriptRand({c.drawn});
        shell.MainLoopFrame();
        const std::string label = std::string(c.box) + "[" + std::to_string(c.k) + "] \"" + c.typed + "\"";
        // Nothing left over proves that the edit really drew the scripted value; a row without one
        // passes trivially.
        EXPECT_EQ(ScriptedRandLeft(), 0u) << label;
        // Cleared even after a failed row, so that its unused value does not feed the next one.
        ClearRandScripts();
        EXPECT_EQ(p->*c.field, c.after) << label;
        const std::string said = Caption("lblEditorPlayerMessage");
        if (*c.says)
            EXPECT_NE(said.find(c.says), std::string::npos) << label << ": " << said;
        else
            EXPECT_EQ(said, "") << label;
        // The box shows what the player holds, refused or not.
        const std::string held = c.field == &TPlayer::salary ? FormatMoney(p->salary) : std::to_string(p->*c.field);
        // Salary is compared in its money form and the other fields as plain digits, so a typed "
        // 31 " must come back as 31 and a refused "abc" as 25.
        EXPECT_EQ(Caption(c.box, c.k), held) << label;
    }
}

TEST_F(PlayerScreenTest, AnEmptyHeightOrWeightDrawsAUsualOne)
{
    TPlayer *p = *TPlayer::list.begin();
    // A fixed seed gives the same draws on each run, so the count of different values at the end
    // is repeatable.
    SeedRand(4711);
    struct Case {
        const char *box;
        int TPlayer::*field;
        int lo, hi;
    };
    // The drawn ranges are narrower than what the boxes accept: 169 to 199 against 150 to 230 for
    // height, and 67 to 110 against 60 to 120 for weight.
    for (const Case &c : {Case{"txtEditorPlayerHeight", &TPlayer::height, 169, 199},
                          Case{"txtEditorPlayerWeight", &TPlayer::weight, 67, 110}}) {
        std::set<int> drawn;
        for (int i = 0; i < 20; ++i) {
            // 1 lies below both ranges, so an edit that left the field alone would fail the lower
            // bound.
            p->*c.field = 1;
            shell::OpenPlayerPage(p->id);
            // Odd rounds leave the box empty and even rounds type 0; both count as no value and
            // must draw one.
            Edit(c.box, i % 2 ? "" : "0");
            shell.MainLoopFrame();
            EXPECT_GE(p->*c.field, c.lo) << c.box;
            EXPECT_LE(p->*c.field, c.hi) << c.box;
            drawn.insert(p->*c.field);
        }
        EXPECT_GT(drawn.size(), 3u) << c.box << ": drawn, not one fixed value";
    }
}

TEST_F(PlayerScreenTest, TheEditorTakesAnEmptyNameAndForgetsTheMessageOnAnotherPlayer)
{
    TPlayer *p = *TPlayer::list.begin();
    shell::OpenPlayerPage(p->id);
    Edit("txtEditorPlayerLastName", "  ");
    shell.MainLoopFrame();
    // Names are kept exactly as typed, blanks included, unlike the age box, where blanks around a
    // number are dropped.
    EXPECT_EQ(p->lastname, "  ");
    EXPECT_EQ(Caption("txtEditorPlayerLastName"), "  ");
    Edit("txtEditorPlayerFirstName", "");
    shell.MainLoopFrame();
    EXPECT_EQ(p->firstname, "");
    EXPECT_EQ(Caption("lblEditorPlayerMessage"), "");
    // Two refusals at once are both named.
    Edit("txtEditorPlayerAge", "x");
    // Both edits wait for the same frame, so the second refusal must be added to the message and
    // not replace the first.
    Edit("txtEditorPlayer", "x", 3);
    shell.MainLoopFrame();
    EXPECT_NE(Caption("lblEditorPlayerMessage").find("Age"), std::string::npos);
    EXPECT_NE(Caption("lblEditorPlayerMessage").find("Handballing"), std::string::npos);
    // The second player in the registry, so not p, who is the first.
    shell::OpenPlayerPage(TPlayer::list.Snapshot()[1]->id);
    EXPECT_EQ(Caption("lblEditorPlayerMessage"), "");
}

// The second position box offers Rover, which a saved game cannot hold as a
// second position: it is refused and the old one shown again.
TEST_F(PlayerScreenTest, RoverIsRefusedAsASecondPosition)
{
    TPlayer *p = *TPlayer::list.begin();
    p->position2 = 2;
    shell::OpenPlayerPage(p->id);
    auto *second = shell::GadgetAs<ifsoGUI_Combobox>("cmbEditorPlayerPosition2");
    ASSERT_NE(second, nullptr);
    const auto choose = [&](int data) {
        // Selects by the data value, not the row, and must come before the event is built, because
        // the event carries the index this call sets.
        second->SetSelectedData(data);
        GUI.QueueEvent(ifsoGUI_Event{second, ifsoGUI_EVENT_CHANGE, 0, 0, second->SelectedIndex});
        shell.MainLoopFrame();
    };
    choose(7);
    EXPECT_EQ(p->position2, 2);
    // The box had already moved to 7 when the event was sent, so it has to be set back as well as
    // the record left alone.
    EXPECT_EQ(second->GetSelectedData(), 2);
    EXPECT_NE(Caption("lblEditorPlayerMessage").find("Secondary Position: \"Rover\" was not taken"), std::string::npos)
        << Caption("lblEditorPlayerMessage");
    choose(6);
    EXPECT_EQ(p->position2, 6);
    EXPECT_EQ(Caption("lblEditorPlayerMessage"), "");
    choose(0);
    EXPECT_EQ(p->position2, 0);
}

// The scenario's past seasons carry links only; the career list names their
// club all the same.
TEST_F(PlayerScreenTest, AScenarioSeasonShowsItsClubInTheCareerList)
{
    // A season with both pointers set but a player id of 0 is one that carries links only. The
    // last such season is used.
    const TSeasonStats *season = nullptr;
    for (const TSeasonStats *s : TSeasonStats::list)
        if (s->player && s->team && s->playerid == 0) season = s;
    ASSERT_NE(season, nullptr) << "the tiny scenario's statistics table gives seasons";
    shell::OpenPlayerPage(season->player->id);
    auto *career = List("mclPlayerCareerStats");
    ASSERT_NE(career, nullptr);
    bool shown = false;
    // Year and club must agree in the same row; the right club beside another year does not count.
    for (int row = 0; row < career->NumRows; ++row)
        shown = shown || (career->GetCellValueInt(0, row) == season->season &&
                          career->GetCellValueString(1, row) == season->team->shortname);
    EXPECT_TRUE(shown) << season->team->shortname;
}

TEST_F(PlayerScreenTest, ARefusedEditLeavesEvenTheSkillAsItWas)
{
    TPlayer *p = *TPlayer::list.begin();
    p->skill = 1;  // not what his attributes add up to
    shell::OpenPlayerPage(p->id);
    // One text that is no number, one below the range and one above it. The planted skill of 1
    // would be replaced if any of them led to the skill being worked out again.
    for (const char *typed : {"abc", "-5", "10001"}) {
        Edit("txtEditorPlayerAge", typed);
        shell.MainLoopFrame();
        EXPECT_EQ(p->skill, 1) << typed;
        EXPECT_EQ(Caption("lblEditorPlayerSkill"), "1") << typed;
    }
    // A taken edit works the skill out again.
    Edit("txtEditorPlayerAge", "30");
    shell.MainLoopFrame();
    EXPECT_EQ(p->age, 30);
    EXPECT_NE(p->skill, 1);
    EXPECT_EQ(Caption("lblEditorPlayerSkill"), std::to_string(p->skill));
}

TEST_F(PlayerScreenTest, TheEditorChangesOnlyTheFieldsTheUserChanged)
{
    TPlayer *p = *TPlayer::list.begin();
    // These are values the boxes would not write back unchanged: a height or weight of 0 draws a
    // new one, and a negative salary is refused. An editor that stored every box after a change of
    // name would therefore show up in the checks below.
    p->salary = -1;  // not yet known
    p->height = 0;
    p->weight = 0;
    const int skill = p->skill;
    shell::OpenPlayerPage(p->id);
    Edit("txtEditorPlayerFirstName", "Zed");
    shell.MainLoopFrame();
    EXPECT_EQ(p->firstname, "Zed");
    EXPECT_EQ(p->salary, -1);
    EXPECT_EQ(p->height, 0);
    EXPECT_EQ(p->weight, 0);
    EXPECT_EQ(Caption("lblPlayerName").find("Zed") != std::string::npos, true) << "the page is refreshed";
    // An attribute changes the skill shown beside it.
    Edit("txtEditorPlayer", "1", 5);  // marking
    shell.MainLoopFrame();
    EXPECT_EQ(p->marking, 1);
    EXPECT_EQ(Caption("lblEditorPlayerSkill"), std::to_string(p->skill));
    EXPECT_LE(p->skill, skill);
    // A change reported after another player was opened writes nothing to him.
    TPlayer *other = TPlayer::list.Snapshot()[1];
    shell::OpenPlayerPage(p->id);
    shell::GadgetAs<ifsoGUI_TextBox>("txtEditorPlayerLastName")->SetText("Stale");
    // Switched without opening his page, so the box still holds text meant for p when its change
    // is reported. The editor has to notice that the page and the active player no longer match.
    activePlayer = other;
    GUI.QueueEvent(ifsoGUI_Event{shell::Gadget("txtEditorPlayerLastName"), ifsoGUI_EVENT_CHANGE, 0, 0, 0});
    shell.MainLoopFrame();
    EXPECT_NE(other->lastname, "Stale");
}

TEST(MoneyBox, DigitsAreReadAsDollarsWithinTheSalaryBound)
{
    struct Case {
        const char *text;
        bool fits;
        long long dollars;
    };
    // Characters that are not digits are skipped, so "1a2b3" reads as 123 and "abc" as 0. Past
    // 1,000,000,000 the result is held at 1,000,000,001 however long the text is, which matters
    // for the last row, whose digits would not fit a long long.
    const Case cases[] = {
        {"$1,234,567", true, 1234567}, {"", true, 0}, {"abc", true, 0}, {"1a2b3", true, 123},
        {"$1,000,000,000", true, 1000000000}, {"$1,000,000,001", false, 1000000001},
        {"99999999999999999999999", false, 1000000001},
    };
    for (const Case &c : cases) {
        // No row expects -5, so a call that left the amount unset would fail.
        long long dollars = -5;
        EXPECT_EQ(ExtractNumber(c.text, dollars), c.fits) << c.text;
        EXPECT_EQ(dollars, c.dollars) << c.text;
    }
}

TEST(MoneyBox, OnlyWholeDollarsAreASalary)
{
    struct Case {
        const char *text;
        bool taken;
        int thousands;
    };
    // Stricter than ExtractNumber: a dollar sign, commas and blanks around the number are
    // accepted, but a letter, a minus sign or a decimal point refuses the whole text. "1a2b3"
    // gives 123 there and is refused here. A taken amount is cut to whole thousands, so $1,234,567
    // gives 1234.
    const Case cases[] = {
        {"$1,234,567", true, 1234}, {" 250000 ", true, 250}, {"$0", true, 0}, {"999", true, 0},
        {"-151000", false, 0},      {"-$151,000", false, 0}, {"$15-1000", false, 0}, {"abc", false, 0},
        {"1a2b3", false, 0},        {"1.5", false, 0},      {"", true, 0},           {" $ ", true, 0},
        {"$1,000,000,000", true, 1000000}, {"$1,000,000,001", false, 0},
    };
    for (const Case &c : cases) {
        // No row expects -7, so the same start value shows that a taken amount was written and
        // that a refused one was not.
        int thousands = -7;
        std::string message;
        EXPECT_EQ(ReadSalaryBox(c.text, thousands, message), c.taken) << c.text;
        if (c.taken) {
            EXPECT_EQ(thousands, c.thousands) << c.text;
            EXPECT_EQ(message, "") << c.text;
        } else {
            EXPECT_EQ(thousands, -7) << c.text << ": a refusal leaves the amount alone";
            EXPECT_FALSE(message.empty()) << c.text;
        }
    }
}

}  // namespace

namespace {

// After a played season: the statistics pages of a player who played.
class PlayedSeasonPlayerTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        world = std::make_unique<LeagueWorld>("tiny", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(world->PlaySeason());
        shell::HideAllPanels();
        shell::Show("pnlMain");
        UpdateLeagueCombo(1);
        UpdateTeamCombos();
    }
    void TearDown() override
    {
        // The world was made after the shell started and is released before the shell goes down.
        // Left to the member's own destructor, it would last until after TearDown.
        world.reset();
        ShellTest::TearDown();
    }
    void Screenshot(const char *tabber, int page, const std::string &file)
    {
        shell::GadgetAs<ifsoGUI_Tabber>(tabber)->SetCurrentTab(page);
        shell.RunFrames(2);
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(gfx::SavePng("screenshots/" + file, shell.Renderer().ReadPixels()));
    }
    std::unique_ptr<LeagueWorld> world;
};

TEST_F(PlayedSeasonPlayerTest, TheStatisticsPagesShowHisSeasonsCareerAndGames)
{
    const TPlayer *p = nullptr;
    size_t games = 0;
    for (const TPlayer *q : TPlayer::list) {
        size_t n = 0;
        // The comparison adds 1 or 0, so n counts the player's game records.
        for (const TGameStats *g : TGameStats::list) n += g->playerid == q->id;
        // Strictly more, so the first of several players with equal counts is kept, and p stays
        // null if there are no records at all.
        if (n > games) {
            games = n;
            p = q;
        }
    }
    ASSERT_NE(p, nullptr);
    const int sortBefore = TSeasonStats::sorttype;
    // Copied before the page is opened. The career list shows seasons newest first, and the
    // comparison at the end proves that this did not re-sort the shared registry.
    const std::vector<TSeasonStats *> orderBefore = TSeasonStats::list.Snapshot();
    shell::OpenPlayerPage(p->id);
    auto *career = shell::GadgetAs<ifsoGUI_MCListBox>("mclPlayerCareerStats");
    auto *byGame = shell::GadgetAs<ifsoGUI_MCListBox>("mclPlayerGameStats");
    // One row for each game record, with no heading or total row among them.
    EXPECT_EQ(byGame->NumRows, static_cast<int>(games));
    ASSERT_GT(career->NumRows, 1);
    // Seasons newest first, then the career rows.
    int lastSeason = 1 << 30;
    int row = 0;
    // Stops at the first row marked Career. The row counter is declared outside the loop so that
    // the check after it can tell a stop from running off the end.
    for (; row < career->NumRows && career->GetCellValueString(1, row) != "Career"; ++row) {
        const int season = career->GetCellValueInt(0, row);
        // Equal years are allowed, so two rows for the same season pass; only a later year after
        // an earlier one fails.
        EXPECT_LE(season, lastSeason);
        lastSeason = season;
    }
    EXPECT_LT(row, career->NumRows) << "a career row follows the seasons";
    // The statistics registry keeps its code and its order.
    EXPECT_EQ(TSeasonStats::sorttype, sortBefore);
    EXPECT_EQ(TSeasonStats::list.Snapshot(), orderBefore);
    Screenshot("tabPlayer", 1, "player_screen_career.png");
    Screenshot("tabPlayer", 2, "player_screen_games.png");
}

}  // namespace
