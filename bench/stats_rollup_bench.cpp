// The statistics roll-up of one match (44 players: game record, season,
// career and club-career records) in a young world and after ten synthetic
// seasons. Finding a player's records goes through a keyed index, so the two
// figures should be alike; a walk of the registries would grow with the seasons.
#include "common/random.h"
#include "match/engine/engine.h"
#include "match/players/match_player.h"
#include "world/records/career_stats.h"
#include "world/records/game_stats.h"
#include "world/records/season_stats.h"
#include "career/clear_all.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kClubs = 18;
constexpr int kPlayersPerClub = 44;
constexpr int kGamesPerSeason = 22;

struct World {
    TLeague *league = nullptr;
    std::vector<TTeam *> clubs;
};

World Build()
{
    ResetToProgramStart();
    SeedRand(4242);
    World w;
    w.league = TLeague::New();
    w.league->id = 1;
    w.league->abbr = "NL";
    w.league->season = 2020;
    for (int c = 0; c < kClubs; ++c) {
        TTeam *club = TTeam::New();
        club->id = 100 + c;
        club->SetLeague(w.league);
        w.clubs.push_back(club);
        for (int i = 0; i < kPlayersPerClub; ++i) {
            TPlayer *p = TPlayer::New();
            p->id = TPlayer::TakeNewId();
            p->SetTeam(club);
        }
    }
    return w;
}

// Every player of both clubs takes one game into his records.
void RollUpMatch(TTeam *home, TTeam *away)
{
    TMatchPlayer::ClearItems();
    int side = 0;
    for (TTeam *club : {home, away}) {
        int slot = 0;
        for (TPlayer *p : TPlayer::list) {
            if (p->team != club || slot++ >= 22)
                continue;
            TMatchPlayer *mp = TMatchPlayer::New();
            mp->player = p;
            mp->team = club;
            mp->teamid = side;
            mp->stats_kicks = Rand(0, 20);
            mp->stats_goals = Rand(0, 3);
            mp->gamescore = Rand(0, 100);
        }
        ++side;
    }
    for (TMatchPlayer *mp : TMatchPlayer::list)
        mp->player->UpdateStats(mp, 0);
}

// Seasons of fixtures, each player rolling up every game of his club; every
// player moves club now and then so that records multiply as in a career.
void PlaySeasons(World &w, int seasons)
{
    for (int s = 0; s < seasons; ++s) {
        for (int round = 0; round < kGamesPerSeason; ++round)
            for (int c = 0; c < kClubs; c += 2)
                RollUpMatch(w.clubs[(c + round) % kClubs], w.clubs[(c + round + 1) % kClubs]);
        for (TPlayer *p : TPlayer::list)
            if (Rand(1, 10) == 1)
                p->SetTeam(w.clubs[Rand(0, kClubs - 1)]);
        // The screens sort the records between seasons; the index must not care.
        TSeasonStats::sorttype = 9;
        TSeasonStats::SortList();
        w.league->season += 1;
    }
}

void BM_RollUpOneMatch(benchmark::State &state)
{
    World w = Build();
    TEngine::StartNewGame();
    PlaySeasons(w, static_cast<int>(state.range(0)));
    for (auto _ : state)
        RollUpMatch(w.clubs[0], w.clubs[1]);
    state.counters["season_records"] = static_cast<double>(TSeasonStats::list.Count());
    state.counters["game_records"] = static_cast<double>(TGameStats::list.Count());
    ClearRunningMatch();
    ResetToProgramStart();
}
BENCHMARK(BM_RollUpOneMatch)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_AuditStats(benchmark::State &state)
{
    World w = Build();
    TEngine::StartNewGame();
    PlaySeasons(w, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TCareerStats::AuditStats();
        TTeamCareerStats::AuditStats();
    }
    state.counters["season_records"] = static_cast<double>(TSeasonStats::list.Count());
    ClearRunningMatch();
    ResetToProgramStart();
}
BENCHMARK(BM_AuditStats)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}
