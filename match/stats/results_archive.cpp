// The results archive: one record per counted match, and the game explorer's
// measures over it.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/text.h"
#include "match/engine/engine.h"
#include "world/records/team_historical_game_stats.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

namespace {

// The number of tab-separated fields GameLine() writes and LogGameStats() reads; all three have to
// change together.
constexpr int kLineFields = 24;

// Goals {3, 7, 10, 14} and behinds {2, 5, 9, 12} give "3.2 7.5 10.9 14.12".
std::string QuarterText(const int32_t (&goals)[4], const int32_t (&behinds)[4])
{
    std::string text;
    for (int q = 0; q < 4; ++q) {
        if (q)
            text += ' ';
        text += std::to_string(goals[q]);
        text += '.';
        text += std::to_string(behinds[q]);
    }
    return text;
}

// The winner's deficit after the quarter (0-based entry); -1 for a draw or a
// winner who was not behind then.
int Comeback(const TTeamHistoricalGameStats &r, int entry)
{
    const int h = r.homescore[3], a = r.awayscore[3];
    if (h == a)
        return -1;
    // With a final 90 to 80 for the home side and 60 to 75 at the entry, the deficit is 15; had
    // the home side led then, the difference would be negative and the result -1.
    const int deficit = h > a ? r.awayscore[entry] - r.homescore[entry] : r.homescore[entry] - r.awayscore[entry];
    return deficit > 0 ? deficit : -1;
}

}

// Archives the match held by the engine. A missing club or stadium is stored as id 0, a missing
// club's name as empty text, and the league is taken from the home club.
TTeamHistoricalGameStats *TTeamHistoricalGameStats::LogGame(const TEngine &e)
{
    TTeamHistoricalGameStats *r = New();
    r->home = e.hometeam ? e.hometeam->id : 0;
    r->away = e.awayteam ? e.awayteam->id : 0;
    r->hometeam = e.hometeam ? e.hometeam->name : std::string();
    r->awayteam = e.awayteam ? e.awayteam->name : std::string();
    r->week = e.week;
    r->date = GetFullDateString(currentYear, currentDay, 1);
    r->stadium = e.stadium ? e.stadium->id : 0;
    r->year = currentYear;
    r->league = e.hometeam ? e.hometeam->GetLeagueId() : 0;
    r->homegoals = e.homegoals;
    r->awaygoals = e.awaygoals;
    r->homebehinds = e.homebehinds;
    r->awaybehinds = e.awaybehinds;
    r->strRound = e.strRound;
    for (int q = 0; q < 4; ++q) {
        // A goal counts six and a behind one, so 3 goals and 2 behinds make 20. The engine's
        // quarter counters have to be running totals, since the measures take entry 3 as the final
        // score.
        r->homescore[q] = e.homequartergoals[q] * 6 + e.homequarterbehinds[q];
        r->awayscore[q] = e.awayquartergoals[q] * 6 + e.awayquarterbehinds[q];
    }
    r->homescorestring = QuarterText(e.homequartergoals, e.homequarterbehinds);
    r->awayscorestring = QuarterText(e.awayquartergoals, e.awayquarterbehinds);
    return r;
}

TTeamHistoricalGameStats *TTeamHistoricalGameStats::LogGameStats(const std::string &line)
{
    std::vector<std::string> f = SplitFields(line, '\t');
    // A short line is filled up with empty fields, so every index below exists; surplus fields are
    // kept but not read.
    f.resize(std::max<size_t>(f.size(), kLineFields));
    // Numbers are addressed from 1 and texts straight from 0: n(5) reads f[4], and the date in
    // f[5] is the sixth field.
    auto n = [&](int field) { return StrToInt(f[field - 1]); };
    TTeamHistoricalGameStats *r = New();
    r->home = n(1);
    r->away = n(2);
    r->hometeam = f[2];
    r->awayteam = f[3];
    r->week = n(5);
    r->date = f[5];
    r->stadium = n(7);
    r->year = n(8);
    r->league = n(9);
    r->homegoals = n(10);
    r->awaygoals = n(11);
    r->homebehinds = n(12);
    r->awaybehinds = n(13);
    r->strRound = f[13];
    for (int q = 0; q < 4; ++q) {
        // Home scores take fields 15 to 18 and away scores 19 to 22, which leaves f[22] and f[23]
        // for the two quarter texts.
        r->homescore[q] = n(15 + q);
        r->awayscore[q] = n(19 + q);
    }
    r->homescorestring = f[22];
    r->awayscorestring = f[23];
    return r;
}

