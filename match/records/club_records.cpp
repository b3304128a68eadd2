// The twenty records of each club and league, checked after every counted
// match (home-and-away games and finals).
#include "match/records/club_records.h"

#include "common/text.h"
#include "match/engine/engine.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

namespace {

// Equalled() writes this text and TimesReached() looks for it, so changing it would make counts in
// texts already written read as 1.
constexpr std::string_view kTimesMarker = " times, most recently ";

// The comparison is strict in both modes: a value level with the record does not beat it and is
// left for the equalled branch of CheckTeamRecord().
bool Beats(int value, int record, RecordMode mode)
{
    return mode == RecordMode::Highest ? value > record : value < record;
}

std::string When() { return GetDateString(currentYear, currentDay) + " " + std::to_string(currentYear); }

std::string Equalled(int value, int times, const std::string &rest)
{
    return std::to_string(value) + ", " + std::to_string(times) + std::string(kTimesMarker) + When() + ", " + rest;
}

}

// For "120, 3 times, most recently ..." the count lies between the first comma with its space and
// the next " times", giving 3. A record equalled for the first time has no count yet, reads 1 and
// is rewritten with 2.
int TimesReached(const std::string &recordText)
{
    if (recordText.find(kTimesMarker) == std::string::npos)
        return 1;
    const size_t start = recordText.find(", ");
    if (start == std::string::npos)
        return 0;
    const size_t end = recordText.find(" times", start + 2);
    // Read leniently: a damaged count reads 0 rather than stopping the match.
    return StrToInt(recordText.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2));
}

void CheckTeamRecord(int slot, int value, RecordMode mode, TTeam *club, const TTeam *opponent,
                     const std::string &separator, int leagueTie)
{
    if (!club || slot < 0 || slot >= kRecordSlots)
        return;
    TLeague *league = club->league;
    const std::string opponentName = opponent ? opponent->name : std::string();
    const int record = club->recordValue[slot];

    // -1 means no record yet. It needs its own test because in Lowest mode no score or count of
    // zero or more could ever fall below it.
    if (record == -1 || Beats(value, record, mode)) {
        club->recordValue[slot] = value;
        club->recordText[slot] = std::to_string(value) + ", " + When() + ", " + separator + opponentName;
        // The league is compared only after the club's own record has fallen or was unset. Its
        // text puts the club's name before the separator, since a league record could belong to
        // several clubs.
        if (league) {
            const int leagueRecord = league->recordValue[slot];
            if (leagueRecord == -1 || Beats(value, leagueRecord, mode)) {
                league->recordValue[slot] = value;
                league->recordText[slot] =
                    std::to_string(value) + ", " + When() + ", " + club->name + separator + opponentName;
            }
        }
        return;
    }
    if (value != record)
        return;
    club->recordText[slot] = Equalled(record, TimesReached(club->recordText[slot]) + 1, separator + opponentName);
    if (leagueTie == 1 && league && league->recordValue[slot] == record)
        league->recordText[slot] = Equalled(record, TimesReached(league->recordText[slot]) + 1,
                                            club->name + separator + opponentName);
}

// Each match is checked twice, once from each club's side: s indexes the club's own numbers and o
// the opponent's. Without both teams nothing is recorded.
void TEngine::CheckRecords()
{
    if (!hometeam || !awayteam)
        return;
    struct Pass {
        TTeam *club;
        TTeam *opponent;
        const char *separator;
        int side;
    };
    const Pass passes[2] = {{hometeam, awayteam, " vs ", 0}, {awayteam, hometeam, " at ", 1}};
    for (const Pass &p : passes) {
        const int s = p.side, o = 1 - p.side;
        const int score[2] = {homescore, awayscore};
        const int goals[2] = {homegoals, awaygoals};
        const int behinds[2] = {homebehinds, awaybehinds};
        // The order must follow RecordSlot exactly, since the loop below uses the position as the
        // slot. A measure appears once for its highest and once for its lowest record, so score[s]
        // stands at 0 and 2.
        const int values[kRecordSlots] = {
            score[s],   score[o],   score[s],   score[o],   goals[s],
            goals[o],   goals[s],   goals[o],   behinds[s], behinds[o],
            behinds[s], behinds[o], score[s] + score[o], score[s] + score[o], stats_marks[s],
            stats_marks[s], stats_handballs[s], stats_handballs[s], stats_kicks[s] + stats_handballs[s],
            stats_kicks[s] + stats_handballs[s]};
        for (int slot = 0; slot < kRecordSlots; ++slot) {
            // A combined score is the same in both passes, so only the away pass may count a
            // league tie. A total of 200 that equals the league record therefore adds at most one
            // to its count, not two. The other slots pass 0 and leave the league text alone on a
            // tie.
            const bool combined = slot == kHighestCombinedScore || slot == kLowestCombinedScore;
            CheckTeamRecord(slot, values[slot], kRecordSlotInfo[slot].mode, p.club, p.opponent, p.separator,
                            s == 1 && combined ? 1 : 0);
        }
    }
}
