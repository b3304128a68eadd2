// A league's page (honour roll and career leaders) and its season pages
// (ladder, results and player statistics).
#include <climits>

#include "career/export/almanac_pages.h"
#include "common/paths.h"
#include "world/records/career_stats.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/season_stats.h"
#include "world/records/team.h"
#include "world/records/team_historical_game_stats.h"
#include "world/records/team_history.h"

namespace almanac {

namespace {

// Shared opening of the league page and its season pages. It leaves the body open, so each caller
// has to write the closing tags before committing.
std::string LeagueTop(const TLeague &league)
{
    return std::string(kPageTop) + "<h3>" + Html(league.name) +
           " Almanac</h3><center>[<a href=\"index.html\">Index</a>]</center>";
}

// Collects one row of the honour roll while the history records of that year go by. INT_MIN marks
// that no year has been met yet.
struct HonourYear {
    int year = INT_MIN;
    std::string premiers, runnersUp, minorPremiers, woodenSpoon;
    bool AnyKnown() const
    {
        return !premiers.empty() || !runnersUp.empty() || !minorPremiers.empty() || !woodenSpoon.empty();
    }
};

// Club names are stored raw in HonourYear and escaped here, just before they are written. The year
// links to the season page, whose name comes from the same function that names the file.
void WriteHonourYear(ExportFile &out, int leagueId, const HonourYear &y)
{
    const std::string year = std::to_string(y.year);
    out.WriteLine("<tr><td><a href=\"" + SeasonPageName(leagueId, y.year) + "\">" + year + "</a></td><td>" +
                  Html(y.premiers) + "</td><td>" + Html(y.runnersUp) + "</td><td>" + Html(y.minorPremiers) +
                  "</td><td>" + Html(y.woodenSpoon) + "</td></tr>");
}

// The honour roll; gives back every year met, in the order met.
std::vector<int> WriteHonourRoll(ExportFile &out, const SortedRecords &r, int leagueId)
{
    out.WriteLine("<center><table border=2><tr><td>Year</td><td>Premiers</td><td>Runners Up</td>"
                  "<td>Minor Premiers</td><td>Wooden Spoon</td></tr>");
    std::vector<int> years;
    HonourYear current;
    // Relies on the histories being sorted by year: once other leagues are skipped, the records of
    // one year follow each other, so a change of year means the previous row is complete. Out of
    // order, a year would get several rows and appear in the returned list more than once.
    for (const TTeamHistory *h : r.histories) {
        if (h->leagueid != leagueId)
            continue;
        if (h->year != current.year) {
            if (current.year != INT_MIN)
                WriteHonourYear(out, leagueId, current);
            current = HonourYear{};
            current.year = h->year;
            // Noted when the year is first met, whether or not its row gets any names, because
            // WriteLeaguePages writes a season page for each year in this list.
            years.push_back(h->year);
        }
        if (h->finals == "Premiers")
            current.premiers = h->name;
        else if (h->finals == "Runners-Up")
            current.runnersUp = h->name;
        else if (h->finals == "Wooden Spoon")
            current.woodenSpoon = h->name;
        // Tested apart from the finals result, since one club can fill two columns: a record with
        // rank 1 and "Premiers" is both minor premier and premier.
        if (h->rank == 1)
            current.minorPremiers = h->name;
    }
    // The newest year may be a season still in progress.
    if (current.year != INT_MIN && current.AnyKnown())
        WriteHonourYear(out, leagueId, current);
    out.WriteLine("</table></center>");
    return years;
}

// Expects r.games sorted so that the matches of a round stand together, because a round heading is
// written whenever the round text differs from that of the match before.
void WriteResults(ExportFile &out, const SortedRecords &r, int leagueId, int year)
{
    out.WriteLine("<div><center><table border=2>");
    // Starts empty, so matches at the top of the list with no round text are written without a
    // heading.
    std::string round;
    for (const TTeamHistoricalGameStats *g : r.games) {
        if (g->year != year || g->league != leagueId)
            continue;
        if (g->strRound != round) {
            round = g->strRound;
            out.WriteLine("<tr><td colspan=4>Round " + Html(round) + "</td></tr>");
        }
        // The name stored with the match wins, so an old result keeps the name recorded then. Only
        // when it is empty is the club looked up by id, and an id that is not found gives an empty
        // cell.
        auto clubName = [](const std::string &name, int id) {
            if (!name.empty())
                return name;
            const TTeam *club = TTeam::list.FindById(id);
            return club ? club->name : std::string();
        };
        // A match takes three table rows: home side with the date, away side with an empty date
        // cell, then a blank spacer row.
        out.WriteLine("<tr><td>" + Html(g->date) + "</td><td>" + Html(clubName(g->hometeam, g->home)) +
                      "</td><td><b>" + std::to_string(g->homescore[3]) + "</b></td><td>" +
                      Html(g->homescorestring) + "</td></tr>");
        out.WriteLine("<tr><td></td><td>" + Html(clubName(g->awayteam, g->away)) + "</td><td><b>" +
                      std::to_string(g->awayscore[3]) + "</b></td><td>" + Html(g->awayscorestring) + "</td></tr>");
        out.WriteLine("<tr><td colspan=4></td></tr>");
    }
    out.WriteLine("</table></center></div>");
}

void WritePlayerStats(ExportFile &out, const SortedRecords &r, int leagueId, int year)
{
    // The table is opened at the first matching record and closed only if it was opened, so a
    // season without player statistics adds nothing to the page.
    bool any = false;
    for (const TSeasonStats *s : r.seasons) {
        if (s->season != year || s->LeagueId() != leagueId || !s->player)
            continue;
        if (!any) {
            out.WriteLine("<center><div><table style=\"border-spacing:2px 2px border:1px solid black\">");
            out.WriteLine("<tr class=\"header\"><td>Name</td><td>Team</td><td>Gms</td><td>K</td><td>Mk</td>"
                          "<td>HB</td><td>Disp</td><td>Disp Avg</td><td>Goals</td><td>BH</td><td>HO</td>"
                          "<td>Tkl</td><td>FKs</td><td>FKA</td></tr>");
            any = true;
        }
        // Falls back to a lookup by club id when the record has no direct team pointer. If that
        // fails too, the team cell stays empty but the row is still written. CountCells closes
        // this cell, so it is left open here.
        const TTeam *club = s->team ? s->team : TTeam::list.FindById(s->ClubId());
        out.WriteLine("<tr><td class=\"playername\">" + PlayerName(s->player->firstname, s->player->lastname) +
                      "</td><td class=\"teamname\">" + (club ? Html(club->abbr) : std::string()) + CountCells(*s) +
                      "</td></tr>");
    }
    if (any)
        out.WriteLine("</table></div></center>");
}

// Builds the page from ladder, results and player statistics, in that order. Each part scans the
// full sorted list and picks out the matching league and year, so the work grows with the number
// of seasons times the number of records.
bool WriteSeasonPage(const std::string &folder, const SortedRecords &r, const TLeague &league, int year)
{
    ExportFile out(JoinPath(folder, SeasonPageName(league.id, year)));
    out.WriteLine(LeagueTop(league));
    out.WriteLine("<center><a href=\"" + LeaguePageName(league.id) + "\">" + Html(league.name) + "</a> " +
                  std::to_string(year) + " Season</center>");
    out.WriteLine(kLadderHeader);
    // All the rows share one year and league here, so the second column carries the club's name,
    // where a club's own page puts the league abbreviation.
    for (const TTeamHistory *h : r.histories)
        if (h->year == year && h->leagueid == league.id)
            WriteLadderRow(out, *h, Html(h->name));
    out.WriteLine("</table></center>");
    if (!r.games.empty())
        WriteResults(out, r, league.id, year);
    WritePlayerStats(out, r, league.id, year);
    out.WriteLine("</body></html>");
    return out.Commit();
}

}  // namespace

// The honour roll decides which season pages exist: its list of years drives the loop at the end.
// With no history records at all, only the league page is written.
bool WriteLeaguePages(const std::string &folder, const SortedRecords &r, const TLeague &league)
{
    ExportFile out(JoinPath(folder, LeaguePageName(league.id)));
    out.WriteLine(LeagueTop(league));
    std::vector<int> years;
    if (!r.histories.empty())
        years = WriteHonourRoll(out, r, league.id);
    if (!r.careers.empty()) {
        out.WriteLine("</br></br><center>" + Html(league.name) +
                      " Career Statistical Leaders</center></br><center><table border=2>");
        out.WriteLine(kCareerHeader);
        // The list holds the careers of all leagues, most games first, so filtering it leaves this
        // league's players already ranked. Records without a player are passed over, as there is
        // no name to show.
        for (const TCareerStats *c : r.careers)
            if (c->league == league.id && c->player)
                out.WriteLine("<tr><td>" + PlayerName(c->player->firstname, c->player->lastname) + CountCells(*c) +
                              "</td></tr>");
        out.WriteLine("</table></center>");
    }
    out.WriteLine("</body></html>");
    bool ok = out.Commit();
    // The season pages are attempted even when the league page failed, and the call comes before
    // "&& ok" so that an earlier failure does not skip later years.
    for (int year : years)
        ok = WriteSeasonPage(folder, r, league, year) && ok;
    return ok;
}

}  // namespace almanac
