// The draft room in a real window, as a new user meets it: a fantasy-draft
// career of the small scenario opens the program's first draft, and a second
// career started from the menu opens a later one. In each, the room names the
// next pick; a player dropped on the pick panel is drafted by the press the
// room offers for the pick it names, or the room says which button goes on.
// Pass is there from the start (pressed then, it says why nothing was
// passed) and at a computer club's pick on the clock, which it passes.
// Once the draft is over, Team > Players and Coach > Selection list the
// squad the draft gave. The same in the default world's State League.
#include "window_steps.h"
#include "tests/support/listed_players.h"

#include "shell/gadgets/mltextbox.h"
#include "shell/shell_state.h"
#include "world/records/draft_pick.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class DraftRoomWindowTest : public CareerWindowSteps {
protected:
    static TDraftPick *FirstOpenPick()
    {
        for (TDraftPick *p : TDraftPick::list)
            if (p->league == TDraftPick::activedraftleague && p->draft == TDraftPick::activedrafttype &&
                p->year == currentYear && p->isDeleted == 0 && p->drafted == 0)
                return p;
        return nullptr;
    }
    // Both screen sizes keep their shots in one folder: the interface's size
    // tells them apart.
    void Step(const char *which, const char *what)
    {
        Shot(std::string(which) + "_" + std::to_string(guiWidth) + "x" + std::to_string(guiHeight) + "_" + what);
    }
    static bool OnScreen(const char *name)
    {
        const ifsoGUI_Base *g = shell::Gadget(name);
        return g && g->IsShown();
    }
    static std::string Hint()
    {
        const auto *hint = shell::GadgetAs<ifsoGUI_MLTextBox>("mltDraftHint");
        return hint && hint->IsShown() ? hint->GetText() : std::string();
    }
    static std::vector<int> ListedIds(const char *name)
    {
        return SortedRowIds(shell::GadgetAs<ifsoGUI_MCListBox>(name));
    }
    template <class Of>
    static std::vector<int> IdsWhere(Of of)
    {
        return PlayerIdsWhere(of);
    }
    // The pool's first row dragged onto the pick panel, when it is there.
    TPlayer *DropFirstOfThePool()
    {
        auto *pool = shell::GadgetAs<ifsoGUI_MCListBox>("mclDraftList");
        if (!pool || pool->NumRows == 0 || !OnScreen("pnlPlayerToDraft")) return nullptr;
        TPlayer *player = TPlayer::FindById(shell::RowId(pool, 0));
        DragRow(pool, 0, shell::Gadget("pnlPlayerToDraft"));
        return player;
    }

    // The room as the draft opens: the pick it names is the one a press
    // makes, or it says what to press.
    void TheOpenedRoomKeepsItsWord(const char *which)
    {
        ASSERT_TRUE(Shown("pnlDraft"));
        TDraftPick *named = FirstOpenPick();
        ASSERT_NE(named, nullptr);
        ASSERT_NE(named->team, nullptr);
        const std::string label = "Next Pick (Round " + std::to_string(named->Round) + ", Pick " +
                                  std::to_string(named->pick) + "): " + named->team->name;
        EXPECT_EQ(Text("lblNextPick"), label) << which;
        std::printf("%s: %s (the user's club %s)\n", which, label.c_str(), activeUserTeam->name.c_str());
        Step(which, "opened");
        ASSERT_TRUE(OnScreen("btnDraftPass")) << which << ": Pass is there from the start";
        Click("btnDraftPass");
        EXPECT_EQ(named->drafted, 0) << which << ": Pass before the first step passed a pick";
        EXPECT_EQ(Hint().rfind("No pick is passed: none is on the clock. ", 0), 0u) << which << ": " << Hint();
        Step(which, "pass_before_the_start");
        TPlayer *dropped = DropFirstOfThePool();
        Step(which, "player_dropped");
        if (OnScreen("btnDraftThisPlayer")) {
            ASSERT_NE(dropped, nullptr);
            Click("btnDraftThisPlayer");
            EXPECT_EQ(named->player, dropped) << which << ": Draft This Player drafted nobody for " << label;
            EXPECT_EQ(dropped->team, named->team) << which;
        } else {
            EXPECT_FALSE(Hint().empty()) << which << ": no pick to make and no word on what to press";
            EXPECT_NE(Hint().find("Draft Next Pick"), std::string::npos) << Hint();
            EXPECT_EQ(named->drafted, 0) << which;
        }
    }
    // Draft Next Pick from the start: a computer club makes the first pick
    // and the next is on the clock. While that is the user's, he drafts
    // there and Draft Next Pick goes on, until a computer club's pick is on
    // the clock: Pass is offered for it, the word names the club, and Pass
    // passes it.
    void PassAComputerClubsPick(const char *which)
    {
        TDraftPick *first = FirstOpenPick();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(first->team, nullptr);
        ASSERT_NE(first->team->usercontrolled, 1) << which << ": the first pick is " << first->team->name << "'s";
        Click("btnContinueDraft");
        ASSERT_TRUE(Shown("pnlDraft"));
        EXPECT_EQ(first->drafted, 1) << which;
        TDraftPick *onClock = TDraftPick::activedraftpick;
        ASSERT_NE(onClock, nullptr);
        for (int made = 0; onClock->team == activeUserTeam && onClock->drafted == 0; ++made) {
            ASSERT_LT(made, 4) << which << ": the draft keeps stopping at the user's picks";
            ASSERT_NE(DropFirstOfThePool(), nullptr) << which;
            ASSERT_TRUE(OnScreen("btnDraftThisPlayer")) << which;
            Click("btnDraftThisPlayer");
            ASSERT_EQ(onClock->drafted, 1) << which;
            Click("btnContinueDraft");
            ASSERT_TRUE(Shown("pnlDraft")) << which;
            onClock = TDraftPick::activedraftpick;
            ASSERT_NE(onClock, nullptr);
        }
        ASSERT_EQ(onClock->drafted, 0) << which;
        ASSERT_NE(onClock->team, nullptr) << which;
        ASSERT_NE(onClock->team->usercontrolled, 1) << which << ": the pick on the clock is " << onClock->team->name
                                                    << "'s";
        ASSERT_TRUE(OnScreen("btnDraftPass")) << which << ": " << onClock->team->name << "'s pick is on the clock";
        EXPECT_FALSE(OnScreen("btnDraftThisPlayer")) << which;
        EXPECT_NE(Hint().find(onClock->team->name), std::string::npos) << which << ": " << Hint();
        std::printf("%s: on the clock, %s\n", which, Hint().c_str());
        Step(which, "computers_pick_on_the_clock");
        Click("btnDraftPass");
        EXPECT_EQ(onClock->drafted, 1) << which;
        EXPECT_EQ(onClock->player, nullptr) << which;
        EXPECT_FALSE(OnScreen("btnDraftPass")) << which << ": nothing left on the clock to pass";
        EXPECT_EQ(Text("lblDraftedPlayer"),
                  "(" + onClock->team->name + ") Pick " + std::to_string(onClock->pick) + ": pass")
            << which;
        std::printf("%s: passed, %s\n", which, Hint().c_str());
        Step(which, "computers_pick_passed");
    }
    // On to the user's pick, a player drafted there, the draft completed;
    // then the pages of the club list the squad.
    void DraftThenLookAtTheSquad(const char *which)
    {
        Click("btnContinueDraftNextHuman");
        if (Shown("pnlDraft")) {
            ASSERT_NE(TDraftPick::activedraftpick, nullptr);
            EXPECT_EQ(TDraftPick::activedraftpick->team, activeUserTeam);
            ASSERT_TRUE(OnScreen("btnDraftPass")) << which << ": the user's pick is on the clock";
            TPlayer *dropped = DropFirstOfThePool();
            ASSERT_NE(dropped, nullptr);
            ASSERT_TRUE(OnScreen("btnDraftThisPlayer"));
            TDraftPick *pick = TDraftPick::activedraftpick;
            Click("btnDraftThisPlayer");
            EXPECT_EQ(pick->player, dropped) << which;
            Step(which, "users_pick_made");
            EXPECT_FALSE(Hint().empty()) << which << ": between picks the room says what goes on";
            Click("btnFinishDraft");
        }
        ASSERT_FALSE(Shown("pnlDraft"));
        const TTeam *club = activeUserTeam;
        const std::vector<int> squad = IdsWhere([&](const TPlayer &p) { return p.teamid == club->id; });
        ASSERT_FALSE(squad.empty());
        Click("btnTeam");
        SwitchTo("tabTeam", "Players");
        ASSERT_EQ(displayedTeam, club);
        EXPECT_EQ(ListedIds("mclTeamPlayerListCurrent"), squad) << which << ": Team > Players after the draft";
        Step(which, "team_players");
        Click("btnCoach");
        SwitchTo("tabCoach", "Selection");
        EXPECT_EQ(ListedIds("mclPlayerSelection"), IdsWhere([&](const TPlayer &p) { return p.team == club; }))
            << which << ": Coach > Selection after the draft";
        Step(which, "selection");
    }
};

