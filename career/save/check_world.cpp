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
#include <unordered_set>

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

void CheckGeneral(Checker &c, const GeneralFacts &g)
{
    c.General("year", g.year, kYears.lo, kYears.hi, "the year");
    if (c.Ok())
        c.General("day", g.day, 1, DaysInYear(g.year), "the day");
    c.General("TPlayer::maxid", g.playerMaxId, 0, kMaxSavedId, "the last player id");
    c.General("TCoach::maxid", g.coachMaxId, 0, kMaxSavedId, "the last coach id");
    c.General("injuryWeight", g.injuryWeight, 0, kMaxCount, "the injury weight");
}

// The ids a load links by: a link is made when a record of the id is there.
class Ids {
public:
    template <class Facts>
    explicit Ids(const std::vector<Facts> &records)
    {
        for (const Facts &r : records)
            ids_.insert(r.id);
    }
    bool Has(int id) const { return ids_.count(id) != 0; }

private:
    std::unordered_set<int> ids_;
};

struct Linked {
    Ids leagues, clubs, coaches, grounds;
    explicit Linked(const WorldFacts &f) : leagues(f.leagues), clubs(f.clubs), coaches(f.coaches), grounds(f.grounds) {}
};

void CheckClubs(Checker &c, const WorldFacts &facts, const Linked &linked)
{
    for (const ClubFacts &t : facts.clubs) {
        if (t.leagueid > 0)
            c.Link(t.at, "Team", "leagueid", t.leagueid, linked.leagues.Has(t.leagueid), "league");
        if (t.headcoachid > 0)
            c.Link(t.at, "Team", "headcoachid", t.headcoachid, linked.coaches.Has(t.headcoachid), "coach");
        if (t.stadiumid > 0)
            c.Link(t.at, "Team", "stadiumid", t.stadiumid, linked.grounds.Has(t.stadiumid), "ground");
        c.Value(t.at, "Team", "prestige", t.prestige, 0, 100);
        c.Value(t.at, "Team", "facilities", t.facilities, 0, 100);
        c.Value(t.at, "Team", "finances", t.finances, kFinances.lo, kFinances.hi);
        c.Value(t.at, "Team", "secondarygamesayear", t.secondarygamesayear, kSecondaryGroundGames.lo,
                kSecondaryGroundGames.hi);
    }
}

void CheckPlayers(Checker &c, const WorldFacts &facts, const Linked &linked)
{
    for (const PlayerFacts &p : facts.players) {
        if (p.teamid > 0)
            c.Link(p.at, "Player", "teamid", p.teamid, linked.clubs.Has(p.teamid), "club");
        c.Value(p.at, "Player", "age", p.age, 0, kMaxPersonAge);
        c.Value(p.at, "Player", "peak", p.peak, kPeakAge.lo, kPeakAge.hi);
        c.Value(p.at, "Player", "form", p.form, -kMaxCount, kMaxCount);
        c.Value(p.at, "Player", "trainingintensity", p.trainingintensity, 0, 9);
        c.Value(p.at, "Player", "injury", p.injury, -kMaxCount, kMaxCount);
        if (!c.Ok())
            return;
    }
}

void CheckCoaches(Checker &c, const WorldFacts &facts, const Linked &linked)
{
    for (const CoachFacts &k : facts.coaches) {
        c.Value(k.at, "Coach", "age", k.age, kCoachAge.lo, kMaxPersonAge);
        if (k.teamid > 0)
            c.Link(k.at, "Coach", "teamid", k.teamid, linked.clubs.Has(k.teamid), "club");
        if (!c.Ok())
            return;
    }
}

// A league counts no more clubs than the file holds. Its count is only as
// fresh as the last one made, so a league may count none while clubs have
// since joined it: the game copes with that and saves it as it stands.
void CheckLeagues(Checker &c, const WorldFacts &facts)
{
    for (const LeagueFacts &l : facts.leagues) {
        c.Value(l.at, "League", "teams", l.teams, 0, static_cast<long long>(facts.clubs.size()));
        for (const int type : l.byetype)
            c.Value(l.at, "League", "byetype", type, kByeType.lo, kByeType.hi);
        for (const int round : l.bye)
            c.Value(l.at, "League", "bye", round, kByeRound.lo, kByeRound.hi);
        if (!c.Ok())
            return;
    }
}

