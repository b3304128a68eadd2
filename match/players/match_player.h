#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/registry.h"
#include "match/players/match_decision.h"

class TPlayer;
class TTeam;
class TEngine;
struct FormationFrame;

// One player of one side during one match. Side (teamid) 0 is home, 1 away;
// id is the selection slot (0-17 on the field, 18-21 bench).
class alignas(64) TMatchPlayer {
public:
    // The fields every player reads or writes on every tick come first, so
    // the roster's pass over them touches two cache lines a player.
    float x = 0, y = 0;
    float x_dest = 0, y_dest = 0;
    float old_x_dest = 0, old_y_dest = 0;
    float acceleration = 1.0f;
    float speed = 0.76f;
    float rest = 1.0f;
    float dir_x = 0, dir_y = 0;
    float dist = 0;
    float disttoball = 0;
    int32_t teamid = 0;
    int32_t id = 0;
    int32_t decision = MatchDecision::Free;
    int32_t decisiontime = 0;
    int32_t interchangewith = -1;
    int32_t injury = 0;
    int32_t fatigue = 0;  // 10,000,000 is fresh
    int32_t fatigue_start = 0;
    int32_t fitness_mod = 100;
    int32_t acceleration_attr = 99;
    int32_t stats_minutes = 0;
    int32_t stats_timeonpitch = 0;
    TTeam *team = nullptr;
    TPlayer *player = nullptr;

    std::string lastname;
    float stamina_mod = 1.0f;
    int32_t start_id = 0;
    int32_t distrun = 0;
    int32_t disposalquality = 0;
    int32_t instructions = 0;
    int32_t kickaccuracysetshot = 99, kickaccuracy = 99;
    int32_t kickdistance = 99;
    int32_t hitouts = 99;
    int32_t height = 175;
    int32_t weight = 75;
    int32_t tackling = 99, tackling_avoidance = 99, freekick_avoidance = 99, freekick_drawing = 99;
    int32_t injury_avoidance = 99;
    int32_t crumbing = 99, marking = 99, spoiling = 99, interceptmarks = 99, jumping = 99, handball = 99;
    int32_t discipline = 99;
    int32_t stamina = 99, fitness = 99;
    int32_t bravery = 0;
    int32_t awareness = 80;
    int32_t probSetShot = 0, probLeaveMan = 0;
    int32_t isTargetMan = 0;
    int32_t lead = 0;
    int32_t longshots = 0, target = 0, instruction = 0;
    TMatchPlayer *tagger = nullptr;
    std::string injurytype;
    int32_t jumpernumber = 0;
    int32_t stats_handballs = 0, stats_kicks = 0;
    int32_t stats_handballs_qtr[6] = {}, stats_kicks_qtr[6] = {};
    int32_t stats_goals = 0, stats_behinds = 0, stats_tackles = 0, stats_hitouts = 0, stats_marks = 0;
    int32_t stats_spoils = 0, stats_effectivedisposals = 0, stats_contestedmarks = 0;
    int32_t stats_metersgained = 0, stats_effectivemetersgained = 0;
    int32_t stats_freekicksfor = 0, stats_freekicksagainst = 0;
    int32_t stats_inside50s = 0, stats_rebound50s = 0;
    int32_t stats_goalaccuracy[3] = {};
    int32_t gamescore = 0;
    int32_t talvenor = 0;
    int32_t start_meters = 0;

