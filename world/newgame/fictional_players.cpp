// Players no table supplies: club lists, rookie lists, zones and draft pools.
#include <algorithm>

#include "common/random.h"
#include "world/newgame/table_fields.h"
#include "world/records/codes.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using PlayerPosition::kRuck;
constexpr int kFollower = 7;

// A list size read from a league table is trusted only this far, so that a
// silly figure cannot make millions of players.
constexpr int kMostPlayersPerList = 1000;

int LeagueLevel(const TTeam *club) { return club && club->league ? club->league->level : 0; }

int Capped(int count) { return std::min(count, kMostPlayersPerList); }

}  // namespace

// Draws a whole player; later steps overwrite earlier ones, so their order decides. Skill comes
// from the general draw, then the club's league level, then the zone, then bound1 and bound2 when
// both are 0 or more. A kind of 2 makes a youngster of 16 to 19, 3 sets status 1, and other values
// do neither.
TPlayer *TPlayer::CreatePlayer(int position, int kind, int gender, TTeam *club, int zoneClub, int bound1, int bound2,
                               int draftStatus)
{
    TPlayer *p = New();
    p->gender = gender;
    p->id = TakeNewId();

    p->firstname = TFirstName::GetName(gender);
    p->lastname = TLastName::GetName();
    // About one player in 251 is considered for a double surname, and gets it only if the first
    // part has at most 9 characters; drawing the same name twice leaves it single.
    if (Rand(0, 250) == 1 && Utf8Length(p->lastname) <= 9) {
        const std::string second = TLastName::GetName();
        if (second != p->lastname)
            p->lastname += "-" + second;
    }

    p->skill = Rand(49, 95);
    // The two redraws thin out the top without closing it: about 40 in 100 first draws exceed 76,
    // but under 5 in 100 are still above 82 after both.
    if (p->skill > 76)
        p->skill = Rand(57, 95);
    if (p->skill > 82)
        p->skill = Rand(57, 95);
    p->age = Rand(18, 35);
    p->naturalskill = Rand(48, 99);
    if (p->naturalskill > 80)
        p->naturalskill = Rand(57, 94);
    if (p->naturalskill > 92)
        p->naturalskill = Rand(62, 99);
    // Brings the natural skill to within 4 of the skill: for a skill of 90 it becomes 86 to 94, so
    // it may still lie a little below.
    if (p->skill > p->naturalskill)
        p->naturalskill = Rand(p->skill - 4, p->skill + 4);
    p->workethic = Rand(1, 13);
    if (p->workethic > 8)
        p->workethic = Rand(1, 13);
    if (p->workethic > 12)
        p->workethic = Rand(1, 13);

    // A zoned player takes the club's state and is marked with zoneteamid, but does not join: he
    // gets no team and no place in club->players. zoneClub must be above 0 for this.
    const bool zoned = club && zoneClub > 0;
    if (club) {
        p->state = club->state;
        switch (LeagueLevel(club)) {
        case 2: p->skill = Rand(50, 70); break;
        case 3: p->skill = Rand(40, 65); break;
        case 4: p->skill = Rand(45, 69); break;
        default: break;
        }
        if (zoned) {
            p->age = Rand(17, 21);
            p->skill = Rand(40, 70);
            if (LeagueLevel(club) == 2)
                p->skill = Rand(45, 65);
            if (LeagueLevel(club) == 4) {
                p->age = Rand(16, 17);
                p->skill = Rand(40, 59);
            }
            p->zoneteamid = zoneClub;
        }
    }
    if (bound1 >= 0 && bound2 >= 0)
        p->skill = Rand(bound1, bound2);

    // A position outside 1 to 7 asks for a drawn one; a drawn ruckman turns into kFollower one
    // time in three.
    if (position >= 1 && position <= 7) {
        p->position = position;
    } else {
        p->position = Rand(1, 6);
        if (p->position == kRuck && Rand(-1, 1) == 1)
            p->position = kFollower;
    }
    // The second position is a neighbour of the first, and 0 means none: from 5 the draw gives 4,
    // 5 or 6, which become 4, 0 and 0.
    p->position2 = p->position + Rand(-1, 1);
    if (p->position2 == p->position || p->position2 >= 6)
        p->position2 = 0;

    p->height = Rand(167, 202);
    if (p->height <= 181)
        p->height = Rand(167, 212);
    if (p->height > 200 && p->position != kRuck)
        p->height = Rand(180, 199);
    int w = Rand(-13, 13);
    if (w < -6 || w > 6)
        w = Rand(-13, 13);
    if (w < -10 || w > 10)
        w = Rand(-13, 13);
    p->weight = p->height - 104 + w;
    if (p->position == kRuck)
        p->height = Rand(192, 212);

    const int s = p->skill;
    const auto accuracy = [s] {
        int a = Rand(s - 20, s + 15);
        // Keeps the figure from 10 to 100: with a skill of 95 the draw runs from 75 to 110, and a
        // 104 becomes 99, while 100 itself stays.
        return a <= 9 ? 10 : (a > 100 ? 99 : a);
    };
    p->kickaccuracy = accuracy();
    p->setshotaccuracy = accuracy();
    p->kickdistance = AroundSkill(s);
    p->handball = Rand(20, s + 20);
    p->stamina = Rand(60, s);
    p->marking = AroundSkill(s);
    p->speed = AroundSkill(s);
    p->acceleration = AroundSkill(s);
    p->crumbing = AroundSkill(s);
    p->tackling = AroundSkill(s);
    p->tackling_avoidance = AroundSkill(s);
    p->spoiling = AroundSkill(s);
    p->fouling = Rand(20, 90);
    p->getfoul = Rand(20, 90);
    if (p->position == kRuck) {
        p->hitouts = Rand(60, 100);
    } else {
        p->hitouts = Rand(0, 25);
        if (p->hitouts >= 24)
            p->hitouts = Rand(0, 59);
    }
    p->jumping = AroundSkill(s);
    p->leadership = Rand(10, 99);
    p->discipline = Rand(10, 99);
    p->fatigue = Rand(90, 99);
    p->fitness = Rand(80, 99);

    if (club && !zoned) {
        p->team = club;
        p->teamid = club->id;
        p->contract = Rand(1, 5);
        if (p->contract > 2)
            p->contract = Rand(1, 5);
        if (p->contract > 3)
            p->contract = Rand(1, 5);
        p->salary = -1;  // set once the salary ladders are known
        ++club->players;
    }
    if (kind == 2) {
        p->age = Rand(16, 19);
        // Runs until the age of 20: a player of 17 gets 3 years, replacing any contract drawn
        // above.
        p->contract = 20 - p->age;
    } else if (kind == 3) {
        p->status = 1;
    }
    p->birthdate = Rand(1, 365);
    p->jumpernumber = Rand(1, 52);
    p->preferredjumpernumber = Rand(1, 33);
    p->peak = Rand(21, 33);
    if (p->peak > 30)
        p->peak = Rand(21, 33);
    p->draftstatus = draftStatus;
    p->AssignDurability();
    p->AssignPersonality();
    p->UpdateSkill();
    return p;
}

