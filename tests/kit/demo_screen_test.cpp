/*
 * Runs the kit with its real skin and fonts on an 800 x 600 offscreen renderer. The suite loads
 * the fonts once, and SetUp then gives each test a renderer, a loaded theme and a default font.
 * The tests check the pictures and borders the theme supplies, the notice sent on a theme load and
 * the pointer shape, and the last one draws a full screen and samples its pixels. GUI is global,
 * so TearDown puts its settings back for tests that run afterwards.
 */
#include "kit_fixture.h"

#include "common/builtin_files.h"
#include "gfx/image_io.h"
#include "gfx/interface_fonts.h"
#include "gfx/ui_files.h"

#include <filesystem>

// The real skin through the built-in files, as the program loads it.
class KitSkinTest : public KitTest {
protected:
    // Runs once before the first SetUp, which needs fontExpressway14 to exist. The fonts are freed
    // only after the last TearDown has taken the default font out of GUI.
    static void SetUpTestSuite()
    {
        RegisterUiBuiltinFiles();
        LoadInterfaceFonts();
    }
    static void TearDownTestSuite() { FreeInterfaceFonts(); }
    void SetUp() override
    {
        KitTest::SetUp();
        renderer = gfx::Renderer::CreateOffscreen(800, 600);
        // A fatal failure in SetUp makes the test framework skip the test body but still run
        // TearDown, so TearDown has to cope with a null renderer; resetting an empty pointer does
        // nothing.
        ASSERT_NE(renderer, nullptr);
        GUI.SetResolution(800, 600);
        // Must come before LoadTheme, which otherwise would not look for the skin among the
        // built-in files.
        GUI.SetUseIncBin(1);
        ASSERT_TRUE(GUI.LoadTheme("Skin4"));
        GUI.SetDefaultFont(fontExpressway14);
        GUI.SetDrawMouse(1);
    }
    // Undoes SetUp and calls the base class last, the reverse of the order there. The font is
    // unset because GUI outlives the suite's fonts, and the size goes back to 1280 x 960 because
    // other tests use points beyond 800 x 600.
    void TearDown() override
    {
        GUI.SetDefaultFont(nullptr);
        GUI.SetDrawMouse(0);
        GUI.SetResolution(1280, 960);
        renderer.reset();
        KitTest::TearDown();
    }
    std::unique_ptr<gfx::Renderer> renderer;
};

TEST_F(KitSkinTest, BuiltInThemeGivesEveryPictureAndFivePointers)
{
    const ifsoGUI_Theme &t = GUI.Theme();
    // Fatal on purpose: the lines below index into the list, and a shorter one would be read past
    // its end.
    ASSERT_EQ(t.pointers.size(), 5u);
    EXPECT_EQ(t.pointers[ifsoGUI_POINTER_IBAR].hotX, 4);
    EXPECT_EQ(t.pointers[ifsoGUI_POINTER_OVER].hotX, 5);
    for (const auto &p : t.pointers)
        EXPECT_NE(p.image, nullptr) << p.file;
    // The pictures are static members, one set shared by all gadgets of a class, so they can be
    // checked before any gadget is made.
    EXPECT_TRUE(ifsoGUI_Panel::gImage.Valid());
    EXPECT_EQ(ifsoGUI_Panel::gImage.Left(), 2);
    EXPECT_TRUE(ifsoGUI_Button::gImageDown.Valid());
    EXPECT_EQ(ifsoGUI_Button::gImage.Top(), 4);
    EXPECT_TRUE(ifsoGUI_ScrollBar::gButton.Valid());
    EXPECT_TRUE(ifsoGUI_Tabber::gImageOver.Valid());
    EXPECT_NE(ifsoGUI_CheckBox::gImageOn, nullptr);
    EXPECT_NE(ifsoGUI_ProgressBar::gTile, nullptr);
    // A panel made after the theme takes the skin's border.
    auto *p = ifsoGUI_Panel::Create(0, 0, 50, 50, "p");
    // The border is copied into the panel when it is created. Turning the border off sets it to 0,
    // which also moves the client area and with it the children's positions by 2 pixels.
    EXPECT_EQ(p->BorderTop, 2);
    p->SetShowBorder(0);
    EXPECT_EQ(p->BorderTop, 0);
}

