// What the player with the ball does with it: run, hold it up, shoot, kick to
// the goal square, kick to a team-mate or handball to one.
#include <cmath>
#include <vector>

#include "common/random.h"
#include "match/engine/match_loop.h"
#include "match/logs/commentary.h"
#include "world/records/team.h"

namespace {
// One entry in a weighted draw: the larger the weight, the likelier the mate is picked.
struct Option {
    TMatchPlayer *mate;
    int32_t weight;
};

// ConsiderTeamMates fills this, MakeDisposalDecision adds bonuses to kickTotal, and KickOrHandball
// draws from it. handballTotal stays the sum of the handball weights, while kickTotal can end
// above or below the sum of the kick weights.
struct DisposalChoices {
    std::vector<Option> kicks, handballs;
    int32_t kickTotal = 0, handballTotal = 0;
    int32_t pressure = 999;
    int32_t behindCount = 0;  // B: how often a deeper team-mate stood behind him
    float deepest = -1.0f;
};

// Side 0 attacks y = 0, so a smaller y is further forward for it; a level player counts as ahead.
bool Ahead(int32_t side, float y, float ofY) { return side == 0 ? y <= ofY : y >= ofY; }

void RunWithBall(TMatchPlayer *p)
{
    const auto &lines = TCommentary::list;
    const std::string tail = "runs with the ball";
    const TCommentary *last = lines.Back();
    // Compares only the end of the last entry, whoever it names, so consecutive runs give one
    // line. The size test keeps the subtraction below from wrapping on a shorter text.
    const bool already = last && last->commentary.size() >= tail.size() &&
                         last->commentary.compare(last->commentary.size() - tail.size(), tail.size(), tail) == 0;
    if (!already)
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(p->lastname + " runs with the ball", Side(p));
    TMatchPlayer::disposaltime = TEngine::game->quartertime;
    TEngine::game->gamestate = GameState::Ballpossessed;
}

// Goes through the list once to measure the pressure, find the deepest mate and weigh each
// reachable mate. Mates at under 8 metres or so get handball entries, distant ones kick entries,
// and in the back zone those between 8 and 15 metres get both.
void ConsiderTeamMates(TMatchPlayer *p, const int32_t *tv, bool backZone, int32_t pv, DisposalChoices &ch)
{
    const int32_t side = Side(p);
    const float L = static_cast<float>(GroundH());
    const int32_t half = GroundW() / 2;
    const float kd = static_cast<float>(p->kickdistance);
    for (TMatchPlayer *q : TMatchPlayer::list) {
        if (q == p || q->id > 17)
            continue;
        const float d = DistanceToBall(q);
        q->disttoball = d;
        const bool levelOrAhead = Ahead(side, q->y, p->y);
        if (Side(q) != side) {
            // An opponent behind the player counts at three times his distance: 4 metres behind
            // gives 12, while 4 metres ahead gives 4.
            if (d < static_cast<float>(ch.pressure))
                ch.pressure = levelOrAhead ? Whole(d) : Whole(3.0f * d);
            continue;
        }
        if (q->decision == MatchDecision::Held || q->decision == MatchDecision::ToFormationSpot)
            continue;
        // Depth is the distance from the goal line this side attacks, so a larger depth lies
        // nearer its own goal.
        const float depth = side == 0 ? q->y : L - q->y;
        // behindCount rises only when a mate sets a new greatest depth, so it depends on list
        // order. With the player at depth 40, mates at 50, 70 and 60 count 2, because 60 sets no
        // new mark.
        if (depth > ch.deepest) {
            ch.deepest = depth;
            if (!levelOrAhead)
                ch.behindCount += 1;
        }
        int32_t w = 0;
        if (backZone) {
            if (!(d < kd))
                continue;
            w = Whole(static_cast<float>(q->isTargetMan) + d);
            // With pv 2 a mate across the middle line is favoured: a weight of 30 becomes 60 there
            // and 15 on the player's own half of the width.
            if (pv == 2) {
                const bool across = (p->x < static_cast<float>(half)) != (q->x < static_cast<float>(half));
                w = across ? w * 2 : w / 2;
            } else {
                // This factor depends on the player alone, so it hardly alters the odds between
                // mates; it changes how their weights compare with the bonuses added to kickTotal
                // later.
                w = std::fabs(p->x - static_cast<float>(half)) > static_cast<float>(GroundW() / 4) ? w * 3 : w / 2;
            }
            const float behindBy = side == 0 ? q->y - p->y : p->y - q->y;
            if (d >= 15.0f) {
                if (behindBy > 8.0f)
                    w = 0;
                ch.kicks.push_back({q, w});
                ch.kickTotal += w;
            } else if (d > 8.0f) {
                ch.kicks.push_back({q, w});
                ch.handballs.push_back({q, w});
                ch.kickTotal += w;
                ch.handballTotal += w;
            } else {
                ch.handballs.push_back({q, w});
                ch.handballTotal += w;
            }
        } else if (d < 13.0f) {
            // Example in the middle of the ground: 9 metres with tv[6] at 2 gives 10, then 15,
            // which becomes 75 for a mate level or ahead and 3 for one behind.
            w = Whole(d) - tv[6] + 3;
            if (q->y > 60.0f && q->y < L - 60.0f)
                w = Whole(static_cast<float>(w) * 1.5f);
            if (w < 0)
                w = 0;
            w = levelOrAhead ? w * 5 : Whole(static_cast<float>(w) * 0.2f);
            ch.handballs.push_back({q, w});
            ch.handballTotal += w;
        } else if (d < kd) {
            // Nearer mates weigh more here. With kd 45, 20 metres, tv[7] at 1 and tv[6] at 3 the
            // weight is 25 + 35 = 60, or 3 if the mate is behind.
            w = Whole(kd - d);
            if (d < 25.0f && tv[7] == 1)
                w += 35;
            if (d > 45.0f && tv[7] == 3)
                w += 35;
            w = w - 3 + tv[6];
            // A negative weight would make the running sum in the draw fall, so it stops at zero.
            if (w < 0)
                w = 0;
            if (!levelOrAhead)
                w = Whole(static_cast<float>(w) * 0.05f);
            ch.kicks.push_back({q, w});
            ch.kickTotal += w;
        } else {
            continue;
        }
        // Mates skipped above keep the disposalquality they had before.
        q->disposalquality = w;
    }
}

// Step 8: a handball or a kick to a team-mate, else he runs.
void KickOrHandball(TMatchPlayer *p, const int32_t *tv, const DisposalChoices &ch)
{
    const float L = static_cast<float>(GroundH());
    const bool nearEnd = p->y <= 60.0f || p->y >= L - 60.0f;
    int32_t threshold = nearEnd ? 38 : 45;
    if (ch.behindCount > 4)
        threshold = nearEnd ? 52 : 59;
    const int32_t r = CRand() % 101;
    // A higher tv[6] makes handballs rarer: in midfield, with few mates behind and tv[6] at 3, r
    // must be below 42.
    bool handball = r < threshold - tv[6] && ch.handballTotal > 0;
    if (!handball) {
        if (ch.kickTotal > 0) {
            // The bonuses in kickTotal have no mate attached. With weights 30 and 20 plus a bonus
            // of 100, a draw of 50 or more matches nobody and falls through to the handballs.
            const int32_t k = Rand(0, ch.kickTotal);
            int32_t running = 0;
            for (const Option &o : ch.kicks) {
                running += o.weight;
                if (running > k)
                    return p->Disposal(o.mate, p, 1);
            }
        }
        // Only the bonuses made up the kick total: no one to kick to.
        if (ch.handballTotal <= 0)
            return RunWithBall(p);
    }
    // After the last entry running equals handballTotal, so any draw up to the total finds a mate.
    const int32_t h = Rand(0, ch.handballTotal);
    int32_t running = 0;
    for (const Option &o : ch.handballs) {
        running += o.weight;
        if (running >= h)
            return p->Disposal(o.mate, p, 2);
    }
    RunWithBall(p);
}
}

