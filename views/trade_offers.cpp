// The offers other clubs made to the user's club, and the verdict on the
// offer the user is building.
#include "kit/kit.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "views/list_fill.h"
#include "views/trade_views.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/trade.h"

#include <array>

namespace {
std::string PlayerText(const TPlayer *p)
{
    const std::string position = views::PositionsText(p->position, 0);
    return position + " " + p->firstname + " " + p->lastname + " (" + std::to_string(p->age) + "yrs, " +
           std::to_string(p->skill) + " ovr)";
}

// A player and two picks as one line of the offers list.
std::string SideText(const TPlayer *p, int firstPick, int secondPick)
{
    std::string text = p ? PlayerText(p) : std::string();
    for (int pick : {firstPick, secondPick})
        if (pick != 0)
            text += (text.empty() ? "National draft pick #" : ", National draft pick #") + std::to_string(pick);
    return text;
}

std::vector<TTrade *> ListedOffers()
{
    std::vector<TTrade *> out;
    if (!activeUserTeam)
        return out;
    for (TTrade *t : TTrade::list)
        if (t->team2 == activeUserTeam && t->isDeleted == 0)
            out.push_back(t);
    return out;
}

void SetAnalysis(const std::string &text)
{
    if (auto *box = shell::GadgetAs<ifsoGUI_MLTextBox>("lblTradeAnalysis"))
        box->SetValue(text);
}

// An offer as the board holds it.
struct BoardOffer {
    const TTeam *partner = nullptr;
    std::array<const TPlayer *, 4> players{};
    std::array<int, 4> picks{};
    bool operator==(const BoardOffer &) const = default;
    bool Empty() const { return players == decltype(players){} && picks == decltype(picks){}; }
};

// An empty board is the same with any club chosen.
bool Same(const BoardOffer &a, const BoardOffer &b) { return a == b || (a.Empty() && b.Empty()); }

BoardOffer OfferOnBoard()
{
    BoardOffer o;
    o.partner = TradePartner();
    for (size_t k = 0; k < o.players.size(); ++k) {
        o.players[k] = TPlayer::activeTradePanel[k];
        o.picks[k] = TradePickChoice(static_cast<int>(k));
    }
    return o;
}

// The offer the shown answer is about, and whether that answer showed Accept.
struct Answered {
    BoardOffer offer;
    bool taken = false;
};
Answered &LastAnswer()
{
    static Answered answer;
    return answer;
}
}  // namespace

void UpdateTradeOffers()
{
    shell::Hide("pnlInitiateTrade");
    if (!activeUserTeam)
        return;
    // Outside the trade period the page to build a trade stays empty.
    if (activeUserTeam->league && activeUserTeam->league->tradeperiod == 1)
        shell::Show("pnlInitiateTrade");
    ifsoGUI_MCListBox *list = views::EmptyList("mclTradeOffers");
    if (!list)
        return;
    std::vector<const void *> rows;
    for (const TTrade *t : ListedOffers()) {
        views::AddRow(list, {t->team1 ? t->team1->name : "", SideText(t->player1, t->pick1, t->pick3),
                             SideText(t->player2, t->pick2, t->pick4), "Accept", "Reject"});
        rows.push_back(t);
    }
    shell::SetRowObjects(list, std::move(rows));
}

TTrade *ListedTradeOffer(int row)
{
    auto *trade = static_cast<TTrade *>(const_cast<void *>(shell::RowObject(shell::Gadget("mclTradeOffers"), row)));
    // The offer may have been decided or withdrawn since the list was filled.
    if (!trade || !TTrade::list.Contains(trade) || trade->isDeleted != 0 || trade->team2 != activeUserTeam)
        return nullptr;
    return trade;
}

int ListedTradeOfferIndex(int row)
{
    const TTrade *trade = ListedTradeOffer(row);
    const std::vector<TTrade *> open = ListedOffers();
    for (size_t i = 0; trade && i < open.size(); ++i)
        if (open[i] == trade)
            return static_cast<int>(i);
    return -1;
}

TPlayer *TradeOfferPlayer(int row, int which)
{
    const TTrade *trade = ListedTradeOffer(row);
    if (!trade)
        return nullptr;
    TPlayer *p = which == 1 ? trade->player1 : which == 2 ? trade->player2 : nullptr;
    return p && TPlayer::list.Contains(p) ? p : nullptr;
}

bool TradeBoardBalanced()
{
    const std::array<TPlayer *, 4> &offer = TPlayer::activeTradePanel;
    const bool userGives = offer[0] || offer[1] || TradePickChoice(0) > 0 || TradePickChoice(1) > 0;
    const bool theyGive = offer[2] || offer[3] || TradePickChoice(2) > 0 || TradePickChoice(3) > 0;
    return userGives && theyGive;
}

namespace {
// Answers the offer on the board: the buttons it offers, and its text; an
// empty text when the board holds no balanced offer.
std::string Answer()
{
    const std::array<TPlayer *, 4> &offer = TPlayer::activeTradePanel;
    const std::array<int, 4> picks = {TradePickChoice(0), TradePickChoice(1), TradePickChoice(2), TradePickChoice(3)};
    TTeam *partner = TradePartner();
    shell::Hide("btnAcceptTrade");
    shell::Hide("btnProposeTrade");
    LastAnswer() = {OfferOnBoard(), false};
    if (!TradeBoardBalanced())
        return {};
    // Boxes (1) and (2) are the user's picks, (3) and (4) the other club's.
    const int result =
        TTrade::EvaluateTrade(activeUserTeam, partner, offer[0], offer[2], picks[0], picks[2], picks[1], picks[3]);
    LastAnswer().taken = result == 2;
    if (result == 2)
        shell::Show("btnAcceptTrade");
    // Only an offer the club would think over may be left with it: one it
    // has just refused must not be carried out days later.
    if (result == 1)
        shell::Show("btnProposeTrade");
    return TTrade::AnalysisText(result);
}
}  // namespace

void AssessProposedTrade()
{
    const std::string answer = Answer();
    SetAnalysis(answer.empty() ? "This is not a valid trade - please make a balanced trade offer!" : answer);
}

std::string TradeMoveText(const TTeam *partner, const TPlayer *given, const TPlayer *received,
                          const std::array<int, 4> &picks, bool made)
{
    const std::string club = partner ? partner->name : std::string("the other club");
    const std::string give = SideText(given, picks[0], picks[1]);
    const std::string take = SideText(received, picks[2], picks[3]);
    if (made)
        return "Trade made with " + club + ": you gave up " + give + " and received " + take + ".";
    return "Offer made to " + club + ": you would give up " + give + " and receive " + take +
           ". Their list manager will get back to you in a few days.";
}

void ReportTradeMove(const std::string &line)
{
    const std::string answer = Answer();
    SetAnalysis(answer.empty() ? line : line + "\r\r" + answer);
}

void ResetTradeAnalysis()
{
    SetAnalysis(kTradeBoardFirstText);
    shell::Hide("btnAcceptTrade");
    shell::Show("btnProposeTrade");
    // Nothing answered yet: the empty board of the new world.
    LastAnswer() = {BoardOffer{}, false};
}

bool BoardHoldsTheOfferTaken()
{
    const Answered &answer = LastAnswer();
    return answer.taken && Same(answer.offer, OfferOnBoard());
}

void KeepTradeAnswerCurrent()
{
    if (!Same(LastAnswer().offer, OfferOnBoard()))
        AssessProposedTrade();
}
