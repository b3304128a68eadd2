#include "career/save/check_world.h"

#include "career/save/saved_bounds.h"
#include "career/save/world_checker.h"
#include "world/newgame/table_fields.h"
#include "world/records/coach.h"
#include "world/records/contract.h"
#include "world/records/dates.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"
#include "world/records/transaction_window.h"

#include <map>
#include <tuple>

namespace save {

namespace {
// The year: a scenario's from 1 to 9999, then one a season for as long as a
// career runs (the bounds table's).
const ValueBounds kYears = FindKeyBounds("GeneralInfo", "year")->fields[0];
// A game's day and year: the fixture rows' own.
const ValueBounds kGameDays = FindKeyBounds("Fixture", "week")->fields[0];
const ValueBounds kGameYears = FindKeyBounds("Fixture", "year")->fields[0];
// Coaches stay in the world and age a year every season; the calendar's
// years bound them.
constexpr int kMaxPersonAge = kSavedAge.hi;

void CheckGeneral(Checker &c)
{
    c.General("year", currentYear, kYears.lo, kYears.hi, "the year");
    if (c.Ok())
        c.General("day", currentDay, 1, DaysInYear(currentYear), "the day");
    c.General("TPlayer::maxid", TPlayer::maxid, 0, kMaxSavedId, "the last player id");
    c.General("TCoach::maxid", TCoach::maxid, 0, kMaxSavedId, "the last coach id");
    c.General("injuryWeight", injuryWeight, 0, kMaxCount, "the injury weight");
}

void CheckClubs(Checker &c)
{
    for (const TTeam *t : TTeam::list) {
        if (t->leagueid > 0)
            c.Link(t, "Team", "leagueid", t->leagueid, t->league != nullptr, "league");
        if (t->headcoachid > 0)
            c.Link(t, "Team", "headcoachid", t->headcoachid, t->headcoach != nullptr, "coach");
        if (t->stadiumid > 0)
            c.Link(t, "Team", "stadiumid", t->stadiumid, t->stadium != nullptr, "ground");
        c.Value(t, "Team", "prestige", t->prestige, 0, 100);
        c.Value(t, "Team", "facilities", t->facilities, 0, 100);
        c.Value(t, "Team", "finances", t->finances, kFinances.lo, kFinances.hi);
        c.Value(t, "Team", "secondarygamesayear", t->secondarygamesayear, kSecondaryGroundGames.lo,
                kSecondaryGroundGames.hi);
    }
}

void CheckPlayers(Checker &c)
{
    for (const TPlayer *p : TPlayer::list) {
        if (p->teamid > 0)
            c.Link(p, "Player", "teamid", p->teamid, p->team != nullptr, "club");
        c.Value(p, "Player", "age", p->age, 0, kMaxPersonAge);
        c.Value(p, "Player", "peak", p->peak, kPeakAge.lo, kPeakAge.hi);
        c.Value(p, "Player", "form", p->form, -kMaxCount, kMaxCount);
        c.Value(p, "Player", "trainingintensity", p->trainingintensity, 0, 9);
        c.Value(p, "Player", "injury", p->injury, -kMaxCount, kMaxCount);
        if (!c.Ok())
            return;
    }
}

void CheckCoaches(Checker &c)
{
    for (const TCoach *k : TCoach::list) {
        c.Value(k, "Coach", "age", k->age, kCoachAge.lo, kMaxPersonAge);
        if (k->teamid > 0)
            c.Link(k, "Coach", "teamid", k->teamid, k->team != nullptr, "club");
        if (!c.Ok())
            return;
    }
}

// A league counts no more clubs than the file holds. Its count is only as
// fresh as the last one made, so a league may count none while clubs have
// since joined it: the game copes with that and saves it as it stands.
void CheckLeagues(Checker &c)
{
    for (const TLeague *l : TLeague::list) {
        c.Value(l, "League", "teams", l->teams, 0, static_cast<long long>(TTeam::list.Count()));
        for (const int type : l->byetype)
            c.Value(l, "League", "byetype", type, kByeType.lo, kByeType.hi);
        for (const int round : l->bye)
            c.Value(l, "League", "bye", round, kByeRound.lo, kByeRound.hi);
        if (!c.Ok())
            return;
    }
}

// A game is in the calendar once: the same league, day, clubs and kind twice
// would be played twice.
void CheckGamesOnce(Checker &c)
{
    using Game = std::tuple<int, int, int, int, int, int, int>;
    std::map<Game, const TFixture *> seen;
    for (const TFixture *f : TFixture::list) {
        const Game game{f->league, f->year, f->week, f->home, f->away, f->playoff, f->round_bye};
        const auto [it, fresh] = seen.emplace(game, f);
        if (!fresh) {
            c.Twice(f, it->second, "Fixture", "the same game");
            return;
        }
    }
}

void CheckCalendar(Checker &c)
{
    for (const TFixture *f : TFixture::list) {
        // A game still to play needs its league and clubs; a played one is
        // history and may name a club since gone.
        if (f->finished == 0) {
            c.Link(f, "Fixture", "league", f->league, TLeague::FindById(f->league) != nullptr, "league");
            if (f->home != 0)
                c.Link(f, "Fixture", "hometeamid", f->home, f->hometeam != nullptr, "club");
            if (f->away != 0)
                c.Link(f, "Fixture", "awayteamid", f->away, f->awayteam != nullptr, "club");
        }
        c.Value(f, "Fixture", "week", f->week, kGameDays.lo, kGameDays.hi);
        c.Value(f, "Fixture", "year", f->year, kGameYears.lo, kGameYears.hi);
        if (!c.Ok())
            return;
    }
    for (const TTransactionWindow *w : TTransactionWindow::list) {
        c.Link(w, "TransactionWindow", "leagueid", w->leagueid, w->league != nullptr, "league");
        c.Value(w, "TransactionWindow", "startdate", w->startdate, 0, kMaxDay);
        c.Value(w, "TransactionWindow", "enddate", w->enddate, 0, kMaxDay);
        if (!c.Ok())
            return;
    }
}
}  // namespace

std::string CheckLoadedWorld(const SaveLines &lines)
{
    Checker c(lines);
    CheckGeneral(c);
    if (TLeague::list.Count() == 0)
        c.Whole("the file holds no league, so there is no game to go on with.");
    if (TTeam::list.Count() == 0)
        c.Whole("the file holds no club, so there is no game to go on with.");
    // The bounds the data tables hold ids to.
    c.UniqueIds<TLeague>("League", 1, kMaxLeagueId);
    c.UniqueIds<TTeam>("Team", 1, kMaxId);
    // Player, coach and offer ids go on from the tables' for as long as a
    // career runs.
    c.UniqueIds<TPlayer>("Player", 0, kMaxSavedId);
    c.UniqueIds<TCoach>("Coach", 0, kMaxSavedId);
    c.UniqueIds<TStadium>("Stadium", 0, kTableNumberLimit);
    c.UniqueIds<TContract>("Contract", 0, kMaxSavedId);
    c.UniqueIds<TPlayoff>("Playoff", 0, kTableNumberLimit);
    c.UniqueIds<TPromotion>("Promotion", 0, kTableNumberLimit);
    CheckLeagues(c);
    CheckBoundedValues(c);
    CheckGamesOnce(c);
    CheckClubs(c);
    CheckPlayers(c);
    CheckCoaches(c);
    CheckCalendar(c);
    return c.Fault();
}

}  // namespace save
