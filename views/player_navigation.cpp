/*
 * Makes the player of a clicked list row the active one and moves from him to his neighbours. A
 * click sets the mode from the list's code, then looks up the id kept for the row. A step gathers
 * afresh the players that the mode admits and moves one place round that set. Mode and active
 * player are shared globals, so a step follows whatever was set last.
 */
#include "views/player_navigation.h"

#include <algorithm>
#include <vector>

#include "kit/base.h"
#include "shell/list_rows.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

int playerNavigationMode = 0;

namespace {

constexpr int kRetired = 3;

int ModeOf(int listCode)
{
    switch (listCode) {
    case kLeaguePlayersList: return 1;
    case kLeagueUnattachedList: return 3;
    case kLeagueFreeAgentList: return 2;
    default: return 0;
    }
}

// Modes 0 and 1 measure a player against the active player's club, modes 2 and 3 against the
// displayed league. When what is measured against is missing nobody matches, and the set comes out
// empty.
bool InMode(const TPlayer *p, const TPlayer *active, const TLeague *league)
{
    switch (playerNavigationMode) {
    case 0: return active && active->team && p->team == active->team;
    case 1:
        return league && active && active->team && p->team && p->team->league &&
               p->team->league == active->team->league;
    case 2:
        return league && p->freeagencyleague == league->id && !p->team && p->gender == league->gender &&
               p->status != kRetired;
    case 3: return league && !p->team && p->gender == league->gender && p->status != kRetired;
    default: return false;
    }
}

std::vector<TPlayer *> ModeSet()
{
    std::vector<TPlayer *> set;
    for (TPlayer *p : TPlayer::list)
        if (InMode(p, activePlayer, displayedLeague)) set.push_back(p);
    return set;
}

}  // namespace

bool FindClickedPlayer(const ifsoGUI_Base *list, int row, int listCode)
{
    playerNavigationMode = ModeOf(listCode);
    TPlayer *p = list ? TPlayer::FindById(shell::RowId(list, row)) : nullptr;
    if (!p) return false;
    activePlayer = p;
    return true;
}

void GetNewActivePlayer(int direction)
{
    // The whole set of the mode, in the registry's order, whichever part of
    // it the clicked list showed.
    const std::vector<TPlayer *> set = ModeSet();
    if (set.empty()) {
        activePlayer = nullptr;
        return;
    }
    const auto at = std::find(set.begin(), set.end(), activePlayer);
    if (at == set.end()) {
        activePlayer = set.front();
        return;
    }
    const long n = static_cast<long>(set.size());
    // Going back adds n - 1 instead of subtracting 1, which keeps the sum from turning negative.
    // With 5 players, back from 0 gives (0 + 4) % 5 = 4, and on from 4 gives 5 % 5 = 0.
    const long i = (at - set.begin() + (direction < 0 ? n - 1 : 1)) % n;
    activePlayer = set[static_cast<size_t>(i)];
}

void ForgetPlayerNavigation() { playerNavigationMode = 0; }
