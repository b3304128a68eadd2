// The real program in a real window (under Xvfb when there is no display): in
// a running career the team screen shows the user's club and the clubs picked
// from the league and club boxes; the user opens a player from a club's list,
// steps through the list with the arrows, and opens the pages of the player
// screen. Each step leaves a screenshot in the folder given as the last argument.
#include "window_steps.h"

#include "shell/list_rows.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class PlayerPageWindowTest : public CareerWindowSteps {
protected:
    static ifsoGUI_MCListBox *Players() { return shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent"); }
    static std::string Caption() { return shell::GadgetAs<ifsoGUI_Tabber>("tabTeam")->GetTabCaption(0); }
    // Every row of the team screen's player list is a player of the club.
    static void ExpectPlayersOf(const TTeam *club)
    {
        ifsoGUI_MCListBox *list = Players();
        int listed = 0;
        for (const TPlayer *p : TPlayer::list) listed += p->team == club;
        ASSERT_GT(listed, 0);
        EXPECT_EQ(list->NumRows, listed) << club->name;
        for (int r = 0; r < list->NumRows; ++r) {
            const TPlayer *p = TPlayer::FindById(shell::RowId(list, r));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->team, club) << "row " << r;
        }
    }
};

TEST_F(PlayerPageWindowTest, TheTeamPageShowsTheUsersClubAndTheClubsPickedFromTheComboBoxes)
{
    StartCareer("Window Clubs");
    TTeam *user = activeUserTeam;
    Click("btnTeam");
    ASSERT_TRUE(Shown("pnlTeam"));
    EXPECT_EQ(displayedTeam, user);
    EXPECT_EQ(Caption(), user->name + " " + user->nickname);
    SwitchTo("tabTeam", "Players");
    ExpectPlayersOf(user);
    Shot("users_club");
    // Another club of the user's league, picked from the clubs' box.
    const TTeam *other = nullptr;
    for (const TTeam *t : TTeam::list)
        if (t != user && t->league == user->league && (!other || t->name > other->name)) other = t;
    ASSERT_NE(other, nullptr);
    Pick("cmbTeams", other->name + " " + other->nickname);
    ASSERT_TRUE(Shown("pnlTeam"));
    EXPECT_EQ(displayedTeam, other);
    EXPECT_EQ(Caption(), other->name + " " + other->nickname);
    SwitchTo("tabTeam", "Players");
    ExpectPlayersOf(other);
    Shot("other_club");
    // A club of another league: the league's box first, then its clubs' box.
    const TLeague *feeder = nullptr;
    for (const TLeague *l : TLeague::list)
        if (l != user->league) feeder = l;
    ASSERT_NE(feeder, nullptr);
    Pick("cmbLeague", feeder->name);
    ASSERT_TRUE(Shown("pnlLeague"));
    const TTeam *far = nullptr;
    for (const TTeam *t : TTeam::list)
        if (t->league == feeder && (!far || t->name > far->name)) far = t;
    ASSERT_NE(far, nullptr);
    Pick("cmbTeams", far->name + " " + far->nickname);
    ASSERT_TRUE(Shown("pnlTeam"));
    EXPECT_EQ(displayedTeam, far);
    SwitchTo("tabTeam", "Players");
    ExpectPlayersOf(far);
    Shot("feeder_club");
    // A click on one of its players opens his page; the arrows walk its list.
    ifsoGUI_MCListBox *list = Players();
    ASSERT_GT(list->NumRows, 2);
    const int first = shell::RowId(list, 0), second = shell::RowId(list, 1);
    ClickCell(list, 1, 0);
    ASSERT_TRUE(Shown("pnlPlayer"));
    ASSERT_NE(activePlayer, nullptr);
    EXPECT_EQ(activePlayer->id, first);
    Click("btnPlayerDown");
    EXPECT_EQ(activePlayer->id, second);
    Shot("feeder_player");
}

TEST_F(PlayerPageWindowTest, AClickOpensThePlayerAndTheArrowsWalkTheListAsItShows)
{
    StartCareer("Window Players");
    Pick("cmbSimulateUntil", "Tomorrow");
    Click("btnContinue");
    Click("btnTeam");
    ASSERT_TRUE(Shown("pnlTeam"));
    SwitchTo("tabTeam", "Players");
    auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent");
    ASSERT_NE(list, nullptr);
    // Sorted by skill through its header, as the user sorts it.
    int ax, ay;
    list->AbsoluteRect(ax, ay);
    const MCLColumnCore &skill = *list->Columns[5];
    ASSERT_TRUE(driver->ClickAt(ax + list->BorderLeft + skill.Left + skill.Width / 2, ay + list->BorderTop + 4));
    app.MainLoopFrame();
    ASSERT_GT(list->NumRows, 3);
    const int rows[] = {shell::RowId(list, 0), shell::RowId(list, 1), shell::RowId(list, 2)};
    Shot("players_by_skill");
    ClickCell(list, 1, 1);
    ASSERT_TRUE(Shown("pnlPlayer"));
    ASSERT_NE(activePlayer, nullptr);
    EXPECT_EQ(activePlayer->id, rows[1]);
    Shot("player_page");
    Click("btnPlayerDown");
    EXPECT_EQ(activePlayer->id, rows[2]);
    Click("btnPlayerUp");
    Click("btnPlayerUp");
    EXPECT_EQ(activePlayer->id, rows[0]);
    Shot("previous_player");
    for (const char *page : {"Career Statistics", "Game-by-Game Statistics", "History", "Offer Contract", "Editor"}) {
        ASSERT_TRUE(driver->SwitchTab(shell::GadgetAs<ifsoGUI_Tabber>("tabPlayer"), page)) << page;
        app.MainLoopFrame();
        std::string step = page;
        for (char &c : step)
            if (c == ' ' || c == '-') c = '_';
        Shot(step);
    }
}

}  // namespace
