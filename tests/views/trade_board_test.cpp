// The trade pages on the real shell: their layout, the other club's choice
// kept over a refresh, both clubs' players and picks, and building an offer
// by dragging players.
#include "trade_draft_world.h"

#include "screens/trade_draft_actions.h"
#include "views/trade_views.h"
#include "views/view_updaters.h"

namespace {

TEST_F(TradeDraftTest, TradePagesStartWithTheBoardHiddenAndTheFirstText)
{
    auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>("tabCoachTrades");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetTabCount(), 2);
    EXPECT_EQ(tabs->GetTabCaption(0), "Current Trade Offers");
    EXPECT_EQ(tabs->GetTabCaption(1), "Initiate Trade");
    EXPECT_FALSE(shell::Gadget("pnlInitiateTrade")->Visible);
    EXPECT_FALSE(shell::Gadget("btnAcceptTrade")->Visible);
    EXPECT_TRUE(shell::Gadget("btnProposeTrade")->Visible);
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_MLTextBox>("lblTradeAnalysis")->GetValue(),
              "Drag and drop players to propose a trade\r\rMaximum one player/team and two draft picks/team per trade");
    EXPECT_EQ(shell::GadgetsNamed("cmbTradeWithTeamDraft").size(), 4u);
    EXPECT_EQ(List("mclTradeOffers")->Columns.size(), 5u);
    // The four player lists share their columns: "Pos" through "Salary"
    // centred, "#", "Name" and "Age" on the left.
    const std::vector<std::string> captions = {"#", "Name", "Age", "Pos", "Skill", "Contract", "Salary"};
    const std::vector<int> aligns = {0, 0, 0, 1, 1, 1, 1};
    for (const char *name : {"mclTradeYourTeam", "mclTradeYourTeamOffer", "mclTradeTheirTeam", "mclTradeTheirTeamOffer"}) {
        ASSERT_NE(List(name), nullptr) << name;
        ASSERT_EQ(List(name)->Columns.size(), 7u) << name;
        for (size_t c = 0; c < captions.size(); ++c) {
            EXPECT_EQ(List(name)->Columns[c]->Label, captions[c]) << name;
            EXPECT_EQ(List(name)->Columns[c]->CellAlign, aligns[c]) << name << " " << captions[c];
        }
    }
}

// With the window closed the page to build a trade is empty and the offers
// page shows its list; the window's label stays hidden either way.
TEST_F(TradeDraftTest, AClosedWindowLeavesTheBoardHiddenAndNoNotice)
{
    const auto notice = [](const char *page) {
        const ifsoGUI_Base *owner = shell::Gadget(page);
        for (const ifsoGUI_Base *label : shell::GadgetsNamed("lblCoachTeamZoned"))
            if (label->IsPartOf(owner)) return label->Visible == 1;
        return false;
    };
    activeUserTeam->league->tradeperiod = 0;
    UpdateTradeOffers();
    EXPECT_FALSE(notice("pgInitiateTrade"));
    EXPECT_FALSE(notice("pgTradeOffers"));
    EXPECT_TRUE(shell::Gadget("mclTradeOffers")->Visible) << "the empty offers list stays";
    EXPECT_FALSE(shell::Gadget("pnlInitiateTrade")->Visible);
    activeUserTeam->league->tradeperiod = 1;
    UpdateTradeOffers();
    EXPECT_FALSE(notice("pgInitiateTrade"));
    EXPECT_FALSE(notice("pgTradeOffers"));
    EXPECT_TRUE(shell::Gadget("mclTradeOffers")->Visible);
    EXPECT_TRUE(shell::Gadget("pnlInitiateTrade")->Visible);
    // The coach screen's player search page holds nothing.
    ASSERT_NE(shell::Gadget("pgPlayerSearch"), nullptr);
    EXPECT_TRUE(shell::Gadget("pgPlayerSearch")->Children.empty());
}

