/*
 * Stores commentary lines in a per-thread registry and mirrors the latest five to the front end.
 * While the quiet flag is set, lines are dropped before anything is built.
 */
#include "match/logs/commentary.h"

#include "common/frontend.h"
#include "match/engine/engine.h"
#include "match/engine/running_match.h"
#include "match/logs/match_debug.h"
#include "world/records/team.h"

thread_local Registry<TCommentary> TCommentary::list;
template class Registry<TCommentary>;
thread_local std::string TCommentary::running_commentary;
thread_local std::string TCommentary::labels[5];
constinit thread_local bool TCommentary::quiet = false;

void TCommentary::AddCommentary(const std::string &text, int side)
{
    if (quiet)
        return;
    std::string line = text;
    const TEngine *g = TEngine::game;
    const TTeam *club = nullptr;
    if (g && side == 0)
        club = g->hometeam;
    else if (g && side == 1)
        club = g->awayteam;
    // Without a match, or for a side other than 0 or 1, the text stays unprefixed.
    if (club)
        line = club->abbr + " " + text;

    TCommentary *c = list.Create();
    c->commentary = line;
    // Copies from the back so that no label is overwritten before it has moved on; the text in
    // labels[4] drops out.
    for (int i = 4; i > 0; --i)
        labels[i] = labels[i - 1];
    labels[0] = line;
    FE().SetCommentaryLabels(labels);
    if (debugMode == 1 && g && g->showgame == 1)
        DebugPrint("Commentary: " + line);
}

void TCommentary::ClearItems()
{
    // Lines of past matches are never read again: free them.
    list.FreeAll();
    for (auto &l : labels)
        l.clear();
    // A detached match empties its own labels but leaves the screen alone.
    if (!matchRun.detached)
        FE().SetCommentaryLabels(labels);
}
