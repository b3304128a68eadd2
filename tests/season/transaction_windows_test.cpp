#include "world/records/transaction_window.h"
#include "common/load_warnings.h"
#include "world/records/news.h"
#include "season_world.h"
#include "world/records/game_state.h"
#include "world/records/dates.h"

#include <string>
#include <vector>

namespace {
class WindowsTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        league = League(3, "Coastal");
        league->offseasonstartdate = 270;
        league->draftday = 400;
        human = Club(30, league);
        human->usercontrolled = 1;
        coach = Coach(human, 1);
        coach->ignoreNews = 1;  // the notices are listed, the advance runs on
        currentYear = 2021;
    }

    TTransactionWindow *Window(const std::string &type, int start, int end)
    {
        return TTransactionWindow::CreateTransactionWindow(std::to_string(league->id) + "\t" + type + "\t" +
                                                           std::to_string(start) + "\t" + std::to_string(end));
    }

    void RunDay(int day)
    {
        currentDay = day;
        TTransactionWindow::ParseTransactionWindows();
    }

    std::vector<std::string> Headlines(int usermsg) const
    {
        std::vector<std::string> out;
        for (const TNews *n : TNews::list)
            if (n->usermsg == usermsg)
                out.insert(out.begin(), n->news);  // oldest first
        return out;
    }

    TLeague *league = nullptr;
    TTeam *human = nullptr;
    TCoach *coach = nullptr;
};

TEST_F(WindowsTest, LineGivesTheWindowAndWrapsOffsetsPastAYear)
{
    TTransactionWindow *w = Window("zoning", 400, 500);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->league, league);
    EXPECT_EQ(w->transaction, "zoning");
    EXPECT_EQ(w->startdate, 35);
    EXPECT_EQ(w->enddate, 135);
    EXPECT_EQ(TTransactionWindow::CreateTransactionWindow("99\tzoning\t1\t2"), nullptr);
    EXPECT_EQ(TTransactionWindow::list.Count(), 1u);
}

TEST_F(WindowsTest, TableRowsAfterTheHeaderUntilTheEndMark)
{
    TTransactionWindow::LoadText("league\ttransaction\tstart\tend\n3\ttradeperiod\t15\t27\textra\n7\tdraft\t1\t0\n"
                                 "3\tdraft\t55\n//\n3\tzoning\t1\t2\n");
    ASSERT_EQ(TTransactionWindow::list.Count(), 2u);
    EXPECT_EQ(TTransactionWindow::list.At(0)->enddate, 27);
    EXPECT_EQ(TTransactionWindow::list.At(1)->transaction, "draft");
    EXPECT_EQ(TTransactionWindow::list.At(1)->enddate, 0);
}

// Offsets past a year come round again from the table too, and a window of
// a type the game does not know is kept, with a warning, and never acts.
TEST_F(WindowsTest, TableOffsetsPastAYearWrapAndUnknownTypesStayIdle)
{
    ClearLoadWarnings();
    TTransactionWindow::LoadText("league\ttransaction\tstart\tend\n3\tzoning\t400\t500\n3\tsummerbreak\t1\t3\n"
                                 "3\tzoning\t-4\t20\n");
    ASSERT_EQ(TTransactionWindow::list.Count(), 3u);
    const TTransactionWindow *wrapped = TTransactionWindow::list.At(0);
    EXPECT_EQ(wrapped->startdate, 35);
    EXPECT_EQ(wrapped->enddate, 135);
    const TTransactionWindow *unknown = TTransactionWindow::list.At(1);
    EXPECT_EQ(unknown->transaction, "summerbreak");
    EXPECT_EQ(TTransactionWindow::list.At(2)->startdate, 0) << "a negative offset is held at 0";
    const std::vector<std::string> warnings = LoadWarnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("no transaction is called \"summerbreak\"; the window has no effect"),
              std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[1].find("start -4 is outside"), std::string::npos) << warnings[1];

    // The idle window changes nothing on its days.
    TTransactionWindow::list.At(2)->Destroy();
    for (int day = 269; day <= 275; ++day)
        RunDay(day);
    EXPECT_EQ(league->zoningperiod, 0);
    EXPECT_EQ(league->tradeperiod, 0);
    EXPECT_EQ(league->freeagencyperiod, 0);
    EXPECT_EQ(league->restrictedfreeagency, 0);
    EXPECT_TRUE(Headlines(coach->id).empty());

    // The name is quoted as the table holds it: a trailing blank is why it
    // names no transaction.
    ClearLoadWarnings();
    TTransactionWindow::LoadText("league\ttransaction\tstart\tend\n3\ttradeperiod \t1\t3\n");
    ASSERT_EQ(LoadWarnings().size(), 1u);
    EXPECT_NE(LoadWarnings()[0].find("no transaction is called \"tradeperiod \"; the window has no effect"),
              std::string::npos)
        << LoadWarnings()[0];
}

