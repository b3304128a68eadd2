// Trades on the real shell: an offer the user builds is answered at once and
// done at once when the other club takes it; a proposal left with a club is
// answered when it falls due; offers made to the user are
// listed, opened, accepted or rejected; a stale one is refused with a reason.
#include "trade_draft_world.h"

#include "gfx/interface_images.h"
#include "views/trade_views.h"
#include "views/view_updaters.h"
#include "world/records/draft_pick.h"
#include "world/records/trade.h"

namespace {

class TradeFlowTest : public TradeDraftTest {
protected:
    void SetUp() override
    {
        TradeDraftTest::SetUp();
        league->skillrank[0] = 90;
        ShowTradePages(1);
        FillTradeWithTeamCombo();
        UpdateTradeLists();
        UpdateTradeDraftPicks();
    }
    std::string Analysis() const { return shell::GadgetAs<ifsoGUI_MLTextBox>("lblTradeAnalysis")->GetValue(); }
    static std::vector<std::string> Names(const TTeam *club)
    {
        std::vector<std::string> out;
        for (const TPlayer *p : club->playerlist) out.push_back(p->lastname);
        return out;
    }
    static bool Has(const TTeam *club, const char *last)
    {
        for (const TPlayer *p : club->playerlist)
            if (p->lastname == last) return p->team == club;
        return false;
    }
    // The user picks the item of that pick number in the k-th pick box
    // (nothing changes when the box does not list it).
    void ChoosePick(int k, int pickNumber)
    {
        Choose("cmbTradeWithTeamDraft", pickNumber, k);
        shell.MainLoopFrame();
    }
    static TDraftPick *Pick(int number)
    {
        for (TDraftPick *p : TDraftPick::list)
            if (p->pick == number) return p;
        return nullptr;
    }
    static constexpr const char *kTaken =
        "Their list manager says: This trade works well for us! We can complete it now if you'd like.";
};

// Each side's two boxes offer one pick once: the pick chosen in one box is
// not listed in its sibling, and comes back when the box lets it go. One pick
// alone that the other club refuses stays refused: it is never counted twice.
TEST_F(TradeFlowTest, APickChosenInOneBoxIsNotOfferedInItsSibling)
{
    const std::vector<std::string> all = {"Draft Pick", "Round 1, Pick 1", "Round 2, Pick 4"};
    DragRowTo("mclTradeTheirTeam", RowOf("mclTradeTheirTeam", "Sam ApesD"), "mclTradeTheirTeamOffer");
    ChoosePick(0, 4);
    ASSERT_EQ(TradePickChoice(0), 4);
    EXPECT_EQ(Analysis(), "Their list manager says: Sorry, but this trade doesn't work for us.");
    EXPECT_EQ(Items("cmbTradeWithTeamDraft", 0), all) << "the box keeps its own choice";
    EXPECT_EQ(Items("cmbTradeWithTeamDraft", 1), (std::vector<std::string>{"Draft Pick", "Round 1, Pick 1"}));
    ChoosePick(1, 4);
    EXPECT_EQ(TradePickChoice(1), 0) << "the same pick cannot be chosen twice";
    EXPECT_EQ(Analysis(), "Their list manager says: Sorry, but this trade doesn't work for us.");
    EXPECT_FALSE(shell::Gadget("btnAcceptTrade")->Visible);
    Screenshot("trade_pick_once.png");

    // The other club's boxes have the same shape.
    ChoosePick(3, 5);
    EXPECT_EQ(Items("cmbTradeWithTeamDraft", 2), (std::vector<std::string>{"Draft Pick", "Round 1, Pick 2"}));
    // A refresh of the coach screen keeps each choice and each sibling's list.
    RefreshCoachPanels();
    EXPECT_EQ(TradePickChoice(0), 4);
    EXPECT_EQ(TradePickChoice(3), 5);
    EXPECT_EQ(Items("cmbTradeWithTeamDraft", 1), (std::vector<std::string>{"Draft Pick", "Round 1, Pick 1"}));
    EXPECT_EQ(Items("cmbTradeWithTeamDraft", 2), (std::vector<std::string>{"Draft Pick", "Round 1, Pick 2"}));
    // Let go, the pick is offered in both boxes again.
    ChoosePick(0, 0);
    EXPECT_EQ(Items("cmbTradeWithTeamDraft", 1), all);
    ChoosePick(1, 4);
    EXPECT_EQ(TradePickChoice(1), 4);
    EXPECT_EQ(Items("cmbTradeWithTeamDraft", 0), (std::vector<std::string>{"Draft Pick", "Round 1, Pick 1"}));
}

// Whatever put one pick in both boxes of a side, the answer refuses it and
// nothing can be carried out.
TEST_F(TradeFlowTest, AnOfferNamingOnePickTwiceIsRefused)
{
    DragRowTo("mclTradeTheirTeam", RowOf("mclTradeTheirTeam", "Sam ApesD"), "mclTradeTheirTeamOffer");
    auto *second = shell::GadgetAs<ifsoGUI_Combobox>("cmbTradeWithTeamDraft", 1);
    ChoosePick(0, 4);
    if (second->GetSelectedData() != 4) {
        second->AddItem("Round 2, Pick 4", 4);
        second->SetSelectedData(4);
    }
    // The board answered as it stands, the boxes not refilled.
    AssessProposedTrade();
    ASSERT_EQ(TradePickChoice(0), 4);
    ASSERT_EQ(TradePickChoice(1), 4);
    EXPECT_EQ(Analysis(), "Their list manager says: The trade is invalid, the same draft pick is offered twice.");
    EXPECT_FALSE(shell::Gadget("btnAcceptTrade")->Visible);
    EXPECT_FALSE(shell::Gadget("btnProposeTrade")->Visible);
    shell::Show("btnAcceptTrade");
    ASSERT_TRUE(ClickAndRun("btnAcceptTrade"));
    EXPECT_EQ(Pick(4)->team, Club(1));
    EXPECT_TRUE(Has(Club(2), "ApesD"));
}

// After a trade every box shows who holds what now: the pick received is
// offered on the user's side and the pick given on the other club's, with
// no other partner chosen in between, and choosing them is answered as the
// trade stands.
TEST_F(TradeFlowTest, AfterATradeEveryBoxShowsWhoHoldsWhatNow)
{
    // Pick 4 with ZebrasA for pick 5 with ApesA; each side's second box.
    Club(2)->needsmin[2] = 100;
    Club(2)->needsmax[2] = 100;
    DragRowTo("mclTradeYourTeam", RowOf("mclTradeYourTeam", "Sam ZebrasA"), "mclTradeYourTeamOffer");
    DragRowTo("mclTradeTheirTeam", RowOf("mclTradeTheirTeam", "Sam ApesA"), "mclTradeTheirTeamOffer");
    ChoosePick(1, 4);
    ChoosePick(3, 5);
    ASSERT_EQ(Analysis(), kTaken);
    ASSERT_TRUE(ClickAndRun("btnAcceptTrade"));
    ASSERT_EQ(Pick(4)->team, Club(2));
    ASSERT_EQ(Pick(5)->team, Club(1));
    const std::vector<std::string> yours = {"Draft Pick", "Round 1, Pick 1", "Round 2, Pick 5"};
    const std::vector<std::string> theirs = {"Draft Pick", "Round 1, Pick 2", "Round 2, Pick 4"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Items("cmbTradeWithTeamDraft", k), k < 2 ? yours : theirs) << "box " << k;
        EXPECT_EQ(TradePickChoice(k), 0) << "box " << k << " keeps no pick its side gave away";
    }
    EXPECT_NE(RowOf("mclTradeYourTeam", "Sam ApesA"), -1);
    EXPECT_EQ(RowOf("mclTradeYourTeam", "Sam ZebrasA"), -1);
    EXPECT_NE(RowOf("mclTradeTheirTeam", "Sam ZebrasA"), -1);
    EXPECT_EQ(RowOf("mclTradeTheirTeam", "Sam ApesA"), -1);
    Screenshot("trade_boxes_after.png");

