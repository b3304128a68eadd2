#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "match/engine/game_state.h"

class TTeam;
class TStadium;
class TMatchPlayer;
class TBall;

// A formation grid: slot 0..18 (18 never filled), coordinate 0 x / 1 y, side.
using TacticGrid = float[19][2][2];

// One match between two clubs. Side 0 is the home club (attacks y = 0), side 1
// the away club (attacks y = stadiumh).
class TEngine {
public:
    TEngine() = default;

    TTeam *hometeam = nullptr;
    TTeam *awayteam = nullptr;
    int32_t week = 0;
    TMatchPlayer *homeruck = nullptr;
    TMatchPlayer *awayruck = nullptr;
    int32_t homescore = 0, awayscore = 0;
    int32_t homegoals = 0, awaygoals = 0, homebehinds = 0, awaybehinds = 0;
    int32_t playoff = 0;
    int32_t extratime = 0;
    TStadium *stadium = nullptr;
    std::string strRound;
    int32_t weather = 0;
    int32_t temperature = 27;
    int32_t box_xmin = 0, box_xmax = 0, box_ymin = 0, box_ymax = 0;
    int32_t homequartergoals[4] = {}, homequarterbehinds[4] = {};
    int32_t awayquartergoals[4] = {}, awayquarterbehinds[4] = {};
    int32_t gamestate_counter[game_state::kLastGameState] = {};
    // Side totals, index = side.
    int32_t stats_kicks[2] = {}, stats_handballs[2] = {}, stats_tackles[2] = {}, stats_spoils[2] = {};
    int32_t stats_marks[2] = {}, stats_marksinside50[2] = {}, stats_contestedmarks[2] = {};
    int32_t stats_hitouts[2] = {}, stats_effectivedisposals[2] = {}, stats_crumbs[2] = {};
    int32_t stats_freekicks[2] = {}, stats_interceptmarks[2] = {}, stats_clearances[2] = {};
    int32_t stats_inside50s[2] = {}, stats_rebound50s[2] = {}, stats_interchanges[2] = {};
    int32_t stats_possession[2] = {}, stats_forwardhalf[2] = {};
    int32_t crumb_counter[2] = {}, crumb_counter2[2] = {}, crumb_counter3[2] = {}, crumb_counter4[2] = {};
    int32_t stadiumw = kDefaultGroundWidth;
    int32_t stadiumh = kDefaultGroundLength;
    int32_t outofboundsmeters[51] = {};
    int32_t poslogx = 0, poslogy = 0;
    int32_t gamestate = GameState::None;
    int32_t newgamestate = 0;
    int32_t showgame = 0;
    int32_t gameover = 0;
    int32_t quarter = 0;
    int32_t quartertime = 0;
    int32_t interval = 1;
    int32_t addontime = 0;
    float gamewidth = 0, gameheight = 0;
    int32_t gamewidthoffset = 0, gameheightoffset = 0;

    // The ground every match falls back to when its own cannot be played on.
    static constexpr int32_t kDefaultGroundWidth = 146;
    static constexpr int32_t kDefaultGroundLength = 171;
    // Narrower or shorter grounds break the boundary geometry.
    static constexpr int32_t kMinGroundSize = 50;

    // --- field, boundary and game box
    void LoadStadium(int32_t stadiumId);
    static int32_t InBounds(float x, float y, int32_t length, int32_t width);
    int32_t CheckBallInBounds();
    int32_t PopulateCornerChecks();
    static int32_t GetOutOfBoundsX(float x, int32_t width, int32_t length);
    void UpdateGameBox(int32_t half, int32_t shift, int32_t lateral, int32_t mode);
    void ResetGameBox();
    static bool IsPlayableGround(int32_t width, int32_t length);

    // --- formations and tactic adjustments
    void LoadTactics();
    void ApplyModifiedTactics();
    void AdjustTacticsToPitch(int32_t width, int32_t height);
    void AIAdjustTactics();
    void UndoTactics();
    float FlipTacticPercentage(float value, int32_t side) const;
    int32_t FlipTacticX(float value, int32_t side) const;
    int32_t FlipTactic(float value, int32_t side) const;

