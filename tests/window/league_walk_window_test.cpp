// A career of the small scenario in a real window, walked as a new player
// walks it (ctest runs it on a 1280 x 960 and a 1280 x 768 interface): the
// header's ladder place against the Ladder, the team's information page and
// the match tiles from the first day through a season into the next
// preseason; the club editor's refusal after the calendar moved on; the
// draft room of the midseason draft and the Draft History after it; the
// Injury List's rows; the trade board's verdict after a load. Each step
// leaves a screenshot in the folder given as the last argument.
#include "window_steps.h"

#include "common/ordinal.h"
#include "kit/check_box.h"
#include "kit/file_selector.h"
#include "kit/list_box.h"
#include "kit/panel.h"
#include "kit/text_box.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/shell_state.h"
#include "views/league_view_support.h"
#include "views/view_updaters.h"
#include "views/trade_views.h"
#include "world/records/draft_pick.h"
#include "world/records/fixture.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

class WalkSteps : public CareerWindowSteps {
protected:
    // After a new career: the coach simulates his matches, so Continue runs
    // on past them.
    void WalkOn()
    {
        std::printf("interface %dx%d\n", guiWidth, guiHeight);
        league = activeUserTeam->league;
        ASSERT_NE(league, nullptr);
        SimulateOwnMatches();
    }

    // A screenshot named with the interface's height: both runs keep theirs.
    void Snap(const std::string &step) { Shot(std::to_string(guiHeight) + "_" + step); }
    static long long Stamp() { return static_cast<long long>(currentYear) * 1000 + currentDay; }
    // Continue, day by day near the target and a week at a time before it,
    // until the day of that year; a draft on the way is completed.
    void RunTo(int year, int day)
    {
        const long long target = static_cast<long long>(year) * 1000 + day;
        for (int step = 0; step < 800 && Stamp() < target; ++step) {
            if (Shown("pnlDraft")) {
                Click("btnFinishDraft");
            } else if (Shown("pnlTrophy")) {
                Click("btnTrophyClose");
            } else {
                const bool far = currentYear < year || day - currentDay > 9;
                ContinueUntil(far ? "Next Monday" : "Tomorrow");
            }
            if (HasFatalFailure()) return;
        }
        ASSERT_GE(Stamp(), target) << "day " << day << " of " << year << " not reached";
    }

    static ifsoGUI_MCListBox *ListOn(std::string_view name, std::string_view panel)
    {
        const int k = shell::IndexIn(name, panel);
        return k >= 0 ? shell::GadgetAs<ifsoGUI_MCListBox>(name, k) : nullptr;
    }

    // The user's club's place where each view shows it: the header, the
    // Ladder, the Team page's information and the round's match tile. All
    // the same, the ladder's.
    void SamePlaceEverywhere(const std::string &step)
    {
        const std::string header = Text("lblYourTeamInfo", 0);
        Click("btnLeague");
        SwitchTo("tabLeague", "Ladder");
        auto *ladder = ListOn("mclLadder", "pnlLeague");
        ASSERT_NE(ladder, nullptr);
        const int row = RowOfId(ladder, activeUserTeam->id);
        ASSERT_GE(row, 0) << step;
        const int place = row + 1;
        const std::vector<TTeam *> order = league_view::ClubsInLadderOrder(league->id);
        ASSERT_EQ(order[static_cast<size_t>(row)], activeUserTeam) << step;
        const std::string ordinal = std::to_string(place) + GetOrdinalSuffix(place);
        EXPECT_NE(header.find(" | " + ordinal + " | "), std::string::npos) << step << ": header " << header;
        EXPECT_NE(header.find(" | " + std::to_string(activeUserTeam->wins) + "-" + std::to_string(activeUserTeam->losses)),
                  std::string::npos)
            << step << ": header " << header;
        Snap(step + "_ladder");

        SwitchTo("tabLeague", "Matches");
        for (int i = 0; i < 32 && Shown("pnlLeagueMatch" + std::to_string(i)); ++i)
            for (const char *side : {"Home", "Away"}) {
                const std::string k = std::to_string(i);
                if (Text(std::string("lblLeagueMatch") + side + "Team" + k) == activeUserTeam->name) {
                    EXPECT_EQ(Text(std::string("lblLeagueMatch") + side + "Seed" + k), ordinal) << step;
                }
            }
        Snap(step + "_matches");

        Click("btnTeam");
        SwitchTo("tabTeam", 0);
        auto *info = ListOn("mclTeamInfo", "pnlTeam");
        ASSERT_NE(info, nullptr);
        std::string position;
        for (int r = 0; r < info->NumRows; ++r)
            if (info->GetCellValueString(0, r) == "Position:") position = info->GetCellValueString(1, r);
        EXPECT_EQ(position, std::to_string(place) + "/" + std::to_string(league->teams)) << step;
        Snap(step + "_team");
    }
    void SwitchTo(std::string_view tabber, int page)
    {
        ASSERT_TRUE(driver->SwitchTab(shell::GadgetAs<ifsoGUI_Tabber>(tabber), page));
        app.MainLoopFrame();
    }
    using CareerWindowSteps::SwitchTo;

