/*
 * Compiles the ladder history registry that the header declares extern.
 */
#include "world/records/team_history.h"

TTeamHistory::TTeamHistory() = default;
TTeamHistory::~TTeamHistory() = default;
template class Registry<TTeamHistory>;
