/*
 * Tests each kind of gadget by itself: what the mouse and keys do to it, which events it queues
 * and what its setters accept. A gadget is put on the global GUI, the driver acts on it, and
 * EventsOf returns its events as pairs of an id and a value while emptying the queue. The value
 * depends on the gadget: a new state, a row, a page index or a key code. Much of the checking is
 * on what must not be sent, such as a change after the program's own setter.
 */
#include "kit_fixture.h"

#include <filesystem>
#include <fstream>

namespace {
// Returns the gadget with its own type, so a test can create it, place it and go on to call its
// special methods without a cast.
template <class T>
T *OnScreen(T *gadget)
{
    GUI.AddChild(gadget);
    return gadget;
}
}  // namespace

TEST_F(KitTest, ButtonClicksWithSpaceAndEnterOnlyWhileEnabled)
{
    auto *btn = OnScreen(ifsoGUI_Button::Create(0, 0, 80, 24, "btnGo", "Go"));
    GUI.SetActiveGadget(btn);
    // Drops what taking the focus has queued, so that the two clicks below are the whole list.
    driver->TakeEvents();
    driver->TypeText(" ");
    driver->Press(ifsoGUI_Key::Enter);
    // The keyboard gives just the click (1) for each key, with no press or release around it.
    // Space arrives as typed text and Enter as a key, so both ways in are covered.
    EXPECT_EQ(Ids(EventsOf(btn)), (std::vector<int>{1, 1}));
    btn->SetEnabled(0);
    EXPECT_EQ(Ids(EventsOf(btn)), (std::vector<int>{13}));  // a disabled gadget gives up the focus
    EXPECT_FALSE(driver->Click(btn));
    btn->SetLabel("Stop");
    EXPECT_EQ(btn->GetText(), "Stop");
}

TEST_F(KitTest, ButtonPointerShowsOverAndPressed)
{
    auto *btn = OnScreen(ifsoGUI_Button::Create(0, 0, 80, 24, "btn"));
    ASSERT_TRUE(driver->MoveTo(btn));
    EXPECT_EQ(GUI.PointerShape(), ifsoGUI_POINTER_OVER);
    ifsoGUI_Input in;
    in.kind = ifsoGUI_Input::MouseDown;
    in.button = 1;
    in.x = in.y = 5;
    GUI.Input(in);
    EXPECT_EQ(GUI.PointerShape(), ifsoGUI_POINTER_DOWN);
    in.kind = ifsoGUI_Input::MouseUp;
    // The release carries its own position. No move is sent first, so the shape must be worked out
    // again from this point, which is off the button.
    in.x = in.y = 500;
    GUI.Input(in);
    EXPECT_EQ(GUI.PointerShape(), ifsoGUI_POINTER_NORMAL);
}

TEST_F(KitTest, ImageButtonKeepsItsImagesAndDisabledTakesNoPress)
{
    auto *img = OnScreen(ifsoGUI_ImageButton::Create(0, 0, 40, 40, "btnMainSave"));
    gfx::ImagePtr pic = gfx::Image::FromPixels(gfx::PixelBuffer(4, 4, gfx::Color{255, 0, 0, 255}));
    img->SetImages(pic);
    // Compares the handle and not the pixels: the button must give back the very image it was
    // given.
    EXPECT_EQ(img->GetImage(), pic);
    EXPECT_TRUE(driver->Click(img));
    EXPECT_EQ(Ids(EventsOf(img)).back(), ifsoGUI_EVENT_CLICK);
    img->SetEnabled(0);
    EXPECT_FALSE(driver->Click(img));
}

TEST_F(KitTest, CheckBoxFlipsOnClickAndSpaceAndReportsTheNewState)
{
    auto *chk = OnScreen(ifsoGUI_CheckBox::Create(0, 0, 200, 24, "chkIgnoreNews", "Ignore news"));
    ASSERT_TRUE(driver->Tick(chk));
    EXPECT_EQ(chk->GetChecked(), 1);
    std::vector<std::pair<int, int>> events = EventsOf(chk);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), (std::pair<int, int>{ifsoGUI_EVENT_CHANGE, 1}));
    // The driver's click left the focus on the box, so the space reaches it without another press.
    driver->TypeText(" ");
    EXPECT_EQ(chk->GetChecked(), 0);
    EXPECT_EQ(EventsOf(chk).back(), (std::pair<int, int>{ifsoGUI_EVENT_CHANGE, 0}));
    chk->SetChecked(1);
    EXPECT_TRUE(EventsOf(chk).empty());  // the program's own setting sends nothing
}