TEST_F(KitSkinTest, RegisteredClassFunctionsHearTheThemeLoad)
{
    // Static, so the lambda needs no capture and the variable outlives the test. The function
    // stays registered when the test ends, and a later theme load can then still write here.
    static int heard = 0;
    GUI.Register([](int id) { heard = id; });
    // SetUp loaded the theme before the function was registered, so a second load is needed for it
    // to hear anything.
    ASSERT_TRUE(GUI.LoadTheme("Skin4"));
    EXPECT_EQ(heard, ifsoGUI_SYSTEM_LOAD_THEME);
}

TEST_F(KitSkinTest, PointerFollowsTheGadgetUnderIt)
{
    auto *box = ifsoGUI_TextBox::Create(10, 10, 200, 24, "txt");
    GUI.AddChild(box);
    ASSERT_TRUE(driver->MoveTo(box));
    EXPECT_EQ(GUI.PointerShape(), ifsoGUI_POINTER_IBAR);
    GUI.Refresh();  // draws the text beam at its hot spot without complaint
}

// Every gadget of the kit on one screen, drawn offscreen and kept as a PNG
// in the build folder for a look.
TEST_F(KitSkinTest, DemoScreenDrawsEveryGadgetInTheSkin)
{
    renderer->SetClearColor(gfx::Color{20, 24, 40, 255});
    renderer->Clear();
    auto *back = ifsoGUI_Panel::Create(10, 10, 780, 580, "pnlDemo");
    back->SetGadgetColor(49, 0, 155);
    back->SetGadgetAlpha(0.8f);
    GUI.AddChild(back);
    auto *title = ifsoGUI_Label::Create(10, 8, 500, 30, "lblTitle", "Gadget kit");
    title->SetFont(fontExpressway24B);
    title->SetDrawBackground(0);
    title->SetTextColor(255, 255, 255);
    back->AddChild(title);
    auto *tabs = ifsoGUI_Tabber::Create(10, 44, 520, 330, "tabDemo");
    back->AddChild(tabs);
    ifsoGUI_Base *page = tabs->AddTab("Overview");
    tabs->AddTab("Ladder");
    tabs->AddTab("Statistics");
    tabs->AddTab("Options");
    // Returns the base type, so callers that go on to set something cast back to the type they
    // have just created.
    auto add = [&](ifsoGUI_Base *g) { page->AddChild(g); return g; };
    add(ifsoGUI_Label::Create(10, 10, 150, 24, "lblLeft", "Left label"));
    auto *centre = static_cast<ifsoGUI_Label *>(add(ifsoGUI_Label::Create(170, 10, 150, 24, "lblCentre", "Centred")));
    centre->SetAlignment(ifsoGUI_Label::Centre);
    centre->SetGadgetColor(200, 200, 255);
    auto *right = static_cast<ifsoGUI_Label *>(add(ifsoGUI_Label::Create(330, 10, 160, 24, "lblRight", "Right, bordered")));
    right->SetAlignment(ifsoGUI_Label::Right);
    right->SetShowBorder(1);
    add(ifsoGUI_Button::Create(10, 44, 120, 28, "btnPlain", "Continue"));
    auto *grey = static_cast<ifsoGUI_Button *>(add(ifsoGUI_Button::Create(140, 44, 120, 28, "btnGrey", "Disabled")));
    grey->SetEnabled(0);
    auto *chk = static_cast<ifsoGUI_CheckBox *>(add(ifsoGUI_CheckBox::Create(280, 44, 200, 24, "chkDemo", "Simulate games")));
    chk->SetChecked(1);
    add(ifsoGUI_CheckBox::Create(280, 70, 200, 24, "chkOff", "Ignore news"));
    auto *txt = static_cast<ifsoGUI_TextBox *>(add(ifsoGUI_TextBox::Create(10, 84, 250, 24, "txtName", "Kallendra Football Club")));
    txt->SetGadgetColor(192, 192, 192);
    auto *lst = static_cast<ifsoGUI_ListBox *>(add(ifsoGUI_ListBox::Create(10, 120, 250, 150, "lstLeagues")));
    for (const char *n : {"Premier League", "State League", "Youth League", "Women's League", "Reserves",
                          "Country League", "Amateur League", "Veterans", "Under 18s", "Under 16s"})
        lst->AddItem(n);
    // Row 2 is the third entry, because rows count from 0. The pixel check at the end looks for
    // this row, so the two must change together.
    lst->SetSelected(2);
    auto *prg = static_cast<ifsoGUI_ProgressBar *>(add(ifsoGUI_ProgressBar::Create(280, 120, 220, 20, "prgSkill")));
    prg->SetValue(65);
    prg->SetEnabled(0);
    auto *prg2 = static_cast<ifsoGUI_ProgressBar *>(add(ifsoGUI_ProgressBar::Create(280, 150, 220, 10, "prgLoad")));
    prg2->SetValue(30);
    // The last argument, 0, makes the bar horizontal; without it the other tests get a vertical
    // one. The value 40 is within the limit of 100 - 25 = 75.
    auto *hbar = static_cast<ifsoGUI_ScrollBar *>(add(ifsoGUI_ScrollBar::Create(280, 180, 220, 20, "sbH", 0)));
    hbar->SetMax(100);
    hbar->SetVisibleSpan(25);
    hbar->SetValue(40);
    auto *img = static_cast<ifsoGUI_ImageButton *>(add(ifsoGUI_ImageButton::Create(280, 210, 60, 60, "imgLogo")));
    img->SetImages(gfx::Image::Load("incbin::Skin4/graphics/iconArrowR.png"));
    auto *file = ifsoGUI_FileSelector::Create(545, 44, 225, 330, "fileLoadGame");
    file->SetTitle("Load Game");
    // A real folder of the source tree, so the list in the picture shows whatever files lie there
    // and nothing should be tested against its exact rows.
    file->SetPath(KALLENDRA_SOURCE_DIR "/tests/kit");
    back->AddChild(file);
    auto *bottom = ifsoGUI_Panel::Create(10, 390, 760, 170, "pnlBottom");
    bottom->SetGadgetColor(240, 240, 255);
    back->AddChild(bottom);
    auto *status = ifsoGUI_Label::Create(10, 10, 400, 24, "lblStatus", "White panel, black text, no background");
    status->SetDrawBackground(0);
    bottom->AddChild(status);
    GUI.SetActiveGadget(txt);

    driver->MoveTo(lst);
    GUI.Refresh();
    // Beside the test program, inside the build folder.
    std::string out = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kit_demo.png").string();
    // Saved before the colours are checked, so the picture is there to look at when one of those
    // checks fails.
    ASSERT_TRUE(renderer->SaveScreenshot(out));
    gfx::PixelBuffer shot = renderer->ReadPixels();
    // The selected row is in the select colour; the panel is tinted blue.
    int lx, ly;
    lst->AbsoluteRect(lx, ly);
    // The middle of row 2, counted from the top of the list: with an ItemHeight of 20 it lies 40 +
    // 10 = 50 pixels below the border. This holds only while the list is not scrolled.
    gfx::Color sel = shot.Get(lx + 100, ly + lst->BorderTop + 2 * lst->ItemHeight + lst->ItemHeight / 2);
    EXPECT_GT(sel.b, 200);
    EXPECT_LT(sel.r, 80);
    gfx::Color panel = shot.Get(780, 300);
    EXPECT_GT(panel.b, panel.g);
}
