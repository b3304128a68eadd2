// Interchanges between the field and the bench.
#include <vector>

#include "match/engine/engine.h"
#include "match/engine/engine_tables.h"
#include "match/players/match_player.h"
#include "world/records/player.h"

// Called on a field player with a bench player as b. If b fits the slot and a change is due, it
// ties the two together and returns 1; otherwise it returns 0 and changes nothing.
int32_t TMatchPlayer::InterchangeCompare(TMatchPlayer *b)
{
    if (!b || id > 17 || id < 0)
        return 0;
    const int32_t want = SlotPosition(id);
    const int32_t pos1 = b->player ? b->player->position : 0;
    const int32_t pos2 = b->player ? b->player->position2 : 0;
    // Slot 17 also takes anyone whose first or second position is 7.
    const bool suits = pos1 == want || pos2 == want || (id == 17 && (pos1 == 7 || pos2 == 7));
    if (!suits)
        return 0;
    // The change is due when b's time counter is below -900 (-900 itself is not enough) or when
    // this player is injured.
    const bool due = b->stats_timeonpitch < -900 || injury > 0;
    if (!due || b->interchangewith != -1 || b->injury != 0)
        return 0;
    decision = MatchDecision::ToBench;
    interchangewith = b->id;
    b->interchangewith = id;
    return 1;
}

// Carries out the planned change if the partner is on this side's bench list. A return of 0 means
// he was found, even if the plan then turned out to be cancelled.
int32_t TMatchPlayer::InterchangePlayer()
{
    for (TMatchPlayer *b : Bench(teamid)) {
        if (b->id == interchangewith && b->teamid == teamid) {
            InterchangePlayerCode(b);
            return 0;
        }
    }
    interchangewith = -1;
    return -1;
}

void TMatchPlayer::InterchangePlayerCode(TMatchPlayer *b)
{
    if (!b || id >= 22 || b->id >= 22 || id < 0 || b->id < 0)
        return;
    if (b->interchangewith == -1) {
        // His partner's plan was cancelled meanwhile: back to his spot.
        interchangewith = -1;
        decision = MatchDecision::ToFormationSpot;
        return;
    }
    updateBenches = 2;
    fatigue_start = fatigue;
    b->fatigue_start = b->fatigue;
    stats_timeonpitch = 0;
    b->stats_timeonpitch = 0;
    // Both slots are saved first because the ids are exchanged below: with slots 5 and 19, b
    // becomes 5 and this player 19.
    const int32_t fieldSlot = id;
    const int32_t benchSlot = b->id;
    b->decision = MatchDecision::ToFormationSpot;
    b->id = fieldSlot;
    id = benchSlot;
    x = -3.0f;
    y = static_cast<float>((TEngine::game ? TEngine::game->stadiumh : TEngine::kDefaultGroundLength) / 2);
    decision = MatchDecision::Free;
    interchangewith = -1;
    b->interchangewith = -1;
    const int32_t side = teamid == 0 ? 0 : 1;
    // The slot table must follow the new ids, or a lookup by slot would return the wrong man.
    playerbyid[fieldSlot][side] = b;
    playerbyid[benchSlot][side] = this;
    if (TEngine::game)
        TEngine::game->stats_interchanges[side] += 1;
}

// Frees both partners from the plan but leaves their decisions as they are.
void TMatchPlayer::CancelInterchange()
{
    for (TMatchPlayer *p : list) {
        if (p->id == interchangewith && p->teamid == teamid) {
            p->interchangewith = -1;
            break;
        }
    }
    interchangewith = -1;
}
