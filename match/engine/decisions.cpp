// Every match player's decision of one tick: minutes, interchange planning,
// the bench, his place by game state when free, and his current decision.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/random.h"
#include "match/engine/engine_tables.h"
#include "match/engine/match_loop.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "match/players/player_step.h"

// The per-state helpers are inlined into one loop per hot game state, so the
// tests of the state fold away there.
#define KALLENDRA_INLINE inline __attribute__((always_inline))

namespace {
// The game states in which players plan their interchanges.
constexpr bool PlansInterchanges(int32_t state) { return state == 2 || state == 4 || state == 5 || state == 10; }

// A playing position's bit in a set of positions; an odd value stands for
// every position, so it never rules a bench player out.
constexpr uint32_t PositionBit(int32_t position) { return position >= 0 && position < 32 ? 1u << position : ~0u; }

// The positions a side's bench players rested past 900 ticks can play: a fit
// player finds nobody else there. Time off the ground counts down one a tick,
// so whoever is above -900 at the tick's start stays at -900 or above all
// tick. Every position while the benches are refilled as the roster goes by.
uint32_t RestedBenchPositions(int32_t side)
{
    if (TMatchPlayer::updateBenches == 1)
        return ~0u;
    uint32_t positions = 0;
    for (const TMatchPlayer *b : TMatchPlayer::Bench(side)) {
        if (b->stats_timeonpitch > -900)
            continue;
        const TPlayer *bp = b->player;
        positions |= PositionBit(bp ? bp->position : 0) | PositionBit(bp ? bp->position2 : 0);
    }
    return positions;
}

// What a tick's decisions read of the ground, the game box and the benches.
// None of it changes while the roster takes its turn, so the loop reads it once.
struct TickView {
    float w, h;                    // width and length
    float midX, midY;              // the centre, on whole metres
    int32_t halfH;                 // half the length, whole metres
    float boxX, boxY, boxW, boxH;  // the game box: corner and size
    uint32_t restedBench[2];       // RestedBenchPositions by side
    FormationFrame frame;          // the same box and ground for PlaceByPosition
};

TickView ReadTick(const TEngine &g, bool planning)
{
    return {static_cast<float>(g.stadiumw),
            static_cast<float>(g.stadiumh),
            static_cast<float>(g.stadiumw / 2),
            static_cast<float>(g.stadiumh / 2),
            g.stadiumh / 2,
            static_cast<float>(g.box_xmin),
            static_cast<float>(g.box_ymin),
            static_cast<float>(g.box_xmax - g.box_xmin),
            static_cast<float>(g.box_ymax - g.box_ymin),
            {planning ? RestedBenchPositions(0) : ~0u, planning ? RestedBenchPositions(1) : ~0u},
            FrameOfGame(g)};
}

float DistanceTo(const TMatchPlayer *p, float x, float y) { return WholeDistance(p->x, p->y, x, y); }

void FormationSpotInBox(TMatchPlayer *p, const TickView &tv)
{
    const int32_t side = Side(p);
    p->x_dest = tv.boxX + tv.boxW * TEngine::tacticoffense[p->id][0][side];
    p->y_dest = tv.boxY + tv.boxH * TEngine::tacticoffense[p->id][1][side];
}

void FormationSpotOnGround(TMatchPlayer *p, const TacticGrid &grid, const TickView &tv)
{
    const int32_t side = Side(p);
    p->x_dest = grid[p->id][0][side] * tv.w;
    p->y_dest = grid[p->id][1][side] * tv.h;
}

bool OpponentOnField(const TMatchPlayer *p)
{
    const int32_t other = 1 - Side(p);
    for (int slot = 0; slot < TMatchPlayer::playersonpitch && slot < 22; ++slot)
        if (TMatchPlayer::playerbyid[slot][other])
            return true;
    return false;
}

// How far goal-side a marker stands, by side and by whether his opponent is
// more than 65 m from the line the marker defends.
constexpr float kGoalSideShift[2][2] = {{0.5f, 10.0f}, {-0.5f, -10.0f}};

// Decision 12: stand goal-side of the opponent in the facing slot.
KALLENDRA_INLINE void MarkDirectOpponent(TMatchPlayer *p, int32_t state, TMatchPlayer *carrier, const TickView &tv)
{
    const int32_t side = Side(p);
    TMatchPlayer *o = TMatchPlayer::playerbyid[DirectOpponentSlot(p->id)][1 - side];
    if (!o || o->injury > 0) {
        p->decision = 0;
        return;
    }
    const float h = tv.h;
    // Looked up by side rather than branched on: the roster alternates sides.
    const float fromDefendedLine[2] = {h - o->y, o->y};
    const bool deep = fromDefendedLine[side] > 65.0f;
    p->x_dest = o->x;
    p->y_dest = o->y + kGoalSideShift[side][deep];
    if (o->decision == 12) {
        p->decision = 0;
        o->decision = 0;
    }
    if (state == 8 && carrier) {
        p->disttoball = DistanceTo(p, carrier->x, carrier->y);
        if (p->disttoball <= 2.0f)
            p->decision = 5;
        TMatchPlayer *&cur = TMatchPlayer::closestplayer[side];
        if (!cur || p->disttoball < cur->disttoball || cur->decision == 3)
            cur = p;
    }
    if (state == 10 && o == carrier)
        p->y_dest += side == 0 ? 5.0f : -5.0f;
}

// Decision 7: run in support of a team-mate with the ball.
KALLENDRA_INLINE void SupportCarrier(TMatchPlayer *p, TMatchPlayer *carrier, const TickView &tv)
{
    const float h = tv.h;
    if (!carrier || carrier == p || Side(carrier) != Side(p)) {
        p->decision = 0;
        return;
    }
    const int32_t side = Side(carrier);
    const float fx = TEngine::tacticoffense[p->id][0][side];
    const float fy = TEngine::tacticoffense[p->id][1][side];
    if (side == 0 && carrier->y > 20.0f) {
        p->x_dest = carrier->x - 20.0f + 40.0f * fx;
        p->y_dest = carrier->y - 20.0f + 20.0f * fy;
    } else if (side == 1 && carrier->y < h - 20.0f) {
        p->x_dest = carrier->x - 20.0f + 40.0f * fx;
        p->y_dest = carrier->y + 20.0f * fy;
    } else {
        p->decision = 0;
    }
}

// Decision 9 within 2 m of the ball: the side's crumber slot.
void ClaimCrumb(TMatchPlayer *p)
{
    TMatchPlayer *&holder = TMatchPlayer::crumber[Side(p)];
    if (!holder) {
        holder = p;
    } else if (holder != p && Rand(0, holder->crumbing + p->crumbing) < p->crumbing) {
        holder->decision = 19;
        holder->decisiontime = 2;
        holder = p;
    }
}

KALLENDRA_INLINE void InterchangePlanning(TMatchPlayer *p, int32_t state, TMatchPlayer *carrier,
                                         const TickView &tv)
{
    if (!PlansInterchanges(state))
        return;
    // Only the field slots plan a change (InterchangeCompare refuses the rest
    // without touching anything), and only when hurt or spent.
    if (p->id < 0 || p->id > 17 || p->interchangewith != -1 || p == carrier || (state == 4 && p->id == 1))
        return;
    const bool hurt = p->injury > 0;
    const bool spent = p->fatigue_start - p->fatigue > 48000 && p->stats_timeonpitch >= 2501;
    if (!(hurt || spent))
        return;
    const int32_t side = Side(p);
    if (state == 10) {
        const TBall &b = *TEngine::ball;
        const float h = tv.h;
        const bool farFromOwnGoal = side == 0 ? b.y <= h - 75.0f : b.y >= 75.0f;
        if (!farFromOwnGoal)
            return;
    }
    if (side == userMatchSide && manualInterchanges)
        return;
    const int32_t want = SlotPosition(p->id);
    const uint32_t wanted = PositionBit(want) | (p->id == 17 ? PositionBit(7) : 0);
    if (!hurt && (tv.restedBench[side] & wanted) == 0)
        return;
    for (TMatchPlayer *bench : TMatchPlayer::Bench(side)) {
        // Cheap tests first, the same InterchangeCompare makes: a bench player
        // not rested long enough is never taken for a fit player, nor one who
        // does not play the position. Most ticks end here.
        if (!hurt && bench->stats_timeonpitch >= -900)
            continue;
        const TPlayer *bp = bench->player;
        const int32_t pos1 = bp ? bp->position : 0, pos2 = bp ? bp->position2 : 0;
        if (pos1 != want && pos2 != want && !(p->id == 17 && (pos1 == 7 || pos2 == 7)))
            continue;
        if (p->InterchangeCompare(bench) == 1)
            break;
    }
}
}

