// The values of a loaded world that size the game's loops and lists, held to
// the bounds the data tables keep (world/newgame/value_bounds.h): one row a
// value, by the key it is saved under.
#include "career/save/world_checker.h"
#include "career/save/saved_bounds.h"

#include "world/records/contract.h"
#include "world/records/fixture.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"

namespace save {

namespace {
using L = TLeague;
// Draft days are worked out each season past the year's end (saved_bounds.h).
const ValueBounds kDraftDays{-1, MaxCalendarDay()};
const BoundedValue<L> kLeague[] = {
    {"level", &L::level, kLeagueLevel},
    {"games", &L::games, kLeagueRounds},
    {"playersonfield", &L::playersonfield, kPlayersOnField},
    {"preseasongames", &L::preseasongames, kPreseasonGames},
    {"substitutionrule", &L::substitutionrule, kLeagueCode},
    {"percentagetype", &L::percentagetype, kLeagueCode},
    {"draftday", &L::draftday, kDraftDays},
    {"rookiedraftday", &L::rookiedraftday, kDraftDays},
    {"playersonteam", &L::playersonteam, kPlayersOnList},
    {"maxrookies", &L::maxrookies, kMaxRookies},
    {"quarterlength", &L::quarterlength, kQuarterLength},
};
// Ties the table to the length of LeagueFacts::bounded: a row added here without raising
// kLeagueRows stops the build.
static_assert(std::size(kLeague) == kLeagueRows);

using P = TPlayer;
// Two rows share the key "position", one for each member. KeyLine stops at the first line with
// that key, so a fault in either is reported at the same line.
constexpr BoundedValue<P> kPlayer[] = {
    {"height", &P::height, kHeight},
    {"position", &P::position, kPosition},
    {"position", &P::position2, kSecondPosition},
    {"skill", &P::skill, kRating},
    {"naturalskill", &P::naturalskill, kNaturalSkill},
};
static_assert(std::size(kPlayer) == kPlayerRows);

using S = TStadium;
constexpr BoundedValue<S> kGround[] = {
    {"capacity", &S::capacity, kCapacity},
    {"height", &S::height, kGroundLength},
    {"width", &S::width, kGroundWidth},
};
static_assert(std::size(kGround) == kGroundRows);

// Fixtures carry no bounded array: their facts hold dayofweek in a field of its own, and the check
// below takes just the key and the bounds from this row.
constexpr BoundedValue<TFixture> kFixture = {"dayofweek", &TFixture::dayofweek, kWeekdayCode};

constexpr BoundedValue<TContract> kContract = {"years", &TContract::years, kContractYears};
}  // namespace

// FactsOf stores these arrays in the facts, and CheckValues later pairs entry i with row i of the
// same table, so both sides follow when rows are reordered.
std::array<int, kLeagueRows> BoundedValuesOf(const TLeague &l) { return ValuesOf(l, std::span(kLeague)); }
std::array<int, kPlayerRows> BoundedValuesOf(const TPlayer &p) { return ValuesOf(p, std::span(kPlayer)); }
std::array<int, kGroundRows> BoundedValuesOf(const TStadium &s) { return ValuesOf(s, std::span(kGround)); }

// The order decides which fault is kept: a league's hides a player's. A draftday of -1 passes, as
// kDraftDays starts there, while -2 is a fault.
void CheckBoundedValues(Checker &c, const WorldFacts &facts)
{
    CheckValues(c, facts.leagues, "League", std::span(kLeague));
    CheckValues(c, facts.players, "Player", std::span(kPlayer));
    CheckValues(c, facts.grounds, "Stadium", std::span(kGround));
    for (const FixtureFacts &f : facts.fixtures) {
        c.Value(f.at, "Fixture", kFixture.key, f.dayofweek, kFixture.bounds.lo, kFixture.bounds.hi);
        // Value does nothing once a fault is kept, so leaving here just spares the walk over the
        // rest.
        if (!c.Ok())
            return;
    }
    for (const IdFacts &o : facts.contracts) {
        c.Value(o.at, "Contract", kContract.key, o.years, kContract.bounds.lo, kContract.bounds.hi);
        if (!c.Ok())
            return;
    }
}

}  // namespace save
