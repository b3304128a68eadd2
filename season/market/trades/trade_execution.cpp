// Carrying a trade out, and the user's answers to proposals.
#include "season/market/list_exit.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/trade.h"
#include "world/records/transaction_log.h"

namespace {

// The player joins the taking club; his salary moves with him.
void Move(TPlayer *p, TTeam *from, TTeam *to)
{
    // Both payrolls change by the same amount; CapsAndLists reads them for later trades.
    from->salary -= p->salary;
    to->salary += p->salary;
    // Off every list and side first: a player never plays for two clubs.
    TakeOffClubList(p, from);
    p->SetTeam(to);
    // The count is kept beside the list itself, and the list limit is checked against the count,
    // so the two must change together.
    ++to->players;
    to->playerlist.push_back(p);
}

// Why a proposal made to the user can no longer be carried out.
std::string NoLongerPossible(int check)
{
    const char *reason = "";
    // Here the user is t2, so the sides are the reverse of those in AnalysisText: -2, -3 and -7
    // are about the user's own club. The caller has already taken out 2 and -6, which leaves -9
    // and -10 for the default.
    switch (check) {
    case -1: reason = "a player in it has changed clubs."; break;
    case -2:
    case -3: reason = "your club would go over the salary cap."; break;
    case -4:
    case -5: reason = "their club would go over the salary cap."; break;
    case -7: reason = "your list is full."; break;
    case -8: reason = "their list is full."; break;
    case -12: reason = "it names one draft pick twice."; break;
    default: reason = "a draft pick in it has changed hands."; break;
    }
    return std::string("This trade can no longer be completed: ") + reason;
}

std::string Giving(const TPlayer *p, int firstPick, int secondPick)
{
    // A player with picks 5 and 20 reads "First Last and pick 5 and pick 20"; without a player or
    // picks the text stays empty.
    std::string text = p ? p->firstname + " " + p->lastname : std::string();
    // One pick named twice moves once, and is written once.
    for (int k : {firstPick, secondPick == firstPick ? 0 : secondPick})
        if (k > 0)
            text += (text.empty() ? " pick " : " and pick ") + std::to_string(k);
    return text;
}

void HandOverPicks(const TTeam *t1, TTeam *from, TTeam *to, int a, int b)
{
    // Only this year's picks of the league still held by the giving club move. The test for a
    // number above 0 matters because a and b are 0 when no pick is named, and would otherwise
    // match a pick numbered 0.
    for (TDraftPick *p : TDraftPick::list)
        if (p->draft == 1 && p->year == currentYear && p->league == t1->league && p->team == from &&
            (p->pick == a || p->pick == b) && p->pick > 0) {
            p->team = to;
            p->teamid = to->id;
        }
}

}  // namespace

// Carries the trade out without checking it: callers that need the caps, lists and pick rights
// respected must run EvaluateTrade or ResolveTrade first.
void TTrade::ExecuteTrade()
{
    TTeam *t1 = team1, *t2 = team2;
    if (!t1 || !t2)
        return;
    if (player1)
        Move(player1, t1, t2);
    if (player2)
        Move(player2, t2, t1);
    const std::string q = Giving(player1, pick1, pick3);
    const std::string s = Giving(player2, pick2, pick4);
    // Pick rights are only checked between clubs of one league, and picks change hands only there
    // too.
    if (t1->league && t1->league == t2->league) {
        HandOverPicks(t1, t1, t2, pick1, pick3);
        HandOverPicks(t1, t2, t1, pick2, pick4);
    }
    WriteTransactionLine(*t1, t1->name + " trade " + q + " to " + t2->name + " for " + s);
    // CreateLog splits this at the tabs into club, league and text, so a tab inside a name would
    // cut the text short.
    TTransactionLog::CreateLog(std::to_string(t2->id) + "\t\t" + t2->name + " trade " + s + " To " + t1->name +
                               " For " + q);
    if (player1)
        WritePlayerHistory(player1, "Traded from " + t1->name + " to " + t2->name + " For " + s);
    if (player2)
        WritePlayerHistory(player2, "Traded from " + t2->name + " to " + t1->name + " For " + q);
    // ResolveTrade reads these counters. A trade with the user raises them as well, so a computer
    // club that has just dealt with him is closed to other computer clubs while its counter is
    // above 0.
    ++t1->dailyTrade;
    ++t2->dailyTrade;
}

// The position in this list is the number n that RejectUserTrade and AcceptUserTrade take.
// Answering one proposal moves the later ones down, so a number is good only until the next
// change. A null club has no proposals.
std::vector<TTrade *> TTrade::OpenProposalsTo(const TTeam *club)
{
    std::vector<TTrade *> out;
    for (TTrade *t : list)
        if (club && t->team2 == club && t->isDeleted == 0)
            out.push_back(t);
    return out;
}

void TTrade::RejectUserTrade(int n)
{
    const std::vector<TTrade *> open = OpenProposalsTo(activeUserTeam);
    // The sign is tested before the cast, since a negative n would turn into a huge index. The
    // proposal is only marked here; UpdateTrades destroys it.
    if (n >= 0 && static_cast<size_t>(n) < open.size())
        open[static_cast<size_t>(n)]->isDeleted = 1;
}

// Returns false with `why` untouched when n is out of range. When the trade has become impossible,
// it fills `why`, if given, and withdraws the proposal.
bool TTrade::AcceptUserTrade(int n, std::string *why)
{
    const std::vector<TTrade *> open = OpenProposalsTo(activeUserTeam);
    if (n < 0 || static_cast<size_t>(n) >= open.size())
        return false;
    TTrade *trade = open[static_cast<size_t>(n)];
    // Days may have passed since the proposal: both clubs must still hold
    // what it trades, and both lists and caps must still take it.
    const int check = EvaluateTrade(trade->team1, trade->team2, trade->player1, trade->player2, trade->pick1,
                                    trade->pick2, trade->pick3, trade->pick4);
    // A -6 is let through because it is only the value model's opinion for t2, and here the user
    // decides for t2 himself.
    if (check != 2 && check != -6) {
        if (why)
            *why = NoLongerPossible(check);
        trade->isDeleted = 1;
        return false;
    }
    trade->ExecuteTrade();
    // The player has left the club, so rival proposals asking for him lapse. The null test keeps a
    // trade without a second player from withdrawing every other such proposal.
    for (TTrade *other : list)
        if (trade->player2 && other->player2 == trade->player2)
            other->isDeleted = 1;
    trade->isDeleted = 1;
    return true;
}

// Nothing is checked here, so the caller must have evaluated the trade. The record is marked
// deleted at once; otherwise UpdateTrades would count it down and try to resolve it again.
void TTrade::CreateAndExecuteTrade(TTeam *team1, TTeam *team2, TPlayer *player1, TPlayer *player2, int pick1,
                                   int pick2, int pick3, int pick4)
{
    TTrade *t = CreateTrade(team1, team2, player1, player2, pick1, pick2, pick3, pick4, 0);
    t->ExecuteTrade();
    t->isDeleted = 1;
}