// A game is in the calendar once: the same league, day, clubs and kind twice
// would be played twice.
void CheckGamesOnce(Checker &c, const WorldFacts &facts)
{
    using Game = std::tuple<int, int, int, int, int, int, int>;
    std::map<Game, const FixtureFacts *> seen;
    for (const FixtureFacts &f : facts.fixtures) {
        const Game game{f.league, f.year, f.week, f.home, f.away, f.playoff, f.round_bye};
        const auto [it, fresh] = seen.emplace(game, &f);
        if (!fresh) {
            c.Twice(f.at, it->second->at, "Fixture", "the same game");
            return;
        }
    }
}

void CheckCalendar(Checker &c, const WorldFacts &facts, const Linked &linked)
{
    for (const FixtureFacts &f : facts.fixtures) {
        // A game still to play needs its league and clubs; a played one is
        // history and may name a club since gone.
        if (f.finished == 0) {
            c.Link(f.at, "Fixture", "league", f.league, linked.leagues.Has(f.league), "league");
            if (f.home != 0)
                c.Link(f.at, "Fixture", "hometeamid", f.home, linked.clubs.Has(f.home), "club");
            if (f.away != 0)
                c.Link(f.at, "Fixture", "awayteamid", f.away, linked.clubs.Has(f.away), "club");
        }
        c.Value(f.at, "Fixture", "week", f.week, kGameDays.lo, kGameDays.hi);
        c.Value(f.at, "Fixture", "year", f.year, kGameYears.lo, kGameYears.hi);
        if (!c.Ok())
            return;
    }
    for (const WindowFacts &w : facts.windows) {
        c.Link(w.at, "TransactionWindow", "leagueid", w.leagueid, linked.leagues.Has(w.leagueid), "league");
        c.Value(w.at, "TransactionWindow", "startdate", w.startdate, 0, kMaxDay);
        c.Value(w.at, "TransactionWindow", "enddate", w.enddate, 0, kMaxDay);
        if (!c.Ok())
            return;
    }
}
}  // namespace

std::string CheckWorld(const WorldFacts &facts, const LinePlaces &places)
{
    Checker c(places);
    CheckGeneral(c, facts.general);
    if (facts.leagues.empty())
        c.Whole("the file holds no league, so there is no game to go on with.");
    if (facts.clubs.empty())
        c.Whole("the file holds no club, so there is no game to go on with.");
    // The bounds the data tables hold ids to.
    c.UniqueIds(facts.leagues, "League", 1, kMaxLeagueId);
    c.UniqueIds(facts.clubs, "Team", 1, kMaxId);
    // Player, coach and offer ids go on from the tables' for as long as a
    // career runs.
    c.UniqueIds(facts.players, "Player", 0, kMaxSavedId);
    c.UniqueIds(facts.coaches, "Coach", 0, kMaxSavedId);
    c.UniqueIds(facts.grounds, "Stadium", 0, kTableNumberLimit);
    c.UniqueIds(facts.contracts, "Contract", 0, kMaxSavedId);
    c.UniqueIds(facts.playoffs, "Playoff", 0, kTableNumberLimit);
    c.UniqueIds(facts.promotions, "Promotion", 0, kTableNumberLimit);
    CheckLeagues(c, facts);
    CheckBoundedValues(c, facts);
    CheckGamesOnce(c, facts);
    const Linked linked(facts);
    CheckClubs(c, facts, linked);
    CheckPlayers(c, facts, linked);
    CheckCoaches(c, facts, linked);
    CheckCalendar(c, facts, linked);
    return c.Fault();
}

std::string CheckLoadedWorld(const SaveLines &lines)
{
    return CheckWorld(FactsOfLoadedWorld(), LoadedPlaces(lines));
}

}  // namespace save