TEST_F(WindowsTest, ZoningWindowOpensWarnsAndCloses)
{
    Window("zoning", 28, 42);
    RunDay(296);
    EXPECT_EQ(league->zoningperiod, 0);
    RunDay(297);
    EXPECT_EQ(league->zoningperiod, 2);
    ASSERT_EQ(Headlines(coach->id), (std::vector<std::string>{"Zoned player signing period begins"}));
    EXPECT_NE(TNews::list.Back()->body.find("This period lasts until 8 November."), std::string::npos);  // day 312
    league->zoningperiod = 1;  // the daily advance's zoning start
    RunDay(311);
    EXPECT_EQ(Headlines(coach->id).back(), "Zoning period ends tomorrow");
    RunDay(312);
    EXPECT_EQ(Headlines(coach->id).back(), "Zoning period ends");
    EXPECT_EQ(league->zoningperiod, 0);
    // The league's own item beside the notice.
    int leagueItems = 0;
    for (const TNews *n : TNews::list)
        leagueItems += n->league == league->id && n->usermsg == -1;
    EXPECT_EQ(leagueItems, 1);
}

// Each opening sends the notice once for every free-agency window of the
// league, all naming the end of the window that opens: three windows, three
// identical notices, on each window's first day.
TEST_F(WindowsTest, EveryFreeAgencyWindowRepeatsTheOpeningNotice)
{
    Window("freeagency", 32, 39);
    Window("freeagency", 41, 48);
    Window("freeagency", 56, 57);
    struct Opening {
        int day, end;
    };
    for (const Opening o : {Opening{270 + 32 - 1, 270 + 39 + 1}, Opening{270 + 41 - 1, 270 + 48 + 1}}) {
        TNews::ClearItems();
        RunDay(o.day);
        EXPECT_EQ(league->freeagencyperiod, 2);
        EXPECT_EQ(league->freeagencyenddate, o.end);
        EXPECT_EQ(Headlines(coach->id), std::vector<std::string>(3, "Free agency period begins")) << o.day;
        // The offers count down to the day after the close; the notice names the close.
        const std::string until = GetDateString(currentYear, o.end - 1);
        for (const TNews *n : TNews::list) {
            EXPECT_EQ(n->body, TNews::list.Front()->body) << o.day;
            EXPECT_NE(n->body.find(until), std::string::npos) << n->body;
        }
        RunDay(o.end - 1);
        EXPECT_EQ(league->freeagencyperiod, 0);
    }
}

TEST_F(WindowsTest, TradePeriodOpensAndClosesWithNewsAndNotices)
{
    Window("tradeperiod", 15, 27);
    RunDay(284);
    EXPECT_EQ(league->tradeperiod, 1);
    RunDay(297);
    EXPECT_EQ(league->tradeperiod, 0);
    EXPECT_EQ(Headlines(coach->id), (std::vector<std::string>{"Trading period begins", "Trading period ends"}));
    EXPECT_EQ(Headlines(-1), (std::vector<std::string>{"Trading period begins", "Trading period ends"}));
}

// Trades switched off in the editor while the period is open: its window is
// gone, and the period ends at once rather than never.
TEST_F(WindowsTest, TradesSwitchedOffEndAnOpenPeriod)
{
    Window("tradeperiod", 15, 27);
    Window("zoning", 28, 42);
    league->hastrades = 1;
    RunDay(284);
    ASSERT_EQ(league->tradeperiod, 1);
    TTransactionWindow::UpdateTransactionWindow(league, "tradeperiod", -1);
    EXPECT_EQ(league->hastrades, 0);
    EXPECT_EQ(league->tradeperiod, 0);
    ASSERT_EQ(TTransactionWindow::list.Count(), 1u);
    EXPECT_EQ(TTransactionWindow::list.Front()->transaction, "zoning");
    for (int day = 285; day <= 366; ++day) RunDay(day);
    EXPECT_EQ(league->tradeperiod, 0);
}

TEST_F(WindowsTest, LeagueWithoutOffseasonStartNeverOpensAWindow)
{
    league->offseasonstartdate = -1;
    Window("tradeperiod", 1, 2);
    Window("restrictedfreeagency", 1, 2);
    for (int day = 1; day <= 366; ++day)
        RunDay(day);
    EXPECT_EQ(league->tradeperiod, 0);
    EXPECT_EQ(league->restrictedfreeagency, 0);
    EXPECT_TRUE(TNews::list.Empty());
}

