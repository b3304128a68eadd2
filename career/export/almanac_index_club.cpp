// The index of leagues and clubs, and a club's page.
#include "career/export/almanac_pages.h"

#include "common/paths.h"
#include "world/records/career_stats.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/team_history.h"

namespace almanac {

// Walks the clubs in the order of r.clubs and starts a new group whenever the league id differs
// from that of the club before.
bool WriteIndexPage(const std::string &folder, const SortedRecords &r)
{
    ExportFile out(JoinPath(folder, "index.html"));
    out.WriteLine("<html><head><title>Kallendra 2020 Almanac</title></head><body style=\" background-color:#FAFFC7;\">"
                  "<h3><center>Kallendra 2020 Almanac</center></h3>");
    // Starting from 0 means that clubs with league id 0 at the head of the list get no group,
    // which is why groupOpen is tracked separately: it decides whether a closing tag is due at the
    // end.
    int previousLeague = 0;
    bool groupOpen = false;
    for (const TTeam *club : r.clubs) {
        const int leagueId = club->GetLeagueId();
        if (leagueId != previousLeague) {
            // Each league's clubs sit in a centred group of their own.
            if (groupOpen)
                out.WriteLine("</center>");
            out.WriteLine("</br></br><center>");
            // The group counts as open even when the club has no league record. In that case just
            // the heading link is left out and the club links follow as usual.
            groupOpen = true;
            if (club->league)
                out.WriteLine("<b>[<a href=\"" + LeaguePageName(leagueId) + "\">" + Html(club->league->name) +
                              "</a>]</b></center><center>");
            previousLeague = leagueId;
        }
        out.WriteLine("[<a href=\"" + ClubPageName(club->id) + "\">" + Html(club->name) + "</a>]");
    }
    out.WriteLine(groupOpen ? "</center></body></html>" : "</body></html>");
    return out.Commit();
}

// Filters the shared lists down to one club. The ladder rows keep the newest-first order of
// r.histories, and the leaders keep the most-games-first order of r.clubCareers, so neither needs
// sorting here.
bool WriteClubPage(const std::string &folder, const SortedRecords &r, const TTeam &club)
{
    ExportFile out(JoinPath(folder, ClubPageName(club.id)));
    const std::string name = Html(club.name);
    out.WriteLine("<html><head><title>" + name +
                  " - Kallendra 2020 Almanac</title></head><body style=\"background-color:#FAFFC7;\">");
    out.WriteLine("<center><h3>" + name + " Team Almanac</h3></center><center>[<a href=\"index.html\">Index</a>]</center>");
    if (!r.histories.empty()) {
        // This header opens the centred table itself, whereas kCareerHeader is only a row. That is
        // why the career table below is opened by hand, while both are closed with the same line.
        out.WriteLine(kLadderHeader);
        for (const TTeamHistory *h : r.histories)
            if (h->teamid == club.id)
                WriteLadderRow(out, *h, Html(h->leagueabbr));
        out.WriteLine("</table></center>");
    }
    if (!r.clubCareers.empty()) {
        // Tested on the whole list, not on this club's part of it, so a club without career
        // records still gets the title and an empty table once any club has some.
        out.WriteLine("</br></br><center>" + name +
                      " Career Statistical Leaders</center></br><center><table border=2>");
        out.WriteLine(kCareerHeader);
        for (const TTeamCareerStats *c : r.clubCareers)
            if (c->team == club.id && c->player)
                out.WriteLine("<tr><td>" + PlayerName(c->player->firstname, c->player->lastname) + CountCells(*c) +
                              "</td></tr>");
        out.WriteLine("</table></center>");
    }
    out.WriteLine("</body></html>");
    return out.Commit();
}

}  // namespace almanac
