#pragma once
// The trade pages' views beyond the three updaters of views/view_updaters.h:
// the partner choice, the offer being built and the rows clicked.
#include <array>
#include <string>
#include <string_view>

class TPlayer;
class TTeam;
class TTrade;

// The user's club name and the clubs of his league to trade with. The club
// chosen before stays chosen while it is still in the league.
void FillTradeWithTeamCombo();
// The club chosen in cmbTradeWithTeam; null when none is.
TTeam *TradePartner();
// The pick number chosen in the k-th pick box (0, 1 the user's; 2, 3 the
// other club's); 0 for none.
int TradePickChoice(int k);
void SetTradePickChoice(int k, int pickNumber);
// The player a row of one of the four trade player lists showed, when he is
// still in the world; null otherwise.
TPlayer *TradeListPlayer(std::string_view list, int row);
// Whether each side of the offer on the board gives a player or a pick.
bool TradeBoardBalanced();
// The other club's answer to the offer being built, in lblTradeAnalysis;
// shows Propose when it would consider it, Accept when it would take it now.
void AssessProposedTrade();
// The line that says what a move on the board did: a trade made (`made`)
// or an offer left with the other club. The picks are the user's two and
// the other club's two, in the boxes' order.
std::string TradeMoveText(const TTeam *partner, const TPlayer *given, const TPlayer *received,
                          const std::array<int, 4> &picks, bool made);
// After such a move: the verdict box says what the move did, followed by the
// answer to what is left on the board when anything balanced is.
void ReportTradeMove(const std::string &line);
// What the verdict box says before any offer is built.
inline constexpr const char *kTradeBoardFirstText =
    "Drag and drop players to propose a trade\r\rMaximum one player/team and two draft picks/team per trade";
// A new or loaded world: the verdict box and its buttons as at start-up (the
// offer itself is emptied with the world).
void ResetTradeAnalysis();
// Whether the offer on the board (club, players, picks) is the one whose
// answer showed Accept: only that offer may be carried out.
bool BoardHoldsTheOfferTaken();
// After the board is refilled: an offer that changed with it (a pick gone
// from its club, another club chosen) is answered again, so the answer shown
// and the Accept button are those of the offer on the board.
void KeepTradeAnswerCurrent();
// The offer a row of mclTradeOffers showed, when it is still open to the
// user's club; null otherwise. Its place among the open offers, -1 none.
TTrade *ListedTradeOffer(int row);
int ListedTradeOfferIndex(int row);
// The player of that offer received (which 1) or given up (which 2).
TPlayer *TradeOfferPlayer(int row, int which);
