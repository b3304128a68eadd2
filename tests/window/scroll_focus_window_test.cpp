// The pages that scroll on a short interface, in a real window (under Xvfb
// when there is no display) at 1280 x 768: the box the keyboard moves to
// comes into view, what is typed there is seen, and a message about a box
// low on the page is shown where the player typed. Each step leaves a
// screenshot.
#include "window_steps.h"

#include "kit/panel.h"
#include "shell/shell_state.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ScrollFocusWindowTest : public CareerWindowSteps {
protected:
    ScrollFocusWindowTest() { settingsText = "guiw=1280\r\nguih=768\r\nwindoww=1280\r\nwindowh=768\r\n"; }
    void SetUp() override
    {
        CareerWindowSteps::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(guiHeight, 768);
        StartCareer("Window Scrolling");
    }
    // The page's scrolling holder, shown.
    static ifsoGUI_Panel *Holder(std::string_view name)
    {
        auto *holder = shell::GadgetAs<ifsoGUI_Panel>(name);
        return holder && holder->IsShown() ? holder : nullptr;
    }
    // Whether the top `rows` pixels of the gadget (all of it with 0) lie
    // inside what the holder shows.
    static ::testing::AssertionResult InView(const ifsoGUI_Base *g, const ifsoGUI_Panel *holder, int rows = 0)
    {
        int gx = 0, gy = 0, hx = 0, hy = 0;
        g->AbsoluteRect(gx, gy);
        holder->AbsoluteRect(hx, hy);
        const int top = hy + holder->BorderTop, bottom = hy + holder->h - holder->BorderBottom;
        const int seen = rows > 0 ? std::min(rows, g->h) : g->h;
        if (gy >= top && gy + seen <= bottom) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << g->Name << " at " << gy << ".." << gy + seen << " outside " << top
                                             << ".." << bottom << " (scrolled " << holder->ScrollY() << ")";
    }
    static bool Inside(const ifsoGUI_Base *g, const ifsoGUI_Base *holder)
    {
        for (; g; g = g->Container())
            if (g == holder) return true;
        return false;
    }
    // Scrolls the page with the wheel until the pointer reaches the gadget.
    void Reach(ifsoGUI_Base *gadget, ifsoGUI_Panel *holder)
    {
        ASSERT_NE(gadget, nullptr);
        int px, py;
        for (int turn = 0; turn < 100 && !driver->PointOn(gadget, px, py); ++turn) {
            driver->Wheel(holder, -1);
            app.MainLoopFrame();
        }
        ASSERT_TRUE(driver->PointOn(gadget, px, py)) << gadget->Name << " cannot be reached";
    }
    void OpenPlayerEditor()
    {
        Click("btnTeam");
        SwitchTo("tabTeam", "Players");
        ClickCell(shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent"), 1, 0);
        ASSERT_TRUE(Shown("pnlPlayer"));
        SwitchTo("tabPlayer", "Editor");
    }
    void OpenTeamEditor()
    {
        Click("btnTeam");
        SwitchTo("tabTeam", "Editor");
    }
};

TEST_F(ScrollFocusWindowTest, TabBringsEveryBoxOfAScrollingPageIntoView)
{
    struct Case {
        const char *page;
        bool player;  // the player editor, else the team editor
        const char *holder;
        const char *first;  // the box at the head of the page
        int boxes;          // at least this many boxes are stepped through
    };
    const Case cases[] = {
        {"player_editor", true, "pnlPlayerEditor", "txtEditorPlayerFirstName", 30},
        {"team_editor", false, "pnlTeamEditor", "txtEditorTeamName", 18},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_NO_FATAL_FAILURE(c.player ? OpenPlayerEditor() : OpenTeamEditor());
        ifsoGUI_Panel *holder = Holder(c.holder);
        ASSERT_NE(holder, nullptr);
        ASSERT_GT(holder->ContentHeight(), holder->h) << "the page does not scroll at this size";
        ASSERT_TRUE(driver->Click(shell::Gadget(c.first)));
        app.MainLoopFrame();
        ASSERT_EQ(GUI.GetActiveGadget(), shell::Gadget(c.first));
        int stepped = 0;
        for (int press = 0; press < 80; ++press) {
            driver->Press(ifsoGUI_Key::Tab);
            app.MainLoopFrame();
            const ifsoGUI_Base *focus = GUI.GetActiveGadget();
            if (!focus || !Inside(focus, holder)) break;
            ++stepped;
            EXPECT_TRUE(InView(focus, holder)) << "after " << stepped << " presses of Tab";
        }
        EXPECT_GE(stepped, c.boxes);
        Shot(std::string(c.page) + "_tabbed_to_the_foot");
    }
}