// Handling of a field player's current decision (not 0).
static KALLENDRA_INLINE void HandleDecision(TMatchPlayer *p, int32_t state, TMatchPlayer *carrier,
                                            const TickView &tv)
{
    const TEngine &g = *TEngine::game;
    const TBall &b = *TEngine::ball;
    const float w = tv.w;
    const float h = tv.h;
    const int32_t side = Side(p);
    switch (p->decision) {
    case 3:
        p->decisiontime -= g.interval;
        if (p->decisiontime <= 0)
            p->decision = p->decisiontime = 0;
        break;
    case 5:
        if (carrier && Side(carrier) != side) {
            p->x_dest = carrier->x;
            p->y_dest = carrier->y;
            if (WholeWithin(p->x, p->y, carrier->x, carrier->y, 2))
                TMatchPlayer::tackler = p;
        } else {
            p->decision = 0;
        }
        break;
    case 7:
        SupportCarrier(p, carrier, tv);
        break;
    case 8:
        if (carrier) {
            p->decision = 0;
            break;
        }
        p->x_dest = b.x;
        p->y_dest = b.y;
        if (BallWithin(p, 2)) {
            if (state == 10) {
                p->Immobilize(12);
                p->decision = 10;
            } else if (state == 7) {
                p->decision = 9;
            }
        }
        break;
    case 9:
        p->x_dest = b.x_dest;
        p->y_dest = b.y_dest;
        if (BallWithin(p, 2))
            ClaimCrumb(p);
        break;
    case 10:
        p->decision = 0;
        break;
    case 11:
        if (!carrier) {
            p->x_dest = b.x_dest;
            p->y_dest = b.y_dest;
            if (BallWithin(p, 2)) {
                if (state == 10)
                    p->decision = 10;
                else if (state == 7)
                    p->decision = 9;
            }
        } else if (Side(carrier) == side) {
            p->decision = 0;
        } else if (state == 10) {
            p->decision = 0;
        } else if (BallWithin(p, 8)) {
            p->decision = 5;
        }
        break;
    case 12:
        MarkDirectOpponent(p, state, carrier, tv);
        break;
    case 13:
        if (side == 0) {
            p->y_dest += 50.0f;
            if (p->y_dest > h - 3.0f) {
                p->y_dest = h - 3.0f;
                p->x_dest = tv.midX;
            }
        } else if (p->y_dest < 53.0f) {
            p->y_dest = 3.0f;
            p->x_dest = tv.midX;
        } else {
            p->y_dest -= 50.0f;
        }
        p->decision = 0;
        break;
    case 14:
        p->decisiontime -= g.interval;
        if (p->decisiontime == 30)
            p->y_dest += side == 1 ? 3.0f : -3.0f;
        if (p->decisiontime <= 0)
            p->decision = 0;
        break;
    case 15:
        if (p->decisiontime > 0) {
            p->decisiontime -= 1;
            p->x_dest = p->x;
            p->y_dest = p->y;
        } else {
            p->x_dest = w - 5.0f;
            p->y_dest = tv.midY;
        }
        break;
    case 16:
    case 21:
        if (carrier && Side(carrier) != side)
            p->decision = 0;
        else if (OpponentOnField(p))
            FormationSpotInBox(p, tv);
        break;
    case 17:
        FormationSpotInBox(p, tv);
        if (std::abs(Whole(p->x) - Whole(p->x_dest)) <= 1 && std::abs(Whole(p->y) - Whole(p->y_dest)) <= 2)
            p->decision = 0;
        break;
    case 18:
        p->x_dest = -3.0f;
        p->y_dest = tv.midY;
        break;
    case 19:
        p->decisiontime -= 1;
        if (p->decisiontime < 0)
            p->decision = 0;
        break;
    case 20:
        if (state == 4) {
            p->x_dest = tv.midX;
            p->y_dest = side == 0 ? static_cast<float>(g.stadiumh - 2) : 2.0f;
        } else {
            p->decision = 0;
        }
        break;
    default:
        break;  // 1, 2, 4 and 6 are not used
    }
}

