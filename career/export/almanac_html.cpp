/*
 * Produces the pieces the almanac pages are assembled from: escaped text, page names, number cells
 * and sorted record lists. File names and the links to them come from the same name functions, so
 * the two agree. The cell helpers rely on a shared convention in which the caller opens the first
 * cell and closes the last one. SortRecords has to run before any page is written, because the
 * page writers filter its lists in order and do no sorting themselves.
 */
#include "career/export/almanac_html.h"

#include <cstdio>

#include "common/stable_sort.h"
#include "world/records/career_stats.h"
#include "world/records/season_stats.h"
#include "world/records/team.h"
#include "world/records/team_historical_game_stats.h"
#include "world/records/team_history.h"
#include "world/records/game_state.h"

namespace almanac {

// Goes character by character, so the ampersands it adds are not escaped again. A second call on
// the result would escape them, so text must pass through here exactly once. Both quote characters
// are covered, which also makes the result fit inside an attribute.
std::string Html(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

namespace {
// Shortens by dropping characters, so the numbers cut with it are truncated and not rounded. Text
// shorter than n comes back whole.
std::string Cut(const char *text, size_t n) { return std::string(text).substr(0, n); }
}  // namespace

// Page names carry the game name, so it is cut down to characters that are
// safe both as a file name and inside a link.
std::string SafeName()
{
    // An empty game name becomes "game", so page names never start with a bare underscore from a
    // missing name. As an example, "My Game: 1" gives "My_Game__1", one underscore for each
    // replaced character.
    std::string out = gamename.empty() ? std::string("game") : gamename;
    for (char &c : out) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_';
        if (!keep)
            c = '_';
    }
    return out;
}

// Links and files must both take their names from these functions. With the game name "Demo",
// league 3 gives "Demo_league_3.html" and its 2021 season "Demo_league_3_2021.html".
std::string LeaguePageName(int leagueId) { return SafeName() + "_league_" + std::to_string(leagueId) + ".html"; }
std::string SeasonPageName(int leagueId, int year)
{
    return SafeName() + "_league_" + std::to_string(leagueId) + "_" + std::to_string(year) + ".html";
}
std::string ClubPageName(int clubId) { return SafeName() + "_team_" + std::to_string(clubId) + ".html"; }

std::string DisposalAverage(int kicks, int handballs, int games)
{
    // The games check also avoids dividing by zero. 25 disposals in 2 games print as "12.5000000"
    // and are cut to "12.50", while 20 in 3 games become "6.66". An average of exactly 10 takes
    // the shorter cut and shows "10.0".
    const float avg = games < 1 ? 0.0f : static_cast<float>(kicks + handballs) / static_cast<float>(games);
    char text[64];
    std::snprintf(text, sizeof text, "%#.9g", static_cast<double>(avg));
    return Cut(text, avg > 10.0f ? 5 : 4);
}

std::string Percentage(double pctage)
{
    char text[64];
    // The # flag keeps trailing zeros, so there are enough characters to cut: 100 shows as
    // "100.00" and 98.5 as "98.500".
    std::snprintf(text, sizeof text, "%#.17g", pctage);
    return Cut(text, 6);
}

namespace {
// Each value is preceded by the end of the previous cell and the start of its own. The caller must
// therefore have a cell open already and must close the last one. Values go in as they are, so
// text has to be escaped beforehand.
std::string Cells(std::initializer_list<std::string> values)
{
    std::string out;
    for (const std::string &v : values) {
        out += "</td><td>";
        out += v;
    }
    return out;
}

// A template because career counts and season stats share these field names. The order of the
// cells must match the count columns in kCareerHeader and in the season page's player table.
template <class R>
std::string CountCellsOf(const R &r)
{
    using std::to_string;
    return Cells({to_string(r.games), to_string(r.kicks), to_string(r.marks), to_string(r.handballs),
                  to_string(r.kicks + r.handballs), DisposalAverage(r.kicks, r.handballs, r.games),
                  to_string(r.goals), to_string(r.behinds), to_string(r.hitouts), to_string(r.tackles),
                  to_string(r.freekicksfor), to_string(r.freekicksagainst)});
}
}  // namespace

std::string CountCells(const CareerCounts &c) { return CountCellsOf(c); }
std::string CountCells(const TSeasonStats &s) { return CountCellsOf(s); }

std::string PlayerName(const std::string &first, const std::string &last) { return Html(last + ", " + first); }

// The second column is written as given, so callers pass it already escaped. Games played is not
// read from the record but summed: 12 wins, 1 draw and 9 losses show as 22.
void WriteLadderRow(ExportFile &out, const TTeamHistory &h, std::string_view who)
{
    using std::to_string;
    out.WriteLine("<tr><td>" + to_string(h.year) + "</td><td>" + std::string(who) + "</td><td>" + to_string(h.rank) +
                  "</td>");
    out.WriteLine("<td>" + to_string(h.wins + h.draws + h.losses) +
                  Cells({to_string(h.wins), to_string(h.draws), to_string(h.losses), to_string(h.goals),
                         to_string(h.against), Percentage(h.pctage), to_string(h.points), Html(h.finals)}) +
                  "</td></tr>");
}

namespace {
template <class T>
std::vector<T *> Copy()
{
    // Only pointers are copied. Sorting them leaves the registry order alone, but the records
    // themselves must stay alive for as long as the SortedRecords is used.
    return T::list.Snapshot();
}
}  // namespace

SortedRecords SortRecords()
{
    SortedRecords r;
    r.seasons = Copy<TSeasonStats>();
    // The sort order is a static member shared with the rest of the program, so it is saved, set
    // for this one sort and put back. The game and club sorts below do the same.
    const int seasonCode = TSeasonStats::sorttype;
    TSeasonStats::sorttype = 21;
    StableMergeSort(r.seasons, &TSeasonStats::Compare);
    TSeasonStats::sorttype = seasonCode;

    auto byGames = [](const CareerCounts *a, const CareerCounts *b) { return CompareCareerCounts(a, b, 1); };
    r.careers = Copy<TCareerStats>();
    StableMergeSort(r.careers, byGames);
    r.clubCareers = Copy<TTeamCareerStats>();
    StableMergeSort(r.clubCareers, byGames);

    r.histories = Copy<TTeamHistory>();
    StableMergeSort(r.histories, &TTeamHistory::Compare);

    r.games = Copy<TTeamHistoricalGameStats>();
    const int gameOrder = TTeamHistoricalGameStats::sortdesc;
    TTeamHistoricalGameStats::sortdesc = -2;
    StableMergeSort(r.games, &TTeamHistoricalGameStats::Compare);
    TTeamHistoricalGameStats::sortdesc = gameOrder;

    r.clubs = Copy<TTeam>();
    const int clubOrder = TTeam::sortby;
    TTeam::sortby = 1;
    StableMergeSort(r.clubs, [](const TTeam *a, const TTeam *b) { return a->Compare(b); });
    TTeam::sortby = clubOrder;
    return r;
}

}  // namespace almanac
