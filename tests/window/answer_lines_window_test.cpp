// Every move that ends with a line or a page that answers it says what
// happened: a trade made, refused or not offered, an offer received taken or
// turned down, a contract offered, a coach fired, hired or refused, a player
// delisted (a job taken and a draft pick are the career's and the draft's
// window tests). One row
// per move, each played in the real window (under Xvfb when there is no
// display) in a career of the small scenario; the line the user reads after
// it is held against what the world now holds. Each row leaves a screenshot.
#include "trade_steps.h"

#include "shell/gadgets/mltextbox.h"
#include "views/staff_views.h"
#include "world/records/coach.h"
#include "world/records/contract.h"

#include <algorithm>
#include <string>

namespace {

class AnswerLinesWindowTest : public TradeWindowSteps {
protected:
    void SetUp() override
    {
        TradeWindowSteps::SetUp();
        if (HasFatalFailure()) return;
        StartCareer("Window Answers");  // seeded: the same world every run
    }

    static bool Starts(const std::string &text, const std::string &head) { return text.rfind(head, 0) == 0; }
    static std::string Name(const TPlayer *p) { return p->firstname + " " + p->lastname; }

    // The trade period of the user's league, every club given room under the
    // cap, the Initiate Trade page, and a club that takes an exchange.
    TTeam *OnTheBoardWithAPartner(std::pair<TPlayer *, TPlayer *> &taken)
    {
        TLeague *league = activeUserTeam->league;
        SimulateOwnMatches();
        ContinueUntilReached([league] { return league->tradeperiod == 1; }, "the trade period");
        if (HasFatalFailure()) return nullptr;
        // The small world's clubs all start over the cap: no club could take a player.
        league->salarycap = 1000000;
        TTeam *partner = nullptr;
        for (TTeam *t : TTeam::list) {
            if (partner || t == activeUserTeam || t->league != league) continue;
            taken = ATradeAnswered(t, 2);
            if (taken.first) partner = t;
        }
        EXPECT_NE(partner, nullptr) << "no club would take any one-for-one trade";
        if (!partner) return nullptr;
        OpenTrades("Initiate Trade");
        ChoosePartner(partner);
        return partner;
    }