void TTeam::GenerateInitialFictionalPlayers()
{
    for (TTeam *club : list) {
        club->GeneratePlayers();
        club->GenerateRookieListedPlayers();
    }
}

// Tops up a list that is well short, not one that is nearly full. With a list size of 40, a senior
// club of 10 gets i from 10 to 39 and ends with 40, while one of 32 gets nobody; a reserve side of
// 5 gets 15 and ends with 20.
void TTeam::GeneratePlayers()
{
    if (parentclub < 0)
        return;
    const int P = league ? Capped(league->playersonteam) : 0;
    const int n = players;
    int last = -1;
    if (parentclub > 0) {
        // A reserve side keeps a smaller list beside its senior club.
        if (n < P - 28)
            last = P - 21;
    } else if (n < P - 8) {
        last = P - 1;
    }
    const int gender = league ? league->gender : 0;
    for (int i = n; i <= last; ++i) {
        const int position = i % 6 + 1;
        if (!league) {
            TPlayer::CreatePlayer(position, -1, gender, this, 0, -1, -1, 0);
            continue;
        }
        switch (league->level) {
        case 1: TPlayer::CreatePlayer(position, -1, gender, this, 0, -1, -1, 0); break;
        case 2:
        case 3: TPlayer::CreatePlayer(position, -1, gender, this, 0, 50, 72, 0); break;
        case 4: TPlayer::CreatePlayer(position, 2, gender, this, 0, 45, 68, 0); break;
        default: break;
        }
    }
}

void TTeam::GenerateRookieListedPlayers()
{
    const int M = league ? Capped(league->maxrookies) : 0;
    // A club that already has a rookie gets no more. This also returns for a club without a
    // league, as M is then 0, so league can be read below.
    if (rookies != 0 || M <= 0)
        return;
    const int gender = league->gender;
    // One more than the rookie list holds, as the lists have always been filled.
    for (int i = 0; i <= M; ++i) {
        const int position = i % 6 + 1;
        const int level = league->level;
        if (level >= 1 && level <= 3)
            TPlayer::CreatePlayer(position, 3, gender, this, 0, 50, 72, 0);
        else if (level == 4)
            TPlayer::CreatePlayer(position, 2, gender, this, 0, 45, 68, 0);
    }
}

void TTeam::GenerateZonedPlayers()
{
    if (!league || league->zoning <= 0 || parentclub != 0)
        return;
    // The zone is counted afresh: a zoned youngster taken in a draft, or
    // retired, left it without the count knowing, and the zone of a league
    // whose best youngsters the top league drafts was never refilled.
    zonedplayers = 0;
    for (const TPlayer *p : TPlayer::list)
        if (p->zoneteamid == id && !p->team && p->status != PlayerStatus::kRetired)
            ++zonedplayers;
    const int Z = Capped(league->zonedplayers);
    if (zonedplayers >= Z)
        return;
    // With 30 wanted and 12 counted, i runs from 12 to 29 and makes 18, carrying on the round of
    // six positions from the count.
    for (int i = zonedplayers; i <= Z - 1; ++i) {
        TPlayer::CreatePlayer(i % 6 + 1, -1, league->gender, this, id, -1, -1, 0);
        // CreatePlayer raises only club->players, and not for a zoned youngster, so the zone is
        // counted here.
        ++zonedplayers;
    }
}
