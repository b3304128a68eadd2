// The coach screen's list management lists over a career of the tiny world:
// what each list shows, and players dragged on and off the long-term injury
// list and into and out of the leadership group.
#include "coach_screen_fixture.h"

#include "common/money.h"
#include "gfx/interface_images.h"
#include "kit/image_button.h"
#include "kit/progress_bar.h"
#include "world/records/contract.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <tuple>

namespace {

class CoachListsTest : public CoachScreenTest {
protected:
    // The club's players, in registry order.
    std::vector<TPlayer *> Players() const
    {
        std::vector<TPlayer *> out;
        for (TPlayer *p : TPlayer::list)
            if (p->team == club) out.push_back(p);
        return out;
    }
    // Presses the player's row in a list and lets go over a gadget.
    bool DragFromList(const char *list, const TPlayer *p, ifsoGUI_Base *to)
    {
        ifsoGUI_MCListBox *l = List(list);
        int row = -1;
        for (int r = 0; r < l->NumRows; ++r)
            if (shell::RowId(l, r) == p->id) row = r;
        if (row < 0) return false;
        l->SetTopItem(row);
        shell.RunFrames(1);
        int lx, ly;
        l->AbsoluteRect(lx, ly);
        const int y = ly + l->BorderTop + (l->ShowColumnHeader ? l->ColHeadHeight : 0) +
                      (row - l->TopItem) * l->ItemHeight + l->ItemHeight / 2;
        return DragFromPoint(lx + 60, y, to);
    }
    static int RowsOf(const char *list, const TPlayer *p)
    {
        const ifsoGUI_MCListBox *l = List(list);
        int n = 0;
        for (int r = 0; r < l->NumRows; ++r) n += shell::RowId(l, r) == p->id;
        return n;
    }
};

TEST_F(CoachListsTest, InjuredPlayersShowTheirTimeOutAndMoveOnAndOffTheLongTermList)
{
    OpenCoachScreen(5);
    Page("tabCoachList", 3);
    const std::vector<TPlayer *> squad = Players();
    ASSERT_GE(squad.size(), 5u);
    for (auto [k, days, text] : {std::tuple{0, 5, "<1 week"}, {1, 7, "7 days"}, {2, 15, "3 weeks"}, {3, 2, "Day-to-day"}}) {
        squad[static_cast<size_t>(k)]->injury = days;
        squad[static_cast<size_t>(k)]->injurytype = "Hamstring";
    }
    UpdateCoachLists();
    const ifsoGUI_MCListBox *hurt = List("mclCoachInjuredPlayers");
    ASSERT_EQ(hurt->NumRows, 4);
    for (int r = 0; r < hurt->NumRows; ++r) {
        const TPlayer *p = TPlayer::FindById(shell::RowId(hurt, r));
        const char *want = p->injury == 5 ? "<1 week" : p->injury == 7 ? "7 days" : p->injury == 15 ? "3 weeks" : "Day-to-day";
        EXPECT_EQ(hurt->GetCellValueString(5, r), want);
    }
    // An injured player goes onto the long-term list; a fit one does not.
    ASSERT_TRUE(DragFromList("mclCoachInjuredPlayers", squad[2], List("mclCoachInjuryList")));
    EXPECT_EQ(squad[2]->injurylist, 56);
    EXPECT_EQ(RowsOf("mclCoachInjuryList", squad[2]), 1);
    EXPECT_EQ(RowsOf("mclCoachInjuredPlayers", squad[2]), 0);
    EXPECT_EQ(List("mclCoachInjuryList")->GetCellValueString(6, 0), "56 days left on list");
    Screenshot("coach_injury_lists.png");
    // Back off the list.
    ASSERT_TRUE(DragFromList("mclCoachInjuryList", squad[2], List("mclCoachInjuredPlayers")));
    EXPECT_EQ(squad[2]->injurylist, 0);
    // Let go anywhere else: nothing moves.
    ASSERT_TRUE(DragFromList("mclCoachInjuredPlayers", squad[1], shell::Gadget("lblInjuredPlayers")));
    EXPECT_EQ(squad[1]->injurylist, 0);
}

TEST_F(CoachListsTest, TheLeadershipGroupIsBuiltByDraggingAndItsBarsShowItsAverages)
{
    OpenCoachScreen(5);
    Page("tabCoachList", 6);
    const std::vector<TPlayer *> squad = Players();
    for (TPlayer *p : squad) p->iscaptain = 0;
    for (auto [k, lead] : {std::pair{0, 60}, {1, 70}, {2, 80}}) {
        squad[static_cast<size_t>(k)]->leadership = lead;
        squad[static_cast<size_t>(k)]->discipline = 50;
    }
    UpdateCoachLists();
    ASSERT_EQ(List("mclCoachCaptains")->NumRows, 0);
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(DragFromList("mclCoachLeadershipList", squad[static_cast<size_t>(k)], List("mclCoachCaptains")));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(squad[static_cast<size_t>(k)]->iscaptain, 1);
    EXPECT_EQ(List("mclCoachCaptains")->NumRows, 3);
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_ProgressBar>("prgLeadershipLeadership")->GetValue(), 70);
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_ProgressBar>("prgLeadershipDiscipline")->GetValue(), 50);
    Screenshot("coach_leadership.png");
    // A captain let go over the captains' list stays; anywhere else, he is out.
    ASSERT_TRUE(DragFromList("mclCoachCaptains", squad[0], List("mclCoachCaptains")));
    EXPECT_EQ(squad[0]->iscaptain, 1);
    ASSERT_TRUE(DragFromList("mclCoachCaptains", squad[0], List("mclCoachLeadershipList")));
    EXPECT_EQ(squad[0]->iscaptain, 0);
    EXPECT_EQ(RowsOf("mclCoachLeadershipList", squad[0]), 1);
    // A fit member of the group is also on the individual tactics list.
    EXPECT_EQ(RowsOf("mclTacticIndividual", squad[1]), 1);
}

