/*
 * Builds a player's log line: a new record is linked to him and given the text and the date with
 * the current year appended.
 */
#include "world/records/player_log.h"

#include "world/records/game_state.h"
#include "world/records/link.h"
#include "world/records/player.h"

TPlayerLog *TPlayerLog::CreateLog(TPlayer *player, const std::string &text,
                                  const std::string &dateText)
{
    TPlayerLog *line = New();
    SetLink(line->player, line->playerid, player);
    line->news = text;
    line->newsdate = dateText + " " + std::to_string(currentYear);
    return line;
}
