// A player's day of training, his workouts, his development through play and
// the computer's choice of his focus and intensity. Attributes move one step
// at a time (ImproveRandomSkill, WeakenRandomSkill).
#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/random.h"
#include "common/text.h"
#include "world/records/game_state.h"
#include "world/records/injury.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "season/people/idle_training.h"
#include "world/newgame/value_bounds.h"

namespace {
enum { kSeason = 2, kFinals = 3, kOffseason = 4 };
enum { kRest = 0, kTravel = 3, kSkill = 4, kFitness = 5, kIndividual = 6, kPositional = 7, kRecovery = 8 };
enum { kInjuredInTraining = 2 };
constexpr int kMinWorkoutBound = 110;
constexpr int kFitnessCap = 100;

// The six key skills (AttributeIndex) a positional workout works on, by position.
constexpr std::array<std::array<int, 6>, 8> kKeySkills = {{
    {1, 2, 3, 4, 5, 6},    // none
    {1, 7, 3, 4, 11, 9},   // B
    {1, 7, 6, 4, 11, 9},   // HB
    {1, 7, 8, 4, 9, 6},    // C
    {1, 2, 3, 4, 6, 7},    // HF
    {1, 2, 3, 8, 7, 6},    // FF
    {1, 14, 15, 3, 9, 6},  // Rk
    {1, 2, 3, 4, 5, 6},    // Rvr
}};

bool IsSuspended(const TPlayer &p) { return p.injurytype == "Suspension"; }

// A player above his natural skill finds further gains harder.
int AboveNatural(const TPlayer &p, int factor) { return p.skill > p.naturalskill ? factor * (p.skill - p.naturalskill) : 0; }

int WorkoutBound(const TPlayer &p, int difficulty, int factor)
{
    return std::max(difficulty, kMinWorkoutBound) + AboveNatural(p, factor);
}

void Tire(TPlayer &p) { p.fatigue = std::max(p.fatigue - p.trainingintensity, 0); }

// Rest adds a share of the fitness to the freshness. A fitness below 0 (only
// the editor gives one) takes freshness away day after day instead, down to
// the least a saved game holds.
void Recover(TPlayer &p, int divisor)
{
    p.fatigue = std::clamp(p.fatigue + p.fitness / divisor, kCondition.lo, 100);
}

// The slow decline of age and idleness: a draw up to `bound` against the work ethic.
void Decline(TPlayer &p, int bound)
{
    if (Rand(1, bound) <= 39 - 3 * p.workethic)
        p.WeakenRandomSkill(0);
}

int DeclineBound(const TPlayer &p, int base)
{
    return p.age < p.peak ? base - 65 * (p.peak - p.age) : base;
}

// A knock in training never keeps the player out, but wears the body part;
// a part worn through ends the career.
void TrainingKnock(TPlayer &p)
{
    int wear = 0;
    for (int d : p.durability)
        wear += d;
    if (Rand(0, injuryWeight + 2 * wear) != 1)
        return;
    const auto injury = TInjury::ReturnInjury(&p, p.gender, 1);
    if (injury[0].empty() && injury[4].empty())
        return;
    const int minout = StrToInt(injury[2]);
    const int maxout = StrToInt(injury[3]);
    const int part = StrToInt(injury[4]);
    const int days = minout + CRand() % (std::abs(maxout - minout) + 1);
    if (part < 0 || part > 7)
        return;
    int &durability = p.durability[static_cast<size_t>(part)];
    if (days <= 21 && durability > 2)
        return;
    const int G = CRand() % 68;
    for (int drop = 0; drop < 2; ++drop) {
        if (days <= (drop + 1) * G)
            break;
        if (--durability < 0) {
            durability = 0;
            // The retirement news names the knock that ended the career.
            p.injurytype = injury[0];
            p.Retire(kInjuredInTraining);
            return;
        }
    }
}

void Workout(TPlayer &p, int code)
{
    const int facilities = p.team ? p.team->facilities : 0;
    const int H = 365 + 65 * (p.age - p.peak) - facilities * facilities - 25 * p.trainingintensity -
                  std::max(p.form, 0);
    if (code == kIndividual && p.trainingfocus >= kSkill && p.trainingfocus <= kPositional &&
        p.trainingfocus != kIndividual)
        code = p.trainingfocus;
    switch (code) {
    case kSkill: p.IndividualTrainingSkill(H); break;
    case kFitness: p.IndividualTrainingFitness(H); break;
    case kPositional: p.IndividualTrainingPositional(H); break;
    default:
        if (Rand(1, WorkoutBound(p, H, 100)) <= 7 * p.workethic)
            p.ImproveRandomSkill(0);
        Tire(p);
        break;
    }
    Decline(p, DeclineBound(p, 350));
    TrainingKnock(p);
}

void SeasonDay(TPlayer &p, int weekday)
{
    if (weekday == 2)
        p.form = std::clamp(p.form + Rand(-1, 1), -5, 5);
    const int code = p.team->trainingschedule[static_cast<size_t>(weekday)];
    switch (code) {
    case kRest: Recover(p, 12); break;
    case 1:
    case 2: break;
    case kTravel: p.fatigue = std::max(p.fatigue - 1, 1); break;
    case kRecovery:
        Recover(p, 24);
        p.fitness = std::min(p.fitness + 1, kFitnessCap);
        break;
    default: Workout(p, code); break;
    }
}

void OffseasonDay(TPlayer &p, int weekday)
{
    if (weekday == 3 && p.fitness > Rand(0, 100) + p.workethic)
        --p.fitness;
    if (weekday == 6 && p.fitness > Rand(0, 100))
        --p.fitness;
    if (p.workethic > Rand(0, 1000))
        p.fitness = std::min(p.fitness + 1, kFitnessCap);
}

// The day's rest, which every player has before his training.
void RestForTheDay(TPlayer &p)
{
    Recover(p, 12);
    if (p.injury >= 8) {
        p.fatigue = std::min(p.fatigue, 80 - p.injury);
        if (p.fatigue <= 9)
            p.fatigue = 10;
    }
}
}  // namespace

