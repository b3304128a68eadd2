/*
 * Fixes the position, title and direction of each club and league record. The enum values index
 * the table at the end as well as the value and text arrays of clubs and leagues, and
 * TEngine::CheckRecords() lists its match values in the same order. A slot added or moved here
 * must therefore move in all of those places together.
 */
#pragma once
#include <array>
#include <string_view>

// The twenty club and league records, by slot.
enum RecordSlot {
    kHighestScore = 0,
    kHighestScoreOpponent,
    kLowestScore,
    kLowestScoreOpponent,
    kMostGoals,
    kMostGoalsOpponent,
    kFewestGoals,
    kFewestGoalsOpponent,
    kMostBehinds,
    kMostBehindsOpponent,
    kFewestBehinds,
    kFewestBehindsOpponent,
    kHighestCombinedScore,
    kLowestCombinedScore,
    // From here a measure has two slots instead of four, because the opponent's figure is not
    // kept.
    kMostMarks,
    kFewestMarks,
    kMostHandballs,
    kFewestHandballs,
    kMostDisposals,
    kFewestDisposals,
    // Being last, it equals the number of slots, 20, and serves as array size and upper bound, not
    // as a record.
    kRecordSlots
};

// Whether a slot keeps the highest or the lowest value reached.
enum class RecordMode { Highest, Lowest };

struct RecordSlotInfo {
    std::string_view title;
    RecordMode mode;
};

// Rows are matched to slots by position alone. A row left out at the end would still compile, with
// an empty title and Highest as its mode.
inline constexpr std::array<RecordSlotInfo, kRecordSlots> kRecordSlotInfo = {{
    {"Highest Score", RecordMode::Highest},
    {"Highest Score, Opponent", RecordMode::Highest},
    {"Lowest Score", RecordMode::Lowest},
    {"Lowest Score, Opponent", RecordMode::Lowest},
    {"Most Goals", RecordMode::Highest},
    {"Most Goals, Opponent", RecordMode::Highest},
    {"Fewest Goals", RecordMode::Lowest},
    {"Fewest Goals, Opponent", RecordMode::Lowest},
    {"Most Behinds", RecordMode::Highest},
    {"Most Behinds, Opponent", RecordMode::Highest},
    {"Fewest Behinds", RecordMode::Lowest},
    {"Fewest Behinds, Opponent", RecordMode::Lowest},
    {"Highest combined score", RecordMode::Highest},
    {"Lowest combined score", RecordMode::Lowest},
    {"Most marks", RecordMode::Highest},
    {"Fewest marks", RecordMode::Lowest},
    {"Most handballs in a game", RecordMode::Highest},
    {"Fewest handballs in a game", RecordMode::Lowest},
    {"Most disposals in a game", RecordMode::Highest},
    {"Fewest disposals in a game", RecordMode::Lowest},
}};
