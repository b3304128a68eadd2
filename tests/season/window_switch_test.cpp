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

#include <ostream>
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

// Each draft held this year on the day its table gives, then switched off
// and on where the editor's window gives a later day: held from next season,
// as when its day has passed; its used picks stay as they are.
struct HeldDraft {
    const char *name;
    const char *type;
    int kind;
    int tableOffset;  // the held draft's window
    int editorDay;    // the day the editor's window gives this year
};

void PrintTo(const HeldDraft &d, std::ostream *os) { *os << d.name; }

const HeldDraft kHeldDrafts[] = {
    {"National", "draft", 1, 25, 270 + 55},
    {"Rookie", "rookiedraft", 2, 27, 270 + 58},
    {"Midseason", "midseasondraft", 4, 20, 60 + 6 * 7 / 2 + 1},
};

class HeldDraftSwitchTest : public WindowSwitchTest, public ::testing::WithParamInterface<HeldDraft> {};

TEST_P(HeldDraftSwitchTest, ADraftSwitchedOffAndOnAfterItWasHeldIsHeldFromNextSeason)
{
    const HeldDraft &d = GetParam();
    Window(d.type, d.tableOffset);
    int &day = *league->DraftDayOf(d.type);
    if (d.kind == 4) {
        league->seasonstatus = 2;
        day = league->startweek + d.tableOffset;
        currentDay = day - 1;
        league->PrepareMidseasonDraft();
    } else {
        league->seasonstatus = 4;
        day = league->offseasonstartdate + d.tableOffset;
        currentDay = league->offseasonstartdate;
        league->CreateDraftPicks();
    }
    const auto made = Picks(d.kind);
    ASSERT_FALSE(made.empty());
    // The draft is held on its day: every pick used.
    currentDay = day + 1;
    for (TDraftPick *p : TDraftPick::list) p->drafted = p->draft == d.kind ? 1 : p->drafted;
    ASSERT_GT(d.editorDay, currentDay);

    EXPECT_FALSE(SwitchWindowType(*league, d.type, false).refused);
    const WindowSwitch on = SwitchWindowType(*league, d.type, true);
    EXPECT_FALSE(on.refused);
    EXPECT_TRUE(league->DraftDayOf(d.type) && *league->DraftDayOf(d.type) <= currentDay)
        << "no second draft this year: " << on.line;
    EXPECT_NE(on.line.find("has been held: the draft is held from next season"), std::string::npos) << on.line;
    EXPECT_EQ(Picks(d.kind), made);

    // The season start gives the day again from the window.
    if (d.kind != 4) {
        league->CalculateTransactions();
        EXPECT_EQ(*league->DraftDayOf(d.type), d.editorDay);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeldDraftSwitchTest, ::testing::ValuesIn(kHeldDrafts),
                         [](const ::testing::TestParamInfo<HeldDraft> &info) { return std::string(info.param.name); });

// A world an earlier build left: the offseason's drafts switched on after
// the offseason start had their days and windows but no picks. Each league's
// year is settled by the calendar's rule: picks made once where the picks'
// day has gone and the draft is still to come; nothing made before that day,
// after the draft, or where picks are there; a draft held this year whose day
// is still ahead is held from next season.
struct SettleRow {
    const char *name;
    int status;         // the league's season status
    int day;            // the current day (the offseason starts on 270)
    bool picksThere;    // the national picks were made (unused)
    bool held;          // ... and used
    bool picksMade;     // the national and rookie picks are made by the settling
    bool dayKept;       // the national draft's day stays
    int offseasonStart = 270;  // -1: the league has yet to start its first season
};

void PrintTo(const SettleRow &r, std::ostream *os) { *os << r.name; }

const SettleRow kSettleRows[] = {
    {"OffseasonBeforeTheDraftWithoutPicks", 4, 280, false, false, true, true},
    {"OffseasonBeforeTheDraftWithPicks", 4, 280, true, false, false, true},
    {"OffseasonAfterTheDraftWasHeld", 4, 280, true, true, false, false},
    {"OnTheOffseasonStartWithoutPicks", 4, 270, false, false, true, true},
    {"InTheSeasonBeforeTheOffseason", 2, 200, false, false, false, true},
    {"AfterTheDraftDays", 4, 330, false, false, false, true},
    {"BeforeTheFirstSeasonWithTheTablesDays", 4, 100, false, false, false, true, -1},
};

class SettleDraftsTest : public WindowSwitchTest, public ::testing::WithParamInterface<SettleRow> {};

TEST_P(SettleDraftsTest, PicksAreMadeOnceWhereTheCalendarWouldHaveMadeThem)
{
    const SettleRow &r = GetParam();
    Window("draft", 25);
    Window("rookiedraft", 27);
    league->draftday = 295;
    league->rookiedraftday = 297;
    league->seasonstatus = 4;
    league->CreateDraftPicks();
    const auto national = Picks(1), rookie = Picks(2);
    ASSERT_EQ(national.size(), 18u);
    for (TDraftPick *p : TDraftPick::list.Snapshot())
        if (!r.picksThere || p->draft == 2) p->Destroy();
    if (r.held)
        for (TDraftPick *p : TDraftPick::list) p->drafted = 1;
    league->seasonstatus = r.status;
    league->offseasonstartdate = r.offseasonStart;
    currentDay = r.day;
    const auto before = Picks(1);

    SettleDraftsOfTheYear(*league);
    if (r.picksMade) {
        EXPECT_EQ(Picks(1), national);
        EXPECT_EQ(Picks(2), rookie);
        // Once: settled again, nothing more.
        SettleDraftsOfTheYear(*league);
        EXPECT_EQ(Picks(1), national);
        EXPECT_EQ(Picks(2), rookie);
    } else {
        EXPECT_EQ(Picks(1), before);
        if (r.picksThere && !r.held) {
            EXPECT_EQ(Picks(2), rookie) << "the rookie draft still to come gets its picks";
        } else if (!r.picksThere) {
            EXPECT_TRUE(Picks(2).empty());
        }
    }
    EXPECT_EQ(league->draftday, r.dayKept ? 295 : -1);
}

INSTANTIATE_TEST_SUITE_P(Rows, SettleDraftsTest, ::testing::ValuesIn(kSettleRows),
                         [](const ::testing::TestParamInfo<SettleRow> &info) { return std::string(info.param.name); });

}  // namespace