// A free field player's place by game state.
static KALLENDRA_INLINE void PositionByState(TMatchPlayer *p, int32_t state, TMatchPlayer *carrier,
                                             const TickView &tv)
{
    const TBall &b = *TEngine::ball;
    const float h = tv.h;
    const int32_t side = Side(p);
    TMatchPlayer *&closest = TMatchPlayer::closestplayer[side];
    switch (state) {
    case 1:
        FormationSpotInBox(p, tv);
        break;
    case 2:
        if (p->id == TMatchPlayer::activeRuckId[side]) {
            p->x_dest = b.x;
            p->y_dest = b.y;
        }
        break;
    case 3:
    case 4:
        if (carrier) {
            FormationSpotOnGround(p, Side(carrier) == side ? TEngine::kickinoffense : TEngine::kickindefense, tv);
            if (p->x_dest <= -1.0f || p->y_dest <= -1.0f || p->y_dest > h)
                FormationSpotInBox(p, tv);
        }
        break;
    case 5: {
        const float cx = tv.midX;
        const float cy = tv.midY;
        const float lift = static_cast<float>(10 * (1 - side));
        FormationSpotOnGround(p, TEngine::tacticoffense, tv);
        if (p->id == 15) {
            p->x_dest = cx;
            p->y_dest = cy;
        } else if (p->id == 16 || p->id == 17) {
            p->x_dest = cx + (p->id == 16 ? -8.0f : 8.0f);
            p->y_dest = cy + 4.0f + lift;
        } else if (p->id == 7) {
            p->x_dest = cx;
            p->y_dest = cy - 4.0f - lift;
        } else if (p->id <= 5) {
            p->decision = 12;
        }
        break;
    }
    case 6:
    case 16:
    case 22: {
        // The tests on whole metres go by the square, ahead of the root.
        const float squared = SquaredWholeDistance(p->x, p->y, b.x_dest, b.y_dest);
        p->disttoball = std::sqrt(squared);
        const bool away = (b.y_dest < b.y && b.y < p->y) || (b.y_dest > b.y && b.y > p->y);
        if (squared > 400.0f && away)
            p->UpdateRest();
        if (squared <= 256.0f && (b.y_dest < 16.0f || b.y_dest > h - 16.0f))
            p->decision = 11;
        p->PlaceByPosition(tv.frame);
        if (p->decision != 18) {
            if (p->id <= 5) {
                p->decision = 12;
            } else if (p->id >= 15 && p->id <= 17) {
                const bool nearOwnEnd = side == 0 ? b.y > h - 50.0f : b.y < 50.0f;
                p->decision = nearOwnEnd ? 12 : 0;
            }
        }
        if (!closest || p->disttoball < closest->disttoball) {
            if (closest && closest != p && closest->decision != 5)
                closest->decision = 0;
            closest = p;
        }
        break;
    }
    case 7:
        p->disttoball = DistanceToBall(p);
        if (p->disttoball > 20.0f)
            p->UpdateRest();
        if (p->id <= 5)
            p->decision = 12;
        if (!closest) {
            if (p->id < 6 || (p->decision != 3 && p->decision != 19))
                closest = p;
        } else if (closest->disttoball > p->disttoball || closest->decision == 3) {
            closest = p;
        }
        p->PlaceByPosition(tv.frame);
        break;
    case 8:
        if (!carrier || carrier == p || Side(carrier) == side) {
            if (carrier && carrier != p)
                p->decision = 0;
            p->PlaceByPosition(tv.frame);
            if (carrier == p) {
                p->x_dest = tv.midX;
                p->y_dest = static_cast<float>(AttackedGoalY(side));
            }
            break;
        }
        {
            p->disttoball = DistanceTo(p, carrier->x, carrier->y);
            if (SquaredWholeDistance(p->x, p->y, p->x_dest, p->y_dest) < 400.0f && p->disttoball > 20.0f)
                p->UpdateRest();
            if (p->decision == 16)
                p->decision = 0;
            if (p->id <= 5)
                p->decision = 12;
            const bool behind = Side(carrier) == 0 ? p->y > carrier->y : p->y < carrier->y;
            if (behind)
                p->disttoball *= 3.0f;
            bool chase = false;
            if (((p->id >= 6 && p->id <= 11) || p->id == 15 || p->id == 16) && p->disttoball <= 10.0f)
                chase = true;
            if (p->id == 12 && p->disttoball <= 3.0f)
                chase = true;
            if (chase)
                p->decision = 11;
            if (!closest) {
                if (p->decision != 3 || chase)
                    closest = p;
            } else if (p->decision != 19 &&
                       (p->disttoball < closest->disttoball || closest->decision == 3 || closest->decision == 19)) {
                closest = p;
            }
            p->PlaceByPosition(tv.frame);
        }
        break;
    case 9:
    case 10:
    case 13:
    case 14: {
        // Facing the side with the ball, a player who does not mark takes his
        // spot in the box below whatever his position gives: skip the latter.
        const bool boxSpot = carrier && Side(carrier) != side && !(p->team && p->team->tacticvalues[3] == 1);
        if (!boxSpot)
            p->PlaceByPosition(tv.frame);
        if (p->decision != 18 && p->decision != 3)
            p->decision = 0;
        if (state == 10 && p == carrier)
            p->decision = 3;
        if (p->id <= 5)
            p->decision = 12;
        if (carrier) {
            if (Side(carrier) == side) {
                if (p->x != p->x_dest || p->y != p->y_dest)
                    FormationSpotInBox(p, tv);
            } else if (p->team && p->team->tacticvalues[3] == 1) {
                p->decision = 12;
            } else {
                FormationSpotInBox(p, tv);
            }
        }
        break;
    }
    case 15:
        p->disttoball = GetDistance(Whole(p->x), Whole(b.x_dest), Whole(p->y), Whole(b.y_dest));
        if (p->disttoball > 20.0f)
            p->UpdateRest();
        FormationSpotInBox(p, tv);
        if (p->id <= 5)
            p->decision = 12;
        if (!closest || p->disttoball < closest->disttoball)
            closest = p;
        break;
    case 17:
    case 23:
        if (p->id == TMatchPlayer::activeRuckId[side]) {
            p->x_dest = b.x_dest;
            p->y_dest = b.y_dest;
        } else {
            FormationSpotInBox(p, tv);
        }
        p->decision = 0;
        break;
    default:
        break;
    }
}

