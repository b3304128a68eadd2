/*
 * Words the questions and refusals from the records passed in and returns them as strings,
 * changing no record. A sentence about someone already in a job takes the role from employedas,
 * while one about a candidate takes it from specialty; both go through the same name lookup.
 * HireRefusal is also a decision: it counts who holds the role across TCoach::list, and an empty
 * result means the hire may go ahead. Callers must therefore test that result for emptiness before
 * showing it.
 */
#include "screens/staff_questions.h"

#include "common/lookup_tables.h"
#include "world/records/coach.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace shell {

namespace {
// Compared with both employedas and specialty, so the two fields have to share one numbering of
// roles.
constexpr int kScout = 8;
// The limit is inclusive: a club with six scouts may take a seventh, and a club with seven is
// refused.
constexpr int kMostScouts = 7;

std::string Name(const TCoach &c) { return c.firstname + " " + c.lastname; }
}  // namespace

std::string CoachRoleName(int role)
{
    // The range test guards the index, so -1 or a code equal to the table's size gives an empty
    // string. The sentences built around it then simply lack the role word.
    return role >= 0 && static_cast<size_t>(role) < coachRoleNames.size()
               ? std::string(coachRoleNames[static_cast<size_t>(role)])
               : std::string();
}

std::string ExtendQuestion(const TCoach &c)
{
    return "Do you want to extend " + CoachRoleName(c.employedas) + " " + Name(c) + "'s contract by two years?";
}

std::string ExtendRefusal(const TCoach &c)
{
    return CoachRoleName(c.employedas) + " " + Name(c) +
           " does not want a contract extension at this time as their contract is not in the final year.";
}

std::string FireQuestion(const TCoach &c)
{
    // Tested before the role, so the user's own coach gets the quitting question whatever job
    // employedas holds.
    if (c.human == 1)
        return "Are you sure you want to quit your job?";
    if (c.employedas == kScout)
        return "Are you sure you want to fire scout " + Name(c) + "?";
    return "Are you sure you want to fire " + CoachRoleName(c.employedas) + " " + Name(c) + "?";
}

std::string HireQuestion(const TCoach &c)
{
    // A candidate is described by specialty, the same field HireRefusal counts against, so the
    // question and the refusal name the same job.
    return "Are you sure you want to hire " + CoachRoleName(c.specialty) + " " + Name(c) + "?";
}

std::string HireRefusal(const TCoach &candidate, const TTeam &club)
{
    int holding = 0;
    // Each comparison adds 0 or 1, so holding ends as the number of this club's coaches employed
    // in the candidate's specialty. Clubs are matched by address, so club must be the record
    // itself and not a copy.
    for (const TCoach *c : TCoach::list)
        holding += c->team == &club && c->employedas == candidate.specialty;
    // With no holder any role is free. With one holder only a scout still passes: six scouts give
    // 6 < 7 and no refusal, seven fall through to the scout message, and one holder of another
    // role falls through to the last message.
    if (holding < 1 || (holding < kMostScouts && candidate.specialty == kScout))
        return {};
    if (candidate.specialty == kScout)
        return "You already have seven scouts, you cannot hire any more.";
    return "You already have a " + CoachRoleName(candidate.specialty) + ", you cannot hire another one.";
}

std::string ApplyQuestion(const TTeam &club) { return "Are you sure you want to coach " + club.name + "?"; }

std::string DelistQuestion(const TPlayer &p)
{
    return "Are you sure you want to delist " + p.firstname + " " + p.lastname + "?";
}

}  // namespace shell
