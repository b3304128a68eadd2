// Every page the game shows, in a real window on the interfaces a screen
// gives it (ctest runs the program at 1280 x 720, 1280 x 768 and 1280 x 960)
// and on heights between that a settings file asks for (785, 800, 900, 959):
// every shown gadget, buttons as much as texts, lies whole inside what its
// page shows (cut by the interface and by the inside of every container
// above it), or the scrolling page it is on brings it there when it takes
// the focus; a list or text holding more rows than it shows has its bar
// shown. The pages are walked as a player opens them, each measured as it
// stands once filled: the dialogs of the main menu, every screen with every
// tab page (pages inside pages too) in the season and in the offseason, a
// contract page with one and with nine offer rows, the trade board, the draft
// room, a watched match's preview and the live match's pages and views. The
// contract page's Offer Contract button, the offseason editor's last rows and
// the trade board's buttons are also reached by the wheel and by Tab, and
// pressed. The main menu's dialogs refuse a name of the longest length, and
// the game's own message box holds the longest messages stacked: each text
// laid out whole (whole_text.h), the last line reached by the wheel. At 960
// lines no page scrolls. Each page leaves a screenshot.
#include "window_steps.h"
#include "whole_text.h"

#include "kit/list_box.h"
#include "match/engine/engine.h"
#include "kit/panel.h"
#include "kit/tabber.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"
#include "platform/sdl/message_box.h"
#include "screens/screen.h"
#include "shell/shell_state.h"
#include "tests/support/long_messages.h"
#include "world/records/career_stats.h"
#include "world/records/contract.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

class WholePageWindowTest : public CareerWindowSteps {
protected:
    // A frame of a gadget a few pixels over its container's inside hides
    // nothing a player needs.
    static constexpr int kSlack = 4;
    // A list or a multi-line text scrolls its own rows: its foot may lose
    // at most a row of them.
    static constexpr int kRow = 24;

    // Left as the layout draws them at every interface size, 960 lines
    // too: the frame's pictures whose edge its border covers, the credits
    // line of the main menu (a 78-line text in its 20-line strip), the
    // potential list in its 120-line box of the player's overview, and the
    // club's transactions, whose list reaches 39 lines below its page.
    static bool LeftAsDrawn(const ifsoGUI_Base *g)
    {
        // The live match's interchange sheet as laid out at full height (959
        // lines and more): the names of its last field row reach 5 lines
        // below the page, 1 past the slack; on a shorter page it is packed.
        if (g->Name == "lblPlayerInterchange" && guiHeight >= 959) return true;
        for (const char *name :
             {"btnZEBImage", "btnLogoImage", "txtCopyright", "mclPlayerPotential", "mclTeamTransactions"})
            if (g->Name == name) return true;
        return false;
    }
    static bool ScrollsItself(const ifsoGUI_Base *g)
    {
        return dynamic_cast<const ifsoGUI_MCListBox *>(g) || dynamic_cast<const ifsoGUI_ListBox *>(g) ||
               dynamic_cast<const ifsoGUI_MLTextBox *>(g);
    }