    // The picks as they now stand make an offer that is answered, not one
    // "nobody owns".
    ChoosePick(0, 5);
    ChoosePick(2, 4);
    EXPECT_EQ(TradePickChoice(0), 5);
    EXPECT_EQ(TradePickChoice(2), 4);
    EXPECT_EQ(Analysis().find("doesn't own the rights"), std::string::npos) << Analysis();
}

TEST_F(TradeFlowTest, ARefusedOfferCannotBeLeftWithTheClubAndAnAcceptedOneTradesAtOnce)
{
    // Nothing offered: not a trade.
    QueueClick("cmbTradeWithTeamDraft", ifsoGUI_EVENT_CHANGE, 0);
    shell.MainLoopFrame();
    EXPECT_EQ(Analysis(), "This is not a valid trade - please make a balanced trade offer!");
    EXPECT_FALSE(shell::Gadget("btnProposeTrade")->Visible);

    // Apes would have ZebrasE as their best player at his position: they say no,
    // and the offer cannot be left with them to be carried out later.
    DragRowTo("mclTradeYourTeam", RowOf("mclTradeYourTeam", "Sam ZebrasE"), "mclTradeYourTeamOffer");
    DragRowTo("mclTradeTheirTeam", RowOf("mclTradeTheirTeam", "Sam ApesA"), "mclTradeTheirTeamOffer");
    EXPECT_EQ(Analysis(), "Their list manager says: Sorry, but this trade doesn't work for us.");
    EXPECT_FALSE(shell::Gadget("btnProposeTrade")->Visible);
    EXPECT_FALSE(shell::Gadget("btnAcceptTrade")->Visible);
    Screenshot("trade_flow_refused.png");
    for (int day = 0; day < 8; ++day) TTrade::UpdateTrades(league);
    EXPECT_TRUE(TTrade::list.Empty());
    EXPECT_TRUE(Has(Club(1), "ZebrasE")) << "a refused offer moves nobody";
    EXPECT_TRUE(Has(Club(2), "ApesA"));

    // With their list full of better players at his position they want him:
    // the trade is done at once, and both lists change.
    Club(2)->needsmin[2] = 100;
    Club(2)->needsmax[2] = 100;
    QueueClick("cmbTradeWithTeamDraft", ifsoGUI_EVENT_CHANGE, 0);
    shell.MainLoopFrame();
    EXPECT_EQ(Analysis(),
              "Their list manager says: This trade works well for us! We can complete it now if you'd like.");
    EXPECT_FALSE(shell::Gadget("btnProposeTrade")->Visible);
    ASSERT_TRUE(shell::Gadget("btnAcceptTrade")->Visible);
    Screenshot("trade_flow_offer.png");
    ASSERT_TRUE(ClickAndRun("btnAcceptTrade"));
    EXPECT_EQ(TPlayer::activeTradePanel[0], nullptr) << "the board is cleared for the next offer";
    // The box says what was done, not a refusal of the emptied board.
    EXPECT_EQ(Analysis().rfind("Trade made with " + Club(2)->name + ": you gave up ", 0), 0u) << Analysis();
    EXPECT_NE(Analysis().find("Sam ZebrasE"), std::string::npos) << Analysis();
    EXPECT_NE(Analysis().find("Sam ApesA"), std::string::npos) << Analysis();
    EXPECT_EQ(Analysis().find("not a valid trade"), std::string::npos) << Analysis();
    EXPECT_FALSE(shell::Gadget("btnAcceptTrade")->Visible);
    EXPECT_TRUE(Has(Club(2), "ZebrasE"));
    EXPECT_TRUE(Has(Club(1), "ApesA"));
    EXPECT_FALSE(Has(Club(1), "ZebrasE"));
    EXPECT_EQ(Club(1)->playerlist.size(), 5u);
    UpdateTradeLists();
    EXPECT_NE(RowOf("mclTradeYourTeam", "Sam ApesA"), -1);
    EXPECT_EQ(RowOf("mclTradeYourTeam", "Sam ZebrasE"), -1);
    EXPECT_NE(RowOf("mclTradeTheirTeam", "Sam ZebrasE"), -1);
    Screenshot("trade_flow_after.png");
}