TEST_F(CoachListsTest, ContractsRookiesZoningAndTheOverviewFollowTheClub)
{
    OpenCoachScreen(5);
    const std::vector<TPlayer *> squad = Players();
    TPlayer *p = squad[0];
    p->contract = 3;
    p->contractextension = 0;
    p->contractstructure = nullptr;
    p->salary = 250;
    TPlayer *ending = squad[1];
    ending->contract = 1;
    ending->contractextension = 0;
    club->league->zoning = 0;
    UpdateExpiringContracts();
    UpdateCoachLists();
    UpdateListOverview();
    const ifsoGUI_MCListBox *years = List("mclListOverview", 1);
    int row = -1;
    for (int r = 0; r < years->NumRows; ++r)
        if (shell::RowId(years, r) == p->id) row = r;
    ASSERT_GE(row, 0);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(years->GetCellValueString(1 + y, row), y < 3 ? FormatMoney(250) : "") << y;
    // With a structure each year shows its entry as it stands, a 0 included.
    TContractStructure structure;
    structure.salary[0] = 240;
    structure.salary[1] = 0;
    structure.salary[2] = 310;
    p->contractstructure = &structure;
    UpdateExpiringContracts();
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(years->GetCellValueString(1 + y, row), FormatMoney(structure.salary[static_cast<size_t>(y)])) << y;
    p->contractstructure = nullptr;
    EXPECT_EQ(years->Columns[1]->Label, std::to_string(currentYear));
    EXPECT_EQ(RowsOf("mclExpiringContracts", ending), 1);
    EXPECT_EQ(RowsOf("mclExpiringContracts", p), 0);
    // "Offered?" reads the club's own pending offer as soon as it is made,
    // not another club's, and not only once the offers are scored.
    const auto offered = [&] {
        const ifsoGUI_MCListBox *l = List("mclExpiringContracts");
        for (int r = 0; r < l->NumRows; ++r)
            if (shell::RowId(l, r) == ending->id) return l->GetCellValueString(9, r);
        return std::string("(no row)");
    };
    EXPECT_EQ(offered(), "None");
    TTeam *other = nullptr;
    for (TTeam *t : TTeam::list)
        if (t != club && !other) other = t;
    ASSERT_NE(other, nullptr);
    TContract::CreateContract(ending, other, "900\t4\t5", 0);
    UpdateExpiringContracts();
    EXPECT_EQ(offered(), "None");
    TContract::CreateContract(ending, club, "300\t2\t5", 1);
    TContract::CreateContract(ending, club, "400\t3\t5", 1);
    ASSERT_EQ(ending->contractoffer, nullptr);
    UpdateExpiringContracts();
    EXPECT_EQ(offered(), "2 years, " + FormatMoney(300));
    const ifsoGUI_MCListBox *overview = List("mclListOverview", 0);
    ASSERT_EQ(overview->NumRows, 10);
    EXPECT_EQ(overview->GetCellValueString(0, 0), "Players");
    EXPECT_EQ(overview->GetCellValueInt(1, 0), static_cast<int>(squad.size()));
    EXPECT_EQ(overview->GetCellValueString(0, 3), "Salary Cap Room");
    EXPECT_EQ(overview->GetCellValueString(0, 9), "Rucks/Followers");
    // Without zoning: the sentence and no list.
    EXPECT_TRUE(shell::Gadget("lblCoachTeamZoned")->Visible);
    EXPECT_FALSE(shell::Gadget("mclCoachZonedList")->Visible);
    // With zoning, players of other clubs' lists zoned to this club show; a full list marks them "!!!".
    club->league->zoning = 1;
    club->league->zoningperiod = 1;
    TPlayer *zoned = nullptr;
    for (TPlayer *q : TPlayer::list)
        if (q->team && q->team != club && !zoned) zoned = q;
    zoned->zoneteamid = club->id;
    club->league->playersonteam = club->players + 5;
    UpdateCoachLists();
    EXPECT_FALSE(shell::Gadget("lblCoachTeamZoned")->Visible);
    EXPECT_TRUE(shell::Gadget("mclCoachZonedList")->Visible);
    ASSERT_EQ(RowsOf("mclCoachZonedList", zoned), 1);
    EXPECT_EQ(List("mclCoachZonedList")->GetCellValueString(10, 0), "Add to Team");
    club->league->playersonteam = club->players;
    UpdateCoachLists();
    EXPECT_EQ(List("mclCoachZonedList")->GetCellValueString(10, 0), "!!!");
    // A click on its action column says why he cannot be signed and signs no one.
    club->league->playersonteam = club->players + 5;
    UpdateCoachLists();
    GUI.QueueEvent(ifsoGUI_Event{shell::Gadget("mclCoachZonedList"), ifsoGUI_EVENT_CLICK, 10, 0, 0});
    shell.RunFrames(1);
    EXPECT_NE(zoned->team, club);
}