    // A computer club's proposal to the user, listed on Current Trade Offers.
    TTrade *AProposalReceived()
    {
        std::pair<TPlayer *, TPlayer *> taken;
        TTeam *partner = OnTheBoardWithAPartner(taken);
        if (!partner) return nullptr;
        TTrade *t = TTrade::CreateTrade(partner, activeUserTeam, taken.second, taken.first, 0, 0, 0, 0, 5);
        OpenTrades("Current Trade Offers");
        return t;
    }
    int OfferRow(const TTrade *t)
    {
        auto *offers = shell::GadgetAs<ifsoGUI_MCListBox>("mclTradeOffers");
        for (int r = 0; offers && r < offers->NumRows; ++r)
            if (ListedTradeOffer(r) == t) return r;
        return -1;
    }
    static TTrade *ListedTradeOffer(int row)
    {
        auto *offers = shell::GadgetAs<ifsoGUI_MCListBox>("mclTradeOffers");
        return static_cast<TTrade *>(const_cast<void *>(shell::RowObject(offers, row)));
    }

public:
    // --- the moves, named by the table below
    void TradeAcceptedOnTheBoard()
    {
        std::pair<TPlayer *, TPlayer *> taken;
        TTeam *partner = OnTheBoardWithAPartner(taken);
        if (!partner) return;
        OfferOnTheBoard(taken.first, taken.second);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Shown("btnAcceptTrade"));
        Click("btnAcceptTrade");
        ASSERT_EQ(taken.first->team, partner);
        const std::string line = Text("lblTradeAnalysis");
        EXPECT_TRUE(Starts(line, "Trade made with " + partner->name + ": you gave up ")) << line;
        EXPECT_NE(line.find(Name(taken.first) + " ("), std::string::npos) << line;
        EXPECT_NE(line.find(" and received "), std::string::npos) << line;
        EXPECT_NE(line.find(Name(taken.second) + " ("), std::string::npos) << line;
        EXPECT_EQ(line.find("not a valid trade"), std::string::npos) << line;
        // A day on, the line still tells of the trade made.
        ContinueUntil("Tomorrow");
        OpenTrades("Initiate Trade");
        EXPECT_EQ(Text("lblTradeAnalysis"), line);
    }
    void TradeRefusedOnTheBoard()
    {
        std::pair<TPlayer *, TPlayer *> taken;
        TTeam *partner = OnTheBoardWithAPartner(taken);
        if (!partner) return;
        const std::pair<TPlayer *, TPlayer *> refused = ATradeAnswered(partner, -6);
        ASSERT_NE(refused.first, nullptr);
        OfferOnTheBoard(refused.first, refused.second);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Text("lblTradeAnalysis"), "Their list manager says: Sorry, but this trade doesn't work for us.");
        EXPECT_FALSE(Shown("btnAcceptTrade"));
        EXPECT_EQ(refused.first->team, activeUserTeam);
    }
    void NothingProposedFromAnEmptyBoard()
    {
        ASSERT_TRUE(activeUserTeam->league);
        activeUserTeam->league->tradeperiod = 1;
        OpenTrades("Initiate Trade");
        ASSERT_TRUE(Shown("btnProposeTrade")) << "the untouched board offers Propose";
        const size_t before = TTrade::list.Count();
        Click("btnProposeTrade");
        EXPECT_EQ(TTrade::list.Count(), before) << "an offer of nothing for nothing went to the other club";
        EXPECT_EQ(Text("lblTradeAnalysis"), "This is not a valid trade - please make a balanced trade offer!");
    }
    // Accept (column 3) or Reject (column 4) of a proposal received: the
    // row leaves the list, and its player comes only when accepted.
    void AnswerAProposalReceived(int column)
    {
        TTrade *t = AProposalReceived();
        if (!t) return;
        TPlayer *offered = t->player1;
        TTeam *from = t->team1;
        const int row = OfferRow(t);
        ASSERT_GE(row, 0) << "the proposal is not listed";
        ClickCell(shell::GadgetAs<ifsoGUI_MCListBox>("mclTradeOffers"), column, row);
        EXPECT_EQ(offered->team, column == 3 ? activeUserTeam : from);
        EXPECT_EQ(OfferRow(t), -1) << "the proposal answered is still offered";
    }
    void ProposalReceivedAccepted() { AnswerAProposalReceived(3); }
    void ProposalReceivedRejected() { AnswerAProposalReceived(4); }
    void ContractOffered()
    {
        activeUserTeam->league->salarycap = activeUserTeam->salarynextyear + 1000;
        ASSERT_NE(OpenOwnPlayer([](const TPlayer &p) { return WillingToRenew(p); }), nullptr)
            << "nobody in his last year would talk";
        SwitchTo("tabPlayer", "Offer Contract");
        Pick("cmbContractYears", "1 Year");
        ASSERT_TRUE(driver->Type(shell::Gadget("txtContractYear", 0), "$200,000"));
        app.MainLoopFrame();
        Click("btnOfferActualContract");
        int offers = 0;
        for (const TContract *c : TContract::list) offers += c->player == activePlayer && c->team == activeUserTeam;
        EXPECT_EQ(offers, 1);
        EXPECT_EQ(Text("lblContractCurrentOffer"), "You offered a total of $200,000 over 1 year, for an average of "
                                                   "$200,000 a year.");
    }
    void StaffCoachFired()
    {
        Click("btnCoach");
        SwitchTo("tabCoach", "Personnel");
        SwitchTo("tabCoachPersonnel", "Current Staff");
        auto *staff = shell::GadgetAs<ifsoGUI_MCListBox>("mclCoachStaff");
        ASSERT_NE(staff, nullptr);
        int row = -1;
        for (int r = 0; r < staff->NumRows && row < 0; ++r)
            if (!staff->GetCellValueString(6, r).empty()) row = r;
        ASSERT_GE(row, 0) << "no staff member to fire";
        const std::string name = staff->GetCellValueString(0, row);
        ClickCell(staff, 6, row);
        ASSERT_TRUE(Shown("pnlHireFire"));
        EXPECT_NE(Text("lblHireFire").find("fire"), std::string::npos) << Text("lblHireFire");
        Click("btnHireFireOK");
        EXPECT_FALSE(Shown("pnlHireFire"));
        ASSERT_TRUE(Shown("mclCoachStaff"));
        for (int r = 0; r < staff->NumRows; ++r) EXPECT_NE(staff->GetCellValueString(0, r), name) << "still listed";
    }
    // Personnel > Available Staff, and the Hire cell of the first coach `wanted`
    // takes; the coach, null when none is listed.
    template <class Wanted>
    TCoach *AskToHire(Wanted wanted)
    {
        Click("btnCoach");
        SwitchTo("tabCoach", "Personnel");
        SwitchTo("tabCoachPersonnel", "Available Staff");
        auto *available = shell::GadgetAs<ifsoGUI_MCListBox>("mclCoachAvailableStaff");
        for (int r = 0; available && r < available->NumRows; ++r) {
            TCoach *c = GetClickedAvailableCoach(r);
            if (!c || !wanted(*c)) continue;
            ClickCell(available, 4, r);
            return c;
        }
        return nullptr;
    }
    static bool ClubHolds(int role)
    {
        for (const TCoach *c : TCoach::list)
            if (c->team == activeUserTeam && c->employedas == role) return true;
        return false;
    }
    void CoachHireRefused()
    {
        TCoach *c = AskToHire([](const TCoach &c) { return c.specialty != 0 && ClubHolds(c.specialty); });
        ASSERT_NE(c, nullptr) << "nobody listed for a role the club holds";
        ASSERT_TRUE(Shown("pnlHireFire"));
        EXPECT_TRUE(Starts(Text("lblHireFire"), "You already have ")) << Text("lblHireFire");
        EXPECT_FALSE(Shown("btnHireFireOK")) << "a refusal offers nothing to confirm";
        EXPECT_EQ(c->team, nullptr);
    }
    void CoachHiredIntoAnEmptyRole()
    {
        StaffCoachFired();
        if (HasFatalFailure()) return;
        TCoach *c = AskToHire([](const TCoach &c) { return c.specialty != 0 && !ClubHolds(c.specialty); });
        ASSERT_NE(c, nullptr) << "nobody listed for the role left empty";
        EXPECT_TRUE(Starts(Text("lblHireFire"), "Are you sure you want to hire ")) << Text("lblHireFire");
        Click("btnHireFireOK");
        EXPECT_EQ(c->team, activeUserTeam);
        EXPECT_FALSE(Shown("pnlHireFire"));
    }
    void PlayerDelisted()
    {
        TPlayer *p = OpenOwnPlayer([](const TPlayer &) { return true; });
        ASSERT_NE(p, nullptr);
        Click("btnDelistPlayer");
        EXPECT_EQ(Text("lblHireFire"), "Are you sure you want to delist " + Name(p) + "?");
        Click("btnHireFireOK");
        EXPECT_EQ(p->team, nullptr);
        ASSERT_TRUE(Shown("pnlPlayer"));
        EXPECT_EQ(activePlayer, p);
        EXPECT_EQ(Text("lblPlayerName", 1), "Unattached") << "his page still names his old club";
    }
};

