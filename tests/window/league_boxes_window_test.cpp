// The league editor's five Enable boxes in a real window, each switched off
// and on at the moments of the small scenario's year a user can reach them
// (the editor's season structure is open in the offseason only): before the
// season start, after the offseason start made the draft picks and the
// windows' days, inside a window and after it. Each row then plays the year
// on with Continue past the event and checks that it happened as the box
// last said: the draft's picks made once and used, players drafted; the
// trading or zoning period begun and ended with its news; or nothing at all
// this year when the box was off or its day had gone, as the page's line
// says. A midseason draft without a pick says so in its room.
#include "window_steps.h"

#include "season/calendar/season_calls.h"
#include "views/league_window_boxes.h"
#include "world/records/draft_pick.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

namespace {

// The moments of the small scenario's first year, worked out from the
// league's calendar once it is known (the offseason starts on day 82 there).
enum class Moment {
    kNever,           // the box is not ticked then
    kBeforeSeason,    // day 2, before the season start sets the year's days
    kOffseasonStart,  // the day after the offseason start made the picks and windows' days
    kInside,          // two days into the box's period; a draft's day, its room open
    kAfter,           // the day after the box's draft or period
    kAfterTheTables,  // the day after the table's draft, before the editor's window's day
};

enum class Expect {
    kHeld,     // the event happens this year as made by the calendar
    kNotHeld,  // nothing happens this year
    kHeldOnce, // held on the table's day, and no second room on the editor's day
};

struct BoxTick {
    Moment at = Moment::kNever;  // kNever: no more ticks
    bool on = false;
    bool refused = false;  // the box goes back to what the league holds
};

struct BoxRow {
    const char *name;
    const char *box;
    BoxTick ticks[3];  // in the order of their days
    Expect expect;
    const char *line;  // a piece of what the page says after the last tick
};

constexpr const char *kTrades = "chkEditorLeagueEnableTrades";
constexpr const char *kZoning = "chkEditorLeagueEnableZoning";
constexpr const char *kRookies = "chkEditorLeagueEnableRookies";
constexpr const char *kDraft = "chkEditorLeagueEnableDraft";
constexpr const char *kMidseason = "chkEditorLeagueEnableMidseasonDraft";

// The small scenario's first year: the offseason starts on day 82, the
// national and rookie drafts 25 and 27 days on, the midseason draft the
// editor makes on day 52 (the season starts on day 30).
constexpr int kOffseasonStart = 82;
constexpr int kDraftDay = 107;
constexpr int kRookieDay = 109;
constexpr int kMidseasonDay = 52;
// The editor's windows, days on from the offseason start.
constexpr int kZoningStart = 28, kZoningEnd = 42;
constexpr int kEditorDraftOffset = 55, kEditorRookieOffset = 58;

using M = Moment;
using E = Expect;
constexpr BoxTick Off(Moment m) { return {m, false}; }
constexpr BoxTick On(Moment m) { return {m, true}; }
constexpr BoxTick OffRefused(Moment m) { return {m, false, true}; }
const BoxRow kRows[] = {
    {"DraftOffAndOnBeforeTheSeason", kDraft, {Off(M::kBeforeSeason), On(M::kBeforeSeason)}, E::kHeld, "set when the season starts"},
    {"DraftOnAfterTheOffseasonStart", kDraft, {Off(M::kBeforeSeason), On(M::kOffseasonStart)}, E::kHeld, "picks are made now"},
    {"DraftOffAndOnAfterItsPicks", kDraft, {Off(M::kOffseasonStart), On(M::kOffseasonStart)}, E::kHeld, "already made"},
    {"DraftOffAfterItsPicks", kDraft, {Off(M::kOffseasonStart)}, E::kNotHeld, "stay with their clubs, unused"},
    {"DraftOnAfterItsDay", kDraft, {Off(M::kBeforeSeason), On(M::kAfter)}, E::kNotHeld, "has passed"},
    {"DraftOffInsideItsRoom", kDraft, {OffRefused(M::kInside)}, E::kHeld, "under way"},
    {"DraftOffAndOnAfterItWasHeld", kDraft, {Off(M::kAfterTheTables), On(M::kAfterTheTables)}, E::kHeldOnce, "has been held"},
    {"RookiesOnAfterTheOffseasonStart", kRookies, {Off(M::kBeforeSeason), On(M::kOffseasonStart)}, E::kHeld, "picks are made now"},
    {"RookiesOffAndOnAfterTheirPicks", kRookies, {Off(M::kOffseasonStart), On(M::kOffseasonStart)}, E::kHeld, "already made"},
    {"RookiesOnAfterTheirDay", kRookies, {Off(M::kBeforeSeason), On(M::kAfter)}, E::kNotHeld, "has passed"},
    {"RookiesOffAndOnAfterTheyWereHeld", kRookies, {Off(M::kAfterTheTables), On(M::kAfterTheTables)}, E::kHeldOnce, "has been held"},
    {"RookiesOffInsideTheirRoom", kRookies, {OffRefused(M::kInside)}, E::kHeld, "under way"},
    {"MidseasonOffAndOnBeforeTheSeason", kMidseason, {Off(M::kBeforeSeason), On(M::kBeforeSeason)}, E::kHeld, "the day before"},
    {"MidseasonOffBeforeTheSeason", kMidseason, {Off(M::kBeforeSeason)}, E::kNotHeld, "is off"},
    {"TradesOffAndOnBeforeTheSeason", kTrades, {Off(M::kBeforeSeason), On(M::kBeforeSeason)}, E::kHeld, "is on"},
    {"TradesOffAndOnAfterTheOffseasonStart", kTrades, {Off(M::kOffseasonStart), On(M::kOffseasonStart)}, E::kHeld, "opens on"},
    {"TradesOnInsideTheirPeriod", kTrades, {Off(M::kBeforeSeason), On(M::kInside)}, E::kHeld, "is open now"},
    {"TradesOffInsideTheirPeriod", kTrades, {Off(M::kInside)}, E::kHeld, "is closed now"},
    {"TradesOnAfterTheirPeriod", kTrades, {Off(M::kBeforeSeason), On(M::kAfter)}, E::kNotHeld, "has passed"},
    {"ZoningOnBeforeTheSeason", kZoning, {On(M::kBeforeSeason)}, E::kHeld, "is on"},
    {"ZoningOnAfterTheOffseasonStart", kZoning, {On(M::kOffseasonStart)}, E::kHeld, "opens on"},
    {"ZoningOnInsideItsPeriod", kZoning, {On(M::kInside)}, E::kHeld, "is open now"},
    {"ZoningOnAndOffInsideItsPeriod", kZoning, {On(M::kBeforeSeason), Off(M::kInside)}, E::kHeld, "is closed now"},
    {"ZoningOnAfterItsPeriod", kZoning, {On(M::kAfter)}, E::kNotHeld, "has passed"},
};

void PrintTo(const BoxRow &row, std::ostream *os) { *os << row.name; }

const LeagueWindowBox &BoxOf(const char *gadget)
{
    for (const LeagueWindowBox &b : LeagueWindowBoxes())
        if (std::string(b.gadget) == gadget) return b;
    return LeagueWindowBoxes()[0];
}

int DraftKindOf(const char *box)
{
    const std::string b = box;
    return b == kDraft ? 1 : b == kRookies ? 2 : b == kMidseason ? 4 : 0;
}

class LeagueBoxesWindowTest : public CareerWindowSteps, public ::testing::WithParamInterface<BoxRow> {
protected:
    void SetUp() override
    {
        CareerWindowSteps::SetUp();
        if (HasFatalFailure()) return;
        StartCareer("Window Boxes");
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(SimulateOwnMatches());
        league = activeUserTeam->league;
        ASSERT_NE(league, nullptr);
        year = currentYear;
    }
    // The box ticked (or unticked) in the league's editor, as the user
    // clicks it; the page's line after it.
    std::string Tick(const char *gadget)
    {
        OpenLeagueEditor();
        EXPECT_EQ(displayedLeague, league);
        auto *check = shell::GadgetAs<ifsoGUI_CheckBox>(gadget);
        Reach(check);
        EXPECT_TRUE(driver->Tick(check)) << gadget;
        app.MainLoopFrame();
        // The box shows what the league holds.
        EXPECT_EQ(check->GetChecked() == 1, LeagueWindowBoxTicked(*league, BoxOf(gadget))) << gadget;
        Shot(std::string(gadget + 3) + "_ticked");
        return Text("lblEditorLeagueMessage");
    }
    bool Ticked(const char *gadget) { return LeagueWindowBoxTicked(*league, BoxOf(gadget)); }