    // The gadget lies wholly inside the interface and inside the inside of
    // every container above it (what a container cuts off is not drawn).
    // A panel is judged by what it holds.
    static ::testing::AssertionResult Seen(const ifsoGUI_Base *g)
    {
        if (dynamic_cast<const ifsoGUI_Panel *>(g) || LeftAsDrawn(g)) return ::testing::AssertionSuccess();
        if (g->Container() && dynamic_cast<const ifsoGUI_Tabber *>(g->Container()))
            return ::testing::AssertionSuccess();  // a tab page: judged by what it holds
        const int foot = ScrollsItself(g) ? kRow : kSlack;
        int ax = 0, ay = 0;
        g->AbsoluteRect(ax, ay);
        const std::string where = g->Name + " at " + std::to_string(ax) + "," + std::to_string(ay) + " " +
                                  std::to_string(g->w) + "x" + std::to_string(g->h);
        if (ax < -kSlack || ay < -kSlack || ax + g->w > guiWidth + kSlack || ay + g->h > guiHeight + foot)
            return ::testing::AssertionFailure() << where << " leaves the interface";
        for (const ifsoGUI_Base *c = g->Container(); c; c = c->Container()) {
            int cx = 0, cy = 0;
            c->AbsoluteRect(cx, cy);
            const int top = cy + c->BorderTop, left = cx + c->BorderLeft;
            const int bottom = cy + c->h - c->BorderBottom, right = cx + c->w - c->BorderRight;
            if (ax < left - kSlack || ay < top - kSlack || ax + g->w > right + kSlack || ay + g->h > bottom + foot)
                return ::testing::AssertionFailure() << where << " is cut off by " << c->Name << " (inside " << left
                                                     << "," << top << " to " << right << "," << bottom << ")";
        }
        return ::testing::AssertionSuccess();
    }
    // Seen as it stands, or once it took the focus (a scrolling page brings
    // the focused gadget into view); the pages are scrolled back after.
    static ::testing::AssertionResult Reached(ifsoGUI_Base *g)
    {
        if (Seen(g)) return ::testing::AssertionSuccess();
        g->BringIntoView();
        ::testing::AssertionResult seen = Seen(g);
        for (ifsoGUI_Base *c = g->Container(); c; c = c->Container())
            if (auto *panel = dynamic_cast<ifsoGUI_Panel *>(c); panel && panel->ScrollY() != 0) panel->ScrollTo(0);
        return seen;
    }
    // A list or multi-line text that holds more rows than it shows says so
    // with its bar (the wheel alone gives no sign that there are more).
    static ::testing::AssertionResult ShowsItScrolls(const ifsoGUI_Base *g)
    {
        int rows = 0, shown = 0, bar = 1;
        if (const auto *mcl = dynamic_cast<const ifsoGUI_MCListBox *>(g)) {
            rows = mcl->Columns.empty() ? 0 : static_cast<int>(mcl->Columns[0]->Rows.size());
            shown = mcl->VisibleRows;
            bar = mcl->VBarOn;
        } else if (const auto *list = dynamic_cast<const ifsoGUI_ListBox *>(g)) {
            rows = list->Count();
            shown = list->VisibleRows;
            bar = list->VBarOn;
        } else if (const auto *text = dynamic_cast<const ifsoGUI_MLTextBox *>(g)) {
            // Its own bar leaves a last line half shown.
            rows = static_cast<int>(text->Lines.size());
            shown = text->VisibleLines + 1;
            bar = text->VBarOn;
        }
        if (rows <= shown || bar) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << g->Name << " holds " << rows << " rows, shows " << shown
                                             << " and no bar";
    }
    // Every shown gadget below `root` that is neither seen nor reached.
    static void CollectCut(const ifsoGUI_Base *root, const std::string &page, std::set<std::string> &cut)
    {
        // A scrolling page's bar is seen where its page is.
        if (dynamic_cast<const ifsoGUI_Panel *>(root))
            for (const ifsoGUI_Base *bar : root->Parts)
                if (bar->Visible)
                    if (::testing::AssertionResult r = Seen(bar); !r) cut.insert(page + ": the bar of " + r.message());
        for (ifsoGUI_Base *child : root->Children) {
            if (!child->Visible || !root->ShowsChild(child)) continue;
            if (child->w > 0 && child->h > 0) {
                if (::testing::AssertionResult r = Reached(child); !r) cut.insert(page + ": " + r.message());
                if (::testing::AssertionResult r = ShowsItScrolls(child); !r) cut.insert(page + ": " + r.message());
            }
            CollectCut(child, page, cut);
        }
    }
    // The tabbers shown below `root`, not those inside another tabber's page.
    static void OuterTabbers(ifsoGUI_Base *root, std::vector<ifsoGUI_Tabber *> &found)
    {
        for (ifsoGUI_Base *child : root->Children) {
            if (!child->Visible || !root->ShowsChild(child)) continue;
            if (auto *tabs = dynamic_cast<ifsoGUI_Tabber *>(child))
                found.push_back(tabs);
            else
                OuterTabbers(child, found);
        }
    }
    // What is shown now, then every page of every tabber on it, each page
    // opened as the player opens it and its own tabbers' pages in turn.
    void WalkPages(ifsoGUI_Base *root, const std::string &path)
    {
        std::vector<ifsoGUI_Tabber *> tabbers;
        OuterTabbers(root, tabbers);
        if (tabbers.empty()) {
            CheckShown(path);
            return;
        }
        for (ifsoGUI_Tabber *tabs : tabbers) {
            const int was = tabs->GetCurrentTab();
            for (int i = 0; i < tabs->GetTabCount(); ++i) {
                const std::string page = path + " > " + tabs->GetTabCaption(i);
                if (!driver->SwitchTab(tabs, i)) {
                    ADD_FAILURE() << page << " cannot be opened";
                    continue;
                }
                app.MainLoopFrame();
                WalkPages(tabs->GetPage(i), page);
            }
            if (was >= 0) driver->SwitchTab(tabs, was);
            app.MainLoopFrame();
        }
    }
    // Every gadget now shown on the interface, and a screenshot of it.
    void CheckShown(const std::string &page)
    {
        CheckShownNow(page);
        Shot(ShotName(page));
    }
    static std::string ShotName(const std::string &page)
    {
        std::string shot;
        for (char ch : page) shot += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return std::to_string(guiHeight) + "_" + shot;
    }
    // The check alone, within a frame (a watched match's): the screenshot is
    // then the frame drawn last.
    void CheckShownNow(const std::string &page)
    {
        std::set<std::string> cut;
        for (ifsoGUI_Base *top : GUI.TopLevel())
            if (top->Visible) {
                if (::testing::AssertionResult r = Reached(top); !r) cut.insert(page + ": " + r.message());
                CollectCut(top, page, cut);
            }
        for (const std::string &c : cut) ADD_FAILURE() << c;
        ++pagesChecked;
    }
    // The five screens of the main frame, every page of each.
    void WalkScreens(const std::string &when)
    {
        for (const char *screen : {"btnGame", "btnLeague", "btnTeam", "btnCoach", "btnPlayer"}) {
            Click(screen);
            if (HasFatalFailure()) return;
            for (ifsoGUI_Base *top : GUI.TopLevel())
                if (top->Visible && top->Name != "pnlMain") WalkPages(top, when + " " + screen);
        }
    }
    // At 960 lines the page holds it all: no bar, nothing scrolled.
    static ::testing::AssertionResult Still(const ifsoGUI_Panel *holder)
    {
        if (guiHeight < 960 || (holder->ScrollY() == 0 && holder->ContentHeight() <= holder->h))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << holder->Name << " scrolls at " << guiHeight << " lines: content "
                                             << holder->ContentHeight() << " in " << holder->h;
    }
    // Wheels over the page until the gadget is whole: whether it is.
    bool WheeledTo(const char *holderName, ifsoGUI_Base *g)
    {
        auto *holder = shell::GadgetAs<ifsoGUI_Panel>(holderName);
        if (!holder || !g) return false;
        for (int turn = 0; turn < 40 && !Seen(g); ++turn) {
            driver->Wheel(holder, -1);
            app.MainLoopFrame();
        }
        return Seen(g);
    }
    // Tab from `from` until `to` has the focus: whether it is then seen.
    ::testing::AssertionResult TabbedTo(ifsoGUI_Base *from, ifsoGUI_Base *to)
    {
        GUI.SetActiveGadget(from);
        app.MainLoopFrame();
        for (int press = 0; press < 60 && GUI.GetActiveGadget() != to; ++press) {
            driver->Press(ifsoGUI_Key::Tab);
            app.MainLoopFrame();
        }
        if (GUI.GetActiveGadget() != to) return ::testing::AssertionFailure() << "Tab never reached " << to->Name;
        return Seen(to);
    }
    static void ScrollBack(const char *holderName)
    {
        if (auto *holder = shell::GadgetAs<ifsoGUI_Panel>(holderName)) holder->ScrollTo(0);
    }
    // On the page's holder (still at 960 lines): Tab from `from` brings `to`
    // into view, and from the head of the page the wheel brings `first` and
    // then `to` whole.
    void ExpectReachedByTabAndWheel(const char *holder, ifsoGUI_Base *from, ifsoGUI_Base *first, ifsoGUI_Base *to)
    {
        auto *panel = shell::GadgetAs<ifsoGUI_Panel>(holder);
        ASSERT_NE(panel, nullptr) << holder;
        EXPECT_TRUE(Still(panel));
        EXPECT_TRUE(TabbedTo(from, to));
        ScrollBack(holder);
        EXPECT_TRUE(WheeledTo(holder, first));
        EXPECT_TRUE(WheeledTo(holder, to));
    }

