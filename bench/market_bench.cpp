// Five seasons of the default world, headless, as the contract market sees
// them: seconds and the share outside the match engine per season, each
// league's payroll spread against its cap, the free agents of the year and
// how many found a club, and the signings in the transaction log; the
// season's drafts and trades against their rules (every pick of a draft
// that has been held used once, draftees at the drafting club with a
// contract, each club's list within what the draft's room rule lets it
// take, no club holding a player it gave away); the trade period's time.
// A second run times a fantasy draft on day 3 of a new game.
#include <benchmark/benchmark.h>

#include "default_career.h"

#include "career/new_game.h"
#include "common/builtin_files.h"
#include "common/random.h"
#include "season/calendar/headless_run.h"
#include "season/calendar/season_calls.h"
#include "world/newgame/data_folder.h"
#include "world/records/contract.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/trade.h"
#include "world/records/transaction_log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace {
constexpr int kRetired = 3;

double Since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Every unattached, non-retired adult who has been released at some time.
bool IsUnattachedReleased(const TPlayer *p)
{
    return !p->team && p->status != kRetired && p->age > 17 && p->freeagencystatus != 0;
}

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

int Trades()
{
    int n = 0;
    for (const TTransactionLog *l : TTransactionLog::list)
        n += l->transaction.find(" trade ") != std::string::npos;
    return n / 2;  // one line for each club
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

bool DraftedThisYear(const TPlayer *p, int year)
{
    for (const TDraftPick *d : TDraftPick::list)
        if (d->year == year && !d->isDeleted && d->player == p && d->team == p->team)
            return true;
    return false;
}

// The free agents of a year. A free agent in the market's sense is a player
// without a club whom a club's free agency took up: he drew a club's
// interest or held an offer. The wider count of every unattached released
// adult at the year's start is kept beside it, split by where the player was
// released, because most of those are never in a free-agency pool: a player
// delisted by a state-league club is a restricted free agent of a league
// without restricted free agency, and one delisted by the top league is
// weighed only in that league's restricted window, and only by a club he
// would be the best at his position. The lower leagues' market is shown on
// its own: interest there does not ask for list room, and the state clubs'
// lists stand full from their zoned players, so most of its offers are
// dropped for want of room.
struct FreeAgentWatch {
    int year = 0;
    std::set<const TPlayer *> atStart;
    std::map<const TPlayer *, int> onMarket;  // and the level of his market

    void Start()
    {
        year = currentYear;
        for (const TPlayer *p : TPlayer::list)
            if (IsUnattachedReleased(p))
                atStart.insert(p);
    }
    // The market a player is in: the highest league (lowest level) of a
    // club that wanted him.
    void Note(const TPlayer *p, const TTeam *club)
    {
        const int level = club && club->league ? club->league->level : 99;
        auto [it, fresh] = onMarket.emplace(p, level);
        if (!fresh)
            it->second = std::min(it->second, level);
    }
    void Observe()
    {
        for (const TPlayer *p : TPlayer::list) {
            if (p->team)
                continue;
            for (const TTeam *club : p->interestedteams)
                Note(p, club);
            if (p->contractoffer)
                Note(p, p->contractoffer->team);
        }
        for (const TContract *o : TContract::list)
            if (o->player && !o->player->team)
                Note(o->player, o->team);
    }
    void Print(int season) const
    {
        // At the start: by the league that released him (top, lower, none).
        std::array<int, 3> count{}, market{}, joined{};
        for (const TPlayer *p : atStart) {
            const TLeague *from = TLeague::FindById(p->freeagencyleague);
            const size_t k = p->freeagencystatus != 2 || !from ? 2 : (from->level == 1 ? 0 : 1);
            ++count[k];
            market[k] += onMarket.count(p) ? 1 : 0;
            joined[k] += p->team ? 1 : 0;
        }
        std::printf("season %d  unattached released players at its start %zu, at a club by its end %d: "
                    "delisted by the top league %d (in its market %d, joined %d), by a lower league %d "
                    "(in a market %d, joined %d), other %d (in a market %d, joined %d)\n",
                    season, atStart.size(), joined[0] + joined[1] + joined[2], count[0], market[0], joined[0],
                    count[1], market[1], joined[1], count[2], market[2], joined[2]);
        // In the market: by league level 1 (the top league) and lower.
        std::array<int, 2> inMarket{}, signedByOffer{}, drafted{};
        for (const auto &[p, level] : onMarket) {
            const size_t k = level == 1 ? 0 : 1;
            ++inMarket[k];
            if (!p->team)
                continue;
            if (DraftedThisYear(p, year))
                ++drafted[k];
            else
                ++signedByOffer[k];
        }
        const auto share = [](int part, int whole) { return whole > 0 ? 100 * part / whole : 0; };
        const int joinedAll = signedByOffer[0] + drafted[0] + signedByOffer[1] + drafted[1];
        std::printf("season %d  free agents in a market %zu, at a club by its end %d (%d%%): top league's market %d, "
                    "joined %d (%d%%: signed %d, drafted %d); lower leagues' market %d, joined %d (%d%%: signed %d, "
                    "drafted %d)\n",
                    season, onMarket.size(), joinedAll, share(joinedAll, static_cast<int>(onMarket.size())), inMarket[0],
                    signedByOffer[0] + drafted[0], share(signedByOffer[0] + drafted[0], inMarket[0]), signedByOffer[0],
                    drafted[0], inMarket[1], signedByOffer[1] + drafted[1],
                    share(signedByOffer[1] + drafted[1], inMarket[1]), signedByOffer[1], drafted[1]);
    }
};

int ListSize(const TTeam *club)
{
    int n = 0;
    for (const TPlayer *p : TPlayer::list)
        n += p->team == club;
    return n;
}

// Each club's list against the room rule of a draft held today. National
// picks draft while the list is below playersonteam, and always in rounds
// 1 and 2; rookie and midseason picks draft while the list as it stood
// before the draft is below playersonteam + maxrookies (their draftees count
// as rookies, not players), so a list one short of it takes every pick.
struct DraftWatch {
    struct Before {
        int list = 0;
        std::array<int, 6> early{};  // open picks in rounds 1 and 2, by kind
        std::array<int, 6> later{};  // open picks in later rounds, by kind
    };
    std::map<const TTeam *, Before> before;
    std::array<int, 6> usedBefore{};
    int checks = 0, overRule = 0, overRuleMost = 0, overLimit = 0, overLimitMost = 0;

    static std::array<int, 6> UsedPicks()
    {
        std::array<int, 6> used{};
        for (const TDraftPick *d : TDraftPick::list)
            if (d->year == currentYear && !d->isDeleted && d->drafted && d->draft >= 1 && d->draft <= 5)
                ++used[static_cast<size_t>(d->draft)];
        return used;
    }
    void Snapshot()
    {
        before.clear();
        for (const TTeam *t : TTeam::list)
            before[t].list = 0;
        for (const TPlayer *p : TPlayer::list)
            if (p->team)
                ++before[p->team].list;
        for (const TDraftPick *d : TDraftPick::list) {
            if (d->year != currentYear || d->isDeleted || d->drafted || !d->team || d->draft < 1 || d->draft > 5)
                continue;
            Before &b = before[d->team];
            ++(d->Round <= 2 ? b.early : b.later)[static_cast<size_t>(d->draft)];
        }
        usedBefore = UsedPicks();
    }
    static int Allowed(const Before &b, const TLeague *L, int kind)
    {
        const auto k = static_cast<size_t>(kind);
        const int pot = L->playersonteam, full = L->playersonteam + L->maxrookies;
        switch (kind) {
        case 1: {
            const int afterEarly = b.list + b.early[k];
            return std::max(afterEarly, std::min(pot, afterEarly + b.later[k]));
        }
        case 2:
        case 4: return b.list + (b.list < full ? b.early[k] + b.later[k] : 0);
        default: return std::max(b.list, pot);
        }
    }
    void Check()
    {
        const std::array<int, 6> used = UsedPicks();
        for (int kind = 1; kind <= 5; ++kind) {
            if (used[static_cast<size_t>(kind)] == usedBefore[static_cast<size_t>(kind)])
                continue;
            for (const TTeam *t : TTeam::list) {
                const TLeague *L = t->league;
                if (!L || !before.count(t))
                    continue;
                const int size = ListSize(t);
                ++checks;
                if (const int excess = size - Allowed(before.at(t), L, kind); excess > 0) {
                    ++overRule;
                    overRuleMost = std::max(overRuleMost, excess);
                }
            }
        }
    }
    // The lists against playersonteam + maxrookies once the year's drafts
    // are over: not a rule of the draft, the contract reset trims them.
    void CountOverLimit()
    {
        overLimit = overLimitMost = 0;
        for (const TTeam *t : TTeam::list) {
            if (!t->league)
                continue;
            const int excess = ListSize(t) - (t->league->playersonteam + t->league->maxrookies);
            if (excess > 0) {
                ++overLimit;
                overLimitMost = std::max(overLimitMost, excess);
            }
        }
    }
};

// The drafts of `year` and the clubs' lists as they stand now. A player
// picked twice in one draft, or picked from a club of the drafting league,
// would be a fault; a midseason draftee whose one-year contract ran out at
// the contract reset is in the pool again and may be drafted again.
void PrintDraftsAndLists(int season, int year, const DraftWatch &watch)
{
    int picks = 0, unused = 0, drafted = 0, sameDraft = 0, fromOwnLeague = 0, again = 0, elsewhere = 0,
        noContract = 0;
    std::map<const TPlayer *, std::vector<const TDraftPick *>> byPlayer;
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
        byPlayer[d->player].push_back(d);
        if (d->player->team && d->player->team != d->team)
            ++elsewhere;  // moved on since: a trade, a delisting
        if (d->player->team && d->player->contract <= 0)
            ++noContract;
        if (!d->draftedfrom.empty() && d->draft != 5)
            for (const TTeam *t : TTeam::list)
                if (t->name == d->draftedfrom && t->league == d->league)
                    ++fromOwnLeague;
    }
    for (const auto &[p, v] : byPlayer) {
        if (v.size() < 2)
            continue;
        std::set<int> kinds;
        for (const TDraftPick *d : v)
            kinds.insert(d->draft);
        if (kinds.size() < v.size())
            ++sameDraft;
        else
            again += kinds.count(4) ? 1 : 0;
    }
    int wrongClub = 0;
    for (TTeam *t : TTeam::list) {
        if (!t->league)
            continue;
        t->GeneratePlayerList();
        for (const TPlayer *p : t->playerlist)
            wrongClub += p->team != t;
        for (const TPlayer *p : t->selection)
            wrongClub += p && p->team != t;
    }
    std::printf("season %d  drafts of %d: picks %d, unused %d, players drafted %d, picked twice in one draft %d, "
                "picked from a club of the drafting league %d, midseason draftees drafted again after their contract "
                "ran out %d, since moved %d, without contract %d; players at a club not theirs %d\n",
                season, year, picks, unused, drafted, sameDraft, fromOwnLeague, again, elsewhere, noContract,
                wrongClub);
    std::printf("season %d  lists after each draft: %d checked, over the draft's room rule %d (most %d over); "
                "after the year's drafts over playersonteam + maxrookies %d (most %d over)\n",
                season, watch.checks, watch.overRule, watch.overRuleMost, watch.overLimit, watch.overLimitMost);
}