IdleDecline IdleDeclineOf(const TPlayer &p)
{
    // Idleness wears a player down no faster before his peak than at it:
    // counted from the peak, the draw of a youngster years short of it had
    // no room left and took a point off him every single day, so the zoned
    // youngsters waiting for a club withered in the zone.
    return {500 - 65 * std::min(p.peak - p.age, 0), 39 - 3 * p.workethic};
}

int DrawIdleDecline(const IdleDecline &d)
{
    // As Decline and WeakenRandomSkill(0) draw: the attribute comes second.
    return Rand(1, d.bound) <= d.mark ? Rand(1, 17) : 0;
}

void IdleTraining(TPlayer &p, int weakened)
{
    RestForTheDay(p);
    p.WeakenAttribute(weakened);
}

void TPlayer::DoTraining(int weekday)
{
    if (!team) {
        IdleTraining(*this, DrawIdleDecline(IdleDeclineOf(*this)));
        return;
    }
    RestForTheDay(*this);
    if (injury > 0 && !IsSuspended(*this)) {
        Decline(*this, DeclineBound(*this, 680));
        return;
    }
    const TLeague *league = team->league;
    if (!league || weekday < 0 || weekday > 6)
        return;
    if (league->seasonstatus == kSeason)
        SeasonDay(*this, weekday);
    else if (league->seasonstatus == kOffseason)
        OffseasonDay(*this, weekday);
}

void TPlayer::IndividualTrainingSkill(int difficulty)
{
    const int r = Rand(1, WorkoutBound(*this, difficulty, 200));
    if (r <= 7 * workethic) {
        ImproveRandomSkill(0);
        if (r <= workethic / 2 + 1)
            ImproveRandomSkill(0);
    }
    Tire(*this);
}

void TPlayer::IndividualTrainingFitness(int difficulty)
{
    const int B = WorkoutBound(*this, difficulty, 200);
    // Fitness stops at 100 here as everywhere else: past it a fit player
    // would recover faster and be picked ahead of better ones without end.
    if (Rand(1, B) <= 7 * workethic - fitness + 100)
        fitness = std::min(fitness + 1, kFitnessCap);
    const int r = Rand(1, 2 * B);
    if (r <= 7 * workethic) {
        ImproveRandomSkill(0);
        if (r <= workethic / 2 + 1)
            ImproveRandomSkill(0);
    }
    Tire(*this);
}

void TPlayer::IndividualTrainingPositional(int difficulty)
{
    const int r = Rand(1, WorkoutBound(*this, difficulty, 100));
    if (r <= 7 * workethic) {
        if (Rand(1, 2) == 1) {
            ImproveRandomSkill(0);
        } else {
            const int pos = position >= 0 && position < 8 ? position : 0;
            ImproveRandomSkill(kKeySkills[static_cast<size_t>(pos)][static_cast<size_t>(Rand(0, 5))]);
        }
        if (r <= workethic / 2 + 1)
            ImproveRandomSkill(0);
    }
    Tire(*this);
}

void TPlayer::ImproveSkillThroughPlay(int bound)
{
    const int X = AboveNatural(*this, 100);
    const int Y = age > peak ? 50 * (age - peak) : 0;
    const int r = Rand(1, bound + X + Y);
    const int m = 7 + (age <= 19 ? 1 : 0) + (peak > age + 5 ? 1 : 0);
    if (r > m * workethic)
        return;
    ImproveRandomSkill(0);
    if (r < workethic) {
        ImproveRandomSkill(0);
        if (r <= workethic / 2 + 1)
            ImproveRandomSkill(0);
    }
}

void TPlayer::UpdateTraining()
{
    if (!team || (team->usercontrolled != 0 && team->aitraining != 1))
        return;
    trainingfocus = kSkill;
    trainingintensity = 2;
    if (fitness <= 89)
        trainingfocus = kFitness;
    if (skill < naturalskill - 10)
        trainingfocus = kPositional;
    if (role == 8 || role == 9)
        trainingintensity = 3;
    if (fatigue <= 84)
        trainingintensity = 1;
}

void TPlayer::ResetWeeklyTrainingIndicator() { weeklychange = 0; }
