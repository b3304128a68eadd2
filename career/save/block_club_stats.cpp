// The club statistics, results archive, club history, award and player
// history blocks; only the player histories have a heading ("Players").
#include "career/save/link_fields.h"
#include "career/save/sections.h"
#include "world/records/awards.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/team_game_stats.h"
#include "world/records/team_historical_game_stats.h"
#include "world/records/team_history.h"

// The sizes the tables below were written for (64-bit). A field added to a
// record stops the build here until it is saved, or noted here as never read.
static_assert(sizeof(TTeamGameStats) == 132, "a field was added to TTeamGameStats: save it in this file's table, then update the size");
// sizeof also counts padding and the library's own string type, so another standard library can
// change these numbers with no field added.
static_assert(sizeof(TTeamHistoricalGameStats) == 272, "a field was added to TTeamHistoricalGameStats: save it in this file's table, then update the size");
static_assert(sizeof(TTeamHistory) == 160, "a field was added to TTeamHistory: save it in this file's table, then update the size");
static_assert(sizeof(TAwards) == 128, "a field was added to TAwards: save it in this file's table, then update the size");
static_assert(sizeof(TPlayerLog) == 80, "a field was added to TPlayerLog: save it in this file's table, then update the size");

namespace save {

namespace {
using G = TTeamGameStats;
using FG = Fields<G>;
// Here hometeam and awayteam are numbers, while the same two keys in kHistoricalGame hold text,
// with numbers under home and away. ApplyLine has to get the table of its own record.
constexpr Field<G> kTeamGame[] = {
    FG::Int<&G::hometeam>("hometeam"),
    FG::Int<&G::awayteam>("awayteam"),
    FG::Int<&G::year>("year"),
    FG::Int<&G::dayofgame>("dayofgame"),
    FG::Ints<&G::stats_kicks>("stats_kicks"),
    FG::Ints<&G::stats_handballs>("stats_handballs"),
    FG::Ints<&G::stats_tackles>("stats_tackles"),
    FG::Ints<&G::stats_spoils>("stats_spoils"),
    FG::Ints<&G::stats_marks>("stats_marks"),
    FG::Ints<&G::stats_marksinside50>("stats_marksinside50"),
    FG::Ints<&G::stats_hitouts>("stats_hitouts"),
    FG::Ints<&G::stats_crumbs>("stats_crumbs"),
    FG::Ints<&G::stats_effectivedisposals>("stats_effectivedisposals"),
    FG::Ints<&G::stats_freekicks>("stats_freekicks"),
    FG::Ints<&G::stats_interceptmarks>("stats_interceptmarks"),
    FG::Ints<&G::stats_inside50s>("stats_inside50s"),
    FG::Ints<&G::stats_rebound50s>("stats_rebound50s"),
    FG::Ints<&G::stats_contestedmarks>("stats_contestedmarks"),
    // Dropped by the older layout.
    FG::Int<&G::league>("league"),
};

using H = TTeamHistoricalGameStats;
using FH = Fields<H>;
// Scores are kept twice, as numbers in homescore and awayscore and as text in homescorestring and
// awayscorestring. Nothing here compares them, so code that changes one must change the other.
constexpr Field<H> kHistoricalGame[] = {
    FH::Int<&H::home>("home"),
    FH::Int<&H::away>("away"),
    FH::Text<&H::hometeam>("hometeam"),
    FH::Text<&H::awayteam>("awayteam"),
    FH::Text<&H::date>("date"),
    FH::Int<&H::stadium>("stadium"),
    FH::Int<&H::year>("year"),
    FH::Int<&H::league>("league"),
    FH::Int<&H::homegoals>("homegoals"),
    FH::Int<&H::awaygoals>("awaygoals"),
    FH::Int<&H::homebehinds>("homebehinds"),
    FH::Int<&H::awaybehinds>("awaybehinds"),
    FH::Ints<&H::homescore>("homescore"),
    FH::Ints<&H::awayscore>("awayscore"),
    FH::Text<&H::homescorestring>("homescorestring"),
    FH::Text<&H::awayscorestring>("awayscorestring"),
    FH::Text<&H::strRound>("strRound"),
    // Dropped by the older layout.
    FH::Int<&H::week>("week"),
};

using T = TTeamHistory;
using FT = Fields<T>;
// The club history's percentage is kept in single precision.
constexpr Field<T> Percentage()
{
    // Cut to float when written and read back as a double, so a loaded percentage agrees with the
    // one in memory to about seven digits only: 123.456789 becomes a float near 123.456787. An
    // exact comparison of the two would fail. The club's own pctage goes through F::Double
    // instead.
    return {"pctage", [](SaveOut &o, const char *k, const T &r) { o.Float(k, static_cast<float>(r.pctage)); },
            [](T &r, std::string_view &v) { r.pctage = PopDouble(v); }};
}

// Club name and league abbreviation are stored as text beside the ids, so a row does not follow a
// later change of name.
constexpr Field<T> kTeamHistory[] = {
    FT::Int<&T::leagueid>("leagueid"),
    FT::Text<&T::name>("name"),
    FT::Int<&T::teamid>("teamid"),
    FT::Text<&T::leagueabbr>("leagueabbr"),
    FT::Int<&T::wins>("wins"),
    FT::Int<&T::draws>("draws"),
    FT::Int<&T::losses>("losses"),
    FT::Int<&T::points>("points"),
    FT::Int<&T::goals>("goals"),
    FT::Int<&T::against>("against"),
    Percentage(),
    FT::Int<&T::rank>("rank"),
    FT::Int<&T::year>("year"),
    FT::Int<&T::season>("season"),
    FT::Int<&T::playoff>("playoff"),
    FT::Text<&T::finals>("finals"),
};

// Written in registry order; a load sorts them again.
void WriteHistories(SaveOut &out, const char *tag)
{
    // Fetched once for the whole block and handed to every WriteBlock call, as tag and table are
    // the same for all rows.
    const auto *plain = PlainRowsOf<T, kTeamHistory>(tag);
    for (const T *h : T::list)
        WriteBlock<T>(out, tag, kTeamHistory, *h, false, plain);
}

using A = TAwards;
using FA = Fields<A>;
// playername and team are the record's own text, so renaming a player leaves his stored awards as
// they are.
constexpr Field<A> kAward[] = {
    FA::Text<&A::playername>("playername"),
    FA::Int<&A::playerid>("playerid"),
    FA::Int<&A::league>("league"),
    FA::Text<&A::team>("team"),
    FA::Int<&A::value>("value"),
    FA::Int<&A::season>("season"),
    FA::Int<&A::week>("week"),
    FA::Int<&A::awardtype>("awardtype"),
    FA::Text<&A::award>("award"),
};

using L = TPlayerLog;
using FL = Fields<L>;
// PayFaults looks entries up by playerid, so the id has to survive a save and a load. It is
// written with AlwaysLinkId, where the club table uses LinkId for its coaches and tactics.
constexpr Field<L> kPlayerLog[] = {
    AlwaysLinkId<L, &L::player, &L::playerid>("playerid"),
    FL::Text<&L::newsdate>("newsdate"),
    FL::Text<&L::news>("news"),
};
}  // namespace

// The three sections of this file written with WriteAllOnOneLine also name CreateRecordRun in the
// last slot; the other two leave it null.
Section TeamGameStatsSection()
{
    return {"TeamGameStats", nullptr, 0, WriteAllOnOneLine<G, kTeamGame>, CreateRecord<G>, ApplyLine<G, kTeamGame>, CreateRecordRun<G>};
}
Section HistoricalGameSection()
{
    return {"TeamHistoricalGame", nullptr, 34, WriteAllOnOneLine<H, kHistoricalGame>, CreateRecord<H>,
            ApplyLine<H, kHistoricalGame>, CreateRecordRun<H>};
}
// Has a writer of its own, but WriteHistories and ApplyLine share one table, so the keys written
// are those the reader knows.
Section TeamHistorySection()
{
    return {"TeamHistory", nullptr, 80, WriteHistories, CreateRecord<T>, ApplyLine<T, kTeamHistory>, nullptr};
}
Section AwardSection() { return {"Award", nullptr, 94, WriteAll<A, kAward>, CreateRecord<A>, ApplyLine<A, kAward>, nullptr}; }
// PayFaults shows a player's last three entries in registry order, so it relies on a load creating
// the entries in the order they were saved.
Section PlayerLogSection()
{
    return {"PlayerLog", "Players", 92, WriteAllOnOneLine<L, kPlayerLog>, CreateRecord<L>, ApplyLine<L, kPlayerLog>, CreateRecordRun<L>};
}

}  // namespace save