std::string TTeamHistoricalGameStats::GameLine() const
{
    // The order is the line format itself: LogGameStats() picks fields by position, so moving one
    // here means moving it there.
    const std::string fields[] = {
        std::to_string(home),        std::to_string(away),        hometeam,
        awayteam,                    std::to_string(week),        date,
        std::to_string(stadium),     std::to_string(year),        std::to_string(league),
        std::to_string(homegoals),   std::to_string(awaygoals),   std::to_string(homebehinds),
        std::to_string(awaybehinds), strRound,                    std::to_string(homescore[0]),
        std::to_string(homescore[1]), std::to_string(homescore[2]), std::to_string(homescore[3]),
        std::to_string(awayscore[0]), std::to_string(awayscore[1]), std::to_string(awayscore[2]),
        std::to_string(awayscore[3]), homescorestring,             awayscorestring};
    std::string line;
    for (const std::string &field : fields) {
        if (&field != &fields[0])
            line += '\t';
        line += field;
    }
    return line;
}

// Gives the value a measure ranks this game by, or -1 where the measure does not apply to it. An
// unknown measure hands back the present sort field, so GetSortField() then changes nothing.
int TTeamHistoricalGameStats::MeasureValue(int measure) const
{
    const int h = homescore[3], a = awayscore[3];
    const int homeShots = homegoals + homebehinds, awayShots = awaygoals + awaybehinds;
    // A draw counts as an away win here, so measures built on the winner's or loser's shots have
    // to rule out h == a themselves.
    const bool homeWon = h > a;
    const int winnerShots = homeWon ? homeShots : awayShots;
    const int loserShots = homeWon ? awayShots : homeShots;
    switch (measure) {
    case 1: return std::max(h, a);
    case 2: return std::min(h, a);
    case 3: return std::abs(h - a);
    case 4:
    case 5: return h + a;
    case 6: return std::max(homeShots, awayShots);
    case 7: return std::min(homeShots, awayShots);
    case 8: return Comeback(*this, 2);
    case 9: return Comeback(*this, 1);
    case 10: return Comeback(*this, 0);
    // Unlike measure 2, this leaves draws out.
    case 11: return h == a ? -1 : std::min(h, a);
    // A winner with fewer shots: 10 goals 5 behinds (65 points, 15 shots) against 8 goals 14
    // behinds (62 points, 22 shots) gives a margin of 3 here and 7 shots in the next measure.
    case 12: return h != a && winnerShots < loserShots ? std::abs(h - a) : -1;
    case 13: return h != a && winnerShots < loserShots ? loserShots - winnerShots : -1;
    case 14: return std::max(homegoals, awaygoals);
    case 15: return std::max(homescore[0], awayscore[0]);
    // Scores are running totals, so a quarter's own score is a difference: 20 then 47 means 27 in
    // the second quarter.
    case 16: return std::max(homescore[1] - homescore[0], awayscore[1] - awayscore[0]);
    case 17: return std::max(homescore[2] - homescore[1], awayscore[2] - awayscore[1]);
    case 18: return std::max(homescore[3] - homescore[2], awayscore[3] - awayscore[2]);
    case 19: return std::min(homegoals, awaygoals);
    default: return sortfield;
    }
}

void TTeamHistoricalGameStats::GetSortField()
{
    // Despite the name, 1 puts the smallest value first. This overwrites the year orders -1 and
    // -2, so those have to be chosen after this call.
    sortdesc = (sortby == 2 || sortby == 5 || sortby == 7 || sortby == 19) ? 1 : 0;
    for (TTeamHistoricalGameStats *r : list)
        r->sortfield = r->MeasureValue(sortby);
}

// Modes 0 and 1 compare stored sort fields, so GetSortField() has to run before the sort and again
// after sortby or the records change. Mode -2 puts the latest year first, then the higher league
// id.
int TTeamHistoricalGameStats::Compare(const TTeamHistoricalGameStats *a, const TTeamHistoricalGameStats *b)
{
    auto desc = [](auto x, auto y) { return x > y ? -1 : (x < y ? 1 : 0); };
    switch (sortdesc) {
    case 0: return desc(a->sortfield, b->sortfield);
    case 1: return -desc(a->sortfield, b->sortfield);
    case -2:
        if (int c = desc(a->year, b->year))
            return c;
        if (int c = desc(a->league, b->league))
            return c;
        // By character codes, so "9" comes before "10" and "10" before "1".
        return desc(a->strRound, b->strRound);
    case -1:
        // Oldest first: the year list offers each year once, in order.
        if (int c = -desc(a->year, b->year))
            return c;
        return -desc(a->week, b->week);
    default: return 0;
    }
}

void TTeamHistoricalGameStats::SortList() { list.Sort(&Compare); }