    // --- class-wide state of the running match, one per thread (see TEngine)
    static thread_local Registry<TMatchPlayer> list;       // home slots 0-21, then away
    static thread_local std::vector<TMatchPlayer *> stats;  // the statistics table's order
    static constinit thread_local int32_t stats_sort;
    static constinit thread_local int32_t playersonpitch;
    static constinit thread_local TEngine *game;
    static constinit thread_local TMatchPlayer *lastkicked;
    static thread_local std::vector<TMatchPlayer *> hometeambench, awayteambench;
    static constinit thread_local int32_t updateBenches;
    static constinit thread_local TMatchPlayer *playerbyid[23][2];
    static constinit thread_local TMatchPlayer *activeRuck[2];
    static constinit thread_local int32_t activeRuckId[2];
    static constinit thread_local TMatchPlayer *closestplayer[2];
    static constinit thread_local TMatchPlayer *crumber[2];
    static constinit thread_local TMatchPlayer *tackler;
    static constinit thread_local int32_t disposaltime;
    static constinit thread_local int32_t homeskill, awayskill, homekick, awaykick, homehand, awayhand, homespeed,
        awayspeed;
    static constinit thread_local TMatchPlayer *clearer, *inside50er, *lasthandballer;

    // --- creation and registry
    static TMatchPlayer *New();
    static TMatchPlayer *CreatePlayer(TTeam *team, int32_t slot, int32_t side, TPlayer *player);
    void Destroy();
    // Destroys every match player and frees them: nothing outside the running
    // match links to them, and its links are cleared here too.
    static void ClearItems();
    static void ClearBenches();
    static std::vector<TMatchPlayer *> &Bench(int32_t side) { return side == 0 ? hometeambench : awayteambench; }
    // Back to the start-up state: no players, no roles, no benches, 18 a side.
    static void ResetClassState();

    // --- movement, fatigue and placement
    void Move();
    void FatiguePlayer(int32_t amount, int32_t recover);
    void AddSeconds(int32_t onField);
    void Immobilize(int32_t ticks);
    void AddImmobility();
    static void PutPlayersInPosition();
    static void PutInPositionQuarter();
    static void GetClosestRucks();
    bool OnBench() const { return id >= playersonpitch; }

    // --- interchanges
    int32_t InterchangeCompare(TMatchPlayer *bench);
    int32_t InterchangePlayer();
    void InterchangePlayerCode(TMatchPlayer *bench);
    void CancelInterchange();

    // --- the statistics table
    int32_t Compare(const TMatchPlayer *other) const;
    static void SortStats();
    void GetInstructions() {}

    // --- decisions per tick (match/engine/decisions*.cpp)
    void Decide(int32_t state, TMatchPlayer *carrier, int32_t setup);
    void UpdateDestinationByPosition();
    // The same, in a frame the caller read once for the whole roster.
    void PlaceByPosition(const FormationFrame &frame);
    void UpdateRest();
    void PlayOffFreeKick(int32_t towardsFarEnd);
    static void ResetClosestPlayer();
    static void UpdateClosestPlayer();
    static int32_t CheckForStateChange();
    static int32_t CheckForRuckStateChange();

    // --- contests and disposals (match/engine/*_contest.cpp, disposals)
    void AttemptCrumb();
    int32_t AttemptTackle(TMatchPlayer *carrier, int32_t mode);
    void CheckForInjury();
    void MakeDisposalDecision();
    void Disposal(TMatchPlayer *target, TMatchPlayer *kicker, int32_t type);
    void KickToHotSpot(TMatchPlayer *kicker, int32_t side, int32_t unused);
    int32_t MakeKickDecision(int32_t distance, int32_t setShot);
    void KickAtGoal(int32_t distance, int32_t setShot);
    // Takes every link of the running match to this player away before he is
    // destroyed (a side selected again before the bounce).
    void ForgetLinks();

    // --- match counters
    void AddKick();
    void AddHandball();
    void AddGoal();
    void AddBehind(int32_t sideMissed);
    void AddTackle();
    void AddHitout();
    void AddSpoil();
    void AddFreeKickFor();
    void AddFreeKickAgainst();
    void AddContestedMark();
    void AddMark();
    void AddInterceptMark();
    void AddInside50(int32_t kind);
    void AddMetersGained();
    void AddEffectiveDisposal();

private:
    bool BallInsideAttacking50() const;
    int32_t MetresSinceStart(int32_t total) const;
};

extern template class Registry<TMatchPlayer>;
