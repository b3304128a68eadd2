#include "match/history/history_line.h"

#include "match/history/player_log.h"
#include "season/calendar/dates.h"
#include "world/records/game_state.h"

TPlayerLog *WriteHistoryLine(TPlayer *player, const std::string &text)
{
    return TPlayerLog::CreateLog(player, text, GetDateString(currentYear, currentDay));
}
