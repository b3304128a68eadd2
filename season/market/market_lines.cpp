/*
 * Answers who manages a club's list and writes the market's messages and log lines. The free
 * agency code asks ComputerRunsList before a club declares interest or makes an offer.
 */
#include "season/market/market_lines.h"

#include "match/history/history_line.h"
#include "world/records/coach.h"
#include "world/records/news.h"
#include "world/records/fwd.h"
#include "world/records/team.h"
#include "world/records/transaction_log.h"

bool HasSeniorCoach(const TTeam *club) { return club && club->headcoach && club->headcoach->id != 0; }

bool ComputerRunsList(const TTeam *club)
{
    if (!club)
        return false;
    if (club->usercontrolled == 0)
        return true;
    // A human club without a head coach is run by neither side: this returns false, and so does
    // UserRunsList.
    return club->usercontrolled == 1 && club->headcoach && club->headcoach->aiListManager == 1;
}

bool UserRunsList(const TTeam *club)
{
    return club && club->usercontrolled != 0 && HasSeniorCoach(club) && club->headcoach->aiListManager != 1;
}

void PopUpToSeniorCoach(const TTeam *club, const std::string &headline, const std::string &body)
{
    if (HasSeniorCoach(club))
        TNews::CreateNews(headline, body, -1, -1, -1, club->headcoach->id, 1);
}

void LogTransaction(const TTeam *club, const std::string &text)
{
    // Reads the club without a check, so unlike the questions above it needs a non-null club.
    TTransactionLog::CreateLog(std::to_string(club->id) + "\t" + std::to_string(club->GetLeagueId()) + "\t" + text);
}

void LogPlayerHistory(TPlayer *player, const std::string &text) { WriteHistoryLine(player, text); }
