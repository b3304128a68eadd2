#include "views/player_navigation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/base.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

int playerNavigationMode = 0;

namespace {

constexpr int kRetired = 3;

// The list last clicked, by name and place among the gadgets of its name, so
// that a list built again (or gone) is never reached through a stale pointer.
struct Source {
    std::string name;
    int k = -1;
};
Source &LastSource()
{
    static Source source;
    return source;
}

int ModeOf(int listCode)
{
    switch (listCode) {
    case kLeaguePlayersList: return 1;
    case kLeagueUnattachedList: return 3;
    case kLeagueFreeAgentList: return 2;
    default: return 0;
    }
}

// The players the source list shows now, in its order.
std::vector<TPlayer *> DisplayedSet()
{
    std::vector<TPlayer *> set;
    const Source &s = LastSource();
    const ifsoGUI_Base *list = s.k >= 0 ? shell::Gadget(s.name, s.k) : nullptr;
    if (!list) return set;
    const int rows = shell::RowCount(list);
    for (int r = 0; r < rows; ++r)
        if (TPlayer *p = TPlayer::FindById(shell::RowId(list, r))) set.push_back(p);
    return set;
}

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
    const auto &named = shell::GadgetsNamed(list->Name);
    const auto at = std::find(named.begin(), named.end(), list);
    LastSource() = {list->Name, at == named.end() ? -1 : static_cast<int>(at - named.begin())};
    return true;
}

void GetNewActivePlayer(int direction)
{
    std::vector<TPlayer *> set = DisplayedSet();
    if (std::find(set.begin(), set.end(), activePlayer) == set.end()) set = ModeSet();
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
    const long i = (at - set.begin() + (direction < 0 ? n - 1 : 1)) % n;
    activePlayer = set[static_cast<size_t>(i)];
}

void ForgetPlayerNavigation()
{
    LastSource() = {};
    playerNavigationMode = 0;
}
