// A league's calendar for the season: the season-start resets of its clubs,
// the finals seeding day, the offseason start, the contract reset and the
// draft days.
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "season/calendar/season_calls.h"
#include "world/records/transaction_window.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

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
    int last = -1;
    for (const TFixture *f : TFixture::list)
        if (f->league == id && f->isDeleted == 0 && f->week > last)
            last = f->week;
    playoffseedweek = last + 1;  // 0 without fixtures: a day that never comes
}

void TLeague::CalculateGrandFinalDate()
{
    bool found = false;
    int last = 0;
    for (const TPlayoff *p : TPlayoff::list) {
        if (p->league != id)
            continue;
        const int c = playoffseedweek + p->week;
        if (!found || c > last) {
            last = c;
            found = true;
        }
    }
    if (!found)
        return;
    offseasonstartdate = last + 2 > 365 ? last - 363 : last + 2;
    contractresetdate = last + contractresetfixeddate;
    if (contractresetdate > 365)
        contractresetdate -= 365;
}

int *TLeague::DraftDayOf(const std::string &type)
{
    if (type == "draft")
        return &draftday;
    if (type == "rookiedraft")
        return &rookiedraftday;
    if (type == "preseasondraft")
        return &preseasondraftday;
    if (type == "midseasondraft")
        return &midseasondraftday;
    return nullptr;
}

int TLeague::DraftDayFrom(const TTransactionWindow &window) const
{
    // Not wrapped: a day past the year's end never comes, and neither does
    // that year's draft.
    return (window.transaction == "midseasondraft" ? startweek : offseasonstartdate) + window.startdate;
}

void TLeague::CalculateTransactions()
{
    bool hasZoning = false, hasFreeAgency = false, hasTrades = false;
    for (const TTransactionWindow *w : TTransactionWindow::list) {
        if (w->league != this)
            continue;
        const std::string &type = w->transaction;
        if (type == "zoning")
            hasZoning = true;
        else if (type == "freeagency")
            hasFreeAgency = true;
        else if (type == "tradeperiod")
            hasTrades = true;
        else if (int *day = DraftDayOf(type))
            *day = DraftDayFrom(*w);
    }
    if (zoning > 0 && !hasZoning)
        AddTransactionWindow(this, "zoning", 14, 70);
    if (freeagency > 0 && !hasFreeAgency)
        AddTransactionWindow(this, "freeagency", 28, 56);
    if (hastrades > 0 && !hasTrades)
        AddTransactionWindow(this, "tradeperiod", kSeasonTradePeriod.first, kSeasonTradePeriod.second);
}
