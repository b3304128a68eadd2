// The draft room on the real shell: its pool, its picks so far, the last and
// next picks, passing, sorting the pool and putting a player up to draft;
// and the league screen's draft history.
#include "trade_draft_world.h"

#include "screens/panels.h"
#include "screens/player_drag.h"
#include "views/draft_views.h"
#include "world/records/scouting.h"
#include "world/records/season_stats.h"

namespace {

class DraftRoomTest : public TradeDraftTest {
protected:
    void SetUp() override
    {
        TradeDraftTest::SetUp();
        for (const char *name : {"PoolA", "PoolB", "PoolC"}) AddPlayer(nullptr, name, 40)->draftstatus = 1;
        Player("PoolB")->skill = 80;
        Player("MulesE")->draftstatus = 1;  // a feeder club's player is in the pool too
        TDraftPick::activedrafttype = 1;
        TDraftPick::activedraftleague = league;
        // The draft has stopped at the user's pick, the first.
        TDraftPick::continuegame = 4;
        TDraftPick::activedraftpick = Pick(1);
        shell::HideAllPanels();
        shell::Show("pnlMain");
        shell::Show("pnlDraft");
    }
    void Refresh()
    {
        UpdateDraftList(1, league->id);
        UpdateDraftPickLabels(1, league);
    }
    TDraftPick *Pick(int number)
    {
        for (TDraftPick *p : TDraftPick::list)
            if (p->pick == number && p->draft == 1) return p;
        return nullptr;
    }
    int RoomHistory() const { return shell::IndexIn("mclDraftHistory", "pnlDraft"); }
};

TEST_F(DraftRoomTest, TheRoomIsLaidOutInThreePanelsUnderThePool)
{
    const int third = (guiWidth - 84) / 3;
    EXPECT_EQ(shell::Gadget("pnlPlayerToDraft")->x, 10);
    EXPECT_EQ(shell::Gadget("pnlDraftedPlayer")->x, third);
    EXPECT_EQ(shell::Gadget("pnlDraftPlayer")->x, 2 * third);
    EXPECT_EQ(shell::Gadget("pnlPlayerToDraft")->y, guiHeight - 498);
    EXPECT_EQ(List("mclDraftList")->Columns.size(), 14u);
    EXPECT_EQ(List("mclDraftHistory", RoomHistory())->Columns.size(), 8u);
    EXPECT_FALSE(shell::Gadget("btnDraftThisPlayer")->Visible);
    EXPECT_FALSE(shell::Gadget("btnNextPick")->Visible);
    EXPECT_EQ(Caption("lblCurrentDraftee"), "Click-and-drag player here to draft them");
    EXPECT_EQ(Caption("btnContinueDraftNextHuman"), "Draft Until Human Coach Pick");
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Tabber>("tabDraft")->GetTabCaption(1), "Selected Players");
}

TEST_F(DraftRoomTest, ThePoolShowsRecordsShortlistAndTheClubsPlayerFrom)
{
    TSeasonStats *played = TSeasonStats::New();
    played->games = 3;
    played->kicks = 20;
    played->handballs = 17;
    played->goals = 4;
    played->marks = 9;
    Player("PoolB")->seasonstats = played;
    TSeasonStats *none = TSeasonStats::New();
    Player("PoolC")->seasonstats = none;
    TShortlist::AddPlayer(Player("PoolA"), Club(1), 0, 0);
    Refresh();
    EXPECT_EQ(Column("mclDraftList", 0),
              (std::vector<std::string>{"Sam MulesE", "Sam PoolA", "Sam PoolB", "Sam PoolC"}));
    EXPECT_EQ(Column("mclDraftList", 1), (std::vector<std::string>{"Mules", "None", "None", "None"}));
    EXPECT_EQ(Row("mclDraftList", 1),
              (std::vector<std::string>{"Sam PoolA", "None", "HB C", "VIC", "22", "185", "85", "40", "??", "Yes", "-",
                                        "-", "-", "-"}));
    EXPECT_EQ(Row("mclDraftList", 2)[9], "No");
    const auto figures = [](const std::vector<std::string> &row) {
        return std::vector<std::string>(row.begin() + 10, row.end());
    };
    EXPECT_EQ(figures(Row("mclDraftList", 2)), (std::vector<std::string>{"3", "4", "9", "12.33"}));
    EXPECT_EQ(figures(Row("mclDraftList", 3)), (std::vector<std::string>{"0", "0", "0", "0.0"}));  // no games
    // Another human club whose coach shortlisted nobody reads "No".
    activeUserTeam = Club(2);
    Refresh();
    EXPECT_EQ(Row("mclDraftList", 1)[9], "No");
}

