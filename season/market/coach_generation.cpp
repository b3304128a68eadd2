// Generated staff: every club's posts at a new game, the pool of unemployed
// coaches, formations, and a coach's birthday.
#include <algorithm>

#include "common/random.h"
#include "world/records/codes.h"
#include "world/records/tactic.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/team.h"
#include "world/newgame/value_bounds.h"

namespace {
using CoachRole::kSeniorCoach;
using CoachRole::kListManager;
using CoachRole::kDefence;
using CoachRole::kMidfield;
using CoachRole::kForwards;
using CoachRole::kScout;
constexpr int kRoles = 8;
}  // namespace

// Rolls the person first, then splits: without a club he is returned unemployed, with one he also
// gets post, pay and contract.
TCoach *TCoach::CreateCoach(TPlayer * /*player*/, TTeam *club, int role)
{
    TCoach *c = New();
    const TLeague *league = club ? club->league : nullptr;
    c->gender = 0;
    if (league && league->gender == 1)
        c->gender = Rand(0, 1);
    c->firstname = TFirstName::GetName(c->gender);
    c->lastname = TLastName::GetName();
    c->AssignTactics();
    c->id = TakeNewId();
    c->age = Rand(35, 65);
    if (role == 0) {
        c->specialty = Rand(3, 7);
        c->desiredrole = c->specialty;
    } else if (role == kSeniorCoach) {
        // Senior-coach candidates bring a scout's eye.
        c->specialty = kScout;
        c->desiredrole = kSeniorCoach;
    } else if (role >= 2 && role <= kRoles) {
        c->specialty = c->desiredrole = role;
    }
    if (c->birthdate == 0)
        c->birthdate = Rand(1, 365);
    c->headcoachdesire = Rand(0, 1);
    c->reputation = Rand(-5, 5);
    c->youthpreference = Rand(1, 3);
    c->loyaltypreference = Rand(1, 3);
    c->tactic_kickorhandball = Rand(1, 5);
    c->tactic_corridororwings = Rand(1, 5);
    c->tactic_kicklength = Rand(1, 3);
    c->tactic_tempo = Rand(1, 5);
    for (int k = 1; k <= 6; ++k)
        c->trainskill[k] = Rand(2, 7);
    // One draw of 5 to 10 replaces the ordinary 2 to 7 in the skills of his trade, so a defence or
    // forwards coach has both of his at the same value.
    const int boost = Rand(5, 10);
    if (role == kDefence)
        c->trainskill[1] = c->trainskill[2] = boost;
    else if (role == kMidfield)
        c->trainskill[3] = boost;
    else if (role == kForwards)
        c->trainskill[4] = c->trainskill[5] = boost;
    c->scoutskill[0] = Rand(2, 8);
    c->scoutskill[1] = Rand(2, 8);
    if (role == kScout) {
        c->scoutskill[0] = Rand(4, 10);
        c->scoutskill[1] = Rand(4, 10);
    }
    int ability = 0;
    if (role == kScout) {
        ability = c->scoutskill[0] + c->scoutskill[1];
    } else {
        for (int k = 0; k <= 6; ++k)
            ability += c->trainskill[k];
    }

    // A clubless coach leaves before pay, contract and employedas are set here; teamid 0 is what
    // CreateFictionalCoaches counts him by.
    if (!club) {
        c->teamid = 0;
        c->experience = 0;
        return c;
    }
    const int coachAverage = league ? league->coachsalaryavg : 0;
    // Pay follows ability around the league's average, and the floor further down catches what
    // falls too low: a scout with skills 4 and 5 in a league averaging 20 comes to 9 + 20 - 30 =
    // -1 and is paid 5.
    c->salary = ability + coachAverage - 30;
    if (role == kSeniorCoach) {
        club->SetHeadCoach(c);
        c->role = kSeniorCoach;
        c->GiveTacticsTo(club);
        c->salary = league ? league->headcoachsalaryavg : 0;
    } else if (role == kListManager) {
        if (!club->listmanager) {
            club->SetListManager(c);
            c->role = kListManager;
            c->salary = 2 * ability + coachAverage;
        } else {
            // The post is his, the work an assistant's.
            c->role = Rand(3, 7);
        }
    }
    if (c->salary <= 4)
        c->salary = 5;
    c->SetTeam(club);
    c->contract = Rand(1, 4);
    // CreateCoaches finds a filled post by this field, so it names the post even for a second list
    // manager whose role was drawn as an assistant's.
    c->employedas = role;
    if (role == kSeniorCoach)
        c->headcoachdesire = 1;
    return c;
}

