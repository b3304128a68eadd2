// The player statistics blocks: per game, per season, per league and club,
// per league; each section has its heading line.
#include "career/save/link_fields.h"
#include "career/save/sections.h"
#include "world/records/career_stats.h"
#include "world/records/game_stats.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/season_stats.h"
#include "world/records/team.h"

// The sizes the tables below were written for (64-bit). A field added to a
// record stops the build here until it is saved, or noted here as never read.
static_assert(sizeof(TGameStats) == 312, "a field was added to TGameStats: save it in this file's table, then update the size");
static_assert(sizeof(TSeasonStats) == 224, "a field was added to TSeasonStats: save it in this file's table, then update the size");
static_assert(sizeof(TTeamCareerStats) == 120, "a field was added to TTeamCareerStats: save it in this file's table, then update the size");
// Both career records have the same size and share the rows of CareerTable. A member added to that
// table has to exist under the same name in both, or one of the two tables below will not compile.
static_assert(sizeof(TCareerStats) == 120, "a field was added to TCareerStats: save it in this file's table, then update the size");

namespace save {

namespace {
using G = TGameStats;
using FG = Fields<G>;

// The player is linked, but season, league and team are bare numbers, and the opponent, the result
// and the club's abbreviation are stored as text. Keys are part of the file format and may differ
// from the member: uncontestedpossessions is saved as "uncontestedpossesions", so changing that
// string would cut the row off from values saved before.
constexpr Field<G> kGame[] = {
    AlwaysLinkId<G, &G::player, &G::playerid>("playerid"),
    FG::Int<&G::season>("season"),
    FG::Int<&G::league>("league"),
    FG::Int<&G::team>("team"),
    FG::Int<&G::week>("week"),
    FG::Int<&G::year>("year"),
    FG::Int<&G::gameid>("gameid"),
    FG::Text<&G::date>("date"),
    FG::Text<&G::opponent>("opponent"),
    FG::Text<&G::result>("result"),
    FG::Int<&G::spoils>("spoils"),
    FG::Int<&G::kicks>("kicks"),
    FG::Int<&G::marks>("marks"),
    FG::Int<&G::handballs>("handballs"),
    FG::Int<&G::goals>("goals"),
    FG::Int<&G::behinds>("behinds"),
    FG::Int<&G::hitouts>("hitouts"),
    FG::Int<&G::tackles>("tackles"),
    FG::Int<&G::reboundfifties>("reboundfifties"),
    FG::Int<&G::insidefifties>("insidefifties"),
    FG::Int<&G::clearances>("clearances"),
    FG::Int<&G::clangers>("clangers"),
    FG::Int<&G::freekicksfor>("freekicksfor"),
    FG::Int<&G::freekicksagainst>("freekicksagainst"),
    FG::Int<&G::talvenor>("talvenor"),
    FG::Int<&G::contestedpossessions>("contestedpossessions"),
    FG::Int<&G::uncontestedpossessions>("uncontestedpossesions"),
    FG::Int<&G::marksinside50>("marksinside50"),
    FG::Int<&G::bounces>("bounces"),
    FG::Int<&G::assists>("assists"),
    FG::Int<&G::minutes>("minutes"),
    FG::Int<&G::subbedoff>("subbedoff"),
    FG::Int<&G::metersgained>("metersgained"),
    FG::Int<&G::possessions>("possessions"),
    FG::Int<&G::attempts>("attempts"),
    FG::Int<&G::metersgained>("metersgained"),
    FG::Int<&G::effectivepossessions>("effectivepossessions"),
    // Read as text: a finals round's name ("Grand Final") must survive.
    FG::Text<&G::strRound>("strRound"),
    FG::Int<&G::gamescore>("gamescore"),
    FG::Text<&G::teamabbr>("teamabbr"),
};

using S = TSeasonStats;
using FS = Fields<S>;
// Here league and team are links with their own id members, saved as "leagueid" and "teamid",
// whereas a game line holds them as the plain numbers "league" and "team". The member
// marksinsidefifty shares the key "marksinside50" with the game table, where the member is itself
// called marksinside50. The club's name and the league's abbreviation are saved beside the links
// as text.
constexpr Field<S> kSeason[] = {
    LinkId<S, &S::player, &S::playerid>("playerid"),
    FS::Int<&S::season>("season"),
    LinkId<S, &S::league, &S::leagueid>("leagueid"),
    LinkId<S, &S::team, &S::teamid>("teamid"),
    FS::Int<&S::games>("games"),
    FS::Int<&S::season>("season"),
    FS::Int<&S::spoils>("spoils"),
    FS::Int<&S::kicks>("kicks"),
    FS::Int<&S::marks>("marks"),
    FS::Int<&S::handballs>("handballs"),
    FS::Int<&S::goals>("goals"),
    FS::Int<&S::behinds>("behinds"),
    FS::Int<&S::hitouts>("hitouts"),
    FS::Int<&S::tackles>("tackles"),
    FS::Int<&S::reboundfifties>("reboundfifties"),
    FS::Int<&S::insidefifties>("insidefifties"),
    FS::Int<&S::clearances>("clearances"),
    FS::Int<&S::clangers>("clangers"),
    FS::Int<&S::freekicksfor>("freekicksfor"),
    FS::Int<&S::freekicksagainst>("freekicksagainst"),
    FS::Int<&S::talvenor>("talvenor"),
    FS::Int<&S::contestedpossessions>("contestedpossessions"),
    FS::Int<&S::uncontestedpossessions>("uncontestedpossesions"),
    FS::Int<&S::marksinsidefifty>("marksinside50"),
    FS::Int<&S::bounces>("bounces"),
    FS::Int<&S::assists>("assists"),
    FS::Int<&S::minutes>("minutes"),
    FS::Int<&S::subbedoff>("subbedoff"),
    FS::Ints<&S::goalaccuracy>("goalaccuracy"),
    FS::Int<&S::gamescore>("gamescore"),
    FS::Int<&S::jumpernumber>("jumpernumber"),
    FS::Text<&S::teamname>("teamname"),
    FS::Text<&S::leagueabbr>("leagueabbr"),
};

// Both career records carry the same lines.
template <class T>
constexpr auto CareerTable()
{
    using F = Fields<T>;
    // A std::array is returned because a function cannot return a built-in array. The 26 must be
    // changed along with the rows: one row too many does not compile, but one too few is accepted,
    // and the language fills the gap with a value-initialised row that names no member. The word
    // template before Int is needed because F depends on T; without it the compiler would read the
    // following < as less-than.
    return std::array<Field<T>, 26>{
        LinkId<T, &T::player, &T::playerid>("playerid"),
        F::template Int<&T::league>("league"),
        F::template Int<&T::team>("team"),
        F::template Int<&T::games>("games"),
        F::template Int<&T::spoils>("spoils"),
        F::template Int<&T::kicks>("kicks"),
        F::template Int<&T::marks>("marks"),
        F::template Int<&T::handballs>("handballs"),
        F::template Int<&T::goals>("goals"),
        F::template Int<&T::behinds>("behinds"),
        F::template Int<&T::hitouts>("hitouts"),
        F::template Int<&T::tackles>("tackles"),
        F::template Int<&T::reboundfifties>("reboundfifties"),
        F::template Int<&T::insidefifties>("insidefifties"),
        F::template Int<&T::clearances>("clearances"),
        F::template Int<&T::clangers>("clangers"),
        F::template Int<&T::freekicksfor>("freekicksfor"),
        F::template Int<&T::freekicksagainst>("freekicksagainst"),
        F::template Int<&T::talvenor>("talvenor"),
        F::template Int<&T::contestedpossessions>("contestedpossessions"),
        F::template Int<&T::uncontestedpossessions>("uncontestedpossesions"),
        F::template Int<&T::marksinsidefifty>("marksinside50"),
        F::template Int<&T::bounces>("bounces"),
        F::template Int<&T::assists>("assists"),
        F::template Int<&T::minutes>("minutes"),
        F::template Int<&T::subbedoff>("subbedoff"),
    };
}

// The table is built at compile time and kept at namespace scope, which gives it the fixed address
// it needs to be passed as a template argument to WriteAllOnOneLine and ApplyLine.
constexpr auto kTeamCareer = CareerTable<TTeamCareerStats>();
// A second table is needed although the rows look alike: a pointer to a member belongs to one
// class, so the rows made for TTeamCareerStats cannot be used on a TCareerStats.
constexpr auto kCareer = CareerTable<TCareerStats>();
}  // namespace

// The second entry is the heading line, here the same word as the block's name. The last entry,
// null in the blocks without a heading, is CreateRecordRun, so these sections have a second way of
// making records beside CreateRecord. Both must name the record type that ApplyLine fills.
Section GameStatsSection() { return {"GameStats", "GameStats", 24, WriteAllOnOneLine<G, kGame>, CreateRecord<G>, ApplyLine<G, kGame>, CreateRecordRun<G>}; }
Section SeasonStatsSection()
{
    // No filter is passed, so a season without a linked player or club is not held back by this
    // section.
    return {"SeasonStats", "SeasonStats", 0, WriteAllOnOneLine<S, kSeason>, CreateRecord<S>, ApplyLine<S, kSeason>, CreateRecordRun<S>};
}
Section TeamCareerStatsSection()
{
    // The record type is spelled out in each template, as both career blocks come from the same
    // generic table. Type and table must change together: kCareer in this entry would not fit
    // TTeamCareerStats, since its rows point into the other class.
    return {"TeamCareerStats", "TeamCareerStats", 0, WriteAllOnOneLine<TTeamCareerStats, kTeamCareer>,
            CreateRecord<TTeamCareerStats>, ApplyLine<TTeamCareerStats, kTeamCareer>, CreateRecordRun<TTeamCareerStats>};
}
Section CareerStatsSection()
{
    // This block has the same keys as the one for TTeamCareerStats, so a line's keys do not show
    // which of the two it belongs to. The heading and the block's name make the difference and
    // must stay distinct.
    return {"CareerStats", "CareerStats", 28, WriteAllOnOneLine<TCareerStats, kCareer>, CreateRecord<TCareerStats>,
            ApplyLine<TCareerStats, kCareer>, CreateRecordRun<TCareerStats>};
}

}  // namespace save
