// Match players: the record, its creation from a player and the statistics
// table's order.
#include "match/players/match_player.h"

#include <algorithm>

#include "common/stable_sort.h"
#include "match/engine/engine.h"
#include "world/records/player.h"
#include "world/records/team.h"

thread_local Registry<TMatchPlayer> TMatchPlayer::list;
template class Registry<TMatchPlayer>;
thread_local std::vector<TMatchPlayer *> TMatchPlayer::stats;
constinit thread_local int32_t TMatchPlayer::stats_sort = 0;
// OnBench compares the slot with this number, so slots from 18 up are the bench by default.
constinit thread_local int32_t TMatchPlayer::playersonpitch = 18;
constinit thread_local TEngine *TMatchPlayer::game = nullptr;
constinit thread_local TMatchPlayer *TMatchPlayer::lastkicked = nullptr;
thread_local std::vector<TMatchPlayer *> TMatchPlayer::hometeambench;
thread_local std::vector<TMatchPlayer *> TMatchPlayer::awayteambench;
constinit thread_local int32_t TMatchPlayer::updateBenches = 0;
constinit thread_local TMatchPlayer *TMatchPlayer::playerbyid[23][2] = {};
constinit thread_local TMatchPlayer *TMatchPlayer::activeRuck[2] = {};
constinit thread_local int32_t TMatchPlayer::activeRuckId[2] = {15, 15};
constinit thread_local TMatchPlayer *TMatchPlayer::closestplayer[2] = {};
constinit thread_local TMatchPlayer *TMatchPlayer::crumber[2] = {};
constinit thread_local TMatchPlayer *TMatchPlayer::tackler = nullptr;
constinit thread_local int32_t TMatchPlayer::disposaltime = 0;
constinit thread_local int32_t TMatchPlayer::homeskill = 0, TMatchPlayer::awayskill = 0;
constinit thread_local int32_t TMatchPlayer::homekick = 0, TMatchPlayer::awaykick = 0;
constinit thread_local int32_t TMatchPlayer::homehand = 0, TMatchPlayer::awayhand = 0;
constinit thread_local int32_t TMatchPlayer::homespeed = 0, TMatchPlayer::awayspeed = 0;
constinit thread_local TMatchPlayer *TMatchPlayer::clearer = nullptr;
constinit thread_local TMatchPlayer *TMatchPlayer::inside50er = nullptr;
constinit thread_local TMatchPlayer *TMatchPlayer::lasthandballer = nullptr;

// Enters the player in both the registry and the statistics table, which can then be sorted
// without disturbing the roster's order.
TMatchPlayer *TMatchPlayer::New()
{
    TMatchPlayer *p = list.Create();
    stats.push_back(p);
    return p;
}

void TMatchPlayer::Destroy()
{
    list.Destroy(this);
    // The player is gone by now; only his address is compared. Roles, benches and the slot table
    // are not touched here, so links held there must be removed separately.
    stats.erase(std::remove(stats.begin(), stats.end(), this), stats.end());
}

// The sort column, the number on the field and activeRuckId outlive this call; ResetClassState
// restores those.
void TMatchPlayer::ClearItems()
{
    // Every link into the old match players goes before their memory does.
    lastkicked = tackler = clearer = inside50er = lasthandballer = nullptr;
    for (auto &row : playerbyid)
        row[0] = row[1] = nullptr;
    for (int side = 0; side < 2; ++side)
        activeRuck[side] = closestplayer[side] = crumber[side] = nullptr;
    hometeambench.clear();
    awayteambench.clear();
    TEngine::playerwithball = nullptr;
    if (TEngine::game)
        TEngine::game->homeruck = TEngine::game->awayruck = nullptr;
    stats.clear();
    list.FreeAll();
}

// Only the lists are emptied; the players stay in the registry.
void TMatchPlayer::ClearBenches()
{
    hometeambench.clear();
    awayteambench.clear();
}