// The middle column is W - 1060 wide: on a narrow interface it keeps a
// readable width and the other club's side moves out of its way.
struct WidthCase {
    int guiW;
    int middle;
    int right;
};
class TradeBoardWidth : public ShellTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(TradeBoardWidth, TheMiddleColumnNeverGoesBelowItsWidth)
{
    const WidthCase c = GetParam();
    WriteSettings("guiw=" + std::to_string(c.guiW) + "\nguih=960\nwindoww=" + std::to_string(c.guiW) + "\nwindowh=960\n");
    Start();
    ASSERT_EQ(guiWidth, c.guiW);
    for (const char *name : {"lblTradeAnalysis", "btnAcceptTrade", "btnProposeTrade", "btnClearTrade"})
        EXPECT_EQ(shell::Gadget(name)->w, c.middle) << name;
    for (const char *name : {"cmbTradeWithTeam", "mclTradeTheirTeamOffer", "mclTradeTheirTeam"})
        EXPECT_EQ(shell::Gadget(name)->x, c.right) << name;
    EXPECT_GT(shell::Gadget("cmbTradeWithTeam")->w, 0);
    // The lower rows hang from half the board's height.
    const int half = (guiHeight - 304) / 2;
    EXPECT_EQ(shell::Gadget("cmbTradeWithTeamDraft", 1)->y, half - 74);
    EXPECT_EQ(shell::Gadget("mclTradeYourTeam")->y, half - 40);
}
INSTANTIATE_TEST_SUITE_P(Widths, TradeBoardWidth,
                         ::testing::Values(WidthCase{1280, 220, 700}, WidthCase{1600, 540, 1020},
                                           WidthCase{4096, 3036, 3516}));

TEST_F(TradeDraftTest, ARefreshKeepsTheClubChosenToTradeWith)
{
    FillTradeWithTeamCombo();
    EXPECT_EQ(Caption("lblTradeYourTeamName"), "Zebras FC");
    EXPECT_EQ(Items("cmbTradeWithTeam"), (std::vector<std::string>{"Apes FC", "Mules FC"}));
    EXPECT_EQ(TradePartner(), Club(2)) << "the first other club of the league";
    Choose("cmbTradeWithTeam", 3);
    shell.MainLoopFrame();
    ASSERT_EQ(TradePartner(), Club(3));
    // The daily refresh refills the choice: Mules stay chosen, and the
    // other club's side still shows Mules' players.
    FillTradeWithTeamCombo();
    UpdateTradeLists();
    EXPECT_EQ(TradePartner(), Club(3));
    EXPECT_EQ(Column("mclTradeTheirTeam", 1).front(), "Sam MulesA");
    // A club that left the league cannot stay chosen: the first one is.
    Club(3)->league = nullptr;
    FillTradeWithTeamCombo();
    EXPECT_EQ(TradePartner(), Club(2));
}

TEST_F(TradeDraftTest, BothClubsPlayersAndThisYearsNationalPicksAreListed)
{
    AddPick(1, 3, 2, currentYear);      // a rookie pick
    AddPick(1, 3, 1, currentYear - 1);  // last year's
    AddPick(2, 3, 1, currentYear)->isDeleted = 1;
    FillTradeWithTeamCombo();
    UpdateTradeLists();
    UpdateTradeDraftPicks();
    EXPECT_EQ(Row("mclTradeYourTeam", 0),
              (std::vector<std::string>{"1", "Sam ZebrasA", "22", "HB C", "50", "2", "$350k"}));
    EXPECT_EQ(List("mclTradeYourTeam")->NumRows, 5);
    EXPECT_EQ(Column("mclTradeTheirTeam", 1).size(), 5u);
    EXPECT_EQ(Column("mclTradeTheirTeam", 1).back(), "Sam ApesE");
    const std::vector<std::string> yours = {"Draft Pick", "Round 1, Pick 1", "Round 2, Pick 4"};
    const std::vector<std::string> theirs = {"Draft Pick", "Round 1, Pick 2", "Round 2, Pick 5"};
    EXPECT_EQ(Items("cmbTradeWithTeamDraft", 0), yours);
    EXPECT_EQ(Items("cmbTradeWithTeamDraft", 1), yours);
    EXPECT_EQ(Items("cmbTradeWithTeamDraft", 2), theirs);
    EXPECT_EQ(Items("cmbTradeWithTeamDraft", 3), theirs);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TradePickChoice(k), 0);
}

