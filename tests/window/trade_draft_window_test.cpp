// The real program in a real window (under Xvfb when there is no display): a
// career of the small scenario runs by Continue into its trade period and its
// national draft. On the trade screen the user drags a player of his and one
// of another club into the offer; that club's answer is shown at once: an
// exchange it refuses cannot be left with it, one it takes (with a pick,
// kept through a refresh and a day) is done as answered and both lists
// change. The daily advance stops at the
// user's draft pick; he drags a player of the pool onto the draft panel and
// drafts him, and the draft goes on. Each step leaves a screenshot in the
// folder given as the last argument.
#include "trade_steps.h"

#include "common/random.h"
#include "kit/check_box.h"
#include "tests/support/caption_room.h"
#include "world/records/coach.h"
#include "world/records/draft_pick.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/trade.h"

#include <SDL.h>

#include <algorithm>

namespace {

class TradeDraftWindowTest : public TradeWindowSteps {
protected:
    void SetUp() override
    {
        TradeWindowSteps::SetUp();
        if (HasFatalFailure()) return;
        // The same world and the same decisions on every run.
        SeedRand(2027);
        SeedCRand(1);
        StartCareer("Window Trades");
        if (HasFatalFailure()) return;
        league = activeUserTeam->league;
        ASSERT_NE(league, nullptr);
        SimulateOwnMatches();
        if (HasFatalFailure()) return;
        ASSERT_EQ(yourCoach->simulategames, 1);
    }
    static int PoolSize(int kind)
    {
        int n = 0;
        for (const TPlayer *p : TPlayer::list) n += p->draftstatus == kind ? 1 : 0;
        return n;
    }
    static std::vector<int> PlayerIds(const TTeam *club)
    {
        std::vector<int> ids;
        for (const TPlayer *p : TPlayer::list)
            if (p->team == club) ids.push_back(p->id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static std::vector<int> ListedIds(const char *listName)
    {
        std::vector<int> ids;
        auto *list = shell::GadgetAs<ifsoGUI_MCListBox>(listName);
        for (int r = 0; list && r < list->NumRows; ++r) ids.push_back(shell::RowId(list, r));
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The pick numbers a pick box offers (0, "Draft Pick", left out).
    static std::vector<int> Offered(int box)
    {
        std::vector<int> picks;
        if (const auto *combo = shell::GadgetAs<ifsoGUI_Combobox>("cmbTradeWithTeamDraft", box))
            for (const MCLComboItem &item : combo->Items)
                if (item.Data != 0) picks.push_back(item.Data);
        return picks;
    }
    static bool Offers(int box, int pick)
    {
        const std::vector<int> picks = Offered(box);
        return std::find(picks.begin(), picks.end(), pick) != picks.end();
    }

    static constexpr int kCapBox = 6;  // the editor's salary cap box among its number boxes
    TLeague *league = nullptr;
};

TEST_F(TradeDraftWindowTest, AnOfferOnTheTradeScreenIsAnsweredAndOneTakenChangesBothLists)
{
    ContinueUntilReached([this] { return league->tradeperiod == 1; }, "the trade period");
    if (HasFatalFailure()) return;
    std::printf("trade period open on day %d of %d\n", currentDay, currentYear);
    // Every club of the small world is over its league's salary cap, so no
    // club could take a player: the user raises the cap in the league's
    // editor (open in the offseason) first.
    Click("btnLeague");
    SwitchTo("tabLeague", "Editor");
    ASSERT_EQ(displayedLeague, league);
    ASSERT_TRUE(Shown("pnlEditorOffseason"));
    ASSERT_TRUE(driver->Type(shell::Gadget("txtEditorLeagueRounds", kCapBox), "1000000"));
    app.MainLoopFrame();
    ASSERT_EQ(league->salarycap, 1000000);
    Shot("salary_cap_raised");

    Click("btnCoach");
    SwitchTo("tabCoach", "List Management");
    SwitchTo("tabCoachList", "Trades");
    SwitchTo("tabCoachTrades", "Initiate Trade");
    ASSERT_TRUE(Shown("pnlInitiateTrade"));

    // The partner: the first club whose list manager would take a trade.
    TTeam *partner = nullptr;
    std::pair<TPlayer *, TPlayer *> trade;
    for (TTeam *t : TTeam::list) {
        if (partner || t == activeUserTeam || t->league != league) continue;
        trade = ATradeAnswered(t, 2);
        if (trade.first) partner = t;
    }
    ASSERT_NE(partner, nullptr) << "no club would take any one-for-one trade";
    TPlayer *mine = trade.first;
    TPlayer *theirs = trade.second;
    auto *partners = shell::GadgetAs<ifsoGUI_Combobox>("cmbTradeWithTeam");
    ASSERT_NE(partners, nullptr);
    std::string partnerItem;
    for (const MCLComboItem &item : partners->Items)
        if (item.Data == partner->id) partnerItem = item.Name;
    ASSERT_FALSE(partnerItem.empty()) << partner->name << " is not offered as a partner";
    Pick("cmbTradeWithTeam", partnerItem);
    EXPECT_EQ(ListedIds("mclTradeTheirTeam"), PlayerIds(partner));
    EXPECT_EQ(ListedIds("mclTradeYourTeam"), PlayerIds(activeUserTeam));
    Shot("trade_partner");

    // An exchange the club refuses cannot be left with it: nothing moves.
    const std::pair<TPlayer *, TPlayer *> refused = ATradeAnswered(partner, -6);
    ASSERT_NE(refused.first, nullptr) << partner->name << " would take every exchange";
    OfferOnTheBoard(refused.first, refused.second);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Text("lblTradeAnalysis"), "Their list manager says: Sorry, but this trade doesn't work for us.");
    EXPECT_FALSE(Shown("btnProposeTrade"));
    EXPECT_FALSE(Shown("btnAcceptTrade"));
    Shot("trade_refused");
    Click("btnClearTrade");
    // The refusal went with the offer it answered.
    EXPECT_EQ(Text("lblTradeAnalysis"), "This is not a valid trade - please make a balanced trade offer!");
    Shot("trade_cleared");

    // One the club takes is done at once.
    OfferOnTheBoard(mine, theirs);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Text("lblTradeAnalysis"),
              "Their list manager says: This trade works well for us! We can complete it now if you'd like.");
    EXPECT_FALSE(Shown("btnProposeTrade"));
    ASSERT_TRUE(Shown("btnAcceptTrade"));
    // The user's first pick goes into the offer too, and the club still takes
    // it; the coach screen refilled, and a day later, the offer and its
    // answer are as they were.
    auto *myPick = shell::GadgetAs<ifsoGUI_Combobox>("cmbTradeWithTeamDraft", 0);
    ASSERT_NE(myPick, nullptr);
    ASSERT_GE(myPick->Items.size(), 2u);
    ASSERT_EQ(myPick->Items[1].Name.rfind("Round 1, ", 0), 0u) << myPick->Items[1].Name;
    ASSERT_NO_FATAL_FAILURE(PickItem(myPick, 1));
    const int pickNumber = myPick->GetSelectedData();
    TDraftPick *pick = nullptr;
    for (TDraftPick *p : TDraftPick::list)
        if (p->pick == pickNumber && p->draft == 1 && p->year == currentYear && p->team == activeUserTeam) pick = p;
    ASSERT_NE(pick, nullptr);
    const std::string taken = "Their list manager says: This trade works well for us! We can complete it now if you'd like.";
    ASSERT_EQ(Text("lblTradeAnalysis"), taken);
    ASSERT_TRUE(Shown("btnAcceptTrade"));
    // The pick chosen in the first box is not offered a second time.
    EXPECT_FALSE(Offers(1, pickNumber));
    EXPECT_TRUE(Offers(0, pickNumber));
    const auto backOnTheBoard = [this] {
        Click("btnCoach");
        SwitchTo("tabCoach", "List Management");
        SwitchTo("tabCoachList", "Trades");
        SwitchTo("tabCoachTrades", "Initiate Trade");
    };
    backOnTheBoard();
    EXPECT_EQ(myPick->GetSelectedData(), pickNumber) << "the pick chosen is kept through a refresh";
    ContinueUntil("Tomorrow");
    backOnTheBoard();
    ASSERT_TRUE(Shown("pnlInitiateTrade")) << "the trade period closed on day " << currentDay;
    EXPECT_EQ(partners->GetSelectedData(), partner->id);
    EXPECT_EQ(TPlayer::activeTradePanel[0], mine);
    EXPECT_EQ(TPlayer::activeTradePanel[2], theirs);
    EXPECT_EQ(myPick->GetSelectedData(), pickNumber) << "the pick chosen is kept through a day";
    EXPECT_EQ(Text("lblTradeAnalysis"), taken);
    ASSERT_TRUE(Shown("btnAcceptTrade"));
    Shot("trade_offer");
    // The board's four lists show their headers and cells whole.
    for (const char *name : {"mclTradeYourTeam", "mclTradeYourTeamOffer", "mclTradeTheirTeam", "mclTradeTheirTeamOffer"}) {
        const auto *list = shell::GadgetAs<ifsoGUI_MCListBox>(name);
        ASSERT_NE(list, nullptr) << name;
        std::vector<CaptionRoom> headers;
        RoomsOfHeaders(list, headers);
        for (const CaptionRoom &room : headers) EXPECT_TRUE(room.Fits()) << name << " \"" << room.text << "\"";
        const std::vector<std::string> cut = CutCells(list);
        EXPECT_TRUE(cut.empty()) << cut.front();
    }
    const std::vector<int> myBefore = PlayerIds(activeUserTeam);
    const std::vector<int> theirBefore = PlayerIds(partner);
    Click("btnAcceptTrade");
    EXPECT_EQ(mine->team, partner);
    EXPECT_EQ(theirs->team, activeUserTeam);
    EXPECT_EQ(pick->team, partner) << "the pick answered went with the trade";
    EXPECT_FALSE(Shown("btnAcceptTrade"));
    // The box names the trade made: no refusal of the emptied board.
    const std::string made = Text("lblTradeAnalysis");
    EXPECT_EQ(made.rfind("Trade made with " + partner->name + ": you gave up ", 0), 0u) << made;
    for (const TPlayer *p : {mine, theirs})
        EXPECT_NE(made.find(p->firstname + " " + p->lastname), std::string::npos) << made;
    EXPECT_NE(made.find("National draft pick #" + std::to_string(pickNumber)), std::string::npos) << made;
    EXPECT_EQ(made.find("not a valid trade"), std::string::npos) << made;
    // Every box shows who holds the pick now, at once and after a page turn.
    const auto pickOnTheirSide = [&](const char *when) {
        for (int box = 0; box < 4; ++box) EXPECT_EQ(Offers(box, pickNumber), box >= 2) << "box " << box << when;
    };
    pickOnTheirSide(" after the trade");
    Shot("trade_boxes_after");
    SwitchTo("tabCoachTrades", "Current Trade Offers");
    SwitchTo("tabCoachTrades", "Initiate Trade");
    pickOnTheirSide(" after a page turn");
    // Asked back, it is answered as the other club's pick it now is.
    auto *theirPick = shell::GadgetAs<ifsoGUI_Combobox>("cmbTradeWithTeamDraft", 2);
    ASSERT_NE(theirPick, nullptr);
    int item = -1;
    for (size_t i = 0; i < theirPick->Items.size(); ++i)
        if (theirPick->Items[i].Data == pickNumber) item = static_cast<int>(i);
    ASSERT_GE(item, 0);
    ASSERT_NO_FATAL_FAILURE(PickItem(theirPick, item));
    EXPECT_EQ(Text("lblTradeAnalysis").find("doesn't own the rights"), std::string::npos) << Text("lblTradeAnalysis");
    Shot("trade_pick_asked_back");
    Click("btnClearTrade");

    // Both lists show the exchange, and still do the next day; the refused
    // exchange was never made (either player may have left his list
    // overnight: the offseason retires and delists).
    ContinueUntil("Tomorrow");
    EXPECT_NE(refused.first->team, partner);
    EXPECT_NE(refused.second->team, activeUserTeam);
    Click("btnCoach");
    SwitchTo("tabCoach", "List Management");
    SwitchTo("tabCoachList", "Trades");
    SwitchTo("tabCoachTrades", "Initiate Trade");
    EXPECT_EQ(partners->GetSelectedData(), partner->id) << "the chosen club is kept";
    // The offseason's days change the lists too (retirements, delistings):
    // both show their clubs as they are, with the two players exchanged.
    ASSERT_TRUE(Shown("pnlInitiateTrade")) << "the trade period closed on day " << currentDay;
    const std::vector<int> myAfter = ListedIds("mclTradeYourTeam");
    const std::vector<int> theirAfter = ListedIds("mclTradeTheirTeam");
    EXPECT_EQ(myAfter, PlayerIds(activeUserTeam));
    EXPECT_EQ(theirAfter, PlayerIds(partner));
    const auto has = [](const std::vector<int> &ids, int id) { return std::count(ids.begin(), ids.end(), id) == 1; };
    EXPECT_TRUE(has(myBefore, mine->id) && !has(myAfter, mine->id));
    EXPECT_TRUE(!has(myBefore, theirs->id) && has(myAfter, theirs->id));
    EXPECT_TRUE(has(theirBefore, theirs->id) && !has(theirAfter, theirs->id));
    // The player given may already have been delisted overnight by his new club.
    EXPECT_FALSE(has(theirBefore, mine->id));
    EXPECT_EQ(has(theirAfter, mine->id), mine->team == partner)
        << "now at " << (mine->team ? mine->team->name : std::string("no club"));
    EXPECT_TRUE(mine->team == partner || !mine->team) << mine->team->name;
    pickOnTheirSide(" the next day");
    Shot("trade_done");

    // Saved and loaded: the pick is still the other club's, and the boxes say so.
    const int partnerId = partner->id;
    ASSERT_NO_FATAL_FAILURE(QuitAndLoad());
    Click("btnCoach");
    SwitchTo("tabCoach", "List Management");
    SwitchTo("tabCoachList", "Trades");
    SwitchTo("tabCoachTrades", "Initiate Trade");
    ASSERT_TRUE(Shown("pnlInitiateTrade"));
    Pick("cmbTradeWithTeam", partnerItem);
    for (const TDraftPick *p : TDraftPick::list)
        if (p->pick == pickNumber && p->draft == 1 && p->year == currentYear) {
            EXPECT_EQ(p->teamid, partnerId);
        }
    pickOnTheirSide(" after a load");
    Shot("trade_loaded");
}

TEST_F(TradeDraftWindowTest, TheAdvanceStopsAtTheUsersDraftPickAndTheDraftGoesOn)
{
    // The national draft; the mid-season draft on the way is let finish.
    ContinueUntilReached([] { return Shown("pnlDraft") && TDraftPick::activedrafttype == 1; }, "the national draft",
                         120);
    if (HasFatalFailure()) return;
    std::printf("draft room on day %d of %d, draft %d\n", currentDay, currentYear, TDraftPick::activedrafttype);
    const int kind = TDraftPick::activedrafttype;
    ASSERT_GT(kind, 0);
    EXPECT_EQ(TDraftPick::activedraftleague, league);
    EXPECT_EQ(Text("lblDraftedPlayer"), "Draft yet to start");
    const int day = currentDay;
    const int pool = PoolSize(kind);
    ASSERT_GT(pool, 0);
    Shot("draft_room");

    // Continue stays on the draft day while the draft waits.
    Click("btnContinueDraftNextHuman");
    ASSERT_EQ(TDraftPick::continuegame, 4) << "the draft did not stop at a human pick";
    TDraftPick *pick = TDraftPick::activedraftpick;
    ASSERT_NE(pick, nullptr);
    ASSERT_EQ(pick->team, activeUserTeam);
    EXPECT_EQ(currentDay, day);
    EXPECT_TRUE(Shown("pnlPlayerToDraft"));
    EXPECT_FALSE(Shown("btnDraftThisPlayer"));
    EXPECT_NE(Text("lblNextPick").find(activeUserTeam->name), std::string::npos) << Text("lblNextPick");
    const int poolAtPick = PoolSize(kind);
    EXPECT_LE(poolAtPick, pool);
    Shot("users_pick");

    // The user drags the pool's second row onto the panel and drafts him.
    auto *poolList = shell::GadgetAs<ifsoGUI_MCListBox>("mclDraftList");
    ASSERT_NE(poolList, nullptr);
    ASSERT_EQ(poolList->NumRows, poolAtPick);
    ASSERT_GE(poolList->NumRows, 1);
    const int row = poolList->NumRows > 1 ? 1 : 0;
    TPlayer *chosen = TPlayer::FindById(shell::RowId(poolList, row));
    ASSERT_NE(chosen, nullptr);
    DragRow(poolList, row, shell::Gadget("pnlPlayerToDraft"));
    ASSERT_EQ(TDraftPick::activePlayer, chosen);
    EXPECT_EQ(Text("lblCurrentDraftee"), chosen->firstname + " " + chosen->lastname);
    ASSERT_TRUE(Shown("btnDraftThisPlayer"));
    Shot("player_put_up");
    Click("btnDraftThisPlayer");
    EXPECT_EQ(chosen->team, activeUserTeam);
    EXPECT_EQ(pick->player, chosen);
    EXPECT_EQ(pick->drafted, 1);
    EXPECT_EQ(PoolSize(kind), poolAtPick - 1);
    EXPECT_EQ(RowOfId(poolList, chosen->id), -1) << "he left the pool's list";
    EXPECT_FALSE(Shown("btnDraftThisPlayer"));
    Shot("drafted");

    // The draft goes on to its end, and the days go on after it.
    Click("btnFinishDraft");
    EXPECT_EQ(TDraftPick::continuegame, 0);
    EXPECT_FALSE(Shown("pnlDraft"));
    for (const TDraftPick *p : TDraftPick::list)
        if (p->league == league && p->draft == kind && p->year == currentYear) {
            EXPECT_EQ(p->drafted, 1) << "pick " << p->pick;
        }
    EXPECT_LT(PoolSize(kind), poolAtPick - 1) << "the other clubs drafted after the user";
    // Team > Players lists the club's draftees at once, without another club
    // picked first.
    Click("btnTeam");
    SwitchTo("tabTeam", "Players");
    ASSERT_EQ(displayedTeam, activeUserTeam);
    std::vector<int> squad;
    for (const TPlayer *p : TPlayer::list)
        if (p->teamid == activeUserTeam->id) squad.push_back(p->id);
    std::sort(squad.begin(), squad.end());
    EXPECT_EQ(ListedIds("mclTeamPlayerListCurrent"), squad);
    EXPECT_NE(RowOfId(shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent"), chosen->id), -1)
        << "the user's draftee is not on Team > Players";
    Shot("team_players_after_the_draft");

    // The league's draft history lists the draft at once, not from the next day.
    int made = 0;
    for (const TDraftPick *p : TDraftPick::list)
        made += p->league == league && p->draft == kind && p->year == currentYear && p->isDeleted == 0 && p->team &&
                p->player;
    ASSERT_GT(made, 0);
    Click("btnLeague");
    SwitchTo("tabLeague", "History");
    SwitchTo("tabLeagueHistory", "Draft History");
    ASSERT_EQ(displayedLeague, league);
    auto *years = shell::GadgetAs<ifsoGUI_Combobox>("cmbDraftHistoryYear");
    auto *kinds = shell::GadgetAs<ifsoGUI_Combobox>("cmbDraftHistoryType");
    ASSERT_NE(years, nullptr);
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(years->GetSelectedData(), currentYear);
    EXPECT_EQ(kinds->GetSelectedData(), kind);
    auto *history = shell::GadgetAs<ifsoGUI_MCListBox>("mclDraftHistory", shell::IndexIn("mclDraftHistory", "pnlLeague"));
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->NumRows, made);
    bool chosenListed = false;
    for (int r = 0; r < history->NumRows; ++r)
        chosenListed = chosenListed || history->GetCellValueString(2, r).find(chosen->lastname) != std::string::npos;
    EXPECT_TRUE(chosenListed) << chosen->lastname << " is not in the draft history";
    EXPECT_EQ(currentDay, day) << "still the draft's day";
    Shot("draft_history");

    ContinueUntil("Tomorrow");
    EXPECT_NE(currentDay, day) << "the advance goes on after the draft";
    EXPECT_EQ(chosen->team, activeUserTeam);
    Shot("after_the_draft");
}

}  // namespace