// The answer on the board is always the answer to the offer on the board:
// clearing the offer, or a new world, leaves no answer to an offer gone.
TEST_F(TradeFlowTest, TheAnswerGoesWithTheOfferItAnswered)
{
    Club(2)->needsmin[2] = 100;
    Club(2)->needsmax[2] = 100;
    DragRowTo("mclTradeYourTeam", RowOf("mclTradeYourTeam", "Sam ZebrasE"), "mclTradeYourTeamOffer");
    DragRowTo("mclTradeTheirTeam", RowOf("mclTradeTheirTeam", "Sam ApesA"), "mclTradeTheirTeamOffer");
    ASSERT_EQ(Analysis(),
              "Their list manager says: This trade works well for us! We can complete it now if you'd like.");
    ASSERT_TRUE(shell::Gadget("btnAcceptTrade")->Visible);
    ASSERT_TRUE(ClickAndRun("btnClearTrade"));
    EXPECT_EQ(Analysis(), "This is not a valid trade - please make a balanced trade offer!");
    EXPECT_FALSE(shell::Gadget("btnAcceptTrade")->Visible);
    EXPECT_FALSE(shell::Gadget("btnProposeTrade")->Visible);

    DragRowTo("mclTradeYourTeam", RowOf("mclTradeYourTeam", "Sam ZebrasE"), "mclTradeYourTeamOffer");
    DragRowTo("mclTradeTheirTeam", RowOf("mclTradeTheirTeam", "Sam ApesA"), "mclTradeTheirTeamOffer");
    ASSERT_TRUE(shell::Gadget("btnAcceptTrade")->Visible);
    // A world loaded or started anew: the board's first words again.
    TPlayer::activeTradePanel.fill(nullptr);
    ResetTradeAnalysis();
    EXPECT_EQ(Analysis(), kTradeBoardFirstText);
    EXPECT_FALSE(shell::Gadget("btnAcceptTrade")->Visible);
    EXPECT_TRUE(shell::Gadget("btnProposeTrade")->Visible);
}

