/*
 * Writes a player's history line under the current game date, leaving the record to CreateLog.
 */
#include "match/history/history_line.h"

#include "world/records/player_log.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"

TPlayerLog *WriteHistoryLine(TPlayer *player, const std::string &text)
{
    return TPlayerLog::CreateLog(player, text, GetDateString(currentYear, currentDay));
}
