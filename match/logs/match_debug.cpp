/*
 * Shows the running match as text, for the console and for the live screen. The screen text is
 * built afresh on each call from the engine, the ball and the match players, then handed to the
 * front end; nothing in the match is changed.
 */
#include "match/logs/match_debug.h"

#include <cstdio>

#include "common/frontend.h"
#include "match/engine/ball.h"
#include "match/engine/engine.h"
#include "match/engine/engine_tables.h"
#include "match/players/match_player.h"
#include "world/records/player.h"

void DebugPrint(const std::string &text)
{
    if (TEngine::game && TEngine::game->showgame == 1)
        std::printf("%s\n", text.c_str());
}

namespace {
// Nine significant digits with trailing zeros kept: 1.5 is "1.50000000".
std::string F(float v)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(v));
    return buf;
}
}

std::string EngineDebugText()
{
    const TEngine *g = TEngine::game;
    if (!g)
        return "";
    // The head line is state, quarter, clock and both scores: quarter 2 at clock 4800 with 31 to
    // 28 ends in |2|4800|31|28.
    std::string out = GameStateName(g->gamestate) + "|" + std::to_string(g->quarter) + "|" +
                      std::to_string(g->quartertime) + "|" + std::to_string(g->homescore) + "|" +
                      std::to_string(g->awayscore) + "\r";
    if (const TBall *b = TEngine::ball)
        out += F(b->x) + "|" + F(b->y) + "|" + F(b->x_dest) + "|" + F(b->y_dest) + "\r";
    for (const TMatchPlayer *p : TMatchPlayer::list) {
        // Without a linked player record the match player's own last name has to do; otherwise
        // both names are joined without a blank.
        std::string name = p->player ? p->player->firstname + p->player->lastname : p->lastname;
        out += std::to_string(p->id) + "|#" + std::to_string(p->jumpernumber) + " " + name + "|" +
               std::to_string(p->teamid) + "|" + std::to_string(p->fatigue) + "|" + F(p->x) + "|" +
               F(p->y) + "|" + F(p->x_dest) + " | " + F(p->y_dest) + " | " + std::to_string(p->decision);
        if (p->interchangewith > 0)
            out += "(" + std::to_string(p->interchangewith) + ")";
        out += "|" + std::to_string(p->decisiontime) + "\r";
    }
    return out;
}

void UpdateEngineDebug() { FE().SetEngineDebugText(EngineDebugText()); }
