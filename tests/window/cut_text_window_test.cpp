// Texts that were cut in their gadgets, looked at in a real window (ctest
// runs the program once on a 1280 x 960 screen and once on a 1280 x 768
// one): the draft room's pick labels with the default world's longest club
// name, the game-by-game headers, the injury lists' times out, the
// expiring contracts' morale, and in a live match the interchange cards'
// fatigue, the team tactics' descriptions and the player statistics'
// headers. Each place leaves a screenshot.
#include "window_steps.h"

#include "kit/label.h"
#include "kit/tabber.h"
#include "match/engine/engine.h"
#include "match/players/match_player.h"
#include "screens/panels.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/shell_state.h"
#include "tests/support/caption_room.h"
#include "views/draft_views.h"
#include "views/view_updaters.h"
#include "world/records/draft_pick.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/tactic.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CutTextWindowTest : public CareerWindowSteps {
protected:

    // A step's name with the interface size: both screen sizes keep their shots.
    static std::string Sized(const char *step)
    {
        return std::to_string(guiWidth) + "x" + std::to_string(guiHeight) + "_" + step;
    }
    // The gadget's caption is drawn whole.
    static ::testing::AssertionResult Fits(const ifsoGUI_Base *g)
    {
        CaptionRoom room;
        if (!g || !RoomOfGadget(g, room))
            return ::testing::AssertionFailure() << "no label, button or check box";
        return FitsRoom(room);
    }
    static ::testing::AssertionResult FitsRoom(const CaptionRoom &room)
    {
        if (const int lost = room.Cut())
            return ::testing::AssertionFailure() << room.where << " \"" << room.text << "\" loses " << lost
                                                 << " pixels";
        return ::testing::AssertionSuccess();
    }
    // The headers and the text cells of a list are drawn whole.
    static ::testing::AssertionResult ListFits(const char *name, int k = 0)
    {
        const auto *list = shell::GadgetAs<ifsoGUI_MCListBox>(name, k);
        if (!list)
            return ::testing::AssertionFailure() << "no list " << name;
        std::vector<CaptionRoom> headers;
        RoomsOfHeaders(list, headers);
        std::vector<std::string> cut = CutCells(list);
        for (const CaptionRoom &room : headers)
            if (!room.Fits())
                cut.push_back("header \"" + room.text + "\"");
        if (cut.empty())
            return ::testing::AssertionSuccess();
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        for (const std::string &c : cut)
            failure << c << "; ";
        return failure;
    }
    // The gadget's right edge lies inside the window.
    static ::testing::AssertionResult InsideTheWindow(const ifsoGUI_Base *g)
    {
        int ax, ay;
        g->AbsoluteRect(ax, ay);
        if (ax + g->w <= guiWidth)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << g->Name << " ends at " << ax + g->w << ", the window at " << guiWidth;
    }

    // The help labels of the ten tactic rows inside `holder` are shown
    // inside the window and have room for the longest help text.
    static ::testing::AssertionResult HelpTextsFit(const char *holder)
    {
        std::string longest;
        for (const TTacticInfo *info : TTacticInfo::list)
            if (info->info.size() > longest.size())
                longest = info->info;
        if (longest.empty())
            return ::testing::AssertionFailure() << "no help texts";
        const int k = shell::IndexIn("lblTacticInformation0", holder);
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        for (int row = 0; row < 10; ++row) {
            const ifsoGUI_Base *help = shell::Gadget("lblTacticInformation" + std::to_string(row), k);
            CaptionRoom room;
            if (!help || !RoomOfGadget(help, room))
                return ::testing::AssertionFailure() << "no help label in row " << row;
            room.text = longest;
            if (!InsideTheWindow(help) || !FitsRoom(room))
                result = ::testing::AssertionFailure() << InsideTheWindow(help).message() << " "
                                                       << FitsRoom(room).message();
        }
        return result;
    }

    // The club of the world with the longest name (the default world's is
    // Mount Gambier's), and one of its players with the longest name.
    static TTeam *LongestNamedClub()
    {
        TTeam *longest = nullptr;
        for (TTeam *t : TTeam::list)
            if (t->league && (!longest || t->name.size() > longest->name.size()))
                longest = t;
        return longest;
    }
    static TPlayer *LongestNamedPlayer()
    {
        TPlayer *longest = nullptr;
        for (TPlayer *p : TPlayer::list)
            if (p->team && (!longest || (p->firstname + p->lastname).size() >
                                            (longest->firstname + longest->lastname).size()))
                longest = p;
        return longest;
    }
    // A player of the user's club who is not the n-th before him.
    static TPlayer *ClubPlayer(int n)
    {
        for (TPlayer *p : TPlayer::list)
            if (p->team == activeUserTeam && n-- == 0)
                return p;
        return nullptr;
    }
};

