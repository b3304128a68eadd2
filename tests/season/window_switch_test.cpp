// A league's window type switched on or off as this year's calendar takes
// it: the picks a draft switched on late gets are those its picks' day makes
// (made once, however often the draft is switched), a running draft is not
// switched off, and a period switched inside its days opens or closes now.
#include "season_world.h"

#include "season/calendar/window_switch.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/news.h"
#include "world/records/transaction_window.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

class WindowSwitchTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        currentYear = 2021;
        league = League(1);
        league->teams = 3;
        league->playersonteam = 40;
        league->maxrookies = 2;
        league->startweek = 60;
        league->games = 6;
        league->offseasonstartdate = 270;
        for (int i = 1; i <= 3; ++i) {
            TTeam *t = Club(i, league);
            t->rank = i;
            t->players = 38 + i;  // open places 3, 2 and 1
        }
        league->SetDraftPositions();
    }
    void Window(const std::string &type, int start, int end = 0)
    {
        TTransactionWindow::CreateTransactionWindow(std::to_string(league->id) + "\t" + type + "\t" +
                                                    std::to_string(start) + "\t" + std::to_string(end));
    }
    // Each pick as (club, number, round) in registry order.
    std::vector<std::tuple<int, int, int>> Picks(int kind) const
    {
        std::vector<std::tuple<int, int, int>> out;
        for (const TDraftPick *p : TDraftPick::list)
            if (p->league == league && p->draft == kind && p->year == currentYear && p->isDeleted == 0)
                out.emplace_back(p->team->id, p->pick, p->Round);
        return out;
    }
    int News(const std::string &headline) const
    {
        int n = 0;
        for (const TNews *item : TNews::list) n += item->news == headline;
        return n;
    }
    TLeague *league = nullptr;
};

// The national draft switched on after the offseason start gets the picks
// the offseason start makes when it is on, once.
TEST_F(WindowSwitchTest, ANationalDraftSwitchedOnAfterTheOffseasonStartGetsItsPicksOnce)
{
    Window("draft", 55);
    league->draftday = 325;
    league->CreateDraftPicks();
    const auto madeByTheOffseasonStart = Picks(1);
    ASSERT_EQ(madeByTheOffseasonStart.size(), 18u);
    for (TDraftPick *p : TDraftPick::list) p->Destroy();

    currentDay = 280;
    EXPECT_FALSE(SwitchWindowType(*league, "draft", false).refused);
    EXPECT_EQ(league->draftday, -1);
    const WindowSwitch on = SwitchWindowType(*league, "draft", true);
    EXPECT_FALSE(on.refused);
    EXPECT_EQ(league->draftday, 325);
    EXPECT_EQ(Picks(1), madeByTheOffseasonStart) << on.line;
    EXPECT_NE(on.line.find("18 picks are made now"), std::string::npos) << on.line;

    SwitchWindowType(*league, "draft", false);
    const WindowSwitch again = SwitchWindowType(*league, "draft", true);
    EXPECT_EQ(Picks(1), madeByTheOffseasonStart) << again.line;
    EXPECT_NE(again.line.find("18 picks already made"), std::string::npos) << again.line;
}

// Before the offseason start and after the draft day no pick is made now.
TEST_F(WindowSwitchTest, ADraftSwitchedOnBeforeItsPicksDayOrAfterItsDayMakesNoPickNow)
{
    Window("rookiedraft", 58);
    currentDay = 200;
    SwitchWindowType(*league, "rookiedraft", false);
    WindowSwitch on = SwitchWindowType(*league, "rookiedraft", true);
    EXPECT_EQ(league->rookiedraftday, 328);
    EXPECT_TRUE(Picks(2).empty());
    EXPECT_NE(on.line.find("when the offseason starts"), std::string::npos) << on.line;

    currentDay = 330;
    SwitchWindowType(*league, "rookiedraft", false);
    on = SwitchWindowType(*league, "rookiedraft", true);
    EXPECT_EQ(league->rookiedraftday, -1);
    EXPECT_TRUE(Picks(2).empty());
    EXPECT_NE(on.line.find("has passed"), std::string::npos) << on.line;
}

// The midseason draft switched on the day before it gets its picks by the
// open places, as that day makes them.
TEST_F(WindowSwitchTest, AMidseasonDraftSwitchedOnTheDayBeforeItGetsItsPicks)
{
    currentDay = 60 + 6 * 7 / 2 + 1 - 1;
    const WindowSwitch on = SwitchWindowType(*league, "midseasondraft", true);
    EXPECT_EQ(league->midseasondraftday, currentDay + 1);
    EXPECT_EQ(Picks(4).size(), 3u + 2u + 1u) << on.line;
    SwitchWindowType(*league, "midseasondraft", false);
    SwitchWindowType(*league, "midseasondraft", true);
    EXPECT_EQ(Picks(4).size(), 6u);
}

// A draft under way keeps its box: it is finished in its room first.
TEST_F(WindowSwitchTest, ADraftUnderWayIsNotSwitchedOff)
{
    Window("draft", 55);
    league->draftday = 325;
    currentDay = 325;
    TDraftPick::continuegame = 2;
    TDraftPick::activedraftleague = league;
    TDraftPick::activedrafttype = 1;
    const WindowSwitch off = SwitchWindowType(*league, "draft", false);
    EXPECT_TRUE(off.refused);
    EXPECT_EQ(league->draftday, 325);
    EXPECT_EQ(TTransactionWindow::list.Count(), 1u);
    EXPECT_NE(off.line.find("under way"), std::string::npos) << off.line;
    TDraftPick::continuegame = 0;
    TDraftPick::activedraftleague = nullptr;
}

// A trading period switched on inside its days opens now with its news, and
// one switched off while open closes now with its news.
TEST_F(WindowSwitchTest, ATradingPeriodSwitchedInsideItsDaysOpensAndClosesNow)
{
    currentDay = 270 + 20;
    const WindowSwitch on = SwitchWindowType(*league, "tradeperiod", true);
    EXPECT_EQ(league->tradeperiod, 1) << on.line;
    EXPECT_EQ(News("Trading period begins"), 1);
    const WindowSwitch off = SwitchWindowType(*league, "tradeperiod", false);
    EXPECT_EQ(league->tradeperiod, 0);
    EXPECT_EQ(News("Trading period ends"), 1);
    EXPECT_NE(off.line.find("closed now"), std::string::npos) << off.line;
}

}  // namespace
