// Five seasons of the default world, headless, as the contract market sees
// them: seconds and the share outside the match engine per season, each
// league's payroll spread against its cap, the free agents of a season's
// start signed by its end, and the signings in the transaction log; the
// season's drafts and trades against their rules (every pick of a draft
// that has been held used once, draftees at the drafting club with a
// contract, lists after the drafts, no club holding a player it gave away).
#include <benchmark/benchmark.h>

#include "career/new_game.h"
#include "common/builtin_files.h"
#include "common/random.h"
#include "season/calendar/headless_run.h"
#include "season/calendar/season_calls.h"
#include "world/newgame/data_folder.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/trade.h"
#include "world/records/transaction_log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>

namespace {
bool IsFreeAgent(const TPlayer *p) { return !p->team && p->status != 3 && p->age > 17 && p->freeagencystatus != 0; }

int Signings()
{
    int n = 0;
    for (const TTransactionLog *l : TTransactionLog::list)
        if (l->transaction.find(" signs a ") != std::string::npos ||
            l->transaction.find(" extends ") != std::string::npos ||
            l->transaction.find(" signs with ") != std::string::npos)
            ++n;
    return n;
}

void PrintCapSpread(int season)
{
    for (const TLeague *L : TLeague::list) {
        if (L->salarycap <= 0)
            continue;
        int lo = 1 << 30, hi = -(1 << 30), clubs = 0, bad = 0;
        for (const TTeam *t : TTeam::list) {
            if (t->league != L)
                continue;
            ++clubs;
            lo = std::min(lo, t->salary);
            hi = std::max(hi, t->salary);
        }
        for (const TPlayer *p : TPlayer::list)
            if (p->team && p->team->league == L && (p->salary <= 0 || p->contract <= 0))
                ++bad;
        if (clubs)
            std::printf("season %d  %-32s cap %6d  payroll %6d .. %6d  (%3d%% .. %3d%%)  bad contracts %d\n", season,
                        L->name.c_str(), L->salarycap, lo, hi, 100 * lo / L->salarycap, 100 * hi / L->salarycap, bad);
    }
}
int Trades()
{
    int n = 0;
    for (const TTransactionLog *l : TTransactionLog::list)
        n += l->transaction.find(" trade ") != std::string::npos;
    return n / 2;  // one line for each club
}

// The drafts of `year` and the clubs' lists as they stand now.
void PrintDraftsAndLists(int season, int year)
{
    int picks = 0, unused = 0, drafted = 0, twice = 0, elsewhere = 0, noContract = 0;
    std::set<const TPlayer *> draftees;
    for (const TDraftPick *d : TDraftPick::list) {
        if (d->year != year || d->isDeleted)
            continue;
        ++picks;
        if (!d->drafted) {
            ++unused;
            continue;
        }
        if (!d->player)
            continue;
        ++drafted;
        if (!draftees.insert(d->player).second)
            ++twice;
        if (d->player->team && d->player->team != d->team)
            ++elsewhere;  // moved on since: a trade, a delisting
        if (d->player->team && d->player->contract <= 0)
            ++noContract;
    }
    int over = 0, wrongClub = 0, worst = 0;
    for (TTeam *t : TTeam::list) {
        if (!t->league)
            continue;
        t->GeneratePlayerList();
        for (const TPlayer *p : t->playerlist)
            wrongClub += p->team != t;
        for (const TPlayer *p : t->selection)
            wrongClub += p && p->team != t;
        const int limit = t->league->playersonteam + t->league->maxrookies;
        if (t->players > limit) {
            ++over;
            worst = std::max(worst, t->players - limit);
        }
    }
    std::printf("season %d  drafts of %d: picks %d, unused %d, players drafted %d, drafted twice %d, since moved %d, "
                "without contract %d; clubs over list limit %d (most %d over); players at a club not theirs %d\n",
                season, year, picks, unused, drafted, twice, elsewhere, noContract, over, worst, wrongClub);
}
}  // namespace

static void BM_MarketFiveSeasons(benchmark::State &state)
{
    RegisterGameBuiltinFiles();
    SetDataRoot(KALLENDRA_BENCH_DATA);
    for (auto _ : state) {
        SeedRand(7);
        SeedCRand(1);
        NewGameOptions options;
        options.startUnemployed = true;
        BeginNewGame(options);
        autoSave = 0;
        HeadlessRun run;
        double total = 0, outside = 0;
        for (int season = 1; season <= 5; ++season) {
            std::set<const TPlayer *> agents;
            for (const TPlayer *p : TPlayer::list)
                if (IsFreeAgent(p))
                    agents.insert(p);
            const int signedBefore = Signings();
            const int tradedBefore = Trades();
            const int year = currentYear;
            ClearMatchCounters();
            const auto t0 = std::chrono::steady_clock::now();
            run.AdvanceYears(1);
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            total += s;
            outside += s - MatchSeconds();
            int signedAgents = 0;
            for (const TPlayer *p : agents)
                if (p->team)
                    ++signedAgents;
            std::printf("season %d  %.2f s, %.1f%% outside matches; free agents at its start %zu, signed since %d; "
                        "signings logged %d\n",
                        season, s, s > 0 ? 100 * (s - MatchSeconds()) / s : 0.0, agents.size(), signedAgents,
                        Signings() - signedBefore);
            PrintCapSpread(season);
            PrintDraftsAndLists(season, year);
            std::printf("season %d  trades logged %d\n", season, Trades() - tradedBefore);
        }
        state.counters["s_per_season"] = total / 5;
        state.counters["outside_share_pct"] = total > 0 ? 100 * outside / total : 0;
    }
}
BENCHMARK(BM_MarketFiveSeasons)->Unit(benchmark::kSecond)->Iterations(1);