TEST_F(CutTextWindowTest, TheDraftRoomInjuriesContractsAndGameHeadersShowTheirTextsWhole)
{
    ASSERT_NO_FATAL_FAILURE(StartDefaultCareer("Cut Text"));
    std::printf("interface %d x %d\n", guiWidth, guiHeight);
    TLeague *league = activeUserTeam->league;
    ASSERT_NE(league, nullptr);

    // The draft room at the fourth pick: the last pick taken by the club
    // with the longest name, the next one its own.
    TTeam *longClub = LongestNamedClub();
    TPlayer *longPlayer = LongestNamedPlayer();
    ASSERT_NE(longClub, nullptr);
    ASSERT_NE(longPlayer, nullptr);
    std::printf("longest club name \"%s\"\n", longClub->name.c_str());
    for (int n = 1; n <= 5; ++n) {
        TDraftPick *pick = TDraftPick::New();
        pick->league = league;
        pick->leagueid = league->id;
        pick->team = longClub;
        pick->teamid = longClub->id;
        pick->draft = 1;
        pick->year = currentYear;
        pick->Round = 1;
        pick->pick = n;
        pick->drafted = n < 4 ? 1 : 0;
        pick->player = n == 3 ? longPlayer : nullptr;
    }
    shell::HideAllPanels();
    shell::Show("pnlDraft");
    UpdateDraftList(1, league->id);
    UpdateDraftPickLabels(1, league);
    Shot(Sized("draft_room"));
    EXPECT_EQ(Text("lblNextPick"), "Next Pick (Round 1, Pick 4): " + longClub->name);
    EXPECT_TRUE(Fits(shell::Gadget("lblNextPick")));
    EXPECT_TRUE(Fits(shell::Gadget("lblDraftedPlayer")));
    EXPECT_TRUE(ListFits("mclDraftList"));
    shell::Hide("pnlDraft");

    // A player out for two days, one for 22 days (4 weeks) and one on the
    // long-term list.
    TPlayer *dayToDay = ClubPlayer(0), *weeks = ClubPlayer(1), *listed = ClubPlayer(2);
    ASSERT_NE(listed, nullptr);
    // The injury table's longest names.
    dayToDay->injury = 2;
    dayToDay->injurytype = "navicular stress fracture";
    weeks->injury = 22;
    weeks->injurytype = "hamstring strain";
    listed->injury = 365;
    listed->injurylist = 56;
    listed->injurytype = "ruptured Achilles tendon";
    // A player whose contract runs out and who is very unhappy.
    TPlayer *unhappy = ClubPlayer(3);
    ASSERT_NE(unhappy, nullptr);
    unhappy->contract = 1;
    unhappy->contractextension = 0;
    unhappy->morale = -30;
    ASSERT_EQ(unhappy->MoraleString(), "Very Unhappy");

    Click("btnCoach");
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoach", "List Management"));
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoachList", "Injury List"));
    UpdateCoachLists();
    Shot(Sized("coach_injury_list"));
    EXPECT_TRUE(ListFits("mclCoachInjuredPlayers"));
    EXPECT_TRUE(ListFits("mclCoachInjuryList"));
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoachList", "Expiring Contracts"));
    UpdateExpiringContracts();
    Shot(Sized("expiring_contracts"));
    EXPECT_TRUE(ListFits("mclExpiringContracts"));

    // Every help text of the team tactics fits its row's label.
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoach", "Tactics"));
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoachTactics", "Team Tactics"));
    Shot(Sized("team_tactics"));
    EXPECT_TRUE(HelpTextsFit("pgCoachTeamTactics"));

    Click("btnTeam");
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabTeam", "List Management"));
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabTeamLists", "Injury List"));
    UpdatePlayerLists();
    Shot(Sized("team_injury_list"));
    EXPECT_TRUE(ListFits("mclTeamInjuryList"));

    Click("btnLeague");
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabLeague", "Reports"));
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabLeagueInjury", "Injuries"));
    UpdateLeaguePanels();
    Shot(Sized("league_injuries"));
    EXPECT_TRUE(ListFits("mclLeagueInjuryList"));

    Click("btnTeam");
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabTeam", "Players"));
    auto *players = shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent");
    ASSERT_NE(players, nullptr);
    ASSERT_GT(players->NumRows, 0);
    ClickCell(players, 1, 0);
    ASSERT_TRUE(Shown("pnlPlayer"));
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabPlayer", "Game-by-Game Statistics"));
    Shot(Sized("game_by_game"));
    EXPECT_TRUE(ListFits("mclPlayerGameStats"));
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabPlayer", "Career Statistics"));
    EXPECT_TRUE(ListFits("mclPlayerCareerStats"));
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabPlayer", "Scouting"));
    EXPECT_TRUE(ListFits("mclPlayerScouting"));
}