TEST_F(KitTest, TextBoxReportsAChangeOnlyWhenLeftAfterAnEdit)
{
    auto *box = OnScreen(ifsoGUI_TextBox::Create(0, 0, 200, 24, "txtNewGameName", "old"));
    auto *other = OnScreen(ifsoGUI_Button::Create(0, 40, 80, 24, "btn"));
    ASSERT_TRUE(driver->Click(box));
    ASSERT_TRUE(driver->Click(other));
    // The first five are the usual click. Moving on to the other gadget adds 6 and 13.
    EXPECT_EQ(Ids(EventsOf(box)), (std::vector<int>{5, 12, 7, 8, 1, 6, 13}));  // no 10
    // Typing replaces the old text. By default the driver then leaves the box, which is what sends
    // the change, just before the loss of focus.
    ASSERT_TRUE(driver->Type(box, "Kallendra Cup"));
    EXPECT_EQ(box->GetText(), "Kallendra Cup");
    std::vector<int> ids = Ids(EventsOf(box));
    // Stops the test before size() - 2 can wrap round to a huge index on a short list.
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids[ids.size() - 2], ifsoGUI_EVENT_CHANGE);
    EXPECT_EQ(ids.back(), ifsoGUI_EVENT_FOCUS_LOST);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ifsoGUI_EVENT_CHANGE), 1);
}

TEST_F(KitTest, TextBoxEnterCommitsOnceAndEscapeLeaves)
{
    auto *box = OnScreen(ifsoGUI_TextBox::Create(0, 0, 200, 24, "txt"));
    ASSERT_TRUE(driver->Type(box, "12", false));
    driver->TakeEvents();
    // Enter sends the change and keeps the focus. Nothing is edited after that, so Escape gives up
    // the focus without a second change.
    driver->Press(ifsoGUI_Key::Enter);
    driver->Press(ifsoGUI_Key::Escape);
    std::vector<int> ids = Ids(EventsOf(box));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ifsoGUI_EVENT_CHANGE), 1);
    EXPECT_EQ(ids.back(), ifsoGUI_EVENT_FOCUS_LOST);
    EXPECT_EQ(GUI.GetActiveGadget(), nullptr);
}

TEST_F(KitTest, TextBoxEditingKeys)
{
    namespace KK = ifsoGUI_Key;
    auto *box = OnScreen(ifsoGUI_TextBox::Create(0, 0, 200, 24, "txt"));
    struct Step { std::vector<int> keys; int mods; const char *typed; const char *expect; };
    // The steps share one box, so each starts from the text and cursor the last one left. In a
    // step the keys go first, then the typed text. The lone Home puts the cursor at the start so
    // that Shift and End select all of "éxll", which Z then replaces. Removing or reordering a
    // step changes the later results.
    const std::vector<Step> steps = {
        {{}, 0, "héllo", "héllo"},
        {{KK::Backspace}, 0, "", "héll"},
        {{KK::Home, KK::Delete}, 0, "", "éll"},
        {{KK::Right}, 0, "x", "éxll"},  // the cursor steps over the two bytes of é
        {{KK::End, KK::Left, KK::Left}, 0, "", "éxll"},
        {{KK::Home}, 0, "", "éxll"},
        {{KK::End}, ifsoGUI_MOD_SHIFT, "Z", "Z"},  // a selection is typed over
        {{KK::Insert, KK::Up, KK::PageDown}, 0, "", "Z"},
    };
    ASSERT_TRUE(driver->Type(box, "", false));
    for (const Step &s : steps) {
        for (int k : s.keys) driver->Press(k, s.mods);
        driver->TypeText(s.typed);
        EXPECT_EQ(box->GetText(), s.expect);
    }
    std::vector<std::pair<int, int>> events = EventsOf(box);
    // A key event carries the key code as its value, which lets an owner react to single keys.
    EXPECT_NE(std::find(events.begin(), events.end(), std::pair<int, int>{ifsoGUI_EVENT_KEY_HIT, KK::Backspace}),
              events.end());
}

