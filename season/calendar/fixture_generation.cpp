// A league's generated season: a double round robin by the circle method,
// each round spread from Thursday to Sunday of its week, then the bye rules.
#include "world/records/dates.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Place {
    int id = 0;  // 0: the empty place of an odd number of clubs
    int stadiumid = 0;
};

std::string FixtureLine(int league, int day, int weekdayCode, int home, int away, int kind, int ground, int round)
{
    return std::to_string(league) + "\t" + std::to_string(day) + "\t" + std::to_string(weekdayCode) + "\t" +
           std::to_string(home) + "\t" + std::to_string(away) + "\t" + std::to_string(kind) + "\t" +
           std::to_string(ground) + "\t" + std::to_string(round);
}

// Thursday (5) for the first fifth of a round's games, Friday (6), Saturday
// (7) for most, Sunday (8) for the last.
int WeekdayCode(int game, int gamesPerRound)
{
    const int q = game * 100 / gamesPerRound;
    if (q < 20)
        return 5;
    if (q < 33)
        return 6;
    if (q < 87)
        return 7;
    return 8;
}

void SetRound(TFixture *f, int round)
{
    f->round_bye = round;
    f->Round = std::to_string(round);
}

// The fixtures the bye rules work on: this league's games of the kind being
// generated, in this season. Earlier seasons (deleted) and the preseason
// games made just before are left alone.
std::vector<TFixture *> SeasonGames(int leagueId, int kind)
{
    std::vector<TFixture *> out;
    for (TFixture *f : TFixture::list)
        if (f->league == leagueId && f->playoff == kind && f->isDeleted == 0 && f->year == currentYear)
            out.push_back(f);
    return out;
}

// Three-round bye: rounds B and B+1 spread over B, B+1 and B+2.
void ThreeRoundBye(const std::vector<TFixture *> &games, int b, int perRound)
{
    for (TFixture *f : games) {
        if (f->round_bye > b + 1) {
            f->week += 7;
            SetRound(f, f->round_bye + 1);
        } else if (f->round_bye == b + 1) {
            f->week -= 7;
            f->round_bye = b;  // its round text is left as it was
        }
    }
    int n = 0;
    for (TFixture *f : games) {
        if (f->round_bye != b)
            continue;
        ++n;
        if (n >= 2 * perRound / 3 + 1) {
            f->week += 7;
            SetRound(f, f->round_bye + 1);
        }
        if (n >= 4 * perRound / 3 + 1) {
            f->week += 7;
            SetRound(f, f->round_bye + 1);
        }
    }
}

// Split round: round B's games over its week and the next.
void SplitRound(const std::vector<TFixture *> &games, int b, int places)
{
    for (TFixture *f : games)
        if (f->round_bye > b) {
            f->week += 7;
            SetRound(f, f->round_bye);
        }
    int n = 0;
    for (TFixture *f : games)
        if (f->round_bye == b && ++n >= places / 4 + 1)
            f->week += 7;
}

// Make-up round: later games a week on, and the clubs short of games play
// each other in an extra round B.
void MakeUpRound(const std::vector<TFixture *> &games, TLeague *league, int b, int start, int kind)
{
    for (TFixture *f : games)
        if (f->week >= b)
            f->week += 7;
    // Only this season's games of the league count: fixtures of other
    // leagues, other years or deleted seasons say nothing of who is short.
    int most = 0;
    for (TTeam *t : TTeam::list) {
        if (t->leagueid != league->id)
            continue;
        t->scheduledgames = 0;
        for (const TFixture *f : games)
            if (f->home == t->id || f->away == t->id)
                ++t->scheduledgames;
        most = std::max(most, t->scheduledgames);
    }
    const TTeam *first = nullptr;
    for (TTeam *t : TTeam::list) {
        if (t->leagueid != league->id || t->scheduledgames >= most)
            continue;
        if (!first) {
            first = t;
            continue;
        }
        TFixture::CreateFixture(FixtureLine(league->id, start + 7 * b + 8, 6, first->id, t->id, kind, first->stadiumid, b),
                                0);
        first = nullptr;
    }
}

// Open round: the rounds after B a week and a round on.
void OpenRound(const std::vector<TFixture *> &games, int b)
{
    for (TFixture *f : games)
        if (f->round_bye > b) {
            f->week += 7;
            SetRound(f, f->round_bye + 1);
        }
}

}  // namespace

void TFixture::GenerateFixtureList(int teams, int leagueId, int games, int startDay, int roundOffset, int kind)
{
    TTeam::sortby = 2;
    TTeam::SortList();

    const int places = teams + (teams % 2 != 0 ? 1 : 0);
    if (places >= 2 && games > 0) {
        const int rotating = places - 1;
        const int perRound = places / 2;

        std::vector<Place> place(static_cast<size_t>(places));
        size_t filled = 0;
        for (TTeam *t : TTeam::list)
            if (t->leagueid == leagueId && filled < place.size())
                place[filled++] = {t->id, t->stadiumid};

        int t = startDay + 7 * roundOffset + 1;
        for (int o = 0; o < games; ++o) {
            const int i = o % rotating;
            const bool mirrored = (o / rotating) % 2 == 1;
            const int weekStart = t - GetWeekday(currentYear, t) + 6;
            for (int j = 0; j < perRound; ++j) {
                int first = j == 0 ? i : (i + j) % rotating;
                int second = j == 0 ? rotating : (i - j + rotating) % rotating;
                // Odd rounds put the second-named place at home.
                int homePlace = i % 2 == 1 ? second : first;
                int awayPlace = i % 2 == 1 ? first : second;
                if (mirrored)
                    std::swap(homePlace, awayPlace);
                const Place &h = place[static_cast<size_t>(homePlace)];
                const Place &a = place[static_cast<size_t>(awayPlace)];
                if (h.id == 0 || a.id == 0)
                    continue;
                const int code = WeekdayCode(j, perRound);
                CreateFixture(FixtureLine(leagueId, weekStart + code, code, h.id, a.id, kind, h.stadiumid, o + 1), 0);
            }
            t += 7;
        }

        // The byes belong to the home-and-away season. (Keyed to the first
        // call of a season, they would fall in the preseason of a league that
        // plays one and never reach its real rounds.)
        if (kind == kHomeAndAwayGame)
            for (TLeague *l : TLeague::list)
                if (l->id == leagueId)
                    l->ApplyByeRules(startDay + 7 * roundOffset, places);
    }

    TTeam::sortby = 1;
    TTeam::SortList();
}

void TLeague::ApplyByeRules(int startDay, int places)
{
    const int perRound = places / 2;
    for (int r = 0; r < 2; ++r) {
        const int b = bye[static_cast<size_t>(r)];
        if (b <= 0)
            continue;
        const std::vector<TFixture *> games = SeasonGames(id, kHomeAndAwayGame);
        switch (byetype[static_cast<size_t>(r)]) {
        case 1:
            ThreeRoundBye(games, b, perRound);
            break;
        case 2:
            SplitRound(games, b, places);
            break;
        case 3:
            MakeUpRound(games, this, b, startDay, kHomeAndAwayGame);
            break;
        case 4:
            OpenRound(games, b);
            break;
        default:
            break;
        }
    }
}
