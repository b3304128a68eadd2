// The player lists of the team, league and coach screens, filled in one walk
// over the player registry in its present order. Each list keeps its rows'
// player ids, so a click opens the player it showed.
#include <string>
#include <vector>

#include "common/lookup_tables.h"
#include "common/money.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "views/list_fill.h"
#include "views/player_lists.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/scouting.h"
#include "world/records/team.h"

namespace {

constexpr int kRetired = 3;
constexpr int kSemiRetired = 6;

// Gives an empty text for an index outside the table. The sign is tested first because a negative
// index cast to size_t would become a huge number.
template <size_t N>
std::string NameIn(const std::array<std::string_view, N> &names, int index)
{
    return index >= 0 && static_cast<size_t>(index) < N ? std::string(names[static_cast<size_t>(index)]) : "";
}

std::string Name(const TPlayer *p) { return p->firstname + " " + p->lastname; }

// A list and the ids of the players put in it.
struct Filled {
    explicit Filled(ifsoGUI_MCListBox *l) : list(l) {}
    ifsoGUI_MCListBox *list = nullptr;
    std::vector<int> ids;
    // Row and id are added together, so ids[i] belongs to the i-th row added here. Without a list
    // neither is stored.
    void Add(const TPlayer *p, const std::vector<std::string> &cells)
    {
        if (!list)
            return;
        views::AddRow(list, cells);
        ids.push_back(p->id);
    }
    void Keep() { shell::SetRowIds(list, ids); }
};

}  // namespace

std::string InjuryTimeText(int days)
{
    if (days <= 0)
        return "";
    if (days <= 2)
        return "Day-to-day";
    if (days <= 6)
        return "<1 week";
    // Seven days needs its own text, as the formula below would give 7 / 7 + 1 = 2 weeks.
    if (days == 7)
        return "7 days";
    return std::to_string(days / 7 + 1) + " weeks";
}