// The list can be empty only at the first club, whose own coaches fill it; later clubs get just
// the posts nobody holds. Scouts come on top without a count of those present, so each run adds
// them: a first club of level 1 ends with 8 + 5 = 13 staff and leaves 8 + 1 = 9 in the pool.
void TTeam::CreateCoaches()
{
    for (TTeam *club : list) {
        if (TCoach::list.Empty()) {
            // The first club of a world without coaches also seeds the pool.
            for (int role = 1; role <= kRoles; ++role) {
                TCoach::CreateCoach(nullptr, club, role);
                TCoach::CreateCoach(nullptr, nullptr, role);
            }
        } else {
            for (int role = 1; role <= kRoles; ++role) {
                bool filled = false;
                for (const TCoach *c : TCoach::list)
                    if (c->employedas == role && c->teamid == club->id) {
                        filled = true;
                        break;
                    }
                if (!filled)
                    TCoach::CreateCoach(nullptr, club, role);
            }
        }
        if (club->league && club->league->level == 1) {
            for (int i = 0; i < 5; ++i)
                TCoach::CreateCoach(nullptr, club, kScout);
            TCoach::CreateCoach(nullptr, nullptr, kScout);
        } else {
            TCoach::CreateCoach(nullptr, club, kScout);
        }
    }
}

void TCoach::CreateFictionalCoaches()
{
    for (int specialty = 1; specialty <= kRoles; ++specialty) {
        // Seven or fewer free coaches of a specialty are topped up to nine, eight or more are left
        // alone: with 5 midfield coaches, i runs from 5 to 8 and makes 4.
        int count = 0;
        for (const TCoach *c : list)
            if (c->teamid == 0 && c->specialty == specialty)
                ++count;
        // Senior-coach candidates carry the scouts' specialty, so the
        // number made is fixed here rather than counted up.
        if (count <= 7)
            for (int i = count; i < 9; ++i)
                CreateCoach(nullptr, nullptr, specialty);
    }
}

// Draws a running number for each of the three situations from the count of built-in tactics, then
// walks the list again and takes the tactic whose place within its situation matches. A slot
// already filled is kept.
void TCoach::AssignTactics()
{
    std::array<int, 4> picks{};
    for (int s = 1; s <= 3; ++s) {
        int builtIn = 0;
        for (const TTactic *t : TTactic::list)
            if (t->user == 0 && t->situation == s)
                ++builtIn;
        picks[s] = builtIn > 0 ? Rand(1, builtIn) : 1;
    }
    std::array<int, 4> seen{};
    for (TTactic *t : TTactic::list) {
        if (t->situation < 1 || t->situation > 3)
            continue;
        if (++seen[t->situation] != picks[t->situation])
            continue;
        switch (t->situation) {
        case 1: if (!tactic) SetTactic(t); break;
        case 2: if (!kickinoffense) SetKickInOffense(t); break;
        case 3: if (!kickindefense) SetKickInDefense(t); break;
        }
    }
}

void TCoach::UpdateAge()
{
    RaiseWithin(age, kCoachAge);
    if (human == 1)
        return;
    // At 66 the draw must fall below 10, at 70 below 50; from 76 on the limit is at least 110 and
    // retirement is certain.
    if (age > 65 && Rand(0, 100) < 10 * age - 650)
        retired = 1;
    // Young coaches still learn; old ones slowly lose their touch.
    skill += Rand(-3, 3);
    // Together with the draw above, a birthday moves skill by -4 to 9 under 42, by -7 to 6 past 50
    // and by -8 to 7 past 60.
    if (age < 42)
        skill += Rand(-1, 6);
    if (age > 50) {
        skill += Rand(-4, 3);
        if (age > 60)
            skill += Rand(-1, 1);
    }
    if (reputation > 0)
        --reputation;
    else if (reputation < 0)
        ++reputation;
}

void TCoach::UpdateSecurity(int n) { security += n; }

// Slots 4, 6 and 7 are the ones Hire fills too, so a change in their layout has to be made in both
// places.
void TCoach::GiveTacticsTo(TTeam *club) const
{
    club->SetTactic(tactic);
    club->SetKickInOffense(kickinoffense);
    club->SetKickInDefense(kickindefense);
    club->tacticvalues[4] = tactic_tempo;
    club->tacticvalues[6] = tactic_kickorhandball;
    club->tacticvalues[7] = tactic_kicklength;
}