bool TradePeriodOpen()
{
    for (const TLeague *L : TLeague::list)
        if (L->tradeperiod == 1)
            return true;
    return false;
}
}  // namespace

static void BM_MarketFiveSeasons(benchmark::State &state)
{
    RegisterGameBuiltinFiles();
    SetDataRoot(KALLENDRA_BENCH_DATA);
    for (auto _ : state) {
        NewGameOptions options;
        options.startUnemployed = true;
        BeginDefaultGame(options);
        HeadlessRun run;
        double total = 0, outside = 0;
        for (int season = 1; season <= 5; ++season) {
            FreeAgentWatch agents;
            agents.Start();
            DraftWatch drafts;
            const int signedBefore = Signings();
            const int tradedBefore = Trades();
            const int year = currentYear;
            ClearMatchCounters();
            double s = 0, tradeSeconds = 0;
            int tradeDays = 0;
            while (currentYear == year) {
                drafts.Snapshot();
                const bool tradesBefore = TradePeriodOpen();
                const double matchBefore = MatchSeconds();
                const auto t0 = std::chrono::steady_clock::now();
                if (!run.AdvanceOneDay())
                    break;
                const double day = Since(t0);
                s += day;
                if (tradesBefore || TradePeriodOpen()) {
                    ++tradeDays;
                    tradeSeconds += day - (MatchSeconds() - matchBefore);
                }
                drafts.Check();
                agents.Observe();
            }
            drafts.CountOverLimit();
            total += s;
            outside += s - MatchSeconds();
            std::printf("season %d  %.2f s, %.1f%% outside matches; signings logged %d\n", season, s,
                        s > 0 ? 100 * (s - MatchSeconds()) / s : 0.0, Signings() - signedBefore);
            agents.Print(season);
            PrintCapSpread(season);
            PrintDraftsAndLists(season, year, drafts);
            std::printf("season %d  trades logged %d; trade period %d days, %.3f s outside matches (whole days)\n",
                        season, Trades() - tradedBefore, tradeDays, tradeSeconds);
        }
        state.counters["s_per_season"] = total / 5;
        state.counters["outside_share_pct"] = total > 0 ? 100 * outside / total : 0;
    }
}
BENCHMARK(BM_MarketFiveSeasons)->Unit(benchmark::kSecond)->Iterations(1);