    // The league's window of the box's period, made by now.
    const TTransactionWindow *PeriodWindow(const char *box) const
    {
        const std::string type = std::string(box) == kTrades ? "tradeperiod" : "zoning";
        for (const TTransactionWindow *w : TTransactionWindow::list)
            if (w->league == league && w->transaction == type) return w;
        return nullptr;
    }
    // The box's period this year as its window gives it: the window the
    // league has, else the one a tick makes.
    std::pair<int, int> Period(const char *box) const
    {
        if (const TTransactionWindow *w = PeriodWindow(box))
            return {kOffseasonStart + w->startdate - 1, kOffseasonStart + w->enddate};
        const bool trades = std::string(box) == kTrades;
        const int start = trades ? kSeasonTradePeriod.first : kZoningStart;
        const int end = trades ? kSeasonTradePeriod.second : kZoningEnd;
        return {kOffseasonStart + start - 1, kOffseasonStart + end};
    }
    // The day of the moment for the box.
    int DayOf(Moment m, const char *box) const
    {
        const int kind = DraftKindOf(box);
        switch (m) {
        case Moment::kNever: return -1;
        case Moment::kBeforeSeason: return 2;
        case Moment::kOffseasonStart: return kOffseasonStart + 1;
        case Moment::kInside:
            // A draft's day, its room open; two days into a period.
            if (kind == 1) return league->draftday;
            if (kind == 2) return league->rookiedraftday;
            return Period(box).first + 2;
        case Moment::kAfter:
            // After the day the editor's window gives, past the table's.
            if (kind == 1) return kOffseasonStart + kEditorDraftOffset + 1;
            if (kind == 2) return kOffseasonStart + kEditorRookieOffset + 1;
            return Period(box).second + 1;
        case Moment::kAfterTheTables:
            return (kind == 1 ? kDraftDay : kRookieDay) + 1;
        }
        return -1;
    }
    // The last day the box's event of the year can happen on: the day after
    // the draft as the ticks left it (a draft switched on again takes the
    // editor's day), else after the table's day or the latest period.
    int LastDayOf(const char *box) const
    {
        const int kind = DraftKindOf(box);
        const int *day = kind == 1 ? &league->draftday : kind == 2 ? &league->rookiedraftday
                                                        : kind == 4 ? &league->midseasondraftday : nullptr;
        const int table = kind == 1 ? kDraftDay : kind == 2 ? kRookieDay : kMidseasonDay;
        if (day) return std::max(*day, table) + 1;
        return std::max(Period(box).second, kOffseasonStart + std::max(kSeasonTradePeriod.second, kZoningEnd)) + 1;
    }
    int Picks(int kind, bool used) const
    {
        int n = 0;
        for (const TDraftPick *p : TDraftPick::list)
            n += p->league == league && p->draft == kind && p->year == year && p->isDeleted == 0 && (!used || p->drafted == 1);
        return n;
    }
    int Drafted(int kind) const
    {
        int n = 0;
        for (const TDraftPick *p : TDraftPick::list)
            n += p->league == league && p->draft == kind && p->year == year && p->player != nullptr;
        return n;
    }
    // Items of that headline: the league's own, or any human coach's notices.
    int News(const std::string &headline) const
    {
        int n = 0;
        for (const TNews *item : TNews::list)
            n += item->news == headline && (item->league == league->id || item->usermsg > 0);
        return n;
    }
    TLeague *league = nullptr;
    int year = 0;
};

TEST_P(LeagueBoxesWindowTest, TheYearsEventHappensAsTheBoxLastSaid)
{
    const BoxRow &row = GetParam();
    std::string line;
    for (const BoxTick &tick : row.ticks) {
        if (tick.at == Moment::kNever) break;
        // The offseason's days are known from the season start on.
        if (tick.at != Moment::kBeforeSeason && currentDay < kOffseasonStart + 1) {
            ASSERT_NO_FATAL_FAILURE(ContinueToDay(kOffseasonStart + 1));
        }
        const int day = DayOf(tick.at, row.box);
        ASSERT_GT(day, 0) << "no day for the moment";
        if (day > currentDay) {
            ASSERT_NO_FATAL_FAILURE(ContinueToDay(day));
        }
        if (tick.at != Moment::kBeforeSeason) {
            ASSERT_EQ(league->offseasonstartdate, kOffseasonStart);
        }
        ASSERT_EQ(league->seasonstatus, 4) << "the editor's boxes are shown in the offseason";
        ASSERT_EQ(Ticked(row.box), !tick.on) << "the box before its tick on day " << day;
        line = Tick(row.box);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Ticked(row.box), tick.refused ? !tick.on : tick.on) << line;
    }
    EXPECT_NE(line.find(row.line), std::string::npos) << line;
    const int kind = DraftKindOf(row.box);
    const int picksBefore = kind ? Picks(kind, false) : 0;
    // The offseason's draft days are set at the season start.
    if (currentDay < kOffseasonStart + 1) {
        ASSERT_NO_FATAL_FAILURE(ContinueToDay(kOffseasonStart + 1));
    }
    if (LastDayOf(row.box) > currentDay) {
        ASSERT_NO_FATAL_FAILURE(ContinueToDay(LastDayOf(row.box)));
    }
    ASSERT_EQ(currentYear, year);
    Shot("after_the_event");
    if (row.expect == Expect::kHeldOnce) {
        // The editor's window's day comes without a second room.
        const int editorDay = kOffseasonStart + (kind == 1 ? kEditorDraftOffset : kEditorRookieOffset);
        const size_t players = TPlayer::list.Count();
        ASSERT_NO_FATAL_FAILURE(ContinueToDay(editorDay));
        EXPECT_FALSE(Shown("pnlDraft")) << "a second draft room on day " << editorDay;
        Shot("the_editors_day");
        ASSERT_NO_FATAL_FAILURE(ContinueToDay(editorDay + 1));
        EXPECT_EQ(TPlayer::list.Count(), players) << "draftees made for a second draft";
    }
    const bool held = row.expect != Expect::kNotHeld;
    if (kind != 0) {
        const int teams = league->teams;
        if (held) {
            // Made once: six rounds a club (the midseason draft's by the open
            // places, made the day before it), every pick used.
            if (kind != 4) {
                EXPECT_EQ(Picks(kind, false), 6 * teams) << line;
            }
            EXPECT_GT(Picks(kind, false), 0) << line;
            EXPECT_EQ(Picks(kind, true), Picks(kind, false)) << "every pick used";
            if (kind == 1) {
                EXPECT_GT(Drafted(kind), 0) << "players drafted";
            }
        } else {
            EXPECT_EQ(Picks(kind, true), 0) << "no pick used: " << line;
            EXPECT_EQ(Drafted(kind), 0) << line;
            // Picks made before the box went off stay as they were.
            EXPECT_EQ(Picks(kind, false), picksBefore);
        }
        return;
    }
    const bool trades = std::string(row.box) == kTrades;
    const int begun = News(trades ? "Trading period begins" : "Zoned player signing period begins");
    const int ended = News(trades ? "Trading period ends" : "Zoning period ends");
    if (held) {
        EXPECT_GE(begun, 1) << line;
        EXPECT_GE(ended, 1) << line;
    } else {
        EXPECT_EQ(begun, 0) << line;
        EXPECT_EQ(ended, 0) << line;
    }
    EXPECT_EQ(trades ? league->tradeperiod : league->zoningperiod, 0) << "the period is over";
}

