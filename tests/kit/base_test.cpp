/*
 * Builds small gadget trees under the one global GUI object, feeds them input and compares what
 * comes back: hit-test results, queued events, focus and shown state. Input goes in mostly through
 * the fixture's driver, and straight through GUI.Input where a test must control the exact press.
 * The queue is shared by the whole tree, so tests call TakeEvents to empty it before the step they
 * want to examine. The later tests turn to the driver itself: its lookup by name, its refusals and
 * its frame loop.
 */
#include "kit_fixture.h"

using K = ifsoGUI_Input;

namespace {
// Adds the panel directly to GUI, so x and y are screen positions here. Panels made by later calls
// lie in front of earlier ones where they overlap, which the hit tests rely on.
ifsoGUI_Panel *TopPanel(const std::string &name, int x, int y, int w, int h)
{
    auto *p = ifsoGUI_Panel::Create(x, y, w, h, name);
    GUI.AddChild(p);
    return p;
}
}  // namespace

TEST_F(KitTest, ChildPositionsAreRelativeToTheClientArea)
{
    auto *panel = TopPanel("pnl", 100, 50, 300, 200);
    // Set after Create, so the sums below hold whatever border the panel was made with: 100 + 2 +
    // 10 = 112 across and 50 + 2 + 20 = 72 down.
    panel->BorderLeft = panel->BorderTop = 2;  // as the skin's panel gives
    auto *btn = ifsoGUI_Button::Create(10, 20, 80, 24, "btn");
    panel->AddChild(btn);
    int ax, ay;
    btn->AbsoluteRect(ax, ay);
    EXPECT_EQ(ax, 112);
    EXPECT_EQ(ay, 72);
    EXPECT_EQ(GUI.FindGadgetAt(113, 73), btn);
    // 111 is one pixel left of the button but still on the panel. 99 is one pixel left of the
    // panel itself, so nothing is found.
    EXPECT_EQ(GUI.FindGadgetAt(111, 73), panel);
    EXPECT_EQ(GUI.FindGadgetAt(99, 73), nullptr);
}

TEST_F(KitTest, HitTestTakesTheFrontmostAndSkipsHiddenTransparentAndDisabled)
{
    auto *back = TopPanel("back", 0, 0, 200, 200);
    auto *front = TopPanel("front", 50, 50, 100, 100);
    EXPECT_EQ(GUI.FindGadgetAt(60, 60), front);
    front->SetVisible(0);
    EXPECT_EQ(GUI.FindGadgetAt(60, 60), back);
    front->SetVisible(1);
    front->SetTransparent(1);
    EXPECT_EQ(GUI.FindGadgetAt(60, 60), back);
    // The label starts at the front panel's client corner, so the point (55, 55) falls inside its
    // 20 x 20 area for a border of up to 5 pixels.
    auto *inside = ifsoGUI_Label::Create(0, 0, 20, 20, "lbl");
    front->AddChild(inside);
    EXPECT_EQ(GUI.FindGadgetAt(55, 55), inside);  // a transparent panel's children still take presses
    inside->SetEnabled(0);
    // A disabled gadget is passed over like a hidden one, and the transparent panel behind it is
    // passed over too, so the search ends at the back panel.
    EXPECT_EQ(GUI.FindGadgetAt(55, 55), back);
    back->BringToFront();
    EXPECT_EQ(GUI.FindGadgetAt(55, 55), back);
}

TEST_F(KitTest, AlwaysOnTopWinsOverLaterGadgets)
{
    auto *top = TopPanel("drop", 0, 0, 100, 100);
    top->SetAlwaysOnTop(1);
    // Being added last would normally put this panel in front. The flag on the first one outranks
    // that order, but only while that panel is visible.
    auto *later = TopPanel("later", 0, 0, 100, 100);
    EXPECT_EQ(GUI.FindGadgetAt(10, 10), top);
    top->SetVisible(0);
    EXPECT_EQ(GUI.FindGadgetAt(10, 10), later);
}

TEST_F(KitTest, ClickQueuesDownUpAndClickWithPointerEnteringFirst)
{
    auto *panel = TopPanel("pnl", 0, 0, 400, 400);
    auto *btn = ifsoGUI_Button::Create(10, 10, 80, 24, "btnGo", "Go");
    panel->AddChild(btn);
    ASSERT_TRUE(driver->Click(btn));
    std::vector<ifsoGUI_Event> events = driver->TakeEvents();
    std::vector<int> ids;
    // The panel under the button shares the queue, so the order is checked on the button's events
    // alone.
    for (const auto &e : events)
        if (e.gadget == btn) ids.push_back(e.id);
    EXPECT_EQ(ids, (std::vector<int>{5, 12, 7, 8, 1}));
    // Taken from the unfiltered queue: nothing may follow the click, not even an event of another
    // gadget. The driver presses the middle of the 80 x 24 button, hence the offsets 40 and 12.
    ifsoGUI_Event click = events.back();
    EXPECT_EQ(click.gadget, btn);
    EXPECT_EQ(click.id, ifsoGUI_EVENT_CLICK);
    int ax, ay;
    btn->AbsoluteRect(ax, ay);
    EXPECT_EQ(click.x, ax + 40);
    EXPECT_EQ(click.y, ay + 12);
}

