// The editor's switch of a window type, as this year's calendar takes it.
// The picks of the national and rookie drafts are made on the offseason
// start and those of the midseason draft the day before it, each only while
// the draft is on: a draft switched on after that day, its own day still to
// come, gets its picks now by the same rule; picks already made (a draft
// switched off and on) are kept, never made twice; a draft held this year
// is not held again, whatever day its window now gives.
#include "season/calendar/window_switch.h"

#include "world/records/dates.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/transaction_window.h"

namespace {

struct DraftKind {
    const char *type;
    int kind;
    const char *name;
};
constexpr DraftKind kDrafts[] = {
    {"draft", 1, "national draft"},
    {"rookiedraft", 2, "rookie draft"},
    {"preseasondraft", 3, "preseason draft"},
    {"midseasondraft", 4, "midseason draft"},
};

const DraftKind *DraftOf(const std::string &type)
{
    for (const DraftKind &d : kDrafts)
        if (type == d.type)
            return &d;
    return nullptr;
}

const char *PeriodName(const std::string &type) { return type == "zoning" ? "zoning period" : "trading period"; }

std::string The(const char *name) { return std::string("The ") + name; }

int PicksThisYear(const TLeague &league, int kind, bool unusedOnly)
{
    int n = 0;
    for (const TDraftPick *p : TDraftPick::list)
        n += p->league == &league && p->draft == kind && p->year == currentYear && p->isDeleted == 0 &&
             (!unusedOnly || p->drafted == 0);
    return n;
}

// Whether this year's draft of the kind was held: a pick of it was used.
bool HeldThisYear(const TLeague &league, int kind)
{
    for (const TDraftPick *p : TDraftPick::list)
        if (p->league == &league && p->draft == kind && p->year == currentYear && p->isDeleted == 0 &&
            p->drafted != 0)
            return true;
    return false;
}

bool UnderWay(const TLeague &league, int kind)
{
    return TDraftPick::continuegame != 0 && TDraftPick::activedraftleague == &league &&
           TDraftPick::activedrafttype == kind;
}

// What a tick writes into the league before its windows change.
void Mark(TLeague &league, const std::string &type, bool on)
{
    if (type == "tradeperiod")
        league.hastrades = on ? 1 : 0;
    else if (type == "zoning")
        league.zoning = on ? 1 : 0;
    else if (int *day = league.DraftDayOf(type); day && (!on || type != "midseasondraft"))
        *day = -1;  // the windows give it again, where this year's is still to come
}

// The day this year's calendar makes the kind's picks on.
int PicksDay(const TLeague &league, int kind)
{
    return kind == 4 ? league.midseasondraftday - 1 : league.offseasonstartdate;
}

// Whether that day has gone this year (a league yet to start its first
// season has no offseason start).
bool PicksDayGone(const TLeague &league, int kind)
{
    if (kind != 4 && league.offseasonstartdate == -1)
        return false;
    return PicksDay(league, kind) <= currentDay;
}

// The picks the calendar would have made by now for this year's draft of
// the kind, made when it has none: its day is still ahead and the day that
// makes its picks has gone. The number of picks made.
int MakeMissedPicks(TLeague &league, int kind)
{
    if (!PicksDayGone(league, kind) || PicksThisYear(league, kind, false) > 0)
        return 0;
    if (kind == 4)
        league.PrepareMidseasonDraft();
    else
        league.CreateDraftPicksOf(kind);
    return PicksThisYear(league, kind, false);
}

std::string DraftOn(TLeague &league, const DraftKind &d)
{
    const std::string name = The(d.name);
    int &day = *league.DraftDayOf(d.type);
    if (day <= currentDay) {
        if (d.kind != 4 && league.offseasonstartdate == -1)
            return name + " is on: its day is set when the season starts.";
        return "This year's " + std::string(d.name) + " day has passed: the draft is held from next season.";
    }
    // Held once a year: the window's day may come later than the day it was
    // held on (the editor's window against the table's).
    if (HeldThisYear(league, d.kind)) {
        day = -1;
        return "This year's " + std::string(d.name) + " has been held: the draft is held from next season.";
    }
    const std::string held = name + " on " + GetDateString(currentYear, day);
    if (!PicksDayGone(league, d.kind))
        return held + (d.kind == 4 ? ": its picks are made the day before, from the ladder."
                                   : ": its picks are made when the offseason starts.");
    if (const int kept = PicksThisYear(league, d.kind, false); kept > 0)
        return held + ", with the " + std::to_string(kept) + " picks already made this year.";
    const int made = MakeMissedPicks(league, d.kind);
    if (made == 0)
        return held + ": no club has a list place open, so it has no picks.";
    return held + ": its " + std::to_string(made) + " picks are made now, as the " +
           (d.kind == 4 ? "day before it" : "offseason start") + " makes them.";
}

std::string PeriodOn(TLeague &league, const std::string &type)
{
    const std::string name = The(PeriodName(type));
    for (TTransactionWindow *w : TTransactionWindow::list) {
        if (w->league != &league || w->transaction != type)
            continue;
        if (w->OpenIfInItsDates())
            return name + " is open now, until " + GetDateString(currentYear, w->ClosingDay()) + ".";
        if (w->OpeningDay() < 0)
            return name + " is on: its days are set when the season starts.";
        if (currentDay < w->OpeningDay())
            return name + " opens on " + GetDateString(currentYear, w->OpeningDay()) + ".";
        return "This year's " + std::string(PeriodName(type)) + " has passed: it opens again next season.";
    }
    return name + " is on.";
}

}  // namespace

void SettleDraftsOfTheYear(TLeague &league)
{
    for (const DraftKind &d : kDrafts) {
        int &day = *league.DraftDayOf(d.type);
        if (day <= currentDay)
            continue;
        if (HeldThisYear(league, d.kind))
            day = -1;
        else if (d.kind != 4)  // the midseason's are made from the ladder of their day
            MakeMissedPicks(league, d.kind);
    }
}

WindowSwitch SwitchWindowType(TLeague &league, const std::string &type, bool on)
{
    const DraftKind *draft = DraftOf(type);
    if (!on && draft && UnderWay(league, draft->kind))
        return {true, The(draft->name) + " is under way: finish it in the draft room first."};
    bool wasOpen = false;
    for (const TTransactionWindow *w : TTransactionWindow::list)
        wasOpen = wasOpen || (w->league == &league && w->transaction == type && w->IsOpen());
    Mark(league, type, on);
    TTransactionWindow::UpdateTransactionWindow(&league, type, on ? 1 : -1);
    if (on)
        return {false, draft ? DraftOn(league, *draft) : PeriodOn(league, type)};
    if (draft) {
        const int unused = PicksThisYear(league, draft->kind, true);
        return {false, The(draft->name) + " is off." +
                           (unused > 0 ? " The " + std::to_string(unused) +
                                             " picks already made this year stay with their clubs, unused."
                                       : std::string())};
    }
    return {false, The(PeriodName(type)) + (wasOpen ? " is closed now." : " is off.")};
}
