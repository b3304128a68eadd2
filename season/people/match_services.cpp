// The club and season services the match engine calls, declared by the engine
// in match/engine/season_calls.h and defined here, above it.
#include <algorithm>

#include "match/engine/engine.h"
#include "match/engine/season_calls.h"
#include "world/records/link.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/tribunal.h"

void SelectSideForMatch(TTeam *club, int flag)
{
    if (club)
        club->SelectTeam(flag);
}

void RemoveInjuredFromSelection(TTeam *club)
{
    if (club)
        club->RemoveInjuredPlayersFromSelection();
}

void CreateMatchNews(const std::string &headline, const std::string &body, int league, int club, int club2,
                     int coach)
{
    TNews::CreateNews(headline, body, league, club, club2, coach);
}

void ReportToTribunal(TPlayer *player)
{
    TTribunal *charge = TTribunal::New();
    charge->CreateTribunal(0);
    SetLink(charge->player, charge->playerid, player);
    // The league of the match, which judges the charge wherever he goes next.
    const TEngine *game = TEngine::game;
    const TTeam *home = game ? game->hometeam : nullptr;
    charge->league = home ? home->GetLeagueId() : (player && player->team ? player->team->GetLeagueId() : 0);
}

void ImproveSkillThroughPlay(TPlayer *player, int amount)
{
    if (player)
        player->ImproveSkillThroughPlay(amount);
}
