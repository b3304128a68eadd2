// The running draft on the real shell: it stops at the user's pick, the user
// puts a pool player up and drafts him, and the draft goes on to its end.
#include "trade_draft_world.h"

#include "screens/panels.h"
#include "views/draft_views.h"
#include "world/records/draft_pick.h"

namespace {

// Fixture for draft kind 1 with a pool of eight and the user's club, Zebras, holding picks 2 and
// 5. Its helpers look picks, pool and list rows up afresh on every call, so they can be used again
// after each press.
class DraftFlowTest : public TradeDraftTest {
protected:
    // Within each round of three the first two picks change places and the third stays: 1 becomes
    // 2, 2 becomes 1, 4 becomes 5, 5 becomes 4, while 3 and 6 keep their numbers.
    void SetUp() override
    {
        TradeDraftTest::SetUp();
        for (int i = 0; i < 8; ++i)
            AddPlayer(nullptr, "Pool" + std::string(1, static_cast<char>('A' + i)), 40 + i)->draftstatus = 1;
        // The computer's picks come first: the user picks second.
        for (TDraftPick *p : TDraftPick::list)
            if (p->draft == 1) p->pick = p->pick % 3 == 1 ? p->pick + 1 : p->pick % 3 == 2 ? p->pick - 1 : p->pick;
        // The numbers were changed in place, so the list has to be put in order again before a
        // draft walks it.
        TDraftPick::SortList();
    }
    // Only the number and the draft kind are compared, not the year, so list order decides between
    // several matches.
    TDraftPick *PickOf(int number)
    {
        for (TDraftPick *p : TDraftPick::list)
            if (p->pick == number && p->draft == 1) return p;
        return nullptr;
    }
    int Pool() const
    {
        int n = 0;
        for (const TPlayer *p : TPlayer::list) n += p->draftstatus == 1 ? 1 : 0;
        return n;
    }
    // Puts a pool player on the pick panel in two steps, each needing its own frame: the change
    // event selects his row, then the drag drops the selection on the panel. The event carries a
    // row index, so the name is first looked up in the list as now shown. A failed assert ends
    // only this helper, not the calling test.
    void PutUp(const std::string &name)
    {
        const std::vector<std::string> names = Column("mclDraftList", 0);
        int row = -1;
        for (size_t r = 0; r < names.size(); ++r)
            if (names[r] == name) row = static_cast<int>(r);
        ASSERT_GE(row, 0) << name;
        GUI.QueueEvent(ifsoGUI_Event{List("mclDraftList"), ifsoGUI_EVENT_CHANGE, 0, 0, row});
        shell.MainLoopFrame();
        ASSERT_TRUE(driver->MoveTo(shell::Gadget("pnlPlayerToDraft")));
        shell.MainLoopFrame();
    }
};

TEST_F(DraftFlowTest, TheDraftStopsAtTheUsersPickTheUserPicksAndItGoesOn)
{
    ASSERT_EQ(league->ConductDraft(1), 1);
    EXPECT_TRUE(Shown("pnlDraft"));
    EXPECT_EQ(Caption("lblDraftedPlayer"), "Draft yet to start");
    EXPECT_EQ(Pool(), 8);
    ASSERT_TRUE(ClickAndRun("btnContinueDraft"));
    // Apes picked first; one pick at a time, so the draft stops before
    // Zebras' pick, and stops there when asked for the next one.
    EXPECT_EQ(PickOf(1)->drafted, 1);
    EXPECT_EQ(PickOf(2)->drafted, 0);
    ASSERT_TRUE(ClickAndRun("btnContinueDraft"));
    EXPECT_EQ(PickOf(1)->drafted, 1);
    ASSERT_NE(PickOf(1)->player, nullptr);
    EXPECT_EQ(PickOf(1)->player->team, Club(2));
    EXPECT_EQ(TDraftPick::activedraftpick, PickOf(2));
    // 4 is the mode while the draft waits at the user's pick; it is 0 once the draft has ended.
    EXPECT_EQ(TDraftPick::continuegame, 4);
    EXPECT_EQ(Pool(), 7);
    EXPECT_EQ(Caption("lblNextPick"), "Next Pick (Round 1, Pick 2): Zebras");
    EXPECT_TRUE(Shown("pnlPlayerToDraft"));

    PutUp("Sam PoolC");
    ASSERT_TRUE(Shown("btnDraftThisPlayer"));
    Screenshot("draft_flow_users_pick.png");
    QueueClick("btnDraftThisPlayer", ifsoGUI_EVENT_MOUSE_DOWN);
    shell.MainLoopFrame();
    EXPECT_EQ(Player("PoolC")->team, Club(1));
    EXPECT_EQ(PickOf(2)->player, Player("PoolC"));
    EXPECT_EQ(PickOf(2)->drafted, 1);
    EXPECT_EQ(Caption("lblDraftedPlayer"), "(Zebras) Pick 2: Sam PoolC");
    EXPECT_FALSE(shell::Gadget("btnDraftThisPlayer")->Visible);

    // On to the user's next pick, then to the end.
    ASSERT_TRUE(ClickAndRun("btnContinueDraftNextHuman"));
    // Picks 3 and 4 belong to Mules and Apes and are made in one press; 5 is the user's again.
    EXPECT_EQ(TDraftPick::activedraftpick, PickOf(5));
    EXPECT_EQ(PickOf(3)->player->team, Club(3));
    EXPECT_EQ(PickOf(4)->player->team, Club(2));
    ASSERT_TRUE(ClickAndRun("btnFinishDraft"));
    EXPECT_EQ(TDraftPick::continuegame, 0);
    EXPECT_FALSE(Shown("pnlDraft"));
    EXPECT_TRUE(Shown("pnlCoach")) << "the coach's screen in place of the room, never a bare frame";
    for (TDraftPick *p : TDraftPick::list) {
        if (p->draft == 1 && p->year == currentYear) {
            EXPECT_EQ(p->drafted, 1) << p->pick;
        }
    }
    // Six picks out of a pool of eight leave two.
    EXPECT_EQ(Pool(), 2);
    int zebras = 0;
    for (const TPlayer *p : TPlayer::list) zebras += p->team == Club(1) ? 1 : 0;
    // Two of the seven came from this draft, with picks 2 and 5.
    EXPECT_EQ(zebras, 7);
}

TEST_F(DraftFlowTest, ADraftEndingUnderDraftUntilHumanCoachPickLeavesAScreen)
{
    ASSERT_EQ(league->ConductDraft(1), 1);
    // The first press stops at pick 2, the second passes it and stops at 5, the third passes that
    // and runs to the end. The limit of 20 makes a draft that never closes its room fail below
    // instead of looping forever.
    for (int press = 0; press < 20 && Shown("pnlDraft"); ++press) {
        if (Shown("btnDraftPass")) {
            QueueClick("btnDraftPass", ifsoGUI_EVENT_MOUSE_DOWN);
            shell.MainLoopFrame();
        }
        ASSERT_TRUE(ClickAndRun("btnContinueDraftNextHuman"));
    }
    EXPECT_FALSE(Shown("pnlDraft"));
    EXPECT_EQ(TDraftPick::continuegame, 0);
    EXPECT_TRUE(shell::AnyMainPanelShown());
    EXPECT_TRUE(Shown("pnlCoach"));
}

TEST_F(DraftFlowTest, APlayerNoLongerInThePoolIsNotDraftedAndTheUserIsTold)
{
    ASSERT_EQ(league->ConductDraft(1), 1);
    ASSERT_TRUE(ClickAndRun("btnContinueDraftNextHuman"));
    ASSERT_EQ(TDraftPick::activedraftpick, PickOf(2));
    ASSERT_EQ(TDraftPick::continuegame, 4);
    PutUp("Sam PoolA");
    // He leaves the pool (another league's draft took him) before the click.
    Player("PoolA")->draftstatus = 0;
    QueueClick("btnDraftThisPlayer", ifsoGUI_EVENT_MOUSE_DOWN);
    shell.MainLoopFrame();
    EXPECT_EQ(Player("PoolA")->team, nullptr);
    EXPECT_EQ(PickOf(2)->drafted, 0) << "the pick is still the user's to use";
    EXPECT_EQ(Caption("lblCurrentDraftee"), "Sam PoolA is no longer in the draft pool");
    // The refused player is also taken off the panel, so the user has to put up another before
    // drafting.
    EXPECT_EQ(TDraftPick::activePlayer, nullptr);
    EXPECT_FALSE(shell::Gadget("btnDraftThisPlayer")->Visible);
}

TEST_F(DraftFlowTest, AComputerClubsPickIsTheirsUnlessInCommissionerMode)
{
    ASSERT_EQ(league->ConductDraft(1), 1);
    // Apes on the clock, the draft under way.
    TDraftPick::activedraftpick = PickOf(1);
    TDraftPick::continuegame = 3;
    PutUp("Sam PoolA");
    EXPECT_FALSE(shell::Gadget("btnDraftThisPlayer")->Visible);
    // The event is queued straight to the hidden button, so the handler itself must refuse the
    // pick.
    QueueClick("btnDraftThisPlayer", ifsoGUI_EVENT_MOUSE_DOWN);
    shell.MainLoopFrame();
    EXPECT_EQ(Player("PoolA")->team, nullptr);
    commissionerMode = 1;
    // The mode was switched behind the room's back; putting the player up again makes the room
    // decide anew whether to offer the button.
    PutUp("Sam PoolA");
    EXPECT_TRUE(shell::Gadget("btnDraftThisPlayer")->Visible);
    QueueClick("btnDraftThisPlayer", ifsoGUI_EVENT_MOUSE_DOWN);
    shell.MainLoopFrame();
    EXPECT_EQ(Player("PoolA")->team, Club(2));
    // The mode is a global and would otherwise outlast this test.
    commissionerMode = 0;
}

}  // namespace