INSTANTIATE_TEST_SUITE_P(Rows, LeagueBoxesWindowTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<BoxRow> &info) { return std::string(info.param.name); });

// A midseason draft in which no club holds a pick (every list full, as the
// default world's clubs are by then): its room says so instead of an empty
// pane, and Draft Next Pick ends it.
TEST_F(CareerWindowSteps, AMidseasonDraftWithoutPicksSaysSoInItsRoom)
{
    StartCareer("Window Boxes Room");
    ASSERT_NO_FATAL_FAILURE(SimulateOwnMatches());
    TLeague *league = activeUserTeam->league;
    ASSERT_NE(league, nullptr);
    // Every club's list full: no open place, so no midseason pick.
    int most = 0;
    for (const TTeam *t : TTeam::list)
        if (t->league == league) most = std::max(most, t->players);
    league->playersonteam = most;
    league->maxrookies = 0;
    ContinueUntilReached([] { return Shown("pnlDraft") && TDraftPick::activedrafttype == 4; }, "the midseason draft", 80);
    ASSERT_FALSE(HasFatalFailure());
    Shot("midseason_room_without_picks");
    EXPECT_EQ(Text("lblDraftedPlayer"), "No club holds a pick in this draft.");
    EXPECT_EQ(Text("lblNextPick"), "Draft Next Pick ends it.");
    // The pick panel agrees: no word of picks made. Pass stays offered, and
    // its press says why nothing was passed.
    EXPECT_EQ(Text("lblCurrentDraftee"), "No club holds a pick");
    EXPECT_EQ(Text("mltDraftHint"), "No club holds a pick in this draft: Draft Next Pick or Complete Draft ends it.");
    EXPECT_TRUE(Shown("mltDraftHint"));
    ASSERT_TRUE(Shown("btnDraftPass"));
    Click("btnDraftPass");
    EXPECT_EQ(Text("mltDraftHint").rfind("No pick is passed: none is on the clock. No club holds a pick", 0), 0u)
        << Text("mltDraftHint");
    Shot("midseason_room_without_picks_pass");
    Click("btnContinueDraft");
    EXPECT_FALSE(Shown("pnlDraft"));
}

