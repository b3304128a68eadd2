// The statistics roll-up the match engine runs after the siren.
#include "match/engine/season_calls.h"

#include "match/engine/engine.h"
#include "match/engine/engine_tables.h"
#include "match/players/match_player.h"
#include "world/records/team_game_stats.h"
#include "world/records/team_historical_game_stats.h"
#include "world/records/player.h"

void RollUpPlayerMatch(TMatchPlayer *mp, int playoff)
{
    // A null entry, or one with no player record behind it, is skipped because both calls below go
    // through mp->player.
    if (!mp || !mp->player)
        return;
    mp->player->UpdatePlayerInfo(mp);
    mp->player->UpdateStats(mp, playoff);
}

void RollUpTeamMatch(TEngine *game, bool records)
{
    TTeamGameStats::UpdateStats(game);
    // The team statistics are updated on every call, the records are checked only on request and
    // after that update.
    if (records && game)
        game->CheckRecords();
}

void ArchiveMatch(const TEngine &game) { TTeamHistoricalGameStats::LogGame(game); }