    // --- class-wide state of the running match: one running match per
    // thread (the matches of a day play side by side); a match is parked
    // with its whole state while another runs (match/engine/running_match.h)
    static constinit thread_local TEngine *game;  // the running match, or the last one
    static constinit thread_local TBall *ball;
    static constinit thread_local TMatchPlayer *playerwithball;
    static int32_t gamespeed;  // ms a watched match waits after each tick
    static int32_t gamepaused;
    static constinit thread_local int32_t ballongroundtimer;
    static constinit thread_local int32_t timewithball;
    static constinit thread_local int32_t wind;

    static constinit thread_local TacticGrid tacticoffensebase, tacticoffense;
    static constinit thread_local TacticGrid kickinoffensebase, kickinoffense;
    static constinit thread_local TacticGrid kickindefensebase, kickindefense;
    static constinit thread_local TacticGrid tacticoffensedefend, tacticdefensebase, tacticdefense;
    static constinit thread_local int32_t localTactics[10][2];

    // Pauses the match (quarter breaks, final siren): on screen it waits for
    // the user; headless it returns at once with the match marked paused.
    static void PauseMatch();

    // --- playing a match (match/engine/play_game.cpp, game_states.cpp and the contests)
    // Plays one match headless or watched; the 18 values are the home and away
    // scores, then home goals, away goals, home behinds and away behinds, each
    // cumulative after quarters 1, 2, 3 and at the end.
    static std::array<int32_t, 18> PlayGame(TTeam *home, TTeam *away, int32_t playoff, int32_t stadiumId,
                                            int32_t extratime, int32_t showgame, int32_t week, int32_t weather,
                                            int32_t temperature, const std::string &round);
    static int32_t LoadPlayers(TTeam *team, int32_t side);
    void StoreQuarterScores(int32_t entry);  // goals and behinds so far into entry 0..3
    std::array<int32_t, 18> ResultValues() const;
    void AddGoal(int32_t side);
    void AddBehind(int32_t side, int32_t sideMissed);
    void DoRuck(TMatchPlayer *home, TMatchPlayer *away);
    void TakeMark();
    void TakeCatch(int32_t mode);
    static TMatchPlayer *DetermineCrumber(TMatchPlayer *a, TMatchPlayer *b);

    // Makes a new engine the running match (the previous one is freed) and
    // gives it a new ball.
    static TEngine *StartNewGame();

    // ---- Records after a counted match (match/records/club_records.cpp) ----
    // The twenty records of both clubs and their leagues; nothing without
    // both clubs.
    void CheckRecords();
};

// Program-wide values of the running match that the live match screen shares.
extern constinit thread_local int interchangeSelection;  // slot picked for a manual interchange, -1 none
extern constinit thread_local int userMatchSide;         // the user's side in a watched match, -1 none
extern int matchViewMode;         // live view: 1 pitch, 2 maps, 3 stats, 4 tactics, -99 debug
extern int pauseButtonHot;        // the advance's Pause button was touched
extern int manualInterchanges;    // the user plans his side's interchanges by hand

// Puts the whole running-match state back as at start-up: the engine and
// ball, the match players with their benches and roles, the grids, the logs,
// the pause and speed state. Nothing links into a world that is emptied
// afterwards.
void ClearRunningMatch();
// ClearRunningMatch, then both random generators seeded with the given
// values. Tests call it between cases.
void ResetMatchEngineState(uint32_t randSeed = 1, uint32_t crandSeed = 1);

// The square of the distance between two whole-metre points. A whole number,
// exact below 2^24: the root of it is at most r (or below r) exactly when it
// is at most r * r (below r * r), for whole r up to 2,000, so a comparison
// with such a distance needs no root.
inline float SquaredDistance(int32_t x1, int32_t x2, int32_t y1, int32_t y2)
{
    // In floating point: whole-metre inputs of an odd ground must not overflow.
    const float dx = static_cast<float>(x2) - static_cast<float>(x1);
    const float dy = static_cast<float>(y2) - static_cast<float>(y1);
    return dx * dx + dy * dy;
}
// The distance between two whole-metre points. Inline: every player measures
// several distances every tick.
inline float GetDistance(int32_t x1, int32_t x2, int32_t y1, int32_t y2)
{
    return std::sqrt(SquaredDistance(x1, x2, y1, y2));
}