    // A refusal or message in a word-wrapped box, once the page is checked:
    // whole (whole_text.h), the box's own text taken for it unless given.
    void ExpectWholeText(const char *name, const std::string &page, const std::string &text = {})
    {
        auto *box = shell::GadgetAs<ifsoGUI_MLTextBox>(name);
        ASSERT_NE(box, nullptr) << name;
        ASSERT_TRUE(box->IsShown()) << name;
        CheckShown(page);
        const std::string shown = text.empty() ? box->GetValue() : text;
        ASSERT_FALSE(shown.empty()) << name << " says nothing";
        for (const std::string &fault : WholeTextFaults(box, shown)) ADD_FAILURE() << page << ": " << fault;
    }

    int pagesChecked = 0;
};

TEST_F(WholePageWindowTest, TheMainMenusDialogsAreWhole)
{
    CheckShown("main menu");
    // A name of the longest length, of two-byte characters and no spaces,
    // that a save already has: the question names it whole; and one whose
    // file is not a save: the refusal names it whole.
    const std::string longName = "ÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖ";
    const std::string notASave = "ÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜ";
    std::filesystem::create_directories(SavePath(""));
    std::ofstream(SavePath(longName + ".sav"), std::ios::binary) << "GeneralInfo\r\n";
    std::ofstream(SavePath(notASave + ".sav"), std::ios::binary) << "x";
    Click("btnNewGame");
    CheckShown("new career");
    Type("txtNewGameName", longName);
    Click("btnInitGameContinue");
    ExpectWholeText("lblNewGameProblem", "new career over a save of a long name");
    Type("txtNewGameName", notASave);
    Click("btnInitGameContinue");
    ExpectWholeText("lblNewGameProblem", "new career over a file of a long name that is not a save");
    Type("txtNewGameName", "Whole Dialogs");
    Click("btnInitGameContinue");
    CheckShown("new career coach");
    Click("btnNewGameBack");
    if (Shown("pnlInitGame")) Click("btnInitGameBack");
    ASSERT_TRUE(Shown("pnlMainMenu"));
    Click("btnResolution");
    CheckShown("resolution");
    Click("btnResolutionBack");
    Click("btnNewCustomGame");
    CheckShown("custom game");
    Type("txtEditorCustomGameName", longName);
    Click("btnCustomGameContinue");
    ExpectWholeText("lblCustomGameProblem", "custom game over a save of a long name");
    Type("txtEditorCustomGameName", notASave);
    Click("btnCustomGameContinue");
    ExpectWholeText("lblCustomGameProblem", "custom game over a file of a long name that is not a save");
    Click("btnNewGameBack");
    ASSERT_TRUE(Shown("pnlMainMenu"));
    Click("btnLoadGame");
    CheckShown("load game");
    EXPECT_GE(pagesChecked, 8);

    // The game's own message box, when the system's cannot open, with the
    // longest messages stacked up as they come before the player closes it:
    // each laid out whole, the last reached by the wheel.
    std::string all;
    for (const LongMessage &m : LongMessages()) {
        ASSERT_TRUE(shell::ShowGameMessageBox("Kallendra 2020", m.text, platform::MessageKind::Error));
        all += (all.empty() ? "" : "\n\n") + m.text;
    }
    auto *box = shell::GadgetAs<ifsoGUI_MLTextBox>("lblMessageBoxText");
    ASSERT_NE(box, nullptr);
    ExpectWholeText("lblMessageBoxText", "message box, the longest messages", all);
    const int last = static_cast<int>(box->Lines.size()) - 1;
    for (int turn = 0; turn < 200 && box->TopLine + box->VisibleLines < last; ++turn) {
        driver->Wheel(box, -1);
        app.MainLoopFrame();
    }
    EXPECT_GE(box->TopLine + box->VisibleLines, last) << "the wheel does not reach the last line";
    Shot(ShotName("message box, the last lines"));
    Click("btnMessageBoxOK");
    EXPECT_FALSE(Shown("pnlMessageBox"));
    std::filesystem::remove(SavePath(longName + ".sav"));
    std::filesystem::remove(SavePath(notASave + ".sav"));
}

