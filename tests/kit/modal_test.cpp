// A modal gadget (the game's own message box) holds the window: input of
// every kind reaches only it until it is answered, then the focus goes back.
#include "kit_fixture.h"

#include "kit/modal.h"

namespace {
class ModalTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        screen = ifsoGUI_Panel::Create(0, 0, 800, 600, "pnlScreen");
        GUI.AddChild(screen);
        under = ifsoGUI_Button::Create(10, 10, 100, 30, "btnUnder");
        box = ifsoGUI_TextBox::Create(10, 50, 200, 24, "txtUnder", "typed");
        screen->AddChild(under);
        screen->AddChild(box);
        modal = ifsoGUI_Panel::Create(300, 200, 200, 120, "pnlModal");
        GUI.AddChild(modal);
        ok = ifsoGUI_Button::Create(50, 80, 100, 30, "btnOK");
        other = ifsoGUI_Button::Create(50, 10, 100, 30, "btnOther");
        modal->AddChild(other);
        modal->AddChild(ok);
    }
    ifsoGUI_Panel *screen = nullptr, *modal = nullptr;
    ifsoGUI_Button *under = nullptr, *ok = nullptr, *other = nullptr;
    ifsoGUI_TextBox *box = nullptr;
};
}  // namespace

TEST_F(ModalTest, InputReachesOnlyTheModalGadgetUntilItEnds)
{
    ASSERT_TRUE(driver->Click(box));
    driver->TakeEvents();
    ASSERT_EQ(GUI.GetActiveGadget(), box);
    // A press begun on the screen before the box came up ends on nothing.
    int ux, uy;
    under->AbsoluteRect(ux, uy);
    ifsoGUI_Input down;
    down.kind = ifsoGUI_Input::MouseDown;
    down.button = 1;
    down.x = ux + 5;
    down.y = uy + 5;
    GUI.Input(down);
    driver->TakeEvents();

    ifsoGUI_BeginModal(modal, ok);
    EXPECT_EQ(ifsoGUI_ModalShown(), modal);
    EXPECT_EQ(GUI.GetActiveGadget(), ok);
    ifsoGUI_Input up = down;
    up.kind = ifsoGUI_Input::MouseUp;
    GUI.Input(up);
    for (const auto &[id, data] : EventsOf(under)) EXPECT_NE(id, ifsoGUI_EVENT_CLICK) << "the press begun before";

    EXPECT_EQ(GUI.FindGadgetAt(ux + 5, uy + 5), nullptr);
    EXPECT_FALSE(driver->Click(under)) << "nothing under the box takes a press";
    driver->ClickAt(ux + 5, uy + 5);
    driver->ClickAt(790, 590);  // on nothing: the keys stay with the box
    EXPECT_EQ(GUI.GetActiveGadget(), ok);
    driver->TypeText("xyz");
    driver->Press(ifsoGUI_Key::Escape);
    driver->Press(ifsoGUI_Key::CtrlA, ifsoGUI_MOD_CONTROL);
    driver->Wheel(box, -3);
    EXPECT_TRUE(EventsOf(under).empty());
    EXPECT_EQ(box->GetText(), "typed");
    // Tab goes round the box's own parts only.
    for (int i = 0; i < 4; ++i) {
        driver->Press(ifsoGUI_Key::Tab, i % 2 ? ifsoGUI_MOD_SHIFT : 0);
        ASSERT_NE(GUI.GetActiveGadget(), nullptr);
        EXPECT_TRUE(GUI.GetActiveGadget()->IsPartOf(modal)) << GUI.GetActiveGadget()->Name;
    }
    EXPECT_TRUE(driver->Click(other));
    EXPECT_FALSE(EventsOf(other).empty()) << "the box's own parts take presses";

    // Answered: the screen takes input again and the keys go back to the box typed in.
    modal->SetVisible(0);
    ifsoGUI_EndModal();
    EXPECT_EQ(ifsoGUI_ModalShown(), nullptr);
    EXPECT_TRUE(driver->Click(under));
    EXPECT_FALSE(EventsOf(under).empty());
}

TEST_F(ModalTest, AHiddenModalGadgetHoldsNothing)
{
    ifsoGUI_BeginModal(modal, ok);
    modal->SetVisible(0);
    EXPECT_EQ(ifsoGUI_ModalShown(), nullptr);
    EXPECT_TRUE(ifsoGUI_TakesInput(under));
    EXPECT_TRUE(driver->Click(under));
    EXPECT_FALSE(EventsOf(under).empty());
    modal->SetVisible(1);
    EXPECT_FALSE(ifsoGUI_TakesInput(under));
    GUI.Reset();  // a new start forgets it
    EXPECT_EQ(ifsoGUI_ModalShown(), nullptr);
}