void TMatchPlayer::ResetClassState()
{
    ClearItems();
    stats_sort = 0;
    playersonpitch = 18;
    game = nullptr;
    updateBenches = 0;
    // Slot 15 is the one CreatePlayer makes the active ruck.
    activeRuckId[0] = activeRuckId[1] = 15;
    disposaltime = 0;
    homeskill = awayskill = homekick = awaykick = homehand = awayhand = homespeed = awayspeed = 0;
}

// Builds the match copy of a player and enters it in the lists, the slot table and, by slot, the
// ruck or bench roles. pl must not be null, while the team and the running match may be. The only
// thing written back to pl is selectedLastGame.
TMatchPlayer *TMatchPlayer::CreatePlayer(TTeam *team, int32_t slot, int32_t side, TPlayer *pl)
{
    TEngine *g = TEngine::game;
    TMatchPlayer *mp = New();
    mp->team = team;
    mp->teamid = side;
    mp->id = mp->start_id = slot;

    // Freshness carried into the match: 0 gives 52 %, 100 gives 100 %.
    const int64_t fresh = int64_t{pl->fatigue} * 48000 + 5200000;
    // A fatigue of 60 gives 2,880,000 + 5,200,000 = 8,080,000. Working in 64 bits keeps an extreme
    // value from overflowing before it is clamped.
    mp->fatigue = static_cast<int32_t>(std::clamp<int64_t>(fresh, 0, 10000000));
    mp->fatigue_start = mp->fatigue;
    if (g && g->playoff >= 0 && team)
        pl->selectedLastGame = team->id;

    // With fitness 80 and stamina 75 the sum is 155, so fitness_mod is 60 at 20 degrees, 65 at 27
    // and 69 at 35. Above 31 each further degree adds one.
    const int32_t fitStam = pl->fitness + pl->stamina;
    const int32_t temperature = g ? g->temperature : 27;
    if (temperature > 31)
        mp->fitness_mod = 189 + temperature - fitStam;
    else if (temperature > 25)
        mp->fitness_mod = 220 - fitStam;
    else
        mp->fitness_mod = 215 - fitStam;
    // Keeps the modifier positive however high the two ratings are.
    mp->fitness_mod = std::max(mp->fitness_mod, 1);

    mp->player = pl;
    const int32_t f = pl->form;
    const int32_t interval = g ? g->interval : 1;
    // The two branches use different scales. Here form affects kicking distance but not speed; in
    // the other branch it affects both.
    if (pl->gender == 1) {
        mp->speed = 0.59f - static_cast<float>(100 - pl->speed) * 0.005f;
        const int32_t kd = pl->kickdistance + f;
        // The steeper factor above 90 makes a jump: 90 gives 39, 91 gives 46. In the other branch
        // 90 gives 57.
        mp->kickdistance = kd <= 90 ? static_cast<int32_t>(static_cast<float>(kd) * 0.3f + 12.0f)
                                    : static_cast<int32_t>(static_cast<float>(kd) * 0.38f + 12.0f);
    } else {
        mp->kickdistance = static_cast<int32_t>(static_cast<float>(pl->kickdistance + f) * 0.5f + 12.0f);
        mp->speed = 0.76f - static_cast<float>(100 - (pl->speed + f)) * 0.005f;
    }
    // Scales the speed by the match interval, so an interval of 2 doubles it. This has to follow
    // the branches above, which set the base speed.
    mp->speed *= static_cast<float>(interval);
    // Weather 3 and 4 slow everybody by 11 %.
    if (g && (g->weather == 3 || g->weather == 4))
        mp->speed *= 0.89f;

    // Form is added to the skill ratings from here on, while height, discipline, stamina and
    // fitness are copied unchanged.
    mp->hitouts = pl->hitouts + f;
    mp->kickaccuracy = pl->kickaccuracy + f;
    mp->kickaccuracysetshot = pl->setshotaccuracy + f;
    mp->tackling_avoidance = pl->tackling_avoidance + f;
    mp->freekick_avoidance = pl->fouling + f;
    mp->freekick_drawing = pl->getfoul + f;
    mp->marking = pl->marking + f;
    mp->handball = pl->handball + f;
    mp->jumping = pl->jumping + f;
    mp->crumbing = pl->crumbing + f;
    mp->spoiling = pl->spoiling + f;
    mp->interceptmarks = pl->spoiling + f;
    mp->tackling = pl->tackling + f;
    mp->height = pl->height;
    mp->jumpernumber = pl->jumpernumber;
    mp->discipline = pl->discipline;
    mp->stamina = pl->stamina;
    mp->fitness = pl->fitness;
    mp->lastname = pl->lastname;
    mp->acceleration_attr = static_cast<int32_t>(static_cast<float>(pl->acceleration + f) * 0.005f);

    // The user picks his own forward targets only when he watches the match.
    const bool userChooses = team && team->usercontrolled == 1 && g && g->showgame == 1;
    // A target man is stored as 5, anyone else as 0. Where the user does not choose, roles 3 and 4
    // are the targets.
    if (userChooses)
        mp->isTargetMan = pl->tactic_istarget == 1 ? 5 : 0;
    else
        mp->isTargetMan = (pl->role == 3 || pl->role == 4) ? 5 : 0;

    // Starts at 99 and adds all eight durability values: eight times 50 gives 499.
    mp->injury_avoidance = 99;
    for (int part = 0; part < 8; ++part)
        mp->injury_avoidance += pl->durability[part];

    // Lower ratings raise the factor: stamina 80 and fitness 70 give (21 + 31) * 0.01 + 1 = 1.52,
    // two ratings of 100 give 1.02.
    mp->stamina_mod =
        static_cast<float>((101 - pl->stamina) + (101 - pl->fitness)) * 0.01f + 1.0f;

    const int32_t s = side == 0 ? 0 : 1;
    // The class and the engine each keep a ruck link, and both must name the same man.
    if (slot == 15) {
        activeRuck[s] = mp;
        if (g)
            (s == 0 ? g->homeruck : g->awayruck) = mp;
    }
    // Bench players wait halfway along the ground's length, at x 0.
    if (slot >= 18 && slot <= 21) {
        Bench(s).push_back(mp);
        mp->y = static_cast<float>((g ? g->stadiumh : TEngine::kDefaultGroundLength) / 2);
    }
    // The table has 23 rows; a slot outside them cannot be looked up there.
    if (slot >= 0 && slot < 23)
        playerbyid[slot][s] = mp;
    return mp;
}