TEST_F(KitTest, RightAndMiddleButtonsGiveTheirOwnClicks)
{
    auto *lbl = ifsoGUI_Label::Create(0, 0, 50, 50, "lbl");
    GUI.AddChild(lbl);
    for (int button : {2, 3}) {
        driver->ClickAt(10, 10, button);
        // EventsOf also empties the queue, so the second turn does not see the first turn's
        // events. The click id equals the button number: 2 for button 2 and 3 for button 3.
        std::vector<int> ids = Ids(EventsOf(lbl));
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.back(), button);
    }
}

TEST_F(KitTest, ReleaseElsewhereIsNoClickButADropReachesTheGadgetUnderThePointer)
{
    auto *a = ifsoGUI_Label::Create(0, 0, 50, 50, "a");
    auto *b = ifsoGUI_Label::Create(100, 0, 50, 50, "b");
    GUI.AddChild(a);
    GUI.AddChild(b);
    ASSERT_TRUE(driver->Drag(a, b));
    std::vector<ifsoGUI_Event> events = driver->TakeEvents();
    std::vector<std::pair<std::string, int>> seen;
    // Names are kept with the ids because the order across both labels matters. The press (7)
    // stays with a, the release (8) goes to b, and neither gets a click (1).
    for (const auto &e : events) seen.emplace_back(e.gadget->Name, e.id);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{
                        {"a", 5}, {"a", 12}, {"a", 7}, {"a", 6}, {"b", 5}, {"b", 8}}));
}

TEST_F(KitTest, DoubleClickCountsWithin499Milliseconds)
{
    auto *lbl = ifsoGUI_Label::Create(0, 0, 50, 50, "lbl");
    GUI.AddChild(lbl);
    struct Case { uint32_t gap; bool doubled; };
    for (const Case &c : {Case{499, true}, Case{500, false}, Case{0, true}}) {
        driver->ClickAt(10, 10);
        // The gap runs from press to press. For 499 the clock moves on by 449 after the 50 already
        // spent, for 500 by 450, and for 0 not at all.
        driver->AdvanceClock(c.gap > 50 ? c.gap - 50 : 0);  // ClickAt spends 50 ms between press and release
        ifsoGUI_Input in;
        in.x = in.y = 10;
        in.button = 1;
        in.kind = ifsoGUI_Input::MouseDown;
        GUI.Input(in);
        in.kind = ifsoGUI_Input::MouseUp;
        GUI.Input(in);
        std::vector<int> ids = Ids(EventsOf(lbl));
        bool doubled = std::count(ids.begin(), ids.end(), ifsoGUI_EVENT_DOUBLE_CLICK) == 1;
        EXPECT_EQ(doubled, c.doubled) << "gap " << c.gap;
    }
}

TEST_F(KitTest, FocusMovesWithPressesAndTabInTreeOrder)
{
    auto *panel = TopPanel("pnl", 0, 0, 400, 400);
    auto *one = ifsoGUI_TextBox::Create(10, 10, 100, 24, "txtOne");
    auto *lbl = ifsoGUI_Label::Create(10, 40, 100, 24, "lbl");
    auto *two = ifsoGUI_Button::Create(10, 70, 100, 24, "btnTwo");
    auto *hidden = ifsoGUI_Button::Create(10, 100, 100, 24, "btnHidden");
    // The casts give the braced list one element type, without which the loop would not compile.
    // The order of this list is also the Tab order being tested.
    for (ifsoGUI_Base *g : {static_cast<ifsoGUI_Base *>(one), static_cast<ifsoGUI_Base *>(lbl),
                            static_cast<ifsoGUI_Base *>(two), static_cast<ifsoGUI_Base *>(hidden)})
        panel->AddChild(g);
    hidden->SetVisible(0);
    ASSERT_TRUE(driver->Click(one));
    EXPECT_EQ(GUI.GetActiveGadget(), one);
    EXPECT_EQ(one->HasFocus, 1);
    driver->TakeEvents();
    driver->Press(ifsoGUI_Key::Tab);
    EXPECT_EQ(GUI.GetActiveGadget(), two);  // labels and hidden gadgets are skipped
    EXPECT_EQ(one->HasFocus, 0);
    EXPECT_EQ(Ids(EventsOf(one)), (std::vector<int>{13}));
    driver->Press(ifsoGUI_Key::Tab);
    // The panel is passed over by Tab as well, although a press can give it the focus, as the
    // click at (390, 390) shows.
    EXPECT_EQ(GUI.GetActiveGadget(), one);  // wraps round
    driver->Press(ifsoGUI_Key::Tab, ifsoGUI_MOD_SHIFT);
    EXPECT_EQ(GUI.GetActiveGadget(), two);
    driver->ClickAt(390, 390);  // on the panel: it takes the focus
    EXPECT_EQ(GUI.GetActiveGadget(), panel);
    driver->ClickAt(600, 600);  // on nothing: nobody has it
    EXPECT_EQ(GUI.GetActiveGadget(), nullptr);
}

