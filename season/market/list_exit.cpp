/*
 * Removes a departing player from the clubs' records and writes the lines that report the move.
 * TakeOffClubList changes the club's count and the player's link, while the other functions only
 * write a line or work out whom the news concerns. They take the club as an argument, so a caller
 * must keep its own pointer to it, since player->team is null after the removal.
 */
#include "season/market/list_exit.h"

#include <algorithm>

#include "world/records/career_stats.h"
#include "world/records/coach.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/team.h"
#include "world/records/transaction_log.h"

void TakeOffClubList(TPlayer *player, TTeam *club)
{
    // A player who has left must never be fielded: every side he could be
    // named in forgets him, not only his own club's.
    for (TTeam *t : TTeam::list) {
        for (int slot = 0; slot < TTeam::kSelectionSlots; ++slot) {
            if (t->selection[static_cast<size_t>(slot)] == player)
                t->SetSelection(slot, nullptr);
            for (int side = 0; side < TTeam::kSavedSides; ++side)
                if (t->savedSelection[static_cast<size_t>(slot)][static_cast<size_t>(side)] == player)
                    t->SetSavedSelection(slot, side, nullptr);
        }
        auto &listed = t->playerlist;
        listed.erase(std::remove(listed.begin(), listed.end(), player), listed.end());
    }
    // The count stops at zero, and a null club skips this step while the lists above are still
    // cleared.
    if (club && club->players > 0)
        --club->players;
    player->team = nullptr;
    player->teamid = 0;
}

void WriteTransactionLine(const TTeam &club, const std::string &text)
{
    TTransactionLog::CreateLog(std::to_string(club.id) + "\t" + std::to_string(club.GetLeagueId()) + "\t" + text);
}

void WritePlayerHistory(TPlayer *player, const std::string &text)
{
    TPlayerLog::CreateLog(player, text, GetDateString(currentYear, currentDay));
}

int CareerNewsLeague(const TPlayer &player, const TTeam &club)
{
    // At 99 games, or without career stats, the result is -1; at 100 it is the club's league.
    return player.careerstats && player.careerstats->games > 99 ? club.GetLeagueId() : -1;
}

int ClubCoachToTell(const TTeam &club)
{
    return club.usercontrolled == 1 && club.headcoach ? club.headcoach->id : -1;
}