TEST_F(KitTest, TextBoxCopyCutPasteAndLimits)
{
    namespace KK = ifsoGUI_Key;
    auto *box = OnScreen(ifsoGUI_TextBox::Create(0, 0, 200, 24, "txt", "abc"));
    ASSERT_TRUE(driver->Click(box));
    driver->Press(KK::CtrlA, ifsoGUI_MOD_CONTROL);
    driver->Press(KK::CtrlC, ifsoGUI_MOD_CONTROL);
    // Copying keeps the selection, so the cut that follows still has "abc" to remove. Both leave
    // "abc" on the clipboard, and two pastes give "abcabc".
    driver->Press(KK::CtrlX, ifsoGUI_MOD_CONTROL);
    EXPECT_EQ(box->GetText(), "");
    driver->Press(KK::CtrlV, ifsoGUI_MOD_CONTROL);
    driver->Press(KK::CtrlV, ifsoGUI_MOD_CONTROL);
    EXPECT_EQ(box->GetText(), "abcabc");
    std::vector<int> ids = Ids(EventsOf(box));
    for (int id : {ifsoGUI_EVENT_COPY, ifsoGUI_EVENT_CUT, ifsoGUI_EVENT_PASTE})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    // A pasted text keeps to its first line and drops control characters.
    GUI.SetClipboard("x\ty\nsecond line");
    driver->Press(KK::CtrlV, ifsoGUI_MOD_CONTROL);
    EXPECT_EQ(box->GetText(), "abcabcxy");
    // The text has 8 characters, so of the three typed next only the first fits.
    box->SetMaxLength(9);
    driver->TypeText("123");
    EXPECT_EQ(box->GetText(), "abcabcxy1");
    box->SetReadOnly(1);
    driver->Press(KK::Backspace);
    EXPECT_EQ(box->GetText(), "abcabcxy1");
}

TEST_F(KitTest, TextBoxSetTextIsNoEditAndNarrowBoxesScroll)
{
    auto *box = OnScreen(ifsoGUI_TextBox::Create(0, 0, 40, 24, "txt"));
    box->SetText("a long name that does not fit");
    GUI.SetActiveGadget(box);
    GUI.SetActiveGadget(nullptr);
    // The focus came and went, which would have sent a change after a real edit. SetText does not
    // count as one.
    std::vector<int> ids = Ids(EventsOf(box));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ifsoGUI_EVENT_CHANGE), 0);
    EXPECT_GT(box->OriginX, 0);  // the end of the text, where the cursor is, shows
}

TEST_F(KitTest, ListBoxSelectsByPressAndReportsClicksAndDoubleClicks)
{
    auto *lst = OnScreen(ifsoGUI_ListBox::Create(0, 0, 200, 100, "lstCustomGameLeagues"));
    // All rows carry the same data, 7, so the value 1 in the events below can only be the row
    // index.
    for (const char *name : {"Premier", "State", "Youth"})
        lst->AddItem(name, 7);
    // One full row and a half below the border, the middle of row 1, whatever height the font
    // gives a row.
    int rowY = lst->BorderTop + lst->ItemHeight + lst->ItemHeight / 2;
    driver->ClickAt(20, rowY);
    EXPECT_EQ(lst->GetSelected(), 1);
    EXPECT_EQ(lst->GetSelectedName(), "State");
    std::vector<std::pair<int, int>> ev = EventsOf(lst);
    EXPECT_NE(std::find(ev.begin(), ev.end(), std::pair<int, int>{10, 1}), ev.end());
    EXPECT_EQ(ev.back(), (std::pair<int, int>{1, 1}));
    driver->ClickAt(20, rowY);  // the same row again, later: no change
    ev = EventsOf(lst);
    EXPECT_EQ(std::count_if(ev.begin(), ev.end(), [](auto &e) { return e.first == 10; }), 0);
    ASSERT_TRUE(driver->DoubleClickAt(20, rowY));
    ev = EventsOf(lst);
    EXPECT_EQ(std::count_if(ev.begin(), ev.end(), [](auto &e) { return e.first == 4; }), 1);
}