// Fills the club and league lists only when a club is displayed; without one they are left as they
// were. The shortlist depends on the user's head coach instead, so it is refilled in either case.
void UpdatePlayerLists()
{
    const TTeam *club = displayedTeam;
    const TLeague *league = displayedLeague;
    // Emptied before either condition is tested, so with no head coach the shortlist ends up blank
    // rather than showing old rows.
    Filled shortlist{views::EmptyList("mclShortListCurrent")};
    if (club) {
        Filled players{views::EmptyList("mclTeamPlayerListCurrent")}, current{views::EmptyList("mclTeamListCurrent")},
            zoned{views::EmptyList("mclTeamZonedListCurrent")}, injured{views::EmptyList("mclTeamInjuryList")},
            leaguePlayers{views::EmptyList("mclLeaguePlayerListCurrent")},
            leagueInjured{views::EmptyList("mclLeagueInjuryList")};
        auto *choice = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeaguePlayerList");
        // A missing combobox or one with nothing selected counts as choice 1, which lists every
        // player of the league.
        const int selection = choice && choice->SelectedIndex >= 0 ? choice->GetSelectedData() : 1;
        for (const TPlayer *p : TPlayer::list) {
            // Which lists take him, before any cell is written: most of the
            // registry goes into none of them.
            const bool ours = club->id > 0 && p->teamid == club->id;
            const bool inZone = p->zoneteamid == club->id;
            const bool inLeague = p->team && league && p->team->league == league;
            // Choices 3 and 4 take nobody who plays in the league. Choice 2 narrows the league to
            // contracts that are running out: 1 passes, while 0 and 2 do not.
            const bool listed = inLeague && selection != 3 && selection != 4 &&
                                (selection != 2 || (p->contract != 0 && p->contract <= 1));
            // The injury lists ignore the combobox, so a player can be in them while the league
            // list leaves him out.
            const bool hurt = inLeague && p->injury > 0;
            // Needs a player without a team, whereas listed needs one with a team, so nobody gets
            // two rows in the league list. A semi-retired player is dropped only for a league of
            // level 1, and choice 4 further asks that his free agency league is the displayed one.
            const bool unattached = !p->team && league && (selection == 3 || selection == 4) &&
                                    p->status != kRetired && !(p->status == kSemiRetired && league->level == 1) &&
                                    p->contract < 1 && p->gender == league->gender &&
                                    (selection != 4 || (p->freeagencyleague == league->id && p->teamid == 0));
            if (!ours && !inZone && !listed && !hurt && !unattached)
                continue;
            const std::string number = std::to_string(p->jumpernumber), age = std::to_string(p->age),
                              skill = std::to_string(p->skill), pos = views::PositionsText(p->position, p->position2),
                              salary = FormatMoney(p->salary), role = NameIn(playerRoleNames, p->role),
                              status = NameIn(playerStatusNames, p->status), morale = p->MoraleString();
            const std::string contract = std::to_string(p->contract);
            // A contract of 2 with an extension of at least 1 reads "2+". Only the club's own two
            // lists show the mark; the zoned and league lists show the bare number.
            const std::string withExtension = contract + (p->contractextension >= 1 ? "+" : "");
            if (ours) {
                // The cells must follow each list's column order. This list has a club column
                // after the name, which the next one lacks.
                players.Add(p, {number, Name(p), club->abbr, pos, age, skill, withExtension, salary, role, status,
                                morale});
                current.Add(p, {number, Name(p), pos, age, skill, withExtension, salary, role, status, morale});
            }
            if (inZone)
                zoned.Add(p, {number, Name(p), pos, age, skill, contract, salary, role, status, morale});
            if (listed)
                leaguePlayers.Add(p, {number, Name(p), p->team->abbr, pos, age, skill, contract, salary, role});
            // An injured player here has a team, since hurt includes inLeague, so reading his
            // team's abbreviation needs no test of its own.
            if (hurt) {
                const std::string time = InjuryTimeText(p->injury);
                leagueInjured.Add(p, {number, Name(p), p->team->abbr, pos, age, skill, p->injurytype, time});
                // Being inside the league test, the club's injury list takes only players whose
                // team belongs to the displayed league.
                if (p->team == club)
                    injured.Add(p, {number, Name(p), pos, age, skill, p->injurytype, time});
            }
            if (unattached)
                leaguePlayers.Add(p, {number, Name(p), "", pos, age, skill, contract, salary, role});
        }
        // The ids are handed over once the walk is done, when each one is complete and in row
        // order.
        for (Filled *f : {&players, &current, &zoned, &injured, &leaguePlayers, &leagueInjured})
            f->Keep();
        // The zoned list and its label replace each other, so one of the two is shown. For a club
        // without a league both keep their present state.
        if (club->league) {
            const bool zoning = club->league->zoning == 1;
            shell::SetShown("mclTeamZonedListCurrent", zoning);
            shell::SetShown("lblTeamZoned", !zoning);
        }
    }
    // The shortlist belongs to the head coach, not to the club, so entries are matched by his id.
    const TCoach *head = activeUserTeam ? activeUserTeam->headcoach : nullptr;
    if (head)
        for (const TShortlist *entry : TShortlist::list) {
            const TPlayer *p = entry->player;
            // Entries of other coaches are passed over, as are those that no longer lead to a
            // player.
            if (entry->coachid != head->id || !p)
                continue;
            shortlist.Add(p, {std::to_string(p->jumpernumber), Name(p), p->team ? p->team->name : "-",
                              views::PositionsText(p->position, p->position2), std::to_string(p->age),
                              std::to_string(p->skill), std::to_string(p->contract), FormatMoney(p->salary),
                              NameIn(playerRoleNames, p->role), NameIn(playerStatusNames, p->status),
                              p->MoraleString(), "Remove"});
        }
    // Runs even when no row was added, so that the ids handed over agree with the emptied list.
    shortlist.Keep();
}
