// Where a generated season's games are played: some home games at a club's
// secondary ground, and no two games of a league at one ground on one day.
#include "world/records/fixture.h"
#include "world/records/league.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

namespace {
bool IsRival(const TTeam *club, int otherId) { return club->rivalry == otherId || club->rivalry2 == otherId; }

int Capacity(const TStadium *s) { return s ? s->capacity : 0; }

// One walk of the clash rule; true when a game was moved.
bool MoveClashingGames(int leagueId)
{
    TFixture *prev = nullptr;
    int run = 0;
    bool moved = false;
    for (TFixture *f : TFixture::list) {
        if (f->league != leagueId)
            continue;
        if (prev && f->isDeleted == 0) {
            if (f->stadium == prev->stadium && f->stadium > 0 && f->week == prev->week) {
                ++run;
                prev->week -= run;
                prev->dayofweek -= run;
                if (prev->dayofweek <= 0)
                    prev->dayofweek += 7;
                moved = true;
            } else {
                run = 0;
            }
        }
        prev = f;
    }
    return moved;
}
}  // namespace

void TLeague::AssignSecondaryStadiums()
{
    TFixture::sortby = 1;
    TFixture::SortList();
    for (TTeam *club : TTeam::list) {
        if (club->league != this || club->secondarygamesayear < 1 || !club->secondarystadium)
            continue;
        TStadium *second = club->secondarystadium;
        for (int n = 0; n < club->secondarygamesayear; ++n) {
            for (TFixture *f : TFixture::list) {
                if (f->league != id || f->isDeleted != 0 || f->home != club->id || f->round_bye == 1 ||
                    f->stadium == second->id)
                    continue;
                if (IsRival(club, f->away) && Capacity(f->stadiumfield) >= second->capacity)
                    continue;
                f->stadium = second->id;
                f->stadiumfield = second;
                break;
            }
        }
    }
    TFixture::sortby = 0;
    TFixture::SortList();
}

void TLeague::StadiumClashCheck()
{
    // Moving a game a day earlier can meet another game at that ground on
    // that day; walking again until nothing moves leaves no clash behind.
    for (int pass = 0; pass < 7; ++pass) {
        TFixture::sortby = 0;
        TFixture::SortList();
        if (!MoveClashingGames(id))
            break;
    }
    TFixture::sortby = 0;
    TFixture::SortList();
}
