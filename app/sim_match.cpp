// kallendra-sim --match: one match between two clubs of a scenario, printed.
#include "app/sim_match.h"

#include "common/random.h"
#include "match/engine/engine.h"
#include "match/engine/match_result.h"
#include "career/sim_world.h"
#include "match/players/match_player.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Reads four entries from each array, so both must be at least that long. A goal counts six and a
// behind one: 3 goals and 4 behinds print as 3.4 with 22 in the brackets. Each quarter fills 13
// characters, two spaces and then 11, to stand under the heading PlayMatch prints.
std::string Line(const TTeam *club, const int32_t *goals, const int32_t *behinds)
{
    char buf[160];
    std::string s;
    std::snprintf(buf, sizeof buf, "%-6s", club->abbr.c_str());
    s += buf;
    for (int q = 0; q < 4; ++q) {
        std::snprintf(buf, sizeof buf, "  %2d.%-2d (%3d)", goals[q], behinds[q], goals[q] * 6 + behinds[q]);
        s += buf;
    }
    return s;
}

// Works from TMatchPlayer::list, so it must run while the players of the match are still there.
// The side is 0 for the home club and 1 for the away club.
std::string Goalkickers(int side)
{
    std::vector<TMatchPlayer *> kickers;
    for (TMatchPlayer *p : TMatchPlayer::list)
        if (p->teamid == side && p->stats_goals > 0)
            kickers.push_back(p);
    // Stable, so players level on goals keep the order of the list and the output stays the same
    // from run to run.
    std::stable_sort(kickers.begin(), kickers.end(),
                     [](const TMatchPlayer *a, const TMatchPlayer *b) { return a->stats_goals > b->stats_goals; });
    std::string s;
    for (const TMatchPlayer *p : kickers)
        s += (s.empty() ? "" : ", ") + p->lastname + " " + std::to_string(p->stats_goals);
    return s.empty() ? "none" : s;
}

}  // namespace

int PlayMatch(const std::string &homeName, const std::string &awayName, uint32_t seed, const std::string &scenario,
              bool final)
{
    std::string error;
    // The clubs are looked up in the loaded scenario, so this comes first.
    if (!LoadScenarioForMatch(scenario, error)) {
        std::fprintf(stderr, "kallendra-sim: %s\n", error.c_str());
        return 1;
    }
    TTeam *home = FindClubForMatch(homeName);
    TTeam *away = FindClubForMatch(awayName);
    // Comparing the records rather than the names also catches one club given under two spellings.
    if (!home || !away || home == away) {
        std::fprintf(stderr, "kallendra-sim: no such pair of clubs: '%s' and '%s'\n", homeName.c_str(),
                     awayName.c_str());
        return 2;
    }
    // Seeded after the load, so the match starts from the same generator state for a seed whatever
    // the load drew.
    SeedRand(seed);
    SeedCRand(seed);
    // Of the result, 0 and 1 are read below as the points, 5 and 13 as the home goals and behinds,
    // 9 and 17 as the away ones.
    const auto r = TEngine::PlayGame(home, away, final ? 1 : 0, home->stadiumid, 0, 0, 1, 0, 20, "Round 1");
    const TEngine &g = *TEngine::game;

    std::printf("%s v %s (seed %u)\n", home->name.c_str(), away->name.c_str(), seed);
    std::printf("%-6s  %-11s  %-11s  %-11s  %-11s\n", "", "Q1", "Q2", "Q3", "Final");
    std::printf("%s\n", Line(home, g.homequartergoals, g.homequarterbehinds).c_str());
    std::printf("%s\n", Line(away, g.awayquartergoals, g.awayquarterbehinds).c_str());
    const char *verdict = r[0] > r[1] ? "def." : (r[0] < r[1] ? "lost to" : "drew with");
    std::printf("Result: %s %d.%d (%d) %s %s %d.%d (%d)%s\n", home->abbr.c_str(), r[5], r[13], r[0], verdict,
                away->abbr.c_str(), r[9], r[17], r[1], g.quarter > 5 ? " after extra time" : "");
    std::printf("Goals %s: %s\n", home->abbr.c_str(), Goalkickers(0).c_str());
    std::printf("Goals %s: %s\n", away->abbr.c_str(), Goalkickers(1).c_str());

    // The sort works on this vector, so the order of the list itself is not disturbed.
    std::vector<TMatchPlayer *> all = TMatchPlayer::list.Snapshot();
    std::stable_sort(all.begin(), all.end(),
                     [](const TMatchPlayer *a, const TMatchPlayer *b) { return a->gamescore > b->gamescore; });
    std::printf("Leading players:\n");
    for (size_t i = 0; i < all.size() && i < 5; ++i) {
        const TMatchPlayer *p = all[i];
        const TTeam *club = p->teamid == 0 ? home : away;
        std::printf("  %zu. %s %s (%s) score %d: %d kicks, %d handballs, %d marks, %d tackles, %d.%d\n", i + 1,
                    p->player ? p->player->firstname.c_str() : "", p->lastname.c_str(), club->abbr.c_str(),
                    p->gamescore, p->stats_kicks, p->stats_handballs, p->stats_marks, p->stats_tackles,
                    p->stats_goals, p->stats_behinds);
    }
    return 0;
}