    // On the load screen: a click on the file's row, then Open.
    void OpenOnLoadScreen(const std::string &file)
    {
        auto *selector = shell::GadgetAs<ifsoGUI_FileSelector>("fileLoadGame");
        ASSERT_NE(selector, nullptr);
        const auto &files = selector->Files();
        const auto found = std::find(files.begin(), files.end(), file);
        ASSERT_NE(found, files.end()) << file << " is not listed";
        const int row = static_cast<int>(found - files.begin());
        ifsoGUI_ListBox *list = selector->List;
        int ax, ay;
        list->AbsoluteRect(ax, ay);
        ASSERT_TRUE(driver->ClickAt(ax + list->BorderLeft + 10,
                                    ay + list->BorderTop + (row - list->TopItem) * list->ItemHeight + list->ItemHeight / 2));
        app.MainLoopFrame();
        ASSERT_TRUE(driver->Click(selector->OpenButton));
        app.MainLoopFrame();
    }

    TLeague *league = nullptr;
};

class LeagueWalkWindowTest : public WalkSteps {
protected:
    void SetUp() override
    {
        WalkSteps::SetUp();
        if (HasFatalFailure()) return;
        StartCareer("League Walk");
        if (HasFatalFailure()) return;
        WalkOn();
    }
};

// The default world, whose rounds have nine games: more than the Matches
// page shows without scrolling.
class MatchesPageWindowTest : public WalkSteps {
protected:
    void SetUp() override
    {
        WalkSteps::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(StartDefaultCareer("Matches Walk"));
        WalkOn();
    }
};

TEST_F(MatchesPageWindowTest, ANewRoundIsShownFromItsFirstGame)
{
    // The first games played: the page opens on their round.
    const auto played = [this] {
        for (const TFixture *f : TFixture::list)
            if (f->league == league->id && f->finished == 1) return true;
        return false;
    };
    RunTo(currentYear, league->startweek);
    for (int day = 0; day < 30 && !played(); ++day) ContinueUntil("Tomorrow");
    ASSERT_TRUE(played()) << "no game played by day " << currentDay;
    const int first = displayedRound;
    Click("btnLeague");
    SwitchTo("tabLeague", "Matches");
    auto *games = shell::GadgetAs<ifsoGUI_Panel>("pnlLeagueMatches");
    ASSERT_NE(games, nullptr);
    for (int turn = 0; turn < 40; ++turn) driver->Wheel(games, -1);
    app.MainLoopFrame();
    const int scrolled = games->ScrollY();
    ASSERT_GT(scrolled, 0) << "the round's games reach below the page";
    Snap("round_scrolled_down");
    // Days of the same round keep the place; the next round starts at its top.
    for (int day = 0; day < 14 && displayedRound == first; ++day) {
        ContinueUntil("Tomorrow");
        if (Shown("pnlDraft")) Click("btnFinishDraft");
        if (displayedRound == first) {
            EXPECT_EQ(games->ScrollY(), scrolled) << "day " << currentDay;
        }
    }
    ASSERT_NE(displayedRound, first) << "no new round within two weeks";
    Click("btnLeague");
    SwitchTo("tabLeague", "Matches");
    EXPECT_EQ(games->ScrollY(), 0) << "round " << displayedRound;
    Snap("next_round_from_the_top");
}

TEST_F(LeagueWalkWindowTest, TheHeadersPlaceIsTheLaddersFromTheFirstDayToTheNextPreseason)
{
    const int year = currentYear;
    SamePlaceEverywhere("first_day");  // every club level: by name
    RunTo(year, league->startweek + 1);
    SamePlaceEverywhere("season_start");
    RunTo(year, league->startweek + 22);
    SamePlaceEverywhere("mid_season");
    RunTo(year, league->offseasonstartdate + 1);
    SamePlaceEverywhere("offseason");
    const int seasonWins = activeUserTeam->wins, seasonLosses = activeUserTeam->losses;
    // Last season's record stays until the next season starts.
    RunTo(year + 1, league->startweek - 2);
    EXPECT_EQ(activeUserTeam->wins, seasonWins);
    EXPECT_EQ(activeUserTeam->losses, seasonLosses);
    SamePlaceEverywhere("before_next_season");
    RunTo(year + 1, league->startweek + 1);
    EXPECT_EQ(activeUserTeam->wins + activeUserTeam->losses + activeUserTeam->draws, 0)
        << "the season's record starts again with the season";
    SamePlaceEverywhere("next_season_start");
}

