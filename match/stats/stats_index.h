#pragma once
// Where the roll-up finds a player's season and career records: by key, in
// the meaning of "the first record of the registry with that key".

class TPlayer;
class TTeam;
class TSeasonStats;
class TCareerStats;
class TTeamCareerStats;

// First season record of this player, club and season.
TSeasonStats *FindSeasonStats(const TPlayer *player, const TTeam *club, int season);
// First career record of this player and league id.
TCareerStats *FindCareerStats(const TPlayer *player, int league);
// First club-career record of this player, league id and club id.
TTeamCareerStats *FindTeamCareerStats(const TPlayer *player, int league, int club);
// First club-career record of this player and league id, whatever the club.
TTeamCareerStats *FindTeamCareerStatsInLeague(const TPlayer *player, int league);

// The roll-up has just appended a record with its key fields set.
void NoteNewSeasonStats(TSeasonStats *record);
void NoteNewCareerStats(TCareerStats *record);
void NoteNewTeamCareerStats(TTeamCareerStats *record);

// Every index forgets what it knows (they rebuild at the next lookup).
void ResetStatsIndexes();
