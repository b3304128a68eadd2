#pragma once
// What every way off a club's list shares: the player leaves every list and
// selection, and the move is written to the league's log and his history.
#include <string>

class TPlayer;
class TTeam;

// Takes the player off his club: out of every club's selection, saved sides
// and player list (a reserves side lists its parent's players too), the
// club's count down by one, no club link.
void TakeOffClubList(TPlayer *player, TTeam *club);
// A line of the transaction log: club id, its league id, the text.
void WriteTransactionLine(const TTeam &club, const std::string &text);
// A line of the player's history dated today.
void WritePlayerHistory(TPlayer *player, const std::string &text);
// The league a departure's news belongs to: the club's league for a player of
// more than 99 games, else none (-1).
int CareerNewsLeague(const TPlayer &player, const TTeam &club);
// The coach a club's news goes to: its head coach at a human club, else -1.
int ClubCoachToTell(const TTeam &club);
