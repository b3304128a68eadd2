#pragma once
// What the contract market writes and asks of a club: pop-up items to a
// club's senior coach, transaction-log and player-history lines, and who
// runs the club's list.
#include <string>

#include "match/awards/award_common.h"  // FullName

class TTeam;
class TPlayer;

// The club has a senior coach (a head coach with an id).
bool HasSeniorCoach(const TTeam *club);
// The computer runs the list: a computer club, or a human one whose senior
// coach hands the list to the computer.
bool ComputerRunsList(const TTeam *club);
// A human club that runs its own list.
bool UserRunsList(const TTeam *club);
// A pop-up item to the club's senior coach (league and clubs -1); nothing
// when the club has none.
void PopUpToSeniorCoach(const TTeam *club, const std::string &headline, const std::string &body);
// "club id TAB league id TAB text" in the transaction log.
void LogTransaction(const TTeam *club, const std::string &text);
// A dated line of the player's history.
void LogPlayerHistory(TPlayer *player, const std::string &text);
