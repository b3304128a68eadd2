/*
 * Carries out an interchange the user chose by naming two slots of one side. Both players are
 * found by their current slot, then either trade places at once or are tied to each other as a
 * plan. Rejected picks change nothing.
 */
#include "match/players/manual_interchange.h"

#include "match/engine/engine.h"
#include "match/players/match_player.h"
#include "world/records/league.h"
#include "world/records/team.h"

namespace {
TMatchPlayer *InSlot(int32_t side, int32_t slot)
{
    // Slots change hands during a match, so the current id is compared rather than the position in
    // the list.
    for (TMatchPlayer *p : TMatchPlayer::list)
        if (p->teamid == side && p->id == slot)
            return p;
    return nullptr;
}

int32_t OnFieldCount()
{
    const TEngine *g = TEngine::game;
    const TTeam *home = g ? g->hometeam : nullptr;
    return home && home->league ? home->league->playersonfield : 18;
}
}  // namespace

ManualInterchangeResult ManualInterchange(int32_t side, int32_t slot, int32_t picked)
{
    if (side < 0 || side > 1 || slot < 0 || slot > 21 || picked < 0 || picked > 21 || slot == picked)
        return ManualInterchangeResult::None;
    TMatchPlayer *a = InSlot(side, slot);
    TMatchPlayer *b = InSlot(side, picked);
    if (!a || !b || a->interchangewith != -1 || b->interchangewith != -1)
        return ManualInterchangeResult::None;
    const int32_t onField = OnFieldCount();
    if (slot < onField && picked < onField) {
        a->id = picked;
        b->id = slot;
        TMatchPlayer::playerbyid[picked][side] = a;
        TMatchPlayer::playerbyid[slot][side] = b;
        return ManualInterchangeResult::Swapped;
    }
    // Each stores the other's slot, the link InterchangePlayer follows later. With picked 20 and
    // slot 4, the man in slot 4 heads for the bench.
    a->interchangewith = picked;
    b->interchangewith = slot;
    if (picked < TMatchPlayer::playersonpitch)
        b->decision = MatchDecision::ToBench;
    else
        a->decision = MatchDecision::ToBench;
    return ManualInterchangeResult::Planned;
}