// A player opened from the expiring-contract or rookie list leaves every
// menu button plain (the Coach button's highlight included); from the
// zoned list he highlights the Player button.
TEST_F(CoachListsTest, APlayerOpenedFromTheContractAndRookieListsLeavesTheMenuButtonsPlain)
{
    OpenCoachScreen(5);
    const std::vector<TPlayer *> squad = Players();
    ASSERT_GE(squad.size(), 2u);
    squad[0]->contract = 1;
    squad[0]->contractextension = 0;
    squad[1]->status = 1;  // a rookie
    club->league->zoning = 1;
    TPlayer *zoned = nullptr;
    for (TPlayer *q : TPlayer::list)
        if (q->team && q->team != club && !zoned) zoned = q;
    ASSERT_NE(zoned, nullptr);
    zoned->zoneteamid = club->id;
    UpdateExpiringContracts();
    UpdateCoachLists();
    struct Case {
        const char *list;
        int column;
        bool highlighted;
    };
    for (const Case &c : {Case{"mclExpiringContracts", 1, false}, Case{"mclExpiringContracts", 8, false},
                          Case{"mclRookies", 1, false}, Case{"mclCoachZonedList", 1, true}}) {
        const std::string what = std::string(c.list) + " column " + std::to_string(c.column);
        shell::ShowCoachScreen();
        ASSERT_TRUE(Shown("pnlCoach"));
        ASSERT_GT(List(c.list)->NumRows, 0) << what;
        const int id = shell::RowId(List(c.list), 0);
        GUI.QueueEvent(ifsoGUI_Event{List(c.list), ifsoGUI_EVENT_CLICK, c.column, 0, 0});
        shell.RunFrames(1);
        ASSERT_NE(activePlayer, nullptr) << what;
        EXPECT_EQ(activePlayer->id, id) << what;
        EXPECT_TRUE(Shown("pnlPlayer")) << what;
        EXPECT_EQ(shell::GadgetAs<ifsoGUI_ImageButton>("btnPlayer")->GetImage() == imgMenuPlayerSelected,
                  c.highlighted)
            << what;
        EXPECT_EQ(shell::GadgetAs<ifsoGUI_ImageButton>("btnCoach")->GetImage(), imgMenuCoach) << what;
    }
}

}  // namespace
