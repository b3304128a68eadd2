#include "world/records/player_log.h"

#include "world/records/game_state.h"
#include "world/records/player.h"

TPlayerLog *TPlayerLog::CreateLog(TPlayer *player, const std::string &text,
                                  const std::string &dateText)
{
    TPlayerLog *line = New();
    line->player = player;
    line->playerid = player ? player->id : 0;
    line->news = text;
    line->newsdate = dateText + " " + std::to_string(currentYear);
    return line;
}