TEST_F(DraftRoomWindowTest, TheFirstAndALaterDraftOfTheRunKeepTheirWordAndThePagesFollow)
{
    CareerChoice choice;
    choice.fantasyDraft = true;
    StartCareer("Room One", choice);
    if (HasFatalFailure()) return;
    SimulateOwnMatches();
    ContinueUntilReached([] { return Shown("pnlDraft"); }, "the fantasy draft", 10);
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(TheOpenedRoomKeepsItsWord("first_draft"));
    ASSERT_NO_FATAL_FAILURE(PassAComputerClubsPick("first_draft"));
    ASSERT_NO_FATAL_FAILURE(DraftThenLookAtTheSquad("first_draft"));

    // A second career from the menu: a later draft of the same run.
    Click("btnMainExit");
    ASSERT_TRUE(Shown("pnlMainMenu"));
    StartCareer("Room Two", choice);
    if (HasFatalFailure()) return;
    SimulateOwnMatches();
    ContinueUntilReached([] { return Shown("pnlDraft"); }, "the second fantasy draft", 10);
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(TheOpenedRoomKeepsItsWord("later_draft"));
    ASSERT_NO_FATAL_FAILURE(DraftThenLookAtTheSquad("later_draft"));
}

// The default world's State League, Horsham's coach, drafted anew: the same
// room and pages in a league of real size.
TEST_F(DraftRoomWindowTest, TheStateLeaguesFantasyDraftOfTheDefaultWorld)
{
    CareerChoice choice{"Kallendra State League", "Horsham Dingoes"};
    choice.fantasyDraft = true;
    StartDefaultCareer("Room State", choice);
    if (HasFatalFailure()) return;
    SimulateOwnMatches();
    ContinueUntilReached([] { return Shown("pnlDraft"); }, "the fantasy draft", 10);
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(TheOpenedRoomKeepsItsWord("state_league"));
    ASSERT_NO_FATAL_FAILURE(PassAComputerClubsPick("state_league"));
    ASSERT_NO_FATAL_FAILURE(DraftThenLookAtTheSquad("state_league"));
}

}  // namespace