// In a career at a club of the second league, each box changed in that
// league's editor (as a user clicks it) is that league's, not the first's,
// and stays as set after a day, a save and a load (the load shows the first
// league: the user picks his own again).
class SecondLeagueBoxTest : public CareerWindowSteps, public ::testing::WithParamInterface<const char *> {
protected:
    static bool Ticked(int leagueId, const char *gadget)
    {
        const TLeague *l = TLeague::FindById(leagueId);
        return l && LeagueWindowBoxTicked(*l, BoxOf(gadget));
    }
    // The league's editor through the picker, and what its box shows.
    bool Shown(int leagueId, const char *gadget)
    {
        const TLeague *l = TLeague::FindById(leagueId);
        EXPECT_NE(l, nullptr);
        if (!l) return false;
        if (displayedLeague != l) Pick("cmbLeague", l->name);
        OpenLeagueEditor();
        EXPECT_EQ(displayedLeague, l);
        EXPECT_EQ(Text("txtEditorLeagueName"), l->name) << "the editor is filled for another league";
        return shell::GadgetAs<ifsoGUI_CheckBox>(gadget)->GetChecked() == 1;
    }
};

TEST_P(SecondLeagueBoxTest, TheBoxIsTheSecondLeaguesAfterADayASaveAndALoad)
{
    const char *gadget = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartCareer("Second League Box", {"Test Feeder League", "Fir Test Club Cases"}));
    const int second = activeUserTeam->league->id;
    const int first = TLeague::list.Front()->id;
    ASSERT_NE(first, second);
    const bool firstBefore = Ticked(first, gadget);
    const bool before = Ticked(second, gadget);
    ASSERT_EQ(Shown(second, gadget), before);

    auto *check = shell::GadgetAs<ifsoGUI_CheckBox>(gadget);
    Reach(check);
    ASSERT_TRUE(driver->Tick(check)) << gadget;
    app.MainLoopFrame();
    const bool set = Ticked(second, gadget);
    EXPECT_NE(set, before) << gadget << ": the tick reached no league";
    EXPECT_EQ(check->GetChecked() == 1, set);
    EXPECT_EQ(Ticked(first, gadget), firstBefore) << gadget << ": the first league took the tick";
    Shot(std::string(gadget + 3) + "_second_league");

    ContinueUntil("Tomorrow");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Ticked(second, gadget), set) << "a day later";
    EXPECT_EQ(Shown(second, gadget), set) << "a day later";

    ASSERT_NO_FATAL_FAILURE(QuitAndLoad());
    EXPECT_EQ(Ticked(second, gadget), set) << "after the load";
    EXPECT_EQ(Ticked(first, gadget), firstBefore) << "after the load";
    EXPECT_EQ(Shown(second, gadget), set) << "after the load";
}

INSTANTIATE_TEST_SUITE_P(Boxes, SecondLeagueBoxTest,
                         ::testing::Values(kTrades, kZoning, kRookies, kDraft, kMidseason),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param + 3); });

}  // namespace
