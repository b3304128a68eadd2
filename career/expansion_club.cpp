// An expansion club the user adds to the displayed league: a generated
// ground in its city, colours from the club palette, and a news item. In the
// offseason before the draft it joins at once, first in the draft order, and
// the league's picks of the year are made anew, so that it has its own.
#include <algorithm>
#include <string>

#include "career/club_palette.h"
#include "career/custom_game.h"
#include "common/random.h"
#include "common/table.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

TTeam *TTeam::CreateCustomExpansionTeam(const std::string &clubName, const std::string &clubNickname,
                                        const std::string &city, const std::string &clubState,
                                        const std::string &jumperStyle)
{
    TLeague *league = displayedLeague;
    if (!league || city.empty())
        return nullptr;
    int highest = 0;
    for (const TTeam *t : TTeam::list) highest = std::max(highest, t->id);
    const int id = highest + 1;
    const PaletteEntry &colours = kClubPalette[Rand(0, 24)];
    const int ground = TStadium::CreateStadium(city);
    const bool senior = league->level == 1;
    // Drawn one after the other, in this order.
    const int prestige = Rand(2, 3);
    const int facilities = Rand(3, 8);
    const int finances = Rand(3, 8);
    // Built field by field: a typed name cannot shift the columns.
    TTeam *club = CreateTeam(
        TableRow({std::to_string(id), clubName, clubName, GetInitials(clubName), clubNickname,
                  std::to_string(league->id), std::to_string(ground), "0", "0", "0", clubState, colours.fg, colours.bg,
                  colours.clash, "0", "0", senior ? "20" : "2", senior ? "8" : "1", std::to_string(prestige),
                  std::to_string(facilities), std::to_string(finances), "0", "", "0", "0", jumperStyle, "white"}),
        1);
    if (!club)
        return nullptr;
    if (club->expansionStatus == 2) {
        // It joined at once: counted and placed in the order, then the
        // year's unused picks are withdrawn and every club's made anew, the
        // new club's among them.
        league->CountTeams();
        league->RenumberDraftOrder();
        league->DestroyDraftPicks();
        league->CreateDraftPicks();
    }
    TNews::CreateNews(clubName + " to join league",
                      "Today, the league announced that " + clubName +
                          " will join the league for the upcoming season.",
                      league->id, -1, -1, -1);
    return club;
}
