/*
 * Builds the one table of section descriptions, calling each block group's maker once, and hands
 * out a view of it.
 */
#include "career/save/sections.h"

#include <array>

namespace save {

// The array is made on the first call, and a row added needs the 29 raised with it: a size too
// large leaves a row whose tag and functions are null.
std::span<const Section> Sections()
{
    // The order of the file; the progress values follow the save bar.
    static const std::array<Section, 29> sections = {
        PlayerSection(),          ClubSection(),           LeagueSection(),
        FixtureSection(),         GameStatsSection(),      SeasonStatsSection(),
        TeamCareerStatsSection(), CareerStatsSection(),    TeamGameStatsSection(),
        HistoricalGameSection(),  CoachSection(),          ForecastSection(),
        GroundSection(),          NewsSection(),           ScoutingReportSection(),
        DraftPickSection(),       ContractSection(),       ContractStructureSection(),
        PlayoffSection(),         PromotionSection(),      TeamHistorySection(),
        WindowSection(),          TransactionLogSection(), PlayerLogSection(),
        AwardSection(),           ChildSection(),          TradeSection(),
        TribunalSection(),        ShortlistSection(),
    };
    // The span points into the static array, so it and pointers to its rows outlive the call.
    return sections;
}

}  // namespace save
