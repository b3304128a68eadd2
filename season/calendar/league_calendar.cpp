// A league's calendar for the season: the season-start resets of its clubs,
// the finals seeding day, the offseason start, the contract reset and the
// draft days.
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "season/calendar/season_calls.h"
#include "season/calendar/window_days.h"
#include "world/records/transaction_window.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <set>
#include <string>

void TLeague::SetSeason() { season = currentYear; }

void TLeague::ResetTeams()
{
    for (TTeam *t : TTeam::list)
        if (t->league == this)
            t->ResetSeasonData();
}

void TLeague::ActivateTeams()
{
    for (TTeam *t : TTeam::list)
        if (t->league == this)
            t->offseason = 0;
}

// Leaves the club marked as in the offseason. StartSeason runs this first through ResetTeams and
// clears the mark later with ActivateTeams, so the steps between the two still see offseason at 1.
void TTeam::ResetSeasonData()
{
    wins = draws = losses = points = goals = against = 0;
    pctage = 0.0;
    form.clear();
    scheduledgames = 0;
    offseason = 1;
}

void TLeague::CalculatePlayoffSeedDate()
{
    // Starts below every valid week so that a league without fixtures ends up with seed day 0.
    int last = -1;
    for (const TFixture *f : TFixture::list)
        if (f->league == id && f->isDeleted == 0 && f->week > last)
            last = f->week;
    playoffseedweek = last + 1;  // 0 without fixtures: a day that never comes
}

// Reads playoffseedweek, so CalculatePlayoffSeedDate must have run first. A league with no finals
// keeps the offseason and contract dates it already had.
void TLeague::CalculateGrandFinalDate()
{
    bool found = false;
    int last = 0;
    for (const TPlayoff *p : TPlayoff::list) {
        if (p->league != id)
            continue;
        // A final's week is an offset from the seeding day: seed day 240 and week 21 give day 261.
        const int c = playoffseedweek + p->week;
        if (!found || c > last) {
            last = c;
            found = true;
        }
    }
    if (!found)
        return;
    offseasonstartdate = OffseasonStartAfter(last);
    contractresetdate = last + contractresetfixeddate;
    // Wraps into the next year: a last final on day 270 plus 110 days gives 380, stored as day 15.
    if (contractresetdate > 365)
        contractresetdate -= 365;
}

int *TLeague::DraftDayOf(const std::string &type)
{
    int TLeague::*day = DraftDayField(type);
    return day ? &(this->*day) : nullptr;
}

int TLeague::DraftDayFrom(const TTransactionWindow &window) const
{
    return DraftWindowDay(*this, window.transaction, window.startdate, offseasonstartdate);
}

// Needs offseasonstartdate from CalculateGrandFinalDate, because DraftDayFrom passes it on. When
// two windows share a draft type, the later one in the list sets the day.
void TLeague::CalculateTransactions()
{
    std::set<std::string> types;
    for (const TTransactionWindow *w : TTransactionWindow::list) {
        if (w->league != this)
            continue;
        types.insert(w->transaction);
        if (int *day = DraftDayOf(w->transaction))
            *day = DraftDayFrom(*w);
    }
    // Only types the league has no window for are added, so its existing windows are kept.
    for (const SeasonStartWindow &added : SeasonStartWindows(*this))
        if (!types.count(added.type))
            AddTransactionWindow(this, added.type, added.start, added.end);
}