TEST_F(LeagueWalkWindowTest, PanesSayWhatIsTrueAfterTheCalendarMovesOnOrAGameIsLoaded)
{
    // The club editor refuses a number it cannot read and says why; six
    // weeks later the page says nothing of it.
    Click("btnTeam");
    SwitchTo("tabTeam", "Editor");
    const int kept = activeUserTeam->members;
    auto *members = shell::Gadget("txtEditorMembers");
    ASSERT_NE(members, nullptr);
    ASSERT_TRUE(driver->Type(members, "many"));
    app.MainLoopFrame();
    EXPECT_EQ(activeUserTeam->members, kept);
    EXPECT_NE(Text("lblEditorTeamMessage").find("Members"), std::string::npos) << Text("lblEditorTeamMessage");
    Snap("editor_refused");
    RunTo(currentYear, currentDay + 42);
    Click("btnTeam");
    SwitchTo("tabTeam", "Editor");
    EXPECT_EQ(Text("lblEditorTeamMessage"), "");
    Snap("editor_six_weeks_on");

    // The Injury List: a press on a player's name opens him.
    TPlayer *hurt = nullptr;
    for (TPlayer *p : TPlayer::list)
        if (p->team == activeUserTeam && !hurt) hurt = p;
    ASSERT_NE(hurt, nullptr);
    for (TPlayer *p : TPlayer::list)
        if (p->team == activeUserTeam && p->injury > 0) hurt = p;
    if (hurt->injury <= 0) {
        // Nobody of the club is hurt yet: one is, as of the next refresh.
        hurt->injury = 20;
        hurt->injurytype = "Hamstring";
        UpdatePlayerLists();
    }
    Click("btnTeam");
    SwitchTo("tabTeam", "List Management");
    SwitchTo("tabTeamLists", "Injury List");
    auto *injured = ListOn("mclTeamInjuryList", "pnlTeam");
    ASSERT_NE(injured, nullptr);
    const int row = RowOfId(injured, hurt->id);
    ASSERT_GE(row, 0);
    Snap("injury_list");
    ClickCell(injured, 1, row);
    EXPECT_TRUE(Shown("pnlPlayer"));
    EXPECT_EQ(activePlayer, hurt);
    Snap("injured_player_opened");

    // The trade board after a load shows no answer to an offer of the last
    // session.
    if (auto *verdict = shell::GadgetAs<ifsoGUI_MLTextBox>("lblTradeAnalysis"))
        verdict->SetValue("Their list manager says: This trade works well for us! We can complete it now if you'd like.");
    shell::Show("btnAcceptTrade");
    const std::string saved = gamename + ".sav";
    Click("btnMainExit");
    ASSERT_TRUE(Shown("pnlMainMenu"));
    Click("btnLoadGame");
    OpenOnLoadScreen(saved);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Shown("pnlMain"));
    EXPECT_EQ(Text("lblTradeAnalysis"), kTradeBoardFirstText);
    EXPECT_FALSE(shell::Gadget("btnAcceptTrade")->Visible);
    Click("btnCoach");
    SwitchTo("tabCoach", "List Management");
    SwitchTo("tabCoachList", "Trades");
    SwitchTo("tabCoachTrades", "Initiate Trade");
    Snap("trade_board_after_load");
}

TEST_F(LeagueWalkWindowTest, TheMidseasonDraftRoomAndTheDraftHistory)
{
    ContinueUntilReached([] { return Shown("pnlDraft") && TDraftPick::activedrafttype == 4; }, "the midseason draft", 80);
    if (HasFatalFailure()) return;
    int userPicks = 0, picks = 0;
    for (const TDraftPick *p : TDraftPick::list)
        if (p->league == league && p->draft == 4 && p->year == currentYear && p->isDeleted == 0) {
            ++picks;
            userPicks += p->team == activeUserTeam ? 1 : 0;
        }
    std::printf("midseason draft on day %d: %d picks, %d the user's; next \"%s\", last \"%s\"\n", currentDay, picks,
                userPicks, Text("lblNextPick").c_str(), Text("lblDraftedPlayer").c_str());
    Snap("midseason_draft_room");
    Click("btnFinishDraft");
    EXPECT_FALSE(Shown("pnlDraft"));
    Snap("midseason_draft_closed");

    Click("btnLeague");
    SwitchTo("tabLeague", "History");
    SwitchTo("tabLeagueHistory", "Draft History");
    auto *years = shell::GadgetAs<ifsoGUI_Combobox>("cmbDraftHistoryYear");
    ASSERT_NE(years, nullptr);
    std::string listed;
    for (const auto &item : years->Items) listed += item.Name + " ";
    std::printf("draft history years during the season: %s\n", listed.c_str());
    Snap("draft_history_in_season");

    // "Next Month" from 21 September aims at its last day.
    const int sep21 = 243 + (currentYear % 4 == 0 ? 1 : 0) + 21;
    RunTo(currentYear, sep21);
    auto *until = shell::GadgetAs<ifsoGUI_Combobox>("cmbSimulateUntil");
    ASSERT_NE(until, nullptr);
    for (const auto &item : until->Items)
        if (item.Name == "Next Month") {
            EXPECT_EQ(item.Data, sep21 + 9) << "30 September";
        }
}

}  // namespace