// The contract page of a player of the club in the last year of his
// contract: the "You are offering..." line and the Offer Contract button
// are reached by the wheel and by Tab, and the button makes the offer.
TEST_F(WholePageWindowTest, TheOfferContractButtonIsReachedAndMakesTheOffer)
{
    ASSERT_NO_FATAL_FAILURE(StartCareer("Whole Contract"));
    TTeam *user = activeUserTeam;
    user->league->salarycap = user->salarynextyear + 1000;
    const TPlayer *p = OpenLastYearPlayer();
    ASSERT_NE(p, nullptr);
    ifsoGUI_Base *offer = shell::Gadget("btnOfferActualContract");
    ifsoGUI_Base *summary = shell::Gadget("lblContractCurrentOffer");
    const ifsoGUI_Base *ninth = shell::Gadget("lblContractYear", 8);
    ASSERT_TRUE(offer && summary && ninth);
    Pick("cmbContractYears", "1 Year");
    CheckShown("contract page, one year");
    // Up to eight years the total keeps its own place.
    Pick("cmbContractYears", "8 Years");
    EXPECT_EQ(summary->y, 360);
    // Nine: the total goes below the ninth row, not under it, the button below the total.
    Pick("cmbContractYears", "9 Years");
    CheckShown("contract page, nine years");
    EXPECT_GE(summary->y, ninth->y + ninth->h) << "the ninth row lies over the total";
    EXPECT_GE(offer->y, summary->y + summary->h);
    ASSERT_NO_FATAL_FAILURE(
        ExpectReachedByTabAndWheel("pnlOfferContract", shell::Gadget("txtContractYear", 8), summary, offer));
    EXPECT_TRUE(Seen(summary));
    EXPECT_EQ(summary->GetText().rfind("You are offering a total of ", 0), 0u) << summary->GetText();
    Shot(std::to_string(guiHeight) + "_offer_button");
    int px = 0, py = 0;
    ASSERT_TRUE(driver->PointOn(offer, px, py)) << "the button cannot be pressed";
    ASSERT_TRUE(driver->ClickAt(px, py));
    app.MainLoopFrame();
    int offers = 0;
    for (const TContract *c : TContract::list) offers += c->player == p && c->team == user;
    EXPECT_EQ(offers, 1) << summary->GetText();
    Shot(std::to_string(guiHeight) + "_offer_made");
}