// Accept carries out the offer its answer took and no other: a refresh of
// the coach screen keeps the pick chosen with its answer; a pick gone from
// the board without a new answer leaves Accept to answer anew and trade
// nothing; a pick gone from the club overnight is answered at the refresh.
TEST_F(TradeFlowTest, AcceptCarriesOutOnlyTheOfferItsAnswerTook)
{
    const std::string taken = "Their list manager says: This trade works well for us! We can complete it now if you'd like.";
    TDraftPick *firstPick = nullptr;
    for (TDraftPick *p : TDraftPick::list)
        if (p->pick == 1) firstPick = p;
    ASSERT_NE(firstPick, nullptr);
    ASSERT_EQ(firstPick->team, Club(1));
    Club(2)->needsmin[2] = 100;
    Club(2)->needsmax[2] = 100;
    const auto offerWithThePick = [&] {
        DragRowTo("mclTradeYourTeam", RowOf("mclTradeYourTeam", "Sam ZebrasE"), "mclTradeYourTeamOffer");
        DragRowTo("mclTradeTheirTeam", RowOf("mclTradeTheirTeam", "Sam ApesA"), "mclTradeTheirTeamOffer");
        SetTradePickChoice(0, 1);
        QueueClick("cmbTradeWithTeamDraft", ifsoGUI_EVENT_CHANGE, 0);
        shell.MainLoopFrame();
        ASSERT_EQ(Analysis(), taken);
        ASSERT_TRUE(shell::Gadget("btnAcceptTrade")->Visible);
    };
    ASSERT_NO_FATAL_FAILURE(offerWithThePick());
    RefreshCoachPanels();
    EXPECT_EQ(TradePickChoice(0), 1) << "the pick chosen stays chosen";
    EXPECT_EQ(Analysis(), taken);
    EXPECT_TRUE(shell::Gadget("btnAcceptTrade")->Visible);

    // The pick's box emptied behind the answer: Accept trades nothing.
    SetTradePickChoice(0, 0);
    ASSERT_TRUE(ClickAndRun("btnAcceptTrade"));
    EXPECT_TRUE(Has(Club(1), "ZebrasE")) << "a trade on terms not answered";
    EXPECT_TRUE(Has(Club(2), "ApesA"));
    EXPECT_EQ(TPlayer::activeTradePanel[0], Player("ZebrasE")) << "the offer stays on the board";
    EXPECT_EQ(TPlayer::activeTradePanel[2], Player("ApesA"));
    EXPECT_EQ(Analysis(), taken) << "the offer now on the board, answered";
    EXPECT_TRUE(shell::Gadget("btnAcceptTrade")->Visible);
    ASSERT_TRUE(ClickAndRun("btnClearTrade"));

    // The pick left the club overnight: the refresh answers the offer left,
    // and Accept carries out that offer.
    ASSERT_NO_FATAL_FAILURE(offerWithThePick());
    firstPick->team = Club(3);
    firstPick->teamid = 3;
    RefreshCoachPanels();
    EXPECT_EQ(TradePickChoice(0), 0);
    EXPECT_EQ(Analysis(), taken);
    ASSERT_TRUE(shell::Gadget("btnAcceptTrade")->Visible);
    ASSERT_TRUE(ClickAndRun("btnAcceptTrade"));
    EXPECT_TRUE(Has(Club(2), "ZebrasE"));
    EXPECT_TRUE(Has(Club(1), "ApesA"));
    EXPECT_EQ(firstPick->team, Club(3));
}

