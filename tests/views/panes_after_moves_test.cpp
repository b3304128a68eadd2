// After every action that moves a player, a pick or a coach between clubs,
// each pane that shows them shows the new state at once, not after the next
// day or screen switch: a table of actions, each done through the real
// gadgets in a career in the tiny world. Every list, box and picture of the
// main frame, the coach, club, league and game screens is read after the
// action and again after the refresh a new day brings; the two must be the
// same.
#include "tests/shell/shell_fixture.h"
#include "tests/shell/page_texts.h"

#include "career/clear_all.h"
#include "career/new_game.h"
#include "common/random.h"
#include "gfx/image.h"
#include "gfx/image_io.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "screens/simulate.h"
#include "gfx/interface_images.h"
#include "views/club_images.h"
#include "views/game_views.h"
#include "views/header_label.h"
#include "views/trade_views.h"
#include "views/view_updaters.h"
#include "world/newgame/data_folder.h"
#include "world/records/coach.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/trade.h"

#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

class PanesAfterMoves;

struct MoveCase {
    const char *name;
    // Does the action through the gadgets, and checks what it moved.
    std::function<void(PanesAfterMoves &)> act;
};

class PanesAfterMoves : public ShellTest, public ::testing::WithParamInterface<MoveCase> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
    }
    void TearDown() override
    {
        TPlayer::activeTradePanel.fill(nullptr);
        SetScenarioRoot("");
        ShellTest::TearDown();
        ResetToProgramStart();
    }

public:
    void Step() { shell.MainLoopFrame(); }
    void Click(std::string_view name) { ASSERT_TRUE(ClickAndRun(name)) << name; }
    void StartCareer()
    {
        SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
        SeedRand(11);
        SeedCRand(1);
        NewGameOptions o;
        o.scenario = "tiny";
        o.clubId = 1;
        ASSERT_EQ(BeginNewGame(o), "");
        // Each club a banner of its own, so the main frame tells them apart.
        for (TTeam *club : TTeam::list)
            club->bannerLogo = MakeGameImage(gfx::Image::FromPixels(gfx::PixelBuffer(
                4, 4, gfx::Color{static_cast<uint8_t>(club->id * 20), 0, 0, 255})));
        shell::HideAllPanels();
        shell::Show("pnlMain");
        UpdateLeagueCombo(-1);
        UpdateTeamCombos();
        shell::SelectYourLeagueAndTeam();
        ASSERT_NE(activeUserTeam, nullptr);
        // The trading window open, and room under the cap for a swap of
        // players (the tiny world's clubs are over it).
        activeUserTeam->league->tradeperiod = 1;
        activeUserTeam->league->salarycap = 100000;
        shell::ShowHomeScreen();
        DayRefresh();
        shell.RunFrames(1);
    }
    // What the screens are refilled with after a day.
    static void DayRefresh()
    {
        shell::RefreshAllPanels();
        RefreshCoachPanels();
        UpdateYourTeamInfo();
    }
    // Every list, box and picture on the main frame and the coach, club,
    // league and game screens, by gadget, as the player reads it.
    static PageTexts Panes()
    {
        PageTexts out = ReadPanels({"pnlMain", "pnlCoach", "pnlCoachUnemployed", "pnlTeam", "pnlLeague"},
                                   PictureReading::ByImage);
        if (const ifsoGUI_Base *game = shell::GameScreenPanel()) ReadPageTexts(game, out, PictureReading::ByImage);
        return out;
    }
    void ClickCell(ifsoGUI_MCListBox *list, int column, int row)
    {
        ASSERT_NE(list, nullptr);
        ASSERT_GE(row, 0);
        GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CLICK, column, row, 1});
        shell.MainLoopFrame();
    }
    static ifsoGUI_MCListBox *List(const char *name, int k = 0) { return shell::GadgetAs<ifsoGUI_MCListBox>(name, k); }
    static int RowOfId(const ifsoGUI_MCListBox *list, int id)
    {
        for (int r = 0; r < shell::RowCount(list); ++r)
            if (shell::RowId(list, r) == id) return r;
        return -1;
    }
    static TTeam *Partner()
    {
        for (TTeam *t : TTeam::list)
            if (t != activeUserTeam && t->league == activeUserTeam->league) return t;
        return nullptr;
    }
    // The weakest player of a club, by skill then id.
    static TPlayer *Weakest(const TTeam *club)
    {
        TPlayer *out = nullptr;
        for (TPlayer *p : TPlayer::list)
            if (p->team == club && (!out || p->skill < out->skill)) out = p;
        return out;
    }
    // This year's national pick of that number for the club, made when the
    // career has none yet.
    static int PickFor(TTeam *club, int number)
    {
        for (TDraftPick *p : TDraftPick::list)
            if (p->draft == 1 && p->year == currentYear && p->pick == number) {
                p->team = club;
                p->teamid = club->id;
                return number;
            }
        TDraftPick *p = TDraftPick::CreatePick(number, 1 + (number - 1) / 8, club, club->league, 1);
        p->year = currentYear;
        return number;
    }
    void ChoosePick(int k, int pickNumber)
    {
        Choose("cmbTradeWithTeamDraft", pickNumber, k);
        shell.MainLoopFrame();
    }
    void Confirm()
    {
        ASSERT_TRUE(shell::IsShownNamed("pnlHireFire"));
        ASSERT_TRUE(shell::Gadget("btnHireFireOK")->Visible) << shell::Gadget("lblHireFire")->GetText();
        ASSERT_TRUE(ClickAndRun("btnHireFireOK"));
    }
    void Screenshot(const std::string &file)
    {
        shell.RunFrames(2);
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(gfx::SavePng("screenshots/" + file, shell.Renderer().ReadPixels()));
    }
};

