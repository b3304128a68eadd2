// The league's team of the year: the best 22 by position.
#include <array>
#include <utility>

#include "match/awards/award_common.h"
#include "match/awards/stats_news.h"
#include "match/history/history_line.h"
#include "world/records/codes.h"
#include "world/records/season_stats.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {

constexpr int kSortGameScoreAndWins = 22;
// Slots 0 to 17 are set positions and 18 to 21 the interchange.
constexpr int kSideSlots = 22;
constexpr int kSideFirstInterchange = 18;
using PlayerPosition::kCentre;

// The slots of each PlayerPosition (first, last); position 0 has none.
constexpr std::array<std::pair<int, int>, 8> kPositionSlots = {
    {{-1, -2}, {0, 2}, {3, 5}, {6, 8}, {9, 11}, {12, 14}, {15, 15}, {16, 17}}};

// Takes the first free slot from first to last and returns false when all are filled. It never
// replaces anyone, so the order in which records arrive decides who gets in.
bool Place(std::array<TSeasonStats *, kSideSlots> &side, TSeasonStats *r, int first, int last)
{
    for (int slot = first; slot <= last; ++slot) {
        if (!side[slot]) {
            side[slot] = r;
            return true;
        }
    }
    return false;
}

// A player without a position has no line of his own: he may still make the
// side on the interchange.
void Pick(std::array<TSeasonStats *, kSideSlots> &side, TSeasonStats *r)
{
    const TPlayer *p = r->player;
    // Any position outside 1 to 7 becomes 0, which keeps the index into kPositionSlots within the
    // table.
    const int pos = p->position >= 1 && p->position <= 7 ? p->position : 0;
    if (pos && Place(side, r, kPositionSlots[pos].first, kPositionSlots[pos].second))
        return;
    // A second chance for centres, including those with it as second position, once their own line
    // is full.
    if ((p->position == kCentre || p->position2 == kCentre) && Place(side, r, 16, 17))
        return;
    // The last resort. Position 1 owns slots 0 to 2, so its fourth-ranked player, if not a centre,
    // lands in slot 18; when the interchange is full as well, he is left out.
    Place(side, r, kSideFirstInterchange, kSideSlots - 1);
}

std::string Separator(int slot)
{
    if (slot == kSideFirstInterchange)
        return ", \r Interchange: ";
    // Each of these slots begins a new line of the side, so its name starts on a fresh row of the
    // news text.
    if (slot == 3 || slot == 6 || slot == 9 || slot == 12 || slot == 15)
        return "\r";
    return ", ";
}

}

void TLeague::GetBest22()
{
    // The braces set every slot to null, which Place reads as free.
    std::array<TSeasonStats *, kSideSlots> side{};
    {
        // The inner block ends the ranking early, so the global list is back in its earlier order
        // before any award is written. The side still points at the same records.
        SeasonRanking ranking(kSortGameScoreAndWins);
        for (TSeasonStats *r : ranking.Of(this))
            Pick(side, r);
    }
    const std::string text = LeagueAwardText(this, strAllAustralian);
    std::string names;
    for (int slot = 0; slot < kSideSlots; ++slot) {
        const TSeasonStats *r = side[slot];
        if (!r)
            continue;
        TPlayer *p = r->player;
        const bool bench = slot >= kSideFirstInterchange;
        // The slot number is stored as the award's value, so the record keeps the player's place
        // in the side, 0 to 21.
        MakeAward(p, *this, kAwardClubOrTeamOfYear, slot, text);
        WriteHistoryLine(p, "Named to the " + std::to_string(season) + " " + text + (bench ? " (interchange)" : ""));
        // A player without a club still gets the award and history line and appears in the team
        // list, but has no news item of his own.
        if (p->team)
            CreateStatsNews(FullName(p) + " named to the " + text,
                            FullName(p) + " was named to the " + text + " this season" +
                                (bench ? " as an interchange player" : "") + ".",
                            -1, p->team->id, -1, HeadCoachId(p->team), 1);
        // The first name needs no separator, but slot 18 always writes its text because that
        // carries the interchange label.
        if (!names.empty() || slot == kSideFirstInterchange)
            names += Separator(slot);
        names += FullName(p) + (p->team ? " (" + p->team->abbr + ")" : std::string());
    }
    const std::string headline = strAllAustralian + " team named";
    const std::string body = "The " + abbr + " announced today this year's " + strAllAustralian +
                             " award winners, comprising the best 22 players in the competition by position.\r\r"
                             "This year's team: " +
                             names;
    CreateStatsNews(headline, body, id, -1, -1, -1, 1);
    NewsToHeadCoaches(this, headline, body);
}
