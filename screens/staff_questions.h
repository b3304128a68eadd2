#pragma once
// The questions and refusals the hire-and-fire panel shows.
#include <string>

class TCoach;
class TTeam;
class TPlayer;

namespace shell {

// A coach's role name, by the CoachRole code ("" outside the table).
std::string CoachRoleName(int role);
std::string ExtendQuestion(const TCoach &c);  // asks when the contract is in its last year
std::string ExtendRefusal(const TCoach &c);
std::string FireQuestion(const TCoach &c);    // a scout, a staff member or the user's own coach
std::string HireQuestion(const TCoach &c);
// The refusal when the club cannot take the candidate on, "" when it can:
// one staff member of each role, at most seven scouts.
std::string HireRefusal(const TCoach &candidate, const TTeam &club);
std::string ApplyQuestion(const TTeam &club);
std::string DelistQuestion(const TPlayer &p);

}  // namespace shell