TEST_F(ScrollFocusWindowTest, AValueTypedAfterTabGoesIntoABoxInView)
{
    ASSERT_NO_FATAL_FAILURE(OpenPlayerEditor());
    TPlayer *p = activePlayer;
    ASSERT_NE(p, nullptr);
    ifsoGUI_Panel *holder = Holder("pnlPlayerEditor");
    ASSERT_NE(holder, nullptr);
    // The attribute boxes in caption order: Acceleration, then Fitness.
    ifsoGUI_Base *acceleration = shell::Gadget("txtEditorPlayer", 15);
    ifsoGUI_Base *fitness = shell::Gadget("txtEditorPlayer", 16);
    holder->ScrollTo(0);  // the head of the page, as it opens
    app.MainLoopFrame();
    ASSERT_TRUE(driver->Click(acceleration)) << "Acceleration is not on screen at the head of the page";
    app.MainLoopFrame();
    driver->Press(ifsoGUI_Key::Tab);
    app.MainLoopFrame();
    ASSERT_EQ(GUI.GetActiveGadget(), fitness);
    EXPECT_TRUE(InView(fitness, holder));
    driver->Press(ifsoGUI_Key::CtrlA, ifsoGUI_MOD_CONTROL);
    driver->Press(ifsoGUI_Key::Delete);
    driver->TypeText("77");
    app.MainLoopFrame();
    EXPECT_TRUE(InView(fitness, holder)) << "the typed value is out of sight";
    Shot("fitness_typed");
    driver->Press(ifsoGUI_Key::Tab);  // leaves the box: the value is taken
    app.MainLoopFrame();
    EXPECT_EQ(p->fitness, 77);
}

TEST_F(ScrollFocusWindowTest, ARefusalLowOnThePageIsShownWhereThePlayerTyped)
{
    struct Case {
        const char *page;
        bool player;  // the player editor, else the team editor
        const char *holder;
        const char *box;
        int k;
        const char *typed;
        const char *message;
        const char *says;
    };
    const Case cases[] = {
        {"player_work_ethic", true, "pnlPlayerEditor", "txtEditorPlayer", 19, "abc",
         "lblEditorPlayerMessage", "Work Ethic"},
        {"team_supporters", false, "pnlTeamEditor", "txtEditorReserveMembers", 0,
         "abc", "lblEditorTeamMessage", "Non-Member Supporters"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_NO_FATAL_FAILURE(c.player ? OpenPlayerEditor() : OpenTeamEditor());
        ifsoGUI_Panel *holder = Holder(c.holder);
        ASSERT_NE(holder, nullptr);
        ifsoGUI_Base *box = shell::Gadget(c.box, c.k);
        ASSERT_NO_FATAL_FAILURE(Reach(box, holder));
        // The foot of the page, as a player who scrolled down to it sees it.
        for (int turn = 0; turn < 20; ++turn) driver->Wheel(holder, -1);
        app.MainLoopFrame();
        ASSERT_TRUE(driver->Type(box, c.typed)) << c.box;
        app.MainLoopFrame();
        ifsoGUI_Base *message = shell::Gadget(c.message);
        ASSERT_NE(message, nullptr);
        EXPECT_NE(message->GetText().find(c.says), std::string::npos) << message->GetText();
        EXPECT_TRUE(InView(message, holder, 24)) << "the message is out of sight";
        EXPECT_TRUE(InView(box, holder)) << "the box typed in went out of sight";
        Shot(c.page);
    }
}

}  // namespace