// A proposal left with a club before (from a save) is still answered when due.
TEST_F(TradeFlowTest, AProposalLeftWithAClubIsAnsweredWhenDue)
{
    TTrade::CreateTrade(Club(1), Club(2), Player("ZebrasE"), Player("ApesA"), 0, 0, 0, 0, 3);
    for (int day = 0; day < 8 && !TTrade::list.Empty(); ++day) TTrade::UpdateTrades(league);
    EXPECT_TRUE(TTrade::list.Empty());
    EXPECT_TRUE(Has(Club(2), "ZebrasE"));
    EXPECT_TRUE(Has(Club(1), "ApesA"));
}

TEST_F(TradeFlowTest, AnOfferToTheUserIsListedOpenedAndAccepted)
{
    TTrade::CreateTrade(Club(3), Club(1), Player("MulesE"), Player("ZebrasA"), 3, 0, 6, 0, 5);
    TTrade::CreateTrade(Club(2), Club(1), nullptr, Player("ZebrasB"), 2, 0, 0, 0, 5);
    TTrade::CreateTrade(Club(2), Club(3), Player("ApesA"), Player("MulesA"), 0, 0, 0, 0, 5);  // not the user's
    ShowTradePages(0);
    UpdateTradeOffers();
    ASSERT_EQ(List("mclTradeOffers")->NumRows, 2);
    EXPECT_EQ(Row("mclTradeOffers", 0),
              (std::vector<std::string>{"Mules", "HB Sam MulesE (22yrs, 70 ovr), National draft pick #3, National draft pick #6",
                                        "HB Sam ZebrasA (22yrs, 50 ovr)", "Accept", "Reject"}));
    EXPECT_EQ(Row("mclTradeOffers", 1)[1], "National draft pick #2");
    Screenshot("trade_flow_offers.png");

    // The player received opens on the player screen in place of the coach
    // screen: the main frame stays and the menu buttons keep their images.
    const auto image = [](const char *button) {
        return shell::GadgetAs<ifsoGUI_ImageButton>(button)->GetImage();
    };
    shell::Show("pnlMain");
    const gfx::ImagePtr coachImage = image("btnCoach"), playerImage = image("btnPlayer");
    ASSERT_EQ(coachImage, imgMenuCoachSelected);
    GUI.QueueEvent(ifsoGUI_Event{List("mclTradeOffers"), ifsoGUI_EVENT_CLICK, 1, 0, 1});
    shell.MainLoopFrame();
    EXPECT_EQ(activePlayer, Player("MulesE"));
    EXPECT_TRUE(Shown("pnlPlayer"));
    EXPECT_FALSE(Shown("pnlCoach"));
    EXPECT_TRUE(Shown("pnlMain"));
    EXPECT_EQ(image("btnCoach"), coachImage);
    EXPECT_EQ(image("btnPlayer"), playerImage);

    ShowTradePages(0);
    GUI.QueueEvent(ifsoGUI_Event{List("mclTradeOffers"), ifsoGUI_EVENT_CLICK, 3, 0, 1});
    shell.MainLoopFrame();
    EXPECT_TRUE(Has(Club(1), "MulesE"));
    EXPECT_TRUE(Has(Club(3), "ZebrasA"));
    EXPECT_EQ(List("mclTradeOffers")->NumRows, 1);

    GUI.QueueEvent(ifsoGUI_Event{List("mclTradeOffers"), ifsoGUI_EVENT_CLICK, 4, 0, 1});
    shell.MainLoopFrame();
    EXPECT_EQ(List("mclTradeOffers")->NumRows, 0);
    EXPECT_TRUE(Has(Club(1), "ZebrasB")) << "a rejected offer moves nobody";
    // A click on a row that is no longer there does nothing.
    GUI.QueueEvent(ifsoGUI_Event{List("mclTradeOffers"), ifsoGUI_EVENT_CLICK, 3, 0, 1});
    shell.MainLoopFrame();
}