// Weighs the mates first, then settles the pressure question, and only then acts. Without
// pressure, a player 2 metres or more from the goal runs, so the kick and handball draw is reached
// only under pressure or right at the goal.
void TMatchPlayer::MakeDisposalDecision()
{
    TEngine &g = *TEngine::game;
    // Read before anything else happens, so the flag given to KickAtGoal tells whether the
    // decision began from a free kick or kick-in.
    const int32_t entryState = g.gamestate;
    const int32_t side = Side(this);
    static const int32_t kNoTactics[10] = {};
    const int32_t *tv = team ? team->tacticvalues.data() : kNoTactics;
    const float L = static_cast<float>(g.stadiumh);

    x_dest = static_cast<float>(g.stadiumw / 2);
    y_dest = static_cast<float>(AttackedGoalY(side));
    const float goalDist = GetDistance(Whole(x), g.stadiumw / 2, Whole(y), AttackedGoalY(side));
    const int32_t goalWhole = Whole(goalDist);

    // On a ground 171 long the back zone starts beyond 63 metres from the goal, and pv is set only
    // beyond 113.
    const bool backZone = goalDist > L - 108.0f;
    int32_t pv = 0;
    if (goalDist > L - 58.0f)
        pv = tv[9] != 0 ? tv[9] : Rand(1, 2);

    DisposalChoices ch;
    ConsiderTeamMates(this, tv, backZone, pv, ch);

    if (goalDist > 30.0f && goalDist < static_cast<float>(kickdistance + 30)) {
        // At 40 metres this adds 10; tv[8] at 1 makes it 20 and tv[8] at 3 cancels it to 0. Beyond
        // 50 metres the term is negative and lowers the total.
        ch.kickTotal += Whole(50.0f - goalDist);
        if (tv[8] == 1)
            ch.kickTotal += Whole(50.0f - goalDist);
        else if (tv[8] == 3)
            ch.kickTotal += Whole(goalDist - 50.0f);
    }
    if (ch.deepest < L - 50.0f && ch.deepest < y + 20.0f)
        ch.kickTotal += 100;

    const int32_t B = ch.behindCount;
    bool toShot = false;
    // pressure stays at 999 when no opponent was found, which leaves the player free. With bravery
    // 5, an opponent counted at 12 or less puts him under pressure.
    const bool underPressure = ch.pressure <= bravery + 7 || ch.pressure == 1;
    if (underPressure) {
        if (Rand(-501, 101) > awareness) {
            // He ignores the pressure and holds the ball up.
            if (B < 6)
                decision = MatchDecision::HoldUpSpace;
            if (goalDist >= 2.0f)
                return RunWithBall(this);
            toShot = true;
        } else if (B <= 2 && goalDist > 40.0f && goalDist < 60.0f) {
            if (B == 0) {
                if (MakeKickDecision(goalWhole, 0) == 1)
                    return KickAtGoal(goalWhole, entryState == GameState::Freekick || entryState == GameState::Kickin ? 1 : 0);
                return KickToHotSpot(this, side, 0);
            }
            if (Rand(0, B) == 0)
                return KickToHotSpot(this, side, 0);
            toShot = true;
        } else {
            if (B <= 3)
                decision = MatchDecision::HoldUpSpace;
            toShot = true;
        }
    } else {
        if (goalDist >= 2.0f)
            return RunWithBall(this);
        toShot = true;
    }

    // MakeKickDecision is asked only within 100 metres; any answer other than 1 leaves the choice
    // to the weighted draw.
    if (toShot && goalDist < 100.0f && MakeKickDecision(goalWhole, 0) == 1)
        return KickAtGoal(goalWhole, entryState == GameState::Freekick || entryState == GameState::Kickin ? 1 : 0);
    KickOrHandball(this, tv, ch);
}