struct Move {
    const char *name;
    void (AnswerLinesWindowTest::*play)();
};
void PrintTo(const Move &m, std::ostream *os) { *os << m.name; }

const Move kMoves[] = {
    {"TradeAcceptedOnTheBoard", &AnswerLinesWindowTest::TradeAcceptedOnTheBoard},
    {"TradeRefusedOnTheBoard", &AnswerLinesWindowTest::TradeRefusedOnTheBoard},
    {"NothingProposedFromAnEmptyBoard", &AnswerLinesWindowTest::NothingProposedFromAnEmptyBoard},
    {"ProposalReceivedAccepted", &AnswerLinesWindowTest::ProposalReceivedAccepted},
    {"ProposalReceivedRejected", &AnswerLinesWindowTest::ProposalReceivedRejected},
    {"ContractOffered", &AnswerLinesWindowTest::ContractOffered},
    {"StaffCoachFired", &AnswerLinesWindowTest::StaffCoachFired},
    {"PlayerDelisted", &AnswerLinesWindowTest::PlayerDelisted},
    {"CoachHireRefused", &AnswerLinesWindowTest::CoachHireRefused},
    {"CoachHiredIntoAnEmptyRole", &AnswerLinesWindowTest::CoachHiredIntoAnEmptyRole},
};

class MoveLineTest : public AnswerLinesWindowTest, public ::testing::WithParamInterface<Move> {};

TEST_P(MoveLineTest, TheLineAfterTheMoveSaysWhatHappened)
{
    if (HasFatalFailure()) return;
    (this->*GetParam().play)();
    Shot(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveLineTest, ::testing::ValuesIn(kMoves),
                         [](const ::testing::TestParamInfo<Move> &info) { return std::string(info.param.name); });

}  // namespace