// The user's weakest player and first pick for the other club's weakest
// player and a late pick, done at once from the board.
void TradeOnTheBoard(PanesAfterMoves &t)
{
    TTeam *partner = PanesAfterMoves::Partner();
    ASSERT_NE(partner, nullptr);
    const int mine = PanesAfterMoves::PickFor(activeUserTeam, 1);
    const int theirs = PanesAfterMoves::PickFor(partner, 40);
    partner->needsmin.fill(100);
    partner->needsmax.fill(100);
    // The board, reached as the user does: Coach, List Management, Trades.
    shell::GadgetAs<ifsoGUI_Tabber>("tabCoach")->SetCurrentTab(5);
    shell::GadgetAs<ifsoGUI_Tabber>("tabCoachList")->SetCurrentTab(4);
    shell::GadgetAs<ifsoGUI_Tabber>("tabCoachTrades")->SetCurrentTab(1);
    RefreshCoachPanels();
    ASSERT_TRUE(shell::Gadget("pnlInitiateTrade")->IsShown());
    auto *partners = shell::GadgetAs<ifsoGUI_Combobox>("cmbTradeWithTeam");
    partners->SetSelectedData(partner->id);
    GUI.QueueEvent(ifsoGUI_Event{partners, ifsoGUI_EVENT_CHANGE, 0, 0, partners->SelectedIndex});
    t.Step();
    TPlayer *given = PanesAfterMoves::Weakest(activeUserTeam);
    TPlayer *taken = PanesAfterMoves::Weakest(partner);
    TPlayer::activeTradePanel[0] = given;
    TPlayer::activeTradePanel[2] = taken;
    UpdateTradeLists();
    t.ChoosePick(0, mine);
    t.ChoosePick(2, theirs);
    ASSERT_TRUE(shell::Gadget("btnAcceptTrade")->Visible)
        << shell::GadgetAs<ifsoGUI_MLTextBox>("lblTradeAnalysis")->GetValue();
    t.Click("btnAcceptTrade");
    ASSERT_EQ(given->team, partner);
    ASSERT_EQ(taken->team, activeUserTeam);
}

// An offer another club made, accepted from the offers page.
void OfferAccepted(PanesAfterMoves &t)
{
    TTeam *partner = PanesAfterMoves::Partner();
    ASSERT_NE(partner, nullptr);
    TPlayer *given = PanesAfterMoves::Weakest(activeUserTeam);
    TPlayer *taken = PanesAfterMoves::Weakest(partner);
    const int pick = PanesAfterMoves::PickFor(partner, 41);
    TTrade::CreateTrade(partner, activeUserTeam, taken, given, pick, 0, 0, 0, 5);
    UpdateTradeOffers();
    t.ClickCell(PanesAfterMoves::List("mclTradeOffers"), 3, 0);
    ASSERT_EQ(given->team, partner);
    ASSERT_EQ(taken->team, activeUserTeam);
}