TEST_F(KitTest, HidingAPanelTakesTheFocusFromItsGadgets)
{
    auto *panel = TopPanel("pnl", 0, 0, 400, 400);
    auto *box = ifsoGUI_TextBox::Create(10, 10, 100, 24, "txt");
    panel->AddChild(box);
    // The last argument leaves the focus in the box with the edit still open, so hiding the panel
    // has something to commit.
    ASSERT_TRUE(driver->Type(box, "abc", false));
    driver->TakeEvents();
    panel->SetVisible(0);
    EXPECT_EQ(GUI.GetActiveGadget(), nullptr);
    // The change (10) must come before the loss of focus (13), so that the program hears of the
    // edit while it handles the hide.
    EXPECT_EQ(Ids(EventsOf(box)), (std::vector<int>{10, 13}));
}

TEST_F(KitTest, PartsReportToTheirMasterNotToTheQueue)
{
    // Stands in for a compound gadget: it records what its parts send to SlaveEvent, so the test
    // can compare that with the empty queue.
    struct Owner : ifsoGUI_Base {
        using ifsoGUI_Base::ifsoGUI_Base;
        std::vector<std::pair<std::string, int>> got;
        void SlaveEvent(ifsoGUI_Base *part, int id, int, int, int) override { got.emplace_back(part->Name, id); }
    };
    auto *owner = ifsoGUI_New<Owner>(0, 0, 200, 200, "owner");
    GUI.AddChild(owner);
    auto *bar = ifsoGUI_ScrollBar::Create(180, 0, 20, 200, "owner_vbar");
    owner->AddPart(bar);
    bar->SetMax(100);
    bar->SetVisibleSpan(10);
    // The range and span come first because they limit the value to 100 - 10 = 90. They leave the
    // value at 0 and report nothing, so this call gives the one event recorded.
    bar->SetValue(30);
    EXPECT_EQ(bar->Master, owner);
    EXPECT_TRUE(driver->TakeEvents().empty());
    ASSERT_EQ(owner->got.size(), 1u);
    EXPECT_EQ(owner->got[0], (std::pair<std::string, int>{"owner_vbar", 10}));
}

TEST_F(KitTest, NamedPropertiesReadBackAsText)
{
    auto *btn = ifsoGUI_Button::Create(0, 0, 10, 10, "btnContractYearAdd1000");
    btn->SetProperty("id", "7");
    EXPECT_EQ(btn->GetProperty("id"), "7");
    // A property that was never set reads as an empty text, so a caller cannot tell it from one
    // set to empty.
    EXPECT_EQ(btn->GetProperty("playerid"), "");
}

TEST_F(KitTest, ShownMeansOwnFlagEveryAncestorAndTheCurrentTabPage)
{
    auto *panel = TopPanel("pnl", 0, 0, 400, 400);
    auto *tabs = ifsoGUI_Tabber::Create(0, 0, 400, 400, "tab");
    panel->AddChild(tabs);
    ifsoGUI_Base *first = tabs->AddTab("First");
    ifsoGUI_Base *second = tabs->AddTab("Second");
    auto *a = ifsoGUI_Button::Create(10, 10, 50, 20, "btnA");
    auto *b = ifsoGUI_Button::Create(10, 10, 50, 20, "btnB");
    first->AddChild(a);
    second->AddChild(b);
    // Visible by its own flag but attached to nothing, so it does not count as shown.
    auto *loose = ifsoGUI_Label::Create(0, 0, 10, 10, "lblNeverPlaced");
    EXPECT_TRUE(ScreenDriver::IsShown(a));
    EXPECT_FALSE(ScreenDriver::IsShown(b));
    EXPECT_FALSE(ScreenDriver::IsShown(loose));
    EXPECT_FALSE(driver->Click(b));  // on a page not shown
    ASSERT_TRUE(driver->SwitchTab(tabs, "Second"));
    EXPECT_TRUE(ScreenDriver::IsShown(b));
    EXPECT_TRUE(driver->Click(b));
    // The panel is three levels above the button, past the page and the tabber, so the whole chain
    // has to be walked.
    panel->SetVisible(0);
    EXPECT_FALSE(ScreenDriver::IsShown(b));
}