// A bench player's tick: time off the ground, and his seat by the boundary.
static KALLENDRA_INLINE void BenchTick(TMatchPlayer &me, int32_t state, TMatchPlayer *carrier, int32_t setup,
                                       const TickView &tv)
{
    if (setup == 0)
        me.AddSeconds(0);
    me.old_x_dest = me.x_dest;
    me.old_y_dest = me.y_dest;
    InterchangePlanning(&me, state, carrier, tv);  // slots below 18 sit here when fewer play
    if (me.interchangewith < 0 && me.decision == 18)
        me.decision = 0;
    const int32_t offset = 5 * (me.id - 17);
    const int32_t towardsHome = 1 - 2 * Side(&me);  // +1 home, -1 away
    me.x_dest = -3.0f;
    me.y_dest = static_cast<float>(tv.halfH + towardsHome * offset);
    if (TMatchPlayer::updateBenches == 1)
        TMatchPlayer::Bench(me.teamid).push_back(&me);
}

// One player's decision of one tick; S is the game state when the caller
// knows it at compile time, else -1 and the state is read from rtState.
template <int S>
static KALLENDRA_INLINE void DecideIn(TMatchPlayer *self, int32_t rtState, TMatchPlayer *carrier, int32_t setup,
                                      const TickView &tv)
{
    const int32_t state = S >= 0 ? S : rtState;
    TMatchPlayer &me = *self;
    // The roster mixes field and bench players: one test sends each his way
    // (his slot does not change before he moves).
    if (me.OnBench()) {
        BenchTick(me, state, carrier, setup, tv);
        return;
    }
    if (setup == 0)
        me.AddSeconds(1);
    const float oldX = me.x_dest, oldY = me.y_dest;
    me.old_x_dest = oldX;
    me.old_y_dest = oldY;
    InterchangePlanning(self, state, carrier, tv);
    if (me.interchangewith >= 0 && me.decision != 18)
        me.CancelInterchange();  // a stale plan: both sides forget it
    else if (me.interchangewith < 0 && me.decision == 18)
        me.decision = 0;

    if (state == 5 || state == 9 || state == 10 || state == 13 || state == 14) {
        // In these states only a held ball, a marking job and a walk to the
        // bench last; one jump picks among them and the free player.
        switch (me.decision) {
        case 0:
            me.rest = 1.0f;
            PositionByState(self, state, carrier, tv);
            break;
        case 12:
            MarkDirectOpponent(self, state, carrier, tv);
            break;
        case 3:
        case 18:
            HandleDecision(self, state, carrier, tv);
            break;
        default:
            me.decision = 0;
            break;
        }
    } else if (me.decision == 0) {
        me.rest = 1.0f;
        PositionByState(self, state, carrier, tv);
    } else {
        HandleDecision(self, state, carrier, tv);
    }

    if (me.decision != 12 && me.decision != 5 && (me.x_dest != oldX || me.y_dest != oldY))
        me.acceleration = 0.02f;
}