TEST_F(WindowsTest, EditorAddsDefaultsOnlyForAMissingType)
{
    Window("freeagency", 10, 20);
    TTransactionWindow::UpdateTransactionWindow(league, "freeagency", 1);
    EXPECT_EQ(TTransactionWindow::list.Count(), 1u);

    TTransactionWindow::UpdateTransactionWindow(league, "zoning", 1);
    EXPECT_EQ(league->zoning, 1);
    league->games = 22;
    league->startweek = 59;
    currentDay = 1;
    TTransactionWindow::UpdateTransactionWindow(league, "midseasondraft", 1);
    EXPECT_EQ(league->midseasondraftday, 59 + 78);  // the season's day, not the offset
    // The trade period the season start would give a league with trades.
    TTransactionWindow::UpdateTransactionWindow(league, "tradeperiod", 1);
    ASSERT_EQ(TTransactionWindow::list.Count(), 4u);
    EXPECT_EQ(TTransactionWindow::list.At(3)->startdate, 15);
    EXPECT_EQ(TTransactionWindow::list.At(3)->enddate, 27);

    TTransactionWindow::UpdateTransactionWindow(league, "midseasondraft", -1);
    EXPECT_EQ(league->midseasondraftday, -1);
    EXPECT_EQ(TTransactionWindow::list.Count(), 3u);
}

// A draft switched on in the editor gets the day the season start gives its
// window (the offseason start, or the season start for the midseason draft,
// plus the offset) when that day is still to come; otherwise the season
// start gives it. A window already there keeps its own offset.
TEST_F(WindowsTest, ADraftSwitchedOnHasTheSeasonStartsDayWhenStillToCome)
{
    struct Case {
        const char *type;
        int existingOffset;  // 0: the editor makes its default window
        int offseasonStart, today, expected;
    };
    const Case cases[] = {
        {"draft", 0, 270, 280, 270 + 55},       {"rookiedraft", 0, 270, 280, 270 + 58},
        {"preseasondraft", 0, 270, 280, 270 + 59}, {"draft", 25, 270, 280, 270 + 25},
        {"draft", 0, 270, 325, -1},             {"draft", 0, -1, 1, -1},
        {"draft", 0, 320, 330, 320 + 55},       {"midseasondraft", 0, -1, 1, 59 + 78},
        {"midseasondraft", 20, 270, 1, 59 + 20}, {"midseasondraft", 0, 270, 300, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " offset " + std::to_string(c.existingOffset) + " offseason " +
                     std::to_string(c.offseasonStart) + " day " + std::to_string(c.today));
        TTransactionWindow::ClearItems();
        league->games = 22;
        league->startweek = 59;
        league->offseasonstartdate = c.offseasonStart;
        league->draftday = league->rookiedraftday = league->preseasondraftday = league->midseasondraftday = -1;
        currentDay = c.today;
        if (c.existingOffset > 0) Window(c.type, c.existingOffset, 0);
        TTransactionWindow::UpdateTransactionWindow(league, c.type, 1);
        const std::string type = c.type;
        int *day = type == "draft"          ? &league->draftday
                   : type == "rookiedraft"  ? &league->rookiedraftday
                   : type == "preseasondraft" ? &league->preseasondraftday
                                            : &league->midseasondraftday;
        EXPECT_EQ(*day, c.expected);
        // What the season start makes of the same windows, where the day counts.
        if (c.expected != -1) {
            *day = -1;
            league->CalculateTransactions();
            EXPECT_EQ(*day, c.expected);
        }
    }
}

TEST_F(WindowsTest, NoticesReachOnlyHumanClubsOfTheLeagueWithASeniorCoach)
{
    TTeam *coachless = Club(31, league);
    coachless->usercontrolled = 1;
    TTeam *elsewhere = Club(40, League(4));
    elsewhere->usercontrolled = 1;
    Coach(elsewhere, 1);
    league->CreateNewsNotification(5, 300);
    league->CreateNewsNotification(0, 300);
    league->CreateNewsNotification(14, 300);
    ASSERT_EQ(TNews::list.Count(), 1u);
    const TNews *n = TNews::list.Front();
    EXPECT_EQ(n->usermsg, coach->id);
    EXPECT_EQ(n->league, -1);
    EXPECT_EQ(n->news, "Free agency period begins");
    EXPECT_EQ(n->body, "The free agency period has started for the Coastal league. You may now submit contracts for "
                       "eligible out-of-contract players.\r\rThis free agency period ends 27 October.");
}
}  // namespace
