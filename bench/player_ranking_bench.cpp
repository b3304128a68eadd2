// The rankings sort the whole player registry each time; these show what a
// full re-rank of a world costs, and CountTeamPlayers, which runs every day.
#include "common/random.h"
#include "career/clear_all.h"
#include "world/records/club_player_lists.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <benchmark/benchmark.h>

namespace {

// Two leagues of 18 clubs, the rest of the players free agents.
void BuildWorld(int players)
{
    ResetToProgramStart();
    // A fixed seed, so a given player count builds the same world on every run.
    SeedRand(12345);
    for (int l = 1; l <= 2; ++l) {
        TLeague *league = TLeague::New();
        league->id = l;
        league->level = l;
        for (int c = 0; c < 18; ++c) {
            TTeam *club = TTeam::New();
            // Ids run from 100 to 117 and from 200 to 217, so the two leagues' clubs never share
            // one.
            club->id = l * 100 + c;
            club->league = league;
            club->leagueid = l;
        }
    }
    const std::vector<TTeam *> clubs = TTeam::list.Snapshot();
    for (int i = 0; i < players; ++i) {
        TPlayer *p = TPlayer::New();
        p->id = TPlayer::TakeNewId();
        p->skill = Rand(20, 90);
        p->age = Rand(17, 35);
        p->position = Rand(1, 7);
        // The range reaches past the last club on purpose: with 36 clubs, a draw of 36 or more
        // leaves the player without one.
        const int c = Rand(0, static_cast<int>(clubs.size()) + 5);
        if (c < static_cast<int>(clubs.size()))
            p->SetTeam(clubs[c]);
    }
}

void BM_SortBySkill(benchmark::State &state)
{
    BuildWorld(static_cast<int>(state.range(0)));
    const std::vector<TPlayer *> made = TPlayer::list.Snapshot();  // in random skill order
    for (auto _ : state) {
        // Puts the unsorted order back before each sort; otherwise every pass after the first
        // would sort a list already in order. This restoring is part of the measured time.
        TPlayer::list.Reorder(made);
        TPlayer::SortList(2);
    }
    ResetToProgramStart();
}
BENCHMARK(BM_SortBySkill)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_RankWorld(benchmark::State &state)
{
    BuildWorld(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // One pass takes both leagues through their four steps and then ranks all players once, so
        // the time is for the whole world, not per league.
        for (TLeague *league : TLeague::list) {
            league->CountTeams();
            league->RankPlayers();
            league->AssignSkillRanks();
            league->AddPlayersToTeam();
        }
        TPlayer::RankUniversal();
    }
    ResetToProgramStart();
}
BENCHMARK(BM_RankWorld)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_CountTeamPlayers(benchmark::State &state)
{
    // Built before the timed loop, so the figure covers the counting alone.
    BuildWorld(static_cast<int>(state.range(0)));
    for (auto _ : state)
        CountTeamPlayers();
    ResetToProgramStart();
}
BENCHMARK(BM_CountTeamPlayers)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