void TMatchPlayer::Decide(int32_t state, TMatchPlayer *carrier, int32_t setup)
{
    DecideIn<-1>(this, state, carrier, setup, ReadTick(*TEngine::game, false));
}

namespace {
// The rest of the tick for every player in turn, as the match loop runs it.
template <int S>
void RunPlayersIn(const std::vector<TMatchPlayer *> &roster, int32_t rtState, TMatchPlayer *carrier, int32_t setup,
                  bool live, const TickView &tv)
{
    for (TMatchPlayer *p : roster) {
        DecideIn<S>(p, rtState, carrier, setup, tv);
        p->Move();
        if (live)
            p->FatiguePlayer(1, 0);
        if (p->decision == 18 && (p->x < 0 || p->y < 0 || p->y > tv.h))
            p->InterchangePlayer();
    }
}

// The hot game states, each with a loop of its own; the rest share one.
template <int... S>
void RunPlayersInState(const std::vector<TMatchPlayer *> &roster, int32_t state, TMatchPlayer *carrier,
                       int32_t setup, bool live, const TickView &tv)
{
    const bool own = ((state == S && (RunPlayersIn<S>(roster, state, carrier, setup, live, tv), true)) || ...);
    if (!own)
        RunPlayersIn<-1>(roster, state, carrier, setup, live, tv);
}
}

void DecideAndMoveEveryone(const std::vector<TMatchPlayer *> &roster, int32_t state, int32_t setup, bool live)
{
    const TickView tv = ReadTick(*TEngine::game, PlansInterchanges(state));
    RunPlayersInState<2, 4, 5, 7, 8, 10, 14, 15, 16, 17>(roster, state, TEngine::playerwithball, setup, live, tv);
}
