// Marking a draft's pool, and the fictional draftees that fill a thin
// national draft.
#include "common/frontend.h"
#include "world/records/codes.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {

using PlayerStatus::kRetired;
using PlayerStatus::kSemiRetired;

bool AtFeederClub(const TPlayer *p, const TLeague *l)
{
    return p->team && p->team->league && p->team->league->draftsto == l->id;
}

}  // namespace

void TLeague::InitializeDraft(int kind)
{
    int pool = 0, underTwentyOne = 0;
    for (TPlayer *p : TPlayer::list) {
        // Cleared ahead of the gender and status checks, so a mark left from another draft cannot
        // survive on a player who is passed over here.
        p->draftstatus = 0;
        const bool sameGender = p->gender == gender;
        if (p->status == kRetired || p->status == kSemiRetired) {
            // Retired players stay out of the pool, yet clubless ones aged 18 to 20 still count as
            // young, which makes the first top-up below smaller.
            if (sameGender && !p->team && p->age >= 18 && p->age <= 20)
                ++underTwentyOne;
            continue;
        }
        if (!sameGender)
            continue;
        switch (kind) {
        case 1:
        case 2:
        case 3:
            if (p->age >= 18 && (!p->team || AtFeederClub(p, this))) {
                p->draftstatus = kind;
                ++pool;
                if (p->age < 21)
                    ++underTwentyOne;
            }
            break;
        case 4:
            if (AtFeederClub(p, this))
                p->draftstatus = 4;
            break;
        case 5:
            if (p->team && p->team->league == this) {
                p->Delist(5);
                p->draftstatus = 5;
            }
            break;
        default: break;
        }
    }
    if (kind == 5)
        AddPlayersToTeam();
    if (kind == 1) {
        TPlayer::LoadDraftPickData(loaddirectory, id);
        const int full = 6 * teams;
        // With 18 teams full is 108. If 100 young players were counted, i runs from 100 to 120 and
        // creates 21, the same number that is added to pool; from 116 on, this step is skipped.
        if (underTwentyOne <= full + 7) {
            for (int i = underTwentyOne; i <= full + 12; ++i)
                TPlayer::CreatePlayer(i % 6 + 1, 2, gender, nullptr, 0, 50, 80, 1);
            pool += full + 13 - underTwentyOne;
        }
        // Brings the count up to full + 9, which is 117 for 18 teams, and creates nobody when pool
        // is already above full + 8.
        for (int j = pool; j <= full + 8; ++j)
            TPlayer::CreatePlayer(j % 6 + 1, 2, gender, nullptr, 0, 50, 64, 1);
    }
    FE().SetDraftLabel("lblNextPick", "");
    TDraftPick::SortList();
}
