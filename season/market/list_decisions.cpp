// The end-of-season list decisions of a league's clubs on the contract reset
// day: rookies promoted, fading veterans retired, surplus players delisted.
#include <string>
#include <vector>

#include "common/random.h"
#include "season/market/list_exit.h"
#include "world/records/codes.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using PlayerStatus::kSenior;
using PlayerStatus::kRookie;
using PlayerStatus::kRetired;
using PlayerStatus::kReSigned;
constexpr int kByPotentialAscending = 25;
// Past this age every club player retires, fading or not. Skill barely falls
// after a player's peak, so few players ever fade below their club's needs:
// let play on to 38, players of 35 and more became a sixth of the top league.
constexpr int kOldestToPlay = 35;

int NeedsMin(const TTeam &club, int position)
{
    return position >= 0 && position < TTeam::kPositions ? club.needsmin[static_cast<size_t>(position)] : 0;
}

bool InLeague(const TPlayer &p, const TLeague *league) { return p.team && p.team->league == league; }
}  // namespace

void TLeague::RetirePlayers()
{
    for (TPlayer *p : TPlayer::list) {
        if (p->status == kRetired || !InLeague(*p, this))
            continue;
        const bool fading = p->skill < NeedsMin(*p->team, p->position) && p->age > p->peak + 6;
        const bool tooOld = p->age > kOldestToPlay;
        if (!fading) {
            if (tooOld)
                p->Retire(0);
            continue;
        }
        const int r = Rand(0, 8);
        if (r == 2) {
            if (tooOld)
                p->Retire(0);
            else
                p->SemiRetire();
        } else if (r == 0) {
            if (tooOld)
                p->Retire(0);
        } else {
            p->Retire(0);
        }
    }
}

void TLeague::PromoteRookies()
{
    for (TPlayer *p : TPlayer::list) {
        if (p->status != kRookie || !InLeague(*p, this))
            continue;
        TTeam *club = p->team;
        if (p->skill <= NeedsMin(*club, p->position) || club->players - club->rookies >= playersonteam)
            continue;
        p->salary = p->EstimateSalary(0);
        p->contract = Rand(3, 4);
        p->status = kSenior;
        --club->rookies;
        WriteTransactionLine(*club, club->name + " promote " + p->firstname + " " + p->lastname +
                                        " from rookie list to senior list.");
        WritePlayerHistory(p, "Promoted to senior list from rookie list by " + club->name + ".");
    }
}

void TLeague::DelistExcessPlayers()
{
    TPlayer::oldsort = TPlayer::playersort;
    TPlayer::SortList(kByPotentialAscending);
    for (TTeam *club : TTeam::list) {
        if (club->league != this || club->usercontrolled != 0 || club->playerlist.empty())
            continue;
        // The club's list in its own order (Delist takes players off it). A
        // reserves side's list also holds its parent's players, who are not
        // its to delist.
        std::vector<TPlayer *> own;
        for (TPlayer *p : club->playerlist)
            if (p && p->team == club)
                own.push_back(p);
        const int floor = club->parentclub > 0 ? playersonteam - 26 : playersonteam - 6;
        for (TPlayer *p : own) {
            const bool keep = club->parentclub < 0 || club->players < floor || p->status != kSenior ||
                              p->contractextension != 0;
            if (keep) {
                if (p->status == kReSigned)
                    p->status = kSenior;
                continue;
            }
            if (p->skill >= NeedsMin(*club, p->position))
                continue;
            p->Delist(2);
        }
    }
}
