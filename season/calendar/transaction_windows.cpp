// Transaction windows: read from the scenario, added as defaults by the league
// editor, and opened and closed day by day with their notices and news.
#include "world/records/transaction_window.h"

#include "common/table.h"
#include "common/text.h"
#include "common/quoted_text.h"
#include "world/records/dates.h"
#include "world/records/contract.h"
#include "world/records/news.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "season/calendar/season_calls.h"
#include "season/calendar/window_days.h"

#include <vector>

namespace {
// The calendar notices the windows send (see CreateNewsNotification).
enum Notice {
    kZoningOpens = 3, kTradesOpen = 4, kFreeAgencyOpens = 5, kFreeAgencyCloses = 6, kTradesClose = 7,
    kZoningCloses = 8, kRestrictedOpens = 9, kRestrictedCloses = 10, kZoningClosesTomorrow = 13
};

// The four fields go in the order CreateTransactionWindow reads them back, so the file's rows and
// the editor's defaults are made by the same routine.
std::string Line(int leagueId, const std::string &type, int start, int end)
{
    return std::to_string(leagueId) + "\t" + type + "\t" + std::to_string(start) + "\t" + std::to_string(end);
}

// A type holds a list of windows because free agency opens three times in one offseason; the
// drafts and the other periods here have one each.
struct DefaultWindows {
    const char *type;
    std::vector<std::pair<int, int>> windows;  // start, end
};

// The editor's defaults; the midseason draft's day depends on the season's length.
const std::vector<DefaultWindows> &Defaults()
{
    // Built on the first call and shared after that. A draft's end is 0, as it gives one day and
    // nothing to close.
    static const std::vector<DefaultWindows> table = {
        {"restrictedfreeagency", {{7, 16}}},
        {"freeagency", {{32, 39}, {41, 48}, {56, 57}}},
        {"draft", {{55, 0}}},
        {"rookiedraft", {{58, 0}}},
        {"preseasondraft", {{59, 0}}},
        {"zoning", {{28, 42}}},
    };
    return table;
}

// Matches the exact text, case included. LoadText uses the answer only to warn: a row of an
// unknown type is still made into a window.
bool IsWindowType(const std::string &type)
{
    static const char *const kTypes[] = {"restrictedfreeagency", "freeagency", "draft", "rookiedraft",
                                         "preseasondraft", "midseasondraft", "zoning", "tradeperiod"};
    for (const char *t : kTypes)
        if (type == t)
            return true;
    return false;
}

// UpdateTransactionWindow asks this before adding defaults, so switching a type on twice does not
// double its windows, and windows read from the scenario are kept in place of the defaults.
bool HasWindow(const TLeague *league, const std::string &type)
{
    for (const TTransactionWindow *w : TTransactionWindow::list)
        if (w->league == league && w->transaction == type)
            return true;
    return false;
}

// What the editor's removal of a type switches off in the league.
void SwitchOff(TLeague *league, const std::string &type)
{
    // Off is -1 here, not the 0 that Close leaves when the period has merely ended. For zoning
    // only the running period is cleared; the league's zoning switch is a separate field.
    if (type == "restrictedfreeagency")
        league->restrictedfreeagency = -1;
    else if (type == "freeagency")
        league->freeagency = 0;
    else if (type == "zoning")
        league->zoningperiod = 0;
    else if (type == "tradeperiod")
        league->hastrades = 0;
    else if (type == "midseasondraft")
        league->midseasondraftday = -1;
    else if (type == "draft")
        league->draftday = -1;
    else if (type == "rookiedraft")
        league->rookiedraftday = -1;
    else if (type == "preseasondraft")
        league->preseasondraftday = -1;
}

}  // namespace

// Raises the league's flag for the period and sends its notices and news. The league must be set,
// which both callers in this file make sure of first. A draft or unknown type matches no branch,
// so nothing happens for it.
void TTransactionWindow::Open() const
{
    TLeague *L = league;
    // The lines name the day the period's end comes, as its news does.
    const int closing = ClosingDay();
    if (transaction == "restrictedfreeagency") {
        L->restrictedfreeagency = 1;
        L->CreateNewsNotification(kRestrictedOpens, closing);
    } else if (transaction == "freeagency") {
        // The value stays 2 while the window is open, until Close puts it back to 0.
        L->freeagencyperiod = 2;
        // The offers' countdowns run to the day after the close.
        L->freeagencyenddate = league->offseasonstartdate + enddate + 1;
        // One notice per free-agency window of the league, each naming the
        // end of the window that opens.
        for (const TTransactionWindow *other : TTransactionWindow::list)
            if (other->league == L && other->transaction == "freeagency")
                L->CreateNewsNotification(kFreeAgencyOpens, closing);
    } else if (transaction == "zoning") {
        // IsOpen takes any value but 0 as an open zoning period, so this must not be 0.
        L->zoningperiod = 2;
        L->CreateNewsNotification(kZoningOpens, closing);
        TNews::CreateNews("Zoned player signing period begins",
                          "Teams in the " + L->name +
                              " league may now sign players from their zone. This period lasts until " +
                              GetDateString(currentYear, closing) + ".",
                          L->id, -1, -1, -1);
    } else if (transaction == "tradeperiod") {
        // The flag goes up before the trade marks are worked out, and the marks come before the
        // proposals.
        L->tradeperiod = 1;
        L->UpdateTradeStatus();
        L->CreateTrades();
        TNews::CreateNews("Trading period begins",
                          "The trading period has started for the " + L->name +
                              " league. Teams may now trade players and draft picks with other teams in their league.",
                          L->id, -1, -1, -1);
        L->CreateNewsNotification(kTradesOpen, closing);
    }
}

