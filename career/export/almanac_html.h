#pragma once
// What every almanac page shares: escaped texts, the number formats of the
// tables, the rows of statistics and ladder lines, and the sorted copies of
// the records the pages walk.
#include <string>
#include <string_view>
#include <vector>

#include "career/export/export_file.h"

class TSeasonStats;
class TCareerStats;
class TTeamCareerStats;
class TTeamHistory;
class TTeamHistoricalGameStats;
class TTeam;
struct CareerCounts;

namespace almanac {

constexpr std::string_view kPageTop =
    "<html><head><title>Kallendra 2020 Almanac</title></head><body style=\"background-color:#FAFFC7;\">";
constexpr std::string_view kLadderHeader =
    "<center><table border=2><tr><td>Year</td><td>League</td><td>Pos</td><td>P</td><td>W</td><td>D</td>"
    "<td>L</td><td>For</td><td>Against</td><td>%</td><td>Points</td><td>Finals</td></tr>";
constexpr std::string_view kCareerHeader =
    "<tr><td>Name</td><td>Gms</td><td>K</td><td>Mk</td><td>HB</td><td>Disp</td><td>Disp Avg</td>"
    "<td>Goals</td><td>BH</td><td>HO</td><td>Tkl</td><td>FKs</td><td>FKA</td></tr>";

// Text of the world (names, rounds) as HTML shows it literally.
std::string Html(std::string_view text);
// The game name as page and folder names carry it: letters, digits, '-' and
// '_' only, so a name can neither leave the folder nor break a link.
std::string SafeName();
std::string LeaguePageName(int leagueId);
std::string SeasonPageName(int leagueId, int year);
std::string ClubPageName(int clubId);

// (kicks + handballs) / games as nine significant digits cut to 5 characters
// above 10, else to 4; 0 games gives 0.
std::string DisposalAverage(int kicks, int handballs, int games);
// The ladder percentage with 17 significant digits cut to 6 characters.
std::string Percentage(double pctage);

// Games, kicks, marks, handballs, disposals, average, goals, behinds,
// hit-outs, tackles, free kicks for and against as table cells.
std::string CountCells(const CareerCounts &c);
std::string CountCells(const TSeasonStats &s);
// A player's name as the tables show it: "Last, First".
std::string PlayerName(const std::string &first, const std::string &last);
// The two lines of a ladder row, the second column being `who`.
void WriteLadderRow(ExportFile &out, const TTeamHistory &h, std::string_view who);

// Sorted copies of the registries (the registries themselves are left alone).
struct SortedRecords {
    std::vector<TSeasonStats *> seasons;        // code 21
    std::vector<TCareerStats *> careers;        // code 1: most games first
    std::vector<TTeamCareerStats *> clubCareers;
    std::vector<TTeamHistory *> histories;      // newest year first
    std::vector<TTeamHistoricalGameStats *> games;  // year, league, round: descending
    std::vector<TTeam *> clubs;                 // by name
};
SortedRecords SortRecords();

}  // namespace almanac
