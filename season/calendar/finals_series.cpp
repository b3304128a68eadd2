// The finals series: seeding by ladder rank, a fixture for each game once
// both clubs are known, and winners and losers sent on to their next games.
#include "world/records/dates.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <string>
#include <utility>

// Fills the first free place; an id of 0 means free. A third club, or the first one offered again,
// is ignored, so repeating a seeding changes nothing.
void TPlayoff::AddTeams(int clubId, int clubRank)
{
    if (Team[0] == 0) {
        Team[0] = clubId;
        rank[0] = clubRank;
        return;
    }
    if (Team[1] != 0 || clubId == Team[0])
        return;
    Team[1] = clubId;
    rank[1] = clubRank;
    // The better-ranked club is at home unless the game is at a neutral ground.
    if (neutral == 0 && clubRank < rank[0]) {
        // Rank 1 is best. If rank 5 came in first and rank 2 second, they swap and rank 2 is at
        // home. Ids and ranks must move together.
        std::swap(Team[0], Team[1]);
        std::swap(rank[0], rank[1]);
    }
}

// Joins three lists: a row of this league names a rank and a game, and the club now holding that
// rank goes into that game. The ladder ranks must therefore be final before this is called.
void TLeague::SeedPlayoffs()
{
    for (const TPromotion *row : TPromotion::list) {
        if (row->league != id)
            continue;
        for (TPlayoff *game : TPlayoff::list) {
            if (game->id != row->playoffid)
                continue;
            for (const TTeam *t : TTeam::list)
                if (t->leagueid == row->league && t->rank == row->rank)
                    game->AddTeams(t->id, t->rank);
        }
    }
}

void TPlayoff::SchedulePlayoffs()
{
    for (TPlayoff *game : list) {
        // Games already scheduled or still lacking a club are passed over, so this can be called
        // again after each result.
        if (game->scheduled != 0 || game->Team[0] < 1 || game->Team[1] < 1)
            continue;
        const TLeague *league = nullptr;
        for (const TLeague *l : TLeague::list)
            if (l->id == game->league) {
                league = l;
                break;
            }
        if (!league)
            continue;
        // A game's week field is an offset in days: 7 with a seeding day of 250 gives day 257.
        const int day = game->week + league->playoffseedweek;
        int ground = game->stadium;
        if (ground == 0) {
            const TTeam *home = TTeam::FindById(game->Team[0]);
            ground = home ? home->stadiumid : 0;
        }
        // The field order is what CreateFixture reads: league, day, weekday plus one, home, away,
        // game id, ground, round.
        const std::string line = std::to_string(game->league) + "\t" + std::to_string(day) + "\t" +
                                 std::to_string(GetWeekday(currentYear, day) + 1) + "\t" +
                                 std::to_string(game->Team[0]) + "\t" + std::to_string(game->Team[1]) + "\t" +
                                 std::to_string(game->id) + "\t" + std::to_string(ground) + "\t" +
                                 std::to_string(game->Round);
        TFixture::CreateFixture(line, 0);
        TFixture::AssignTeams(nullptr);
        game->scheduled = 1;
    }
}

void TPlayoff::UpdatePlayoffs(int gameId, int clubId, int clubRank, int result)
{
    for (const TPlayoff *game : list) {
        if (game->id != gameId)
            continue;
        // A result of 1 follows the winner's link and -1 the loser's; other results move nobody.
        // Links of 0 and -100 lead to no further game.
        const int next = result == 1 ? game->winner : (result == -1 ? game->loser : 0);
        if (next == 0 || next == -100)
            continue;
        for (TPlayoff *target : list)
            if (target->id == next) {
                target->AddTeams(clubId, clubRank);
                break;
            }
    }
}