namespace {
// Another free-agency window of the league closes later, still before its draft.
bool LaterFreeAgencyBeforeDraft(const TTransactionWindow *w)
{
    for (const TTransactionWindow *other : TTransactionWindow::list)
        if (other != w && other->league == w->league && other->transaction == "freeagency" &&
            other->enddate > w->enddate && other->enddate < w->league->draftday)
            return true;
    return false;
}

}  // namespace

// Undoes what Open set. The notices name the current day rather than ClosingDay, because
// UpdateTransactionWindow also closes a period early when its type is removed.
void TTransactionWindow::Close() const
{
    TLeague *L = league;
    if (transaction == "restrictedfreeagency") {
        L->restrictedfreeagency = 0;
        L->CreateNewsNotification(kRestrictedCloses, currentDay);
    } else if (transaction == "freeagency") {
        TNews::CreateNews("Free agency period ends",
                          "The free agency period has ended for the " + L->name +
                              " league. Teams may no longer submit offers to out of contract players.",
                          L->id, -1, -1, -1);
        // Pending offers are settled before RemoveInterestedTeams below resets the clubs'
        // interest.
        TContract::UpdateContracts(L->id);
        L->CreateNewsNotification(kFreeAgencyCloses, currentDay);
        L->freeagencyperiod = 0;
        L->RemoveInterestedTeams();
        // This call takes no league, unlike the others around it.
        TLeague::UpdatePlayerDeclaration();
        if (!LaterFreeAgencyBeforeDraft(this))
            L->AcceptOutstandingContractOffers();
    } else if (transaction == "zoning") {
        L->CreateNewsNotification(kZoningCloses, currentDay);
        L->zoningperiod = 0;
    } else if (transaction == "tradeperiod") {
        L->tradeperiod = 0;
        L->ClearTradeStatus();
        L->CreateNewsNotification(kTradesClose, currentDay);
        TNews::CreateNews("Trading period ends",
                          "The trading period has ended for the " + L->name +
                              " league. Teams may no longer trade players or draft picks with other teams.",
                          L->id, -1, -1, -1);
    }
}

// Makes one window from a tab-separated line, or returns null when no league has the id. The type
// is kept as written, without a check.
TTransactionWindow *TTransactionWindow::CreateTransactionWindow(const std::string &line)
{
    const std::vector<std::string> f = SplitFields(line);
    // A field missing from a short line reads as empty text instead of running past the end of the
    // vector.
    const auto field = [&f](size_t i) { return i < f.size() ? f[i] : std::string(); };
    const int leagueId = StrToInt(field(0));
    TLeague *league = nullptr;
    for (TLeague *l : TLeague::list)
        if (l->id == leagueId) {
            league = l;
            break;
        }
    // Checked before New, so a line with an unknown league leaves no half-filled window behind,
    // and a window made here has its league set.
    if (!league)
        return nullptr;
    TTransactionWindow *w = New();
    w->league = league;
    w->leagueid = league->id;
    w->transaction = field(1);
    // An offset past 365 is wrapped, so 400 is kept as 35, while 365 itself stays as it is.
    w->startdate = KeptWindowOffset(StrToInt(field(2)));
    w->enddate = KeptWindowOffset(StrToInt(field(3)));
    return w;
}

// Replaces the windows held so far with those of the table. The leagues must be loaded first: a
// row whose id is in range but belongs to no league gives null from CreateTransactionWindow and is
// dropped without a warning here.
void TTransactionWindow::LoadText(const std::string &content)
{
    ClearItems();
    const Table table = ParseTable(content, true);
    const TableSourceScope source(table, "Transactions.csv");
    for (const TableRow &row : table.rows) {
        if (!NumberInRange(row, 0, 1, kMaxLeagueId, "league"))
            continue;
        // A window of a type the game does not know stays in the table (a
        // save keeps it) but never opens or closes.
        if (!IsWindowType(row.Text(1)))
            WarnRow(row, "no transaction is called \"" + QuotedText(row.Text(1)) + "\"; the window has no effect");
        // Days after the offseason (or the season) starts; an offset past a
        // year comes round again when the window is made.
        CreateTransactionWindow(Line(row.Int(0), row.Text(1),
                                     BoundedNumber(row, 2, kWindowOffsetLow, kWindowOffsetHigh, "start"),
                                     BoundedNumber(row, 3, kWindowOffsetLow, kWindowOffsetHigh, "end")));
    }
}