TEST_F(KitTest, ListBoxKeysMoveTheSelectionAndWheelScrollsIt)
{
    namespace KK = ifsoGUI_Key;
    auto *lst = OnScreen(ifsoGUI_ListBox::Create(0, 0, 200, 60, "lst"));
    // The data is ten times the index, so a mix-up of the two would show. Thirty rows cannot fit
    // in 60 pixels, which brings up the scroll bar.
    for (int i = 0; i < 30; ++i)
        lst->AddItem("Item " + std::to_string(i), i * 10);
    EXPECT_EQ(lst->VBarOn, 1);
    GUI.SetActiveGadget(lst);
    driver->TakeEvents();
    struct Case { int key; int expect; };
    // The cases run in order on one list. The first Down goes from no selection to row 0, and
    // PageDown from row 0 stops at the last row then in view. After each key the selected row must
    // lie inside the visible part.
    for (const Case &c : {Case{KK::Down, 0}, Case{KK::Down, 1}, Case{KK::End, 29}, Case{KK::Up, 28},
                          Case{KK::Home, 0}, Case{KK::PageDown, lst->VisibleRows - 1}}) {
        driver->Press(c.key);
        EXPECT_EQ(lst->GetSelected(), c.expect) << c.key;
        EXPECT_GE(lst->GetSelected(), lst->TopItem);
        EXPECT_LT(lst->GetSelected(), lst->TopItem + lst->VisibleRows);
    }
    std::vector<std::pair<int, int>> ev = EventsOf(lst);
    ASSERT_GE(ev.size(), 2u);
    EXPECT_EQ(ev[0], (std::pair<int, int>{10, 0}));
    EXPECT_EQ(ev[1], (std::pair<int, int>{1, 0}));  // keys click with x -1, for an owner to follow
    driver->Press(KK::Enter);
    EXPECT_EQ(EventsOf(lst).back().first, ifsoGUI_EVENT_DOUBLE_CLICK);
    int selected = lst->GetSelected();
    // Scrolls to the top so that the wheel is counted from 0: three notches down give row 3 and
    // one up gives 2.
    lst->VBar->SetValue(0);
    driver->Wheel(lst, -3);
    EXPECT_EQ(lst->TopItem, 3);
    driver->Wheel(lst, 1);
    EXPECT_EQ(lst->TopItem, 2);
    EXPECT_EQ(lst->GetSelected(), selected);  // the wheel never changes the selection
    lst->SetSelected(-1);
    // Without a selection the data reads as 0, which is also the data of Item 0. Only GetSelected,
    // with its -1, tells the two apart.
    EXPECT_EQ(lst->GetSelectedData(), 0);
    lst->RemoveAll();
    EXPECT_EQ(lst->GetSelected(), -1);
    EXPECT_EQ(lst->VBarOn, 0);
}

TEST_F(KitTest, ScrollBarKeepsItsValueInRangeAndMovesByArrowTrackAndThumb)
{
    auto *bar = OnScreen(ifsoGUI_ScrollBar::Create(0, 0, 20, 200, "bar"));
    bar->SetMax(100);
    bar->SetVisibleSpan(10);
    struct Case { int set, expect; };
    // The largest value is the maximum less the visible span, 100 - 10 = 90, so both 95 and 1000
    // end there.
    for (const Case &c : {Case{50, 50}, Case{-5, 0}, Case{95, 90}, Case{1000, 90}})
    {
        bar->SetValue(c.set);
        EXPECT_EQ(bar->GetValue(), c.expect) << c.set;
    }
    bar->SetValue(50);
    driver->TakeEvents();
    driver->ClickAt(10, 5);  // top arrow
    EXPECT_EQ(bar->GetValue(), 49);
    bar->SetStep(3);
    driver->ClickAt(10, 195);  // bottom arrow
    EXPECT_EQ(bar->GetValue(), 52);
    driver->ClickAt(10, 25);  // the track above the thumb: a page
    // A page is the visible span and not the step: 52 - 10 = 42.
    EXPECT_EQ(bar->GetValue(), 42);
    std::vector<std::pair<int, int>> ev = EventsOf(bar);
    EXPECT_NE(std::find(ev.begin(), ev.end(), std::pair<int, int>{10, 42}), ev.end());
    driver->Wheel(bar, 2);
    // Two notches up at a step of 3 take off 6. A positive turn goes towards the start.
    EXPECT_EQ(bar->GetValue(), 36);
    // Dragging the thumb to the bottom end gives the largest value.
    bar->SetValue(0);
    ifsoGUI_Input in;
    in.kind = ifsoGUI_Input::MouseDown;
    in.button = 1;
    in.x = 10;
    // At value 0 the thumb starts right below the top arrow, so this press takes hold of it. The
    // input is fed by hand because the button must stay down during the move.
    in.y = 22;
    GUI.Input(in);
    in.kind = ifsoGUI_Input::MouseMove;
    // Far below the 200-pixel bar: the held thumb keeps following the pointer, and the value stops
    // at its limit.
    in.y = 400;
    GUI.Input(in);
    EXPECT_EQ(bar->GetValue(), 90);
    in.kind = ifsoGUI_Input::MouseUp;
    GUI.Input(in);
    bar->SetMax(5);  // a shorter content pulls the value back
    // The span of 10 is now larger than the maximum of 5. The limit would be -5, so it is held at
    // 0.
    EXPECT_EQ(bar->GetValue(), 0);
}