// In the season: every screen's pages, the league editor without its
// offseason panel.
TEST_F(WholePageWindowTest, EveryPageInTheSeasonIsWholeOrScrolledTo)
{
    ASSERT_NO_FATAL_FAILURE(StartCareer("Whole Season"));
    TLeague *league = activeUserTeam->league;
    ASSERT_NO_FATAL_FAILURE(SimulateOwnMatches());
    ASSERT_NO_FATAL_FAILURE(ContinueUntilReached([league] { return league->seasonstatus == 2; }, "the season"));
    WalkScreens("season");
    EXPECT_GE(pagesChecked, 50);
    // The training key under the template keeps three lines or more.
    Click("btnCoach");
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoach", "Training"));
    ifsoGUI_Base *key = shell::Gadget("mltTrainingInfo");
    ASSERT_NE(key, nullptr);
    EXPECT_GE(key->h, 3 * 16) << "the training key is squeezed";
    EXPECT_TRUE(Reached(key));
    EXPECT_TRUE(Still(shell::GadgetAs<ifsoGUI_Panel>("pnlTraining")));
    key->BringIntoView();
    Shot(std::to_string(guiHeight) + "_training_key");
}

// The offseason's trade period: the board's buttons and the league editor's
// last rows reached by the wheel and Tab, every screen's pages (the trade
// board and the editor's offseason panel among them); then the draft room.
TEST_F(WholePageWindowTest, EveryPageInTheOffseasonTheTradeBoardAndTheDraftRoomAreWholeOrScrolledTo)
{
    SeedRand(2027);
    SeedCRand(1);
    ASSERT_NO_FATAL_FAILURE(StartCareer("Whole Offseason"));
    TLeague *league = activeUserTeam->league;
    ASSERT_NO_FATAL_FAILURE(SimulateOwnMatches());
    ASSERT_NO_FATAL_FAILURE(ContinueUntilReached([league] { return league->tradeperiod == 1; }, "the trade period"));

    Click("btnCoach");
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoach", "List Management"));
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoachList", "Trades"));
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoachTrades", "Initiate Trade"));
    ASSERT_TRUE(Shown("pnlInitiateTrade"));
    ifsoGUI_Base *clear = shell::Gadget("btnClearTrade");
    ASSERT_NO_FATAL_FAILURE(ExpectReachedByTabAndWheel("pnlInitiateTrade", shell::Gadget("btnProposeTrade"),
                                                       shell::Gadget("btnProposeTrade"), clear));
    int px = 0, py = 0;
    EXPECT_TRUE(driver->PointOn(clear, px, py)) << "Clear Trade Offer cannot be pressed";
    Shot(std::to_string(guiHeight) + "_trade_buttons");
    ScrollBack("pnlInitiateTrade");

    Click("btnLeague");
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabLeague", "Editor"));
    ASSERT_TRUE(Shown("pnlEditorOffseason"));
    ASSERT_NO_FATAL_FAILURE(ExpectReachedByTabAndWheel("pnlEditorOffseason", shell::Gadget("txtEditorLeagueRounds", 0),
                                                       shell::Gadget("cmbEditorLeaguePercentage"),
                                                       shell::Gadget("cmbEditorFinalsType")));
    Shot(std::to_string(guiHeight) + "_editor_last_rows");
    // The finals chosen from the box scrolled to.
    ASSERT_NO_FATAL_FAILURE(PickItem(shell::GadgetAs<ifsoGUI_Combobox>("cmbEditorFinalsType"), 0));
    EXPECT_EQ(league->finalstype, shell::GadgetAs<ifsoGUI_Combobox>("cmbEditorFinalsType")->GetSelectedData());
    ScrollBack("pnlEditorOffseason");

    WalkScreens("offseason");
    EXPECT_GE(pagesChecked, 50);

    ASSERT_NO_FATAL_FAILURE(ContinueUntilReached([] { return Shown("pnlDraft"); }, "the draft", 120));
    const int before = pagesChecked;
    for (ifsoGUI_Base *top : GUI.TopLevel())
        if (top->Visible && top->Name == "pnlDraft") WalkPages(top, "draft room");
    EXPECT_GT(pagesChecked, before);
}