void TTransactionWindow::LoadData()
{
    std::string content;
    if (!ReadTableText(ScenarioFilePath(loaddirectory, "Transactions.csv"), content))
        CouldNotLoad(ScenarioFileLabel(loaddirectory, "Transactions.csv"));
    const TableSourceScope source(ScenarioFileLabel(loaddirectory, "Transactions.csv"));
    LoadText(content);
}

// Mode 1 switches a type on and -1 removes its windows; another mode, or a null league, changes
// nothing.
void TTransactionWindow::UpdateTransactionWindow(TLeague *league, const std::string &type, int mode)
{
    if (!league)
        return;
    if (mode == -1) {
        for (TTransactionWindow *w : list) {
            if (w->league != league || w->transaction != type)
                continue;
            // An open period would never close without its window: it ends
            // now, as on its closing day.
            if (w->IsOpen())
                w->Close();
            w->Destroy();
            SwitchOff(league, type);
        }
        return;
    }
    if (mode != 1)
        return;
    if (!HasWindow(league, type)) {
        // Half the season in days, plus one, counted from the season's start. Multiplying by 7
        // before halving keeps the odd half week: 22 games give 154 / 2 + 1 = 78, and 23 give 161
        // / 2 + 1 = 81.
        if (type == "midseasondraft")
            CreateTransactionWindow(Line(league->id, type, league->games * 7 / 2 + 1, 0));
        if (type == "tradeperiod")
            CreateTransactionWindow(Line(league->id, type, kSeasonTradePeriod.first, kSeasonTradePeriod.second));
        // The trade period and the midseason draft have no row in the table, so they get only the
        // window made above.
        for (const DefaultWindows &d : Defaults()) {
            if (type != d.type)
                continue;
            for (const auto &[start, end] : d.windows)
                CreateTransactionWindow(Line(league->id, type, start, end));
        }
        if (type == "zoning")
            league->zoning = 1;
    }
    // A draft switched on keeps the day the season start gives it, so this
    // year's draft still comes when that day is still ahead; the season
    // start works it out again in any case.
    int *day = league->DraftDayOf(type);
    // Only a draft has a day field in the league; for a period type the work ends here.
    if (!day)
        return;
    for (const TTransactionWindow *w : list) {
        if (w->league != league || w->transaction != type)
            continue;
        // The midseason draft counts from the season's start, so it needs no offseason start; the
        // other drafts have no day until that is set.
        const bool known = type == "midseasondraft" || league->offseasonstartdate != -1;
        // A day that is today or already gone leaves the field untouched. With several windows of
        // the type, the last one in the list that is still ahead wins.
        if (known && league->DraftDayFrom(*w) > currentDay)
            *day = league->DraftDayFrom(*w);
    }
}

// The daily step. Days are compared for equality, so it has to run on each day: a day passed over
// would miss its opening or closing. Opening is tested before closing, so a window whose two days
// fall together opens and then closes in the same call.
void TTransactionWindow::ParseTransactionWindows()
{
    for (TTransactionWindow *w : list) {
        const TLeague *L = w->league;
        if (!L || L->offseasonstartdate == -1)
            continue;
        if (currentDay == w->OpeningDay())
            w->Open();
        // With a closing day of 322 this notice goes out on day 321.
        if (w->transaction == "zoning" && currentDay == w->ClosingDay() - 1)
            w->league->CreateNewsNotification(kZoningClosesTomorrow, currentDay);
        if (currentDay == w->ClosingDay())
            w->Close();
    }
}

// Gives -1 when the window has no league or the league's offseason start is not set, which callers
// test for as a day below 0.
int TTransactionWindow::OpeningDay() const
{
    return league && league->offseasonstartdate != -1 ? PeriodOpeningDay(league->offseasonstartdate, startdate) : -1;
}

int TTransactionWindow::ClosingDay() const
{
    return league && league->offseasonstartdate != -1 ? PeriodClosingDay(league->offseasonstartdate, enddate) : -1;
}

// Answers from the league's flags, not from the dates, so all windows of a type in one league give
// the same answer. Types other than trade and zoning report false here.
bool TTransactionWindow::IsOpen() const
{
    if (!league)
        return false;
    if (transaction == "tradeperiod")
        return league->tradeperiod == 1;
    if (transaction == "zoning")
        return league->zoningperiod != 0;
    return false;
}

// Opens a trade or zoning window made after its opening day has gone by, which the daily step
// would not match this year. The closing day itself is too late: with the offseason starting on
// day 280, a 15 to 27 trade period opens on 294 and closes on 307, so days 294 to 306 qualify.
// Returns true only when it opened the window.
bool TTransactionWindow::OpenIfInItsDates()
{
    const int opening = OpeningDay();
    if (IsOpen() || opening < 0 || currentDay < opening || currentDay >= ClosingDay())
        return false;
    if (transaction != "tradeperiod" && transaction != "zoning")
        return false;
    Open();
    return true;
}