// A new game whose top leagues redraw every list on day 3: the day of the
// draft against the day before it, and a digest of who went where.
static void BM_FantasyDraftDay3(benchmark::State &state)
{
    RegisterGameBuiltinFiles();
    SetDataRoot(KALLENDRA_BENCH_DATA);
    for (auto _ : state) {
        NewGameOptions options;
        options.startUnemployed = true;
        options.fantasyDraft = true;
        BeginDefaultGame(options);
        HeadlessRun run;
        double dayBefore = 0, draftDay = 0;
        while (currentDay < 4) {
            const int day = currentDay;
            const auto t0 = std::chrono::steady_clock::now();
            if (!run.AdvanceOneDay())
                break;
            if (day == 2)
                dayBefore = Since(t0);
            if (day == 3)
                draftDay = Since(t0);
        }
        int picks = 0, used = 0;
        uint64_t digest = 1469598103934665603ULL;
        for (const TDraftPick *d : TDraftPick::list) {
            if (d->draft != 5)
                continue;
            ++picks;
            used += d->player ? 1 : 0;
            const uint64_t v = (static_cast<uint64_t>(d->pick) << 32) ^ static_cast<uint64_t>(d->player ? d->player->id : 0) ^
                               (static_cast<uint64_t>(d->team ? d->team->id : 0) << 48);
            digest = (digest ^ v) * 1099511628211ULL;
        }
        std::printf("fantasy draft: day 2 %.3f s, day 3 (the draft) %.3f s; picks %d, players drafted %d, "
                    "digest %016llx\n",
                    dayBefore, draftDay, picks, used, static_cast<unsigned long long>(digest));
        state.counters["draft_day_s"] = draftDay;
    }
}
BENCHMARK(BM_FantasyDraftDay3)->Unit(benchmark::kSecond)->Iterations(1);
