/*
 * Turns the offsets a window stores into calendar days, and lists the windows a league's switches
 * call for. Draft types are looked up in one table, which gives the league's day field and whether
 * the count runs from the season or the offseason start. Periods count from the offseason start
 * alone. Nothing here writes to the league.
 */
#include "season/calendar/window_days.h"

#include <algorithm>

#include "common/text.h"
#include "season/calendar/season_calls.h"
#include "world/records/league.h"

namespace {
constexpr int kDaysInYear = 365;

struct DraftWindow {
    const char *type;
    int TLeague::*day;
    bool fromSeasonStart;
};
const DraftWindow kDraftWindows[] = {
    {"draft", &TLeague::draftday, false},
    {"rookiedraft", &TLeague::rookiedraftday, false},
    {"preseasondraft", &TLeague::preseasondraftday, false},
    {"midseasondraft", &TLeague::midseasondraftday, true},
};

const DraftWindow *FindDraftWindow(const std::string &type)
{
    for (const DraftWindow &d : kDraftWindows)
        if (type == d.type)
            return &d;
    return nullptr;
}

// Pairs a switch with its window; 0 and -1 both count as off.
struct SwitchedWindow {
    int TLeague::*on;  // the league's switch, on when above 0
    SeasonStartWindow window;
};
const SwitchedWindow kSeasonStartWindows[] = {
    {&TLeague::zoning, {"zoning", 14, 70}},
    {&TLeague::freeagency, {"freeagency", 28, 56}},
    {&TLeague::hastrades, {"tradeperiod", kSeasonTradePeriod.first, kSeasonTradePeriod.second}},
};
}  // namespace

// 366 becomes 1, and 730 becomes 0.
int KeptWindowOffset(int days) { return days > kDaysInYear ? days % kDaysInYear : days; }

int WindowOffsetOfField(const TableRow &row, size_t i)
{
    // Clamped as a 64-bit value first, so the cast to int cannot overflow.
    const long long value = std::clamp<long long>(StrToInt64(row.Text(i)), kWindowOffsetLow, kWindowOffsetHigh);
    return KeptWindowOffset(static_cast<int>(value));
}

bool IsDraftWindow(const std::string &type) { return FindDraftWindow(type) != nullptr; }

int TLeague::*DraftDayField(const std::string &type)
{
    const DraftWindow *d = FindDraftWindow(type);
    return d ? d->day : nullptr;
}

bool DraftFromSeasonStart(const std::string &type)
{
    const DraftWindow *d = FindDraftWindow(type);
    return d && d->fromSeasonStart;
}

int DraftWindowDay(const TLeague &league, const std::string &type, int offset, int offseasonStart)
{
    return (DraftFromSeasonStart(type) ? league.startweek : offseasonStart) + offset;
}

// The start day counts as 1, hence the minus one: 280 with start 15 gives 294.
int PeriodOpeningDay(int offseasonStart, int start) { return offseasonStart + start - 1; }

// Only the offseason start is wrapped: 280 with end 42 gives 322, and 365 with end 42 gives 42.
int PeriodClosingDay(int offseasonStart, int end) { return offseasonStart % kDaysInYear + end; }

int OffseasonStartAfter(int grandFinalDay)
{
    // A final on day 363 gives 365; on day 364 it gives 1.
    return grandFinalDay + 2 > kDaysInYear ? grandFinalDay + 2 - kDaysInYear : grandFinalDay + 2;
}

std::vector<SeasonStartWindow> SeasonStartWindows(const TLeague &league)
{
    std::vector<SeasonStartWindow> windows;
    for (const SwitchedWindow &s : kSeasonStartWindows)
        if (league.*s.on > 0)
            windows.push_back(s.window);
    return windows;
}
