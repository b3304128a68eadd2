#pragma once
// The calls the match engine makes into the club and season simulation, and
// the statistics roll-up it runs after the siren. The season services are
// defined in season/ (the engine never includes season/).
#include <string>

class TTeam;
class TPlayer;
class TEngine;
class TMatchPlayer;

// TTeam::SelectTeam(flag): fills the 22 selection slots.
void SelectSideForMatch(TTeam *club, int flag);
// TTeam::RemoveInjuredPlayersFromSelection.
void RemoveInjuredFromSelection(TTeam *club);
// TNews::CreateNews without a pop-up.
void CreateMatchNews(const std::string &headline, const std::string &body, int league, int club, int club2,
                     int coach);
// TTribunal + CreateTribunal(0): a charge against the player, judged by the
// league of the running match.
void ReportToTribunal(TPlayer *player);
// TPlayer::ImproveSkillThroughPlay(amount): a chance of development from a
// game played; every final calls it for every player who took part.
void ImproveSkillThroughPlay(TPlayer *player, int amount);
// TEngine::CheckForReservePlayers: the reserves report of the running match.
void CheckForReservePlayers();

// TPlayer::UpdatePlayerInfo and TPlayer::UpdateStats(match player, playoff).
void RollUpPlayerMatch(TMatchPlayer *mp, int playoff);
// TTeamGameStats::UpdateStats(engine), and CheckRecords when counted.
void RollUpTeamMatch(TEngine *game, bool records);
// The results archive's record of a counted match, made from its values (a
// TAB in a club name or round text cannot shift the fields of a line).
void ArchiveMatch(const TEngine &game);