TEST_F(KitTest, ProgressBarClampsAndOnlyAnEnabledBarTakesPresses)
{
    auto *prg = OnScreen(ifsoGUI_ProgressBar::Create(0, 0, 100, 20, "prgLoadGame"));
    prg->SetValue(150);
    EXPECT_EQ(prg->GetValue(), 100);
    prg->SetValue(-3);
    EXPECT_EQ(prg->GetValue(), 0);
    // The middle of the area inside the borders, which stands for half of the range. The check
    // allows 1 either way for rounding.
    driver->ClickAt(prg->BorderLeft + (100 - prg->BorderLeft - prg->BorderRight) / 2, 10);
    EXPECT_NEAR(prg->GetValue(), 50, 1);
    prg->SetEnabled(0);
    // Disabling stops only the user: the program can still set the value. The press at 90 would
    // otherwise raise it to near 90.
    prg->SetValue(0);
    driver->ClickAt(90, 10);
    EXPECT_EQ(prg->GetValue(), 0);
}

TEST_F(KitTest, TabberSwitchesByClickAndKeysAndReportsTheIndex)
{
    auto *tabs = OnScreen(ifsoGUI_Tabber::Create(0, 0, 600, 400, "tabGame"));
    for (const char *page : {"Jobs", "Coaches", "Stadiums", "Options"})
        tabs->AddTab(page);
    EXPECT_EQ(tabs->GetCurrentTab(), 0);
    ASSERT_TRUE(driver->SwitchTab(tabs, "Stadiums"));
    std::vector<std::pair<int, int>> ev = EventsOf(tabs);
    // Pages count from 0, so Stadiums is 2, and one switch must report it exactly once.
    EXPECT_EQ(std::count(ev.begin(), ev.end(), std::pair<int, int>{10, 2}), 1);
    // The click on the tab gave the tabber the focus, so the arrow key reaches it.
    driver->Press(ifsoGUI_Key::Right);
    EXPECT_EQ(tabs->GetCurrentTab(), 3);
    driver->Press(ifsoGUI_Key::Right);  // no fifth page
    EXPECT_EQ(tabs->GetCurrentTab(), 3);
    driver->TakeEvents();
    tabs->SetCurrentTab(0);
    // A switch made by the program is not reported, unlike one made by click or key.
    EXPECT_TRUE(driver->TakeEvents().empty());
    EXPECT_FALSE(driver->SwitchTab(tabs, "Missing"));
}

TEST_F(KitTest, TabberHandsOverAnEditWhenItsPageIsLeft)
{
    auto *tabs = OnScreen(ifsoGUI_Tabber::Create(0, 0, 600, 400, "tab"));
    auto *box = ifsoGUI_TextBox::Create(10, 10, 100, 24, "txt");
    tabs->AddTab("One")->AddChild(box);
    tabs->AddTab("Two");
    ASSERT_TRUE(driver->Type(box, "5", false));
    driver->TakeEvents();
    tabs->SetCurrentTab(1);
    std::vector<int> ids = Ids(EventsOf(box));
    // The switch itself is silent, but the box still commits its edit and then loses the focus, as
    // it does when a panel around it is hidden.
    EXPECT_EQ(ids, (std::vector<int>{10, 13}));
}