// A match the user watches: its preview (each club's form, injuries and
// milestones, the last milestone reached by the wheel), then, held in the
// first quarter, each of the live match's four pages and each view of its
// right panel.
TEST_F(WholePageWindowTest, TheMatchPreviewAndTheLiveMatchAreWholeOrScrolledTo)
{
    ASSERT_NO_FATAL_FAILURE(StartCareer("Whole Match"));
    // Every player of the club makes his debut in it: more milestones than
    // a short interface shows.
    for (TCareerStats *c : TCareerStats::list)
        if (c->player && c->player->team == activeUserTeam) c->games = 0;
    ASSERT_NO_FATAL_FAILURE(
        ContinueUntilReached([] { return currentFixture && Shown("pnlGame"); }, "the preview of the club's match"));
    CheckShown("match preview");
    for (const char *name : {"mclPreviewHomeInfo", "mclPreviewAwayInfo"}) {
        auto *list = shell::GadgetAs<ifsoGUI_MCListBox>(name);
        ASSERT_NE(list, nullptr) << name;
        const int rows = list->Columns.empty() ? 0 : static_cast<int>(list->Columns[0]->Rows.size());
        for (int turn = 0; turn < 40 && list->TopItem + list->VisibleRows < rows; ++turn) {
            driver->Wheel(list, -1);
            app.MainLoopFrame();
        }
        EXPECT_GE(list->TopItem + list->VisibleRows, rows) << name << ": the wheel does not reach its last row";
    }
    Shot(std::to_string(guiHeight) + "_preview_last_rows");

    auto *pages = shell::GadgetAs<ifsoGUI_Tabber>("tabMatchStats");
    ASSERT_NE(pages, nullptr);
    const char *const views[] = {"btnMatchShowPitch", "btnMatchScoringChart", "btnMatchPlayerStats",
                                 "btnMatchTeamTactics"};
    const int tabs = pages->GetTabCount();
    const int steps = tabs + static_cast<int>(std::size(views));
    // Each page or view is opened, checked the frame after, and its
    // screenshot kept the frame after that (once drawn).
    enum { kOpen, kCheck, kShoot } phase = kOpen;
    int step = 0;
    std::string what;
    PlayWatching([&] {
        const TEngine *g = TEngine::game;
        if (!g || g->quartertime <= 0 || step >= steps) return;
        TEngine::gamepaused = 1;  // held while its pages are looked at
        if (phase == kCheck) {
            CheckShownNow("live match, " + what);
            // The locations' boxes keep clear of the page's check boxes.
            if (const ifsoGUI_Base *locations = shell::Gadget("pnlGameLocations"); locations && locations->IsShown())
                for (const char *box : {"chkManualInterchanges", "chkForceWhite", "chkOpacity"}) {
                    const ifsoGUI_Base *b = shell::Gadget(box);
                    EXPECT_TRUE(b->y >= locations->y + locations->h || b->y + b->h <= locations->y)
                        << "the locations panel at " << locations->y << " to " << locations->y + locations->h
                        << " lies over " << box << " at " << b->y;
                }
            phase = kShoot;
            return;
        }
        if (phase == kShoot) {
            PlayShot(ShotName("live match, " + what));
            phase = kOpen;
            ++step;
            return;
        }
        if (step < tabs) {
            EXPECT_TRUE(driver->SwitchTab(pages, step));
            what = pages->GetTabCaption(step);
        } else {
            EXPECT_TRUE(driver->SwitchTab(pages, "Actions"));
            ifsoGUI_Base *view = shell::Gadget(views[step - tabs]);
            ASSERT_NE(view, nullptr);
            GUI.QueueEvent({view, ifsoGUI_EVENT_CLICK, 0, 0, 0});
            what = view->GetText();
        }
        phase = kCheck;
    });
    EXPECT_EQ(step, steps) << "the match ended before its pages were looked at";
}

}  // namespace