// A month into the default world's season, as a player meets them: the
// header and the date over the banner, the ladder's club names, and the
// dates of the league's and the coach's news, each at the width laid out.
TEST_F(CutTextWindowTest, TheHeaderLadderAndNewsDatesShowTheirTextsWhole)
{
    ASSERT_NO_FATAL_FAILURE(StartDefaultCareer("Cut Text Season"));
    std::printf("interface %d x %d\n", guiWidth, guiHeight);
    ASSERT_NO_FATAL_FAILURE(SimulateOwnMatches());
    const TTeam *club = activeUserTeam;
    ASSERT_NO_FATAL_FAILURE(ContinueUntilReached(
        [club] { return club->wins + club->losses + club->draws >= 4; }, "the club's fourth game", 80));
    // Only the cells of one column: headlines run on past their column.
    const auto columnFits = [](const char *name, int column) {
        const auto *list = shell::GadgetAs<ifsoGUI_MCListBox>(name);
        std::vector<std::string> cut;
        for (int r = 0; list && r < list->NumRows; ++r)
            if (const CaptionRoom room = RoomOfCell(list, column, r); !room.Fits())
                cut.push_back(room.where + " \"" + room.text + "\"");
        return list && list->NumRows > 0 && cut.empty() ? ::testing::AssertionSuccess()
                                                       : ::testing::AssertionFailure() << name << ": " << cut.size()
                                                                                        << " cut or no rows";
    };

    Click("btnLeague");
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabLeague", "Ladder"));
    Shot(Sized("ladder"));
    EXPECT_TRUE(Fits(shell::Gadget("lblYourTeamInfo", 0))) << Text("lblYourTeamInfo", 0);
    EXPECT_TRUE(Fits(shell::Gadget("lblYourTeamInfo", 1))) << Text("lblYourTeamInfo", 1);
    EXPECT_TRUE(ListFits("mclLadder"));
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabLeague", "News"));
    Shot(Sized("league_news"));
    EXPECT_TRUE(columnFits("mclLeagueNews", 0));

    Click("btnCoach");
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoach", "Messages"));
    Shot(Sized("coach_news"));
    EXPECT_TRUE(columnFits("mclUserNews", 0));
}

TEST_F(CutTextWindowTest, TheLiveMatchPagesShowTheirTextsWhole)
{
    ASSERT_NO_FATAL_FAILURE(StartCareer("Cut Text Match"));
    std::printf("interface %d x %d\n", guiWidth, guiHeight);
    TTeam *club = activeUserTeam;
    ASSERT_NO_FATAL_FAILURE(
        ContinueUntilReached([] { return currentFixture && Shown("pnlGame"); }, "the preview of the club's match"));
    ASSERT_TRUE(currentFixture->hometeam == club || currentFixture->awayteam == club);
    auto *pages = shell::GadgetAs<ifsoGUI_Tabber>("tabMatchStats");
    ASSERT_NE(pages, nullptr);
    enum { kWaiting, kInterchange, kTactics, kStats, kDone } step = kWaiting;
    int settle = 0;  // frames to draw before the next look: a shot keeps the last frame drawn
    const auto click = [](const char *name) {
        GUI.QueueEvent(ifsoGUI_Event{shell::Gadget(name), ifsoGUI_EVENT_CLICK, 0, 0, 0});
    };
    PlayWatching([&] {
        const TEngine *g = TEngine::game;
        if (!g || step == kDone || g->quartertime <= 0 || Shown("btnMatchExit"))
            return;
        TEngine::gamepaused = 1;  // the user looks at each page a while
        if (settle > 0) {
            --settle;
            return;
        }
        settle = 2;
        if (step == kWaiting) {
            EXPECT_TRUE(driver->SwitchTab(pages, "Interchange"));
            step = kInterchange;
        } else if (step == kInterchange) {
            PlayShot(Sized("interchange"));
            // A rested player's card reads "100%".
            for (ifsoGUI_Base *fatigue : shell::GadgetsNamed("lblPlayerInterchangeFatigue")) {
                CaptionRoom room;
                ASSERT_TRUE(RoomOfGadget(fatigue, room));
                room.text = "100%";
                EXPECT_TRUE(FitsRoom(room));
            }
            EXPECT_TRUE(driver->SwitchTab(pages, "Actions"));
            click("btnMatchTeamTactics");
            step = kTactics;
        } else if (step == kTactics) {
            PlayShot(Sized("team_tactics"));
            EXPECT_TRUE(Shown("pnlGameTeamTactics"));
            const int k = shell::IndexIn("lblTacticInformation0", "pnlGameTeamTactics");
            for (int row = 0; row < 10; ++row) {
                const ifsoGUI_Base *help = shell::Gadget("lblTacticInformation" + std::to_string(row), k);
                ASSERT_NE(help, nullptr) << row;
                EXPECT_TRUE(help->IsShown()) << row;
                EXPECT_TRUE(Fits(help)) << row;
            }
            EXPECT_TRUE(HelpTextsFit("pnlGameTeamTactics"));
            click("btnMatchPlayerStats");
            step = kStats;
        } else if (step == kStats) {
            PlayShot(Sized("player_stats"));
            EXPECT_TRUE(Shown("mclGamePlayerStats"));
            EXPECT_TRUE(ListFits("mclGamePlayerStats"));
            click("btnMatchShowPitch");
            TEngine::gamepaused = 0;
            step = kDone;
        }
    });
    EXPECT_EQ(step, kDone) << "the match's pages were not all looked at";
}

}  // namespace