TEST_F(KitTest, FileSelectorListsItsFolderAndReportsTheChoice)
{
    namespace fs = std::filesystem;
    // The process number keeps test programs running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("kit_files_" + std::to_string(::getpid()));
    // A folder whose name passes the filter, to show that folders are left out of the file list.
    fs::create_directories(dir / "sub.sav");
    for (const char *f : {"b.sav", "a.sav", "notes.txt"})
        std::ofstream(dir / f) << "x";
    auto *sel = OnScreen(ifsoGUI_FileSelector::Create(0, 0, 600, 600, "fileLoadGame"));
    sel->SetFilter(".sav");
    // The slash at the end must be accepted. The files were made with b before a, so the expected
    // list also shows that it is sorted.
    sel->SetPath(dir.string() + "/");
    EXPECT_EQ(sel->Files(), (std::vector<std::string>{"a.sav", "b.sav"}));
    ASSERT_TRUE(driver->Click(sel->OpenButton));  // nothing chosen yet: nothing happens
    EXPECT_TRUE(EventsOf(sel).empty());
    int lx, ly;
    sel->List->AbsoluteRect(lx, ly);
    ASSERT_TRUE(driver->DoubleClickAt(lx + 20, ly + sel->List->BorderTop + sel->List->ItemHeight / 2));
    std::vector<std::pair<int, int>> ev = EventsOf(sel);
    ASSERT_EQ(ev.size(), 1u);
    // Both ways out give a click on the selector, and the value tells them apart: 1 for a chosen
    // file, 0 for Cancel.
    EXPECT_EQ(ev[0], (std::pair<int, int>{1, 1}));
    EXPECT_FALSE(sel->GetFileName().empty());
    ASSERT_TRUE(driver->Click(sel->CancelButton));
    EXPECT_EQ(EventsOf(sel), (std::vector<std::pair<int, int>>{{1, 0}}));
    sel->SetPath((dir / "missing").string());
    // A folder that does not exist gives an empty list, so the files of the former folder do not
    // linger.
    EXPECT_TRUE(sel->Files().empty());
    fs::remove_all(dir);
}

TEST_F(KitTest, APanelWithScrollBarsScrollsContentThatReachesBelowIt)
{
    auto *panel = OnScreen(ifsoGUI_Panel::Create(0, 0, 300, 200, "pnl"));
    // Without a border the client area is the full 200 pixels, which the sums below use.
    panel->SetShowBorder(0);
    std::vector<ifsoGUI_Button *> rows;
    for (int i = 0; i < 5; ++i) {
        rows.push_back(ifsoGUI_Button::Create(10, 10 + 100 * i, 200, 80, "btn" + std::to_string(i)));
        panel->AddChild(rows.back());
    }
    int px, py;
    // Without scroll bars the last rows lie below the panel, out of reach.
    EXPECT_FALSE(driver->PointOn(rows[4], px, py));
    panel->SetScrollBars(1);
    // The last row starts at 10 + 400 = 410 and is 80 high, so the content ends at 490.
    EXPECT_EQ(panel->ContentHeight(), 490);
    driver->Wheel(rows[0], -1);  // over a child: the panel under it scrolls
    EXPECT_GT(panel->ScrollY(), 0);
    for (int turn = 0; turn < 20; ++turn) driver->Wheel(panel, -1);
    EXPECT_EQ(panel->ScrollY(), 490 - 200) << "no further than the content's end";
    int ax, ay;
    rows[4]->AbsoluteRect(ax, ay);
    // At the end of the scroll the row lies at 120 and ends at 200, exactly on the panel's lower
    // edge, so it can be clicked.
    EXPECT_EQ(ay, 410 - 290);
    ASSERT_TRUE(driver->Click(rows[4]));
    EXPECT_EQ(Ids(EventsOf(rows[4])).back(), ifsoGUI_EVENT_CLICK);
    EXPECT_FALSE(driver->PointOn(rows[0], px, py)) << "scrolled up out of the panel";
    // Hidden children take no room: what is left fits and the panel goes back to the top.
    for (int i = 2; i < 5; ++i) rows[static_cast<size_t>(i)]->SetVisible(0);
    // Row 1 now ends the content at 110 + 80 = 190, less than the panel's 200. If the hidden rows
    // still counted, the panel would stay at 290.
    driver->Wheel(panel, -1);
    EXPECT_EQ(panel->ScrollY(), 0);
    EXPECT_TRUE(driver->PointOn(rows[1], px, py));
}