TEST_F(DraftRoomTest, LabelsFollowTheLastAndNextPicksAndAPassReadsAsOne)
{
    // Stopped at the user's first pick, the draft is under way.
    Refresh();
    EXPECT_EQ(Caption("lblDraftedPlayer"), "No pick has been made yet");
    EXPECT_EQ(Caption("lblNextPick"), "Next Pick (Round 1, Pick 1): Zebras");
    TDraftPick::continuegame = 2;
    Refresh();
    EXPECT_EQ(Caption("lblDraftedPlayer"), "Draft yet to start") << "the room opened, nothing pressed";
    TDraftPick::continuegame = 4;
    EXPECT_FALSE(shell::IsShownNamed("btnDraftingTeam", shell::IndexIn("btnDraftingTeam", "pnlDraftedPlayer")));

    TDraftPick::activedraftpick = Pick(1);
    QueueClick("btnDraftPass", ifsoGUI_EVENT_MOUSE_DOWN);
    shell.MainLoopFrame();
    EXPECT_EQ(Pick(1)->drafted, 1);
    EXPECT_EQ(Pick(1)->player, nullptr);
    EXPECT_FALSE(shell::Gadget("btnDraftPass")->Visible);
    EXPECT_EQ(Caption("lblDraftedPlayer"), "(Zebras) Pick 1: pass");
    EXPECT_EQ(Caption("lblNextPick"), "Next Pick (Round 1, Pick 2): Apes");

    Pick(2)->drafted = 1;
    Pick(2)->player = Player("PoolB");
    Pick(2)->draftedfrom = "";
    Refresh();
    EXPECT_EQ(Caption("lblDraftedPlayer"), "(Apes) Pick 2: Sam PoolB");
    EXPECT_EQ(Column("mclDraftHistory", 3, RoomHistory()),
              (std::vector<std::string>{"Passed", "Sam PoolB", "", "", "", ""}));

    // The last pick used: no pick is next, and the last label names the
    // pick the draft ended on.
    EXPECT_EQ(Caption("lblNextPick"), "Next Pick (Round 1, Pick 3): Mules");
    const TDraftPick *final = nullptr;
    for (TDraftPick *p : TDraftPick::list)
        if (p->league == league && p->draft == 1 && p->year == currentYear) {
            p->drafted = 1;
            final = p;
        }
    ASSERT_NE(final, nullptr);
    ASSERT_EQ(final->player, nullptr);
    Refresh();
    EXPECT_EQ(Caption("lblNextPick"), "Every pick has been made.");
    EXPECT_EQ(Caption("lblDraftedPlayer"),
              "(" + final->team->name + ") Pick " + std::to_string(final->pick) + ": pass");
    Screenshot("draft_room_labels.png");
}

TEST_F(DraftRoomTest, AHeaderSortsThePoolAndTheTeamColumnAlwaysBySchool)
{
    Refresh();
    GUI.QueueEvent(ifsoGUI_Event{List("mclDraftList"), ifsoGUI_EVENT_CLICK, 7, -2, 0});
    shell.MainLoopFrame();
    EXPECT_EQ(TPlayer::playersort, 2);
    EXPECT_EQ(Column("mclDraftList", 0).front(), "Sam PoolB") << "the most skilled first";
    GUI.QueueEvent(ifsoGUI_Event{List("mclDraftList"), ifsoGUI_EVENT_CLICK, 7, -2, 0});
    shell.MainLoopFrame();
    EXPECT_EQ(TPlayer::playersort, 21);
    for (int twice = 0; twice < 2; ++twice) {
        GUI.QueueEvent(ifsoGUI_Event{List("mclDraftList"), ifsoGUI_EVENT_CLICK, 1, -2, 0});
        shell.MainLoopFrame();
        EXPECT_EQ(TPlayer::playersort, 19);
    }
}

TEST_F(DraftRoomTest, APoolPlayerDroppedOnThePanelIsPutUpToDraft)
{
    Refresh();
    // Released over empty space, nothing is put up.
    GUI.QueueEvent(ifsoGUI_Event{List("mclDraftList"), ifsoGUI_EVENT_CHANGE, 0, 0, 2});
    shell.MainLoopFrame();
    ASSERT_EQ(dragMode, 2);
    ASSERT_TRUE(driver->MoveTo(shell::Gadget("pnlDraftPlayer")));
    shell.MainLoopFrame();
    EXPECT_EQ(TDraftPick::activePlayer, nullptr);
    EXPECT_FALSE(shell::Gadget("btnDraftThisPlayer")->Visible);

    GUI.QueueEvent(ifsoGUI_Event{List("mclDraftList"), ifsoGUI_EVENT_CHANGE, 0, 0, 2});
    shell.MainLoopFrame();
    ASSERT_TRUE(driver->MoveTo(shell::Gadget("pnlPlayerToDraft")));
    shell.MainLoopFrame();
    EXPECT_EQ(dragMode, 0);
    EXPECT_EQ(TDraftPick::activePlayer, Player("PoolB"));
    EXPECT_EQ(Caption("lblCurrentDraftee"), "Sam PoolB");
    EXPECT_TRUE(shell::Gadget("btnDraftThisPlayer")->Visible);
    Screenshot("draft_room_put_up.png");
}

TEST_F(DraftRoomTest, TheLeagueHistoryListsOnlyPicksThatTookAPlayer)
{
    Pick(1)->drafted = 1;  // a pass
    Pick(2)->drafted = 1;
    Pick(2)->player = Player("MulesE");
    Pick(2)->draftedfrom = "Mules";
    Pick(3)->drafted = 1;
    Pick(3)->player = Player("PoolA");
    displayedLeague = league;
    auto *years = shell::GadgetAs<ifsoGUI_Combobox>("cmbDraftHistoryYear");
    years->RemoveAll();
    years->AddItem("2021", 2021, "", 1);
    shell::GadgetAs<ifsoGUI_Combobox>("cmbDraftHistoryType")->SetSelectedData(1);
    Choose("cmbDraftHistoryYear", 2021);
    shell.MainLoopFrame();
    const int k = shell::IndexIn("mclDraftHistory", "pnlLeague");
    EXPECT_EQ(Column("mclDraftHistory", 0, k), (std::vector<std::string>{"Round 1, Pick 2", "Round 1, Pick 3"}));
    EXPECT_EQ(Column("mclDraftHistory", 2, k),
              (std::vector<std::string>{"HB Sam MulesE  (Mules)", "HB Sam PoolA "}));
    Choose("cmbDraftHistoryType", 2);
    shell.MainLoopFrame();
    EXPECT_EQ(List("mclDraftHistory", k)->NumRows, 0);
}

}  // namespace