// Negative means this player comes first. The away side goes before the home side, then the higher
// value of the chosen column; an unlisted column makes team-mates equal.
int32_t TMatchPlayer::Compare(const TMatchPlayer *o) const
{
    if (o == this)
        return 0;
    if (teamid != o->teamid)
        return teamid > o->teamid ? -1 : 1;
    auto value = [](const TMatchPlayer *p) -> int32_t {
        switch (stats_sort) {
        case 2: return p->stats_goals;
        case 3: return p->stats_marks;
        case 4: return p->stats_kicks;
        // Disposals, kicks and handballs together.
        case 5: return p->stats_kicks + p->stats_handballs;
        case 6: return p->stats_handballs;
        case 10: return p->stats_behinds;
        case 11: return p->stats_tackles;
        case 13: return p->stats_hitouts;
        case 16: return p->stats_minutes;
        case 19: return p->stats_freekicksfor;
        case 20: return p->stats_freekicksagainst;
        default: return 0;
        }
    };
    const int32_t a = value(this), b = value(o);
    if (a == b)
        return 0;
    return a > b ? -1 : 1;
}

void TMatchPlayer::SortStats()
{
    // A stable sort keeps equal players in their former order, so the column sorted before still
    // decides ties.
    StableMergeSort(stats, [](TMatchPlayer *a, TMatchPlayer *b) { return a->Compare(b); });
}