TEST_F(TradeFlowTest, AStaleOfferIsRefusedAndLeavesTheLists)
{
    TTrade::CreateTrade(Club(3), Club(1), Player("MulesE"), Player("ZebrasA"), 0, 0, 0, 0, 5);
    ShowTradePages(0);
    UpdateTradeOffers();
    // Mules traded their player elsewhere meanwhile.
    TTrade::CreateAndExecuteTrade(Club(3), Club(2), Player("MulesE"), Player("ApesA"), 0, 0, 0, 0);
    GUI.QueueEvent(ifsoGUI_Event{List("mclTradeOffers"), ifsoGUI_EVENT_CLICK, 3, 0, 1});
    shell.MainLoopFrame();
    EXPECT_TRUE(Has(Club(1), "ZebrasA"));
    EXPECT_FALSE(Has(Club(1), "MulesE"));
    EXPECT_EQ(List("mclTradeOffers")->NumRows, 0);
}

TEST_F(TradeFlowTest, OutsideTheTradePeriodTheBoardIsEmptyButOffersAreListed)
{
    league->tradeperiod = 0;
    TTrade::CreateTrade(Club(3), Club(1), nullptr, nullptr, 3, 1, 0, 0, 5);
    UpdateTradeOffers();
    EXPECT_FALSE(shell::Gadget("pnlInitiateTrade")->Visible);
    EXPECT_EQ(List("mclTradeOffers")->NumRows, 1);
}

}  // namespace
