// Running a draft: the computer clubs pick at once by their scoring rule; a
// human club's pick stops the draft until the draft screen goes on.
#include <vector>

#include "common/frontend.h"
#include "world/records/codes.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {

using PlayerPosition::kRuck;

int DraftScore(const TPlayer *p, const TTeam *club, int kind)
{
    if (kind == 1) {
        const int need = p->position >= 0 && p->position < TTeam::kPositions ? club->needsweight[p->position] : 0;
        return p->skill + p->naturalskill + 2 * p->workethic + 2 * (p->peak - p->age) - p->age + need;
    }
    return p->skill + p->workethic + p->peak - static_cast<int>(static_cast<float>(p->age) * 1.6f);
}

// Only the pool's most skilled few are weighed for a pick (`pool` is in skill
// order as marked when the draft call began; a player drafted since has left
// it).
constexpr int kPlayersWeighed = 13;

TPlayer *ChooseDraftee(const TTeam *club, int kind, const std::vector<TPlayer *> &pool)
{
    TPlayer *choice = nullptr;
    int best = 0, weighed = 0;
    for (TPlayer *p : pool) {
        if (p->draftstatus != kind)
            continue;
        const int score = DraftScore(p, club, kind);
        if (!choice || score > best) {
            choice = p;
            best = score;
        }
        if (++weighed >= kPlayersWeighed)
            break;
    }
    return choice;
}

bool HasRoom(const TTeam *club, const TLeague *l, const TDraftPick *pick, int kind)
{
    if (club->players < l->playersonteam)
        return true;
    switch (kind) {
    case 2:
    case 4: return club->players < l->playersonteam + l->maxrookies;
    case 1: return pick->Round <= 2;
    default: return false;
    }
}

bool OpenPick(const TDraftPick *p, const TLeague *l, int kind)
{
    return p->league == l && p->draft == kind && p->year == currentYear && p->drafted == 0 && p->isDeleted == 0;
}

bool HasHumanClub(const TLeague *l)
{
    for (const TTeam *t : TTeam::list)
        if (t->league == l && t->usercontrolled == 1)
            return true;
    return false;
}

}  // namespace

int TLeague::ConductDraft(int kind)
{
    TDraftPick::activedrafttype = kind;
    TDraftPick::activedraftleague = this;
    TDraftPick::activeDraftLeagueId = id;
    TPlayer::SortList(15);

    if (TDraftPick::continuegame == 0 && (HasHumanClub(this) || kind == 5)) {
        FE().HideAllPanels();
        FE().ShowDraftPanel(true);
        TDraftPick::continuegame = 2;
        FE().UpdateDraftList(kind, id);
        FE().UpdateDraftPickLabels(kind, this);
        return 1;
    }

    // Gathered once: every pick walks it instead of every player of the world.
    std::vector<TPlayer *> pool;
    for (TPlayer *p : TPlayer::list)
        if (p->draftstatus == kind)
            pool.push_back(p);
    bool pickMade = false;
    for (TDraftPick *pick : TDraftPick::list.Snapshot()) {
        if (!OpenPick(pick, this, kind))
            continue;
        TDraftPick::activedraftpick = pick;
        TDraftPick::activeDraftPickId = pick->pick;
        if (pickMade && TDraftPick::continuegame == 3) {
            FE().UpdateDraftPickLabels(kind, this);
            return 1;
        }
        TTeam *club = pick->team;
        if (club && club->usercontrolled == 1 && TDraftPick::continuegame != 99 && TDraftPick::continuegame != 5) {
            TDraftPick::continuegame = 4;
            FE().HideAllPanels();
            FE().SetDraftLabel("lblDraftedPlayer", "");
            FE().ShowDraftPanel(true);
            FE().ShowPlayerToDraft();
            FE().UpdateDraftList(kind, id);
            return 1;
        }
        pick->drafted = 1;
        pickMade = true;
        if (!club)
            continue;  // a pick of a club no longer in the world stays empty
        TPlayer *choice = ChooseDraftee(club, kind, pool);
        if (!choice)
            continue;
        if (HasRoom(club, this, pick, kind)) {
            choice->DraftPlayer(club, pick);
            if (club->posplayers[kRuck] > 3 && choice->position == kRuck)
                club->needsweight[kRuck] = -20;
        }
        if (kind == 5)
            UpdateTeamNeeds();
    }

    TPlayer::SortList(7);
    TDraftPick::continuegame = 0;
    TDraftPick::activedraftpick = nullptr;
    if (kind == 5) {
        AddPlayersToTeam();
        fantasydraftday = -1;
        for (TTeam *t : TTeam::list)
            if (t->league == this && t->usercontrolled == 1)
                t->SelectTeam(1);
    }
    FE().ShowDraftPanel(false);
    return 0;
}