TEST_F(KitTest, DriverFindsTheKthGadgetOfARepeatedName)
{
    auto *panel = TopPanel("pnlGame", 0, 0, 400, 400);
    auto *second = TopPanel("pnlGame", 0, 0, 100, 100);
    auto *box1 = ifsoGUI_TextBox::Create(0, 0, 10, 10, "txtEditorStadiumName");
    auto *box2 = ifsoGUI_TextBox::Create(0, 20, 10, 10, "txtEditorStadiumName");
    panel->AddChild(box1);
    panel->AddChild(box2);
    EXPECT_EQ(driver->Find("pnlGame"), panel);
    // The index counts from 0 and defaults to 0, so 1 asks for the second gadget of that name. An
    // index past the last gives null.
    EXPECT_EQ(driver->Find("pnlGame", 1), second);
    EXPECT_EQ(driver->Find("txtEditorStadiumName", 1), box2);
    EXPECT_EQ(driver->Find("txtEditorStadiumName", 2), nullptr);
    EXPECT_EQ(driver->FindAll("txtEditorStadiumName").size(), 2u);
}

TEST_F(KitTest, DriverRefusesACoveredGadget)
{
    auto *btn = ifsoGUI_Button::Create(0, 0, 50, 50, "btnUnder");
    GUI.AddChild(btn);
    TopPanel("pnlOver", 0, 0, 100, 100);
    // The panel was added later and covers the whole button, so a press would land on the panel.
    // The driver reports failure instead of pressing the wrong gadget.
    EXPECT_FALSE(driver->Click(btn));
}

TEST_F(KitTest, RunFramesStopsAtTheConditionOrTheBudget)
{
    int frames = 0;
    driver->SetFrame([&] { ++frames; });
    // The result is the number of frames run: 3 of the 10 allowed here, then the full 5 without a
    // condition. The counter carries on, which gives 8.
    EXPECT_EQ(driver->RunFrames(10, [&] { return frames == 3; }), 3);
    EXPECT_EQ(driver->RunFrames(5), 5);
    EXPECT_EQ(frames, 8);
}

TEST_F(KitTest, ZeroAndNegativeSizesNeverCrashAndTakeNoInput)
{
    std::vector<ifsoGUI_Base *> gadgets = {
        ifsoGUI_Panel::Create(5, 5, 0, 0, "p"),          ifsoGUI_Label::Create(5, 5, -10, -4, "l", "text"),
        ifsoGUI_Button::Create(5, 5, -1, 20, "b", "x"),   ifsoGUI_ImageButton::Create(5, 5, 0, -3, "i"),
        ifsoGUI_CheckBox::Create(5, 5, -5, -5, "c", "x"), ifsoGUI_TextBox::Create(5, 5, -50, -20, "t", "abc"),
        ifsoGUI_ListBox::Create(5, 5, -30, -30, "lst"),  ifsoGUI_ProgressBar::Create(5, 5, -9, 0, "prg"),
        ifsoGUI_ScrollBar::Create(5, 5, -2, -100, "sb"),  ifsoGUI_Tabber::Create(5, 5, -100, -100, "tab"),
        ifsoGUI_FileSelector::Create(5, 5, -600, -600, "file"),
    };
    // These casts go by position in the list above, so adding or moving an entry there means
    // changing the indexes 9, 6 and 8. The content makes the gadgets lay out a page, a row and a
    // range in no space.
    static_cast<ifsoGUI_Tabber *>(gadgets[9])->AddTab("Page");
    static_cast<ifsoGUI_ListBox *>(gadgets[6])->AddItem("one");
    static_cast<ifsoGUI_ScrollBar *>(gadgets[8])->SetMax(10);
    std::unique_ptr<gfx::Renderer> r = gfx::Renderer::CreateOffscreen(64, 64);
    gfx::SetCurrentRenderer(r.get());
    for (ifsoGUI_Base *g : gadgets) {
        GUI.AddChild(g);
        g->Refresh();
    }
    GUI.Refresh();
    driver->ClickAt(5, 5);
    driver->Press(ifsoGUI_Key::Down);
    driver->TypeText("z");
    for (ifsoGUI_Base *g : gadgets)
        EXPECT_FALSE(driver->Click(g)) << g->Name;
    // Cleared before r is destroyed at the end of the test, so that no pointer to a dead renderer
    // stays behind.
    gfx::SetCurrentRenderer(nullptr);
}
