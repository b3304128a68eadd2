/*
 * Instantiates the season registry and resolves a season's ids.
 */
#include "world/records/season_stats.h"

#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

TSeasonStats::TSeasonStats() = default;
TSeasonStats::~TSeasonStats() = default;
template class Registry<TSeasonStats>;

// A link wins even when its object's id is 0; the stored id counts only for a null link.
int TSeasonStats::PlayerId() const { return player ? player->id : playerid; }
int TSeasonStats::ClubId() const { return team ? team->id : teamid; }
int TSeasonStats::LeagueId() const { return league ? league->id : leagueid; }