void Delisted(PanesAfterMoves &t)
{
    TPlayer *gone = PanesAfterMoves::Weakest(activeUserTeam);
    activePlayer = gone;
    shell::HideAllPanels();
    shell::Show("pnlMain");
    UpdatePlayerInfoPanel();
    shell::Show("pnlPlayer");
    t.Click("btnDelistPlayer");
    t.Confirm();
    ASSERT_NE(gone->team, activeUserTeam);
}

void StaffHired(PanesAfterMoves &t)
{
    // The club's fitness coach leaves; a new one is hired from the list.
    constexpr int kFitness = 5;
    for (TCoach *c : TCoach::list)
        if (c->team == activeUserTeam && c->employedas == kFitness && c->human != 1) c->Fire(1);
    TCoach *hired = nullptr;
    for (TCoach *c : TCoach::list)
        if (!hired && !c->team && c->teamid == 0 && c->specialty == kFitness && c->human != 1) hired = c;
    if (!hired) {
        hired = TCoach::CreateCoach(nullptr, nullptr, kFitness);
        hired->specialty = kFitness;
    }
    PanesAfterMoves::DayRefresh();
    auto *list = PanesAfterMoves::List("mclCoachAvailableStaff");
    t.ClickCell(list, 4, PanesAfterMoves::RowOfId(list, hired->id));
    t.Confirm();
    ASSERT_EQ(hired->team, activeUserTeam);
}

void JobQuit(PanesAfterMoves &t)
{
    TTeam *club = activeUserTeam;
    UpdateActiveTeamCoaches();
    auto *staff = PanesAfterMoves::List("mclCoachStaff");
    t.ClickCell(staff, 6, PanesAfterMoves::RowOfId(staff, yourCoach->id));
    t.Confirm();
    ASSERT_EQ(activeUserTeam, nullptr);
    ASSERT_EQ(club->headcoach, nullptr);
}

// The coach leaves his club, and is hired by another: the main frame moves
// from his last club to the new one.
void JobTaken(PanesAfterMoves &t)
{
    JobQuit(t);
    TTeam *club = nullptr;
    for (TTeam *c : TTeam::list)
        if (!club && c->headcoach && c->league && c->id != shell::GadgetAs<ifsoGUI_Combobox>("cmbTeams")->GetSelectedData())
            club = c;
    ASSERT_NE(club, nullptr);
    club->headcoach->Fire(1);
    PanesAfterMoves::DayRefresh();
    auto *jobs = PanesAfterMoves::List("mclAvailableJobs", shell::IndexIn("mclAvailableJobs", "tabGame"));
    t.ClickCell(jobs, 2, PanesAfterMoves::RowOfId(jobs, club->id));
    t.Confirm();
    ASSERT_EQ(activeUserTeam, club);
    // The main frame is the new club's, as it is in a career started there.
    auto *banner = shell::GadgetAs<ifsoGUI_ImageButton>("btnLogoImage");
    const gfx::ImagePtr clubBanner = ImageOf(club->bannerLogo);
    EXPECT_EQ(banner->GetImage(), clubBanner ? clubBanner : imgDefaultBanner);
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbTeams")->GetSelectedData(), club->id);
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbLeague")->GetSelectedData(), club->league->id);
    EXPECT_EQ(displayedTeam, club);
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Label>("lblTradeYourTeamName")->GetText(), club->name + " " + club->nickname);
}

TEST_P(PanesAfterMoves, EveryPaneShowingTheMoveIsCurrentAtOnce)
{
    const MoveCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartCareer());
    ASSERT_NO_FATAL_FAILURE(c.act(*this));
    Screenshot(std::string("panes_after_") + c.name + ".png");
    const auto shown = Panes();
    DayRefresh();
    const auto fresh = Panes();
    ASSERT_EQ(shown.size(), fresh.size());
    for (const auto &[gadget, text] : fresh)
        EXPECT_EQ(shown.at(gadget), text) << c.name << ": " << gadget->Name << " is a step behind";
}

void PrintTo(const MoveCase &c, std::ostream *out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(
    Moves, PanesAfterMoves,
    ::testing::Values(MoveCase{"trade_on_the_board", TradeOnTheBoard}, MoveCase{"offer_accepted", OfferAccepted},
                      MoveCase{"player_delisted", Delisted}, MoveCase{"staff_hired", StaffHired},
                      MoveCase{"job_quit", JobQuit}, MoveCase{"job_taken", JobTaken}),
    [](const ::testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.name); });

}  // namespace