TEST_F(TradeDraftTest, DraggedPlayersGoIntoTheOfferAndBackOut)
{
    ShowTradePages(1);
    FillTradeWithTeamCombo();
    UpdateTradeOffers();
    UpdateTradeLists();
    UpdateTradeDraftPicks();
    DragRowTo("mclTradeYourTeam", RowOf("mclTradeYourTeam", "Sam ZebrasC"), "mclTradeYourTeamOffer");
    EXPECT_EQ(dragMode, 0) << "the drag ended with the release";
    EXPECT_EQ(TPlayer::activeTradePanel[0], Player("ZebrasC"));
    DragRowTo("mclTradeTheirTeam", RowOf("mclTradeTheirTeam", "Sam ApesE"), "mclTradeTheirTeamOffer");
    EXPECT_EQ(TPlayer::activeTradePanel[2], Player("ApesE"));
    EXPECT_EQ(Column("mclTradeYourTeamOffer", 1), (std::vector<std::string>{"Sam ZebrasC"}));
    EXPECT_EQ(Column("mclTradeTheirTeamOffer", 1), (std::vector<std::string>{"Sam ApesE"}));
    Screenshot("trade_board_offer.png");

    // A player released anywhere but his own list leaves the offer; one
    // released over empty space changes nothing.
    DragRowTo("mclTradeYourTeam", 0, "btnClearTrade");
    EXPECT_EQ(TPlayer::activeTradePanel[0], Player("ZebrasC"));
    DragRowTo("mclTradeTheirTeamOffer", 0, "mclTradeTheirTeamOffer");
    EXPECT_EQ(TPlayer::activeTradePanel[2], Player("ApesE")) << "released over its own list";
    DragRowTo("mclTradeTheirTeamOffer", 0, "mclTradeTheirTeam");
    EXPECT_EQ(TPlayer::activeTradePanel[2], nullptr);
    EXPECT_EQ(List("mclTradeTheirTeamOffer")->NumRows, 0);
}

TEST_F(TradeDraftTest, ChangingTheOtherClubDropsTheirPartAndKeepsTheUsers)
{
    ShowTradePages(1);
    FillTradeWithTeamCombo();
    UpdateTradeLists();
    UpdateTradeDraftPicks();
    DragRowTo("mclTradeYourTeam", RowOf("mclTradeYourTeam", "Sam ZebrasB"), "mclTradeYourTeamOffer");
    DragRowTo("mclTradeTheirTeam", RowOf("mclTradeTheirTeam", "Sam ApesB"), "mclTradeTheirTeamOffer");
    SetTradePickChoice(0, 1);
    SetTradePickChoice(1, 4);
    SetTradePickChoice(2, 2);
    Choose("cmbTradeWithTeam", 3);
    shell.MainLoopFrame();
    EXPECT_EQ(TPlayer::activeTradePanel[0], Player("ZebrasB"));
    EXPECT_EQ(TPlayer::activeTradePanel[2], nullptr);
    EXPECT_EQ(TradePickChoice(0), 1);
    EXPECT_EQ(TradePickChoice(1), 4);
    EXPECT_EQ(TradePickChoice(2), 0);
    EXPECT_EQ(Items("cmbTradeWithTeamDraft", 2), (std::vector<std::string>{"Draft Pick", "Round 1, Pick 3", "Round 2, Pick 6"}));
    EXPECT_NE(RowOf("mclTradeTheirTeam", "Sam MulesA"), -1);
    EXPECT_EQ(RowOf("mclTradeTheirTeam", "Sam ApesA"), -1);

    ASSERT_TRUE(ClickAndRun("btnClearTrade"));
    EXPECT_EQ(TPlayer::activeTradePanel, (std::array<TPlayer *, 4>{}));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TradePickChoice(k), 0);
    EXPECT_EQ(List("mclTradeYourTeamOffer")->NumRows, 0);
    EXPECT_FALSE(shell::Gadget("btnAcceptTrade")->Visible);
}

}  // namespace
