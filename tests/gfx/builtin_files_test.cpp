/*
 * Checks the files built into the program through the same names the game reads them by. Each test
 * calls RegisterUiFilesOnce first, because the "incbin::" names are looked up among registered
 * files, and then reads through the picture loader, the plain file reader or the font loader. The
 * picture test walks kPictures, while the others compare whole file contents. A changed picture
 * size or metric file therefore has to be changed here as well.
 */
#include "common/builtin_files.h"
#include "gfx/font.h"
#include "gfx/image_io.h"
#include "gfx/ui_files.h"
#include "gfx_test_env.h"

#include <gtest/gtest.h>

namespace {

// One row of the size table: a built-in file and the pixel size it must decode to.
struct Picture {
    // Holds the path without the "incbin::" prefix, which the test adds: "Inc/ZEB_Logo.png" is
    // loaded as "incbin::Inc/ZEB_Logo.png".
    const char *name;
    int w, h;
};

// Every built-in picture with the size the skin and the screens expect.
const Picture kPictures[] = {
    {"Skin4/graphics/arrow.png", 13, 17}, {"Skin4/graphics/button.png", 11, 21},
    {"Skin4/graphics/buttondown.png", 11, 21}, {"Skin4/graphics/buttonover.png", 11, 21},
    {"Skin4/graphics/checkboxoff.png", 13, 13}, {"Skin4/graphics/checkboxon.png", 13, 13},
    {"Skin4/graphics/combobox.png", 14, 27}, {"Skin4/graphics/comboboxdown.png", 14, 27},
    {"Skin4/graphics/comboboxover.png", 14, 27}, {"Skin4/graphics/combobutton.png", 14, 27},
    {"Skin4/graphics/combobuttonover.png", 14, 27}, {"Skin4/graphics/combodrop.png", 9, 9},
    {"Skin4/graphics/label.png", 9, 9}, {"Skin4/graphics/listbox.png", 9, 9},
    {"Skin4/graphics/mclistbox.png", 9, 9}, {"Skin4/graphics/mclistboxbutton.png", 6, 5},
    {"Skin4/graphics/mclistboxbuttondown.png", 11, 21}, {"Skin4/graphics/mclistboxbuttonover.png", 11, 21},
    {"Skin4/graphics/mltextbox.png", 9, 9}, {"Skin4/graphics/panel.png", 9, 9},
    {"Skin4/graphics/progressbar.png", 9, 9}, {"Skin4/graphics/progressbarstretch.png", 1, 1},
    {"Skin4/graphics/progressbartile.png", 13, 5}, {"Skin4/graphics/scrollback.png", 3, 3},
    {"Skin4/graphics/scrollbar.png", 15, 15}, {"Skin4/graphics/scrollbardown.png", 15, 15},
    {"Skin4/graphics/scrollbarover.png", 15, 15}, {"Skin4/graphics/scrollbutton.png", 15, 15},
    {"Skin4/graphics/scrollbuttondown.png", 15, 15}, {"Skin4/graphics/scrollbuttonover.png", 15, 15},
    {"Skin4/graphics/slider.png", 15, 20}, {"Skin4/graphics/sliderback.png", 4, 4},
    {"Skin4/graphics/sliderdown.png", 15, 20}, {"Skin4/graphics/sliderover.png", 15, 20},
    {"Skin4/graphics/slidertick.png", 1, 7}, {"Skin4/graphics/spinner.png", 11, 11},
    {"Skin4/graphics/spinnerdown.png", 11, 11}, {"Skin4/graphics/spinnerover.png", 11, 11},
    {"Skin4/graphics/tabber.png", 17, 16}, {"Skin4/graphics/tabberdown.png", 17, 16},
    {"Skin4/graphics/tabberover.png", 17, 16}, {"Skin4/graphics/textbox.png", 9, 9},
    {"Skin4/graphics/window.png", 17, 10}, {"Skin4/graphics/windowcaption.png", 17, 16},
    {"Skin4/graphics/iconArrowD.png", 20, 24}, {"Skin4/graphics/iconArrowU.png", 20, 24},
    {"Skin4/graphics/iconArrowL.png", 24, 20}, {"Skin4/graphics/iconArrowR.png", 24, 20},
    {"Skin4/graphics/cursors/ibar.png", 7, 15}, {"Skin4/graphics/cursors/mousedown.png", 17, 20},
    {"Skin4/graphics/cursors/mouseover.png", 17, 20}, {"Skin4/graphics/cursors/mouseresize.png", 20, 11},
    {"Skin4/graphics/cursors/normal.png", 11, 20},
    {"Inc/ZEB_Logo.png", 213, 160}, {"Inc/ZEB_Main_Screen_Logo.png", 600, 482},
    {"Inc/ZEB_Default_Banner.png", 342, 160}, {"Inc/ZEB_Trophy.png", 460, 500},
    {"Inc/imgIconExit.png", 40, 40}, {"Inc/imgIconSave.png", 40, 40},
    {"Inc/imgMenuGame.png", 125, 50}, {"Inc/imgMenuGameSelected.png", 125, 50},
    {"Inc/imgMenuTeam.png", 125, 50}, {"Inc/imgMenuTeamSelected.png", 125, 50},
    {"Inc/imgMenuLeague.png", 125, 50}, {"Inc/imgMenuLeagueSelected.png", 125, 50},
    {"Inc/imgMenuCoach.png", 125, 50}, {"Inc/imgMenuCoachSelected.png", 125, 50},
    {"Inc/imgMenuPlayer.png", 125, 50}, {"Inc/imgMenuPlayerSelected.png", 125, 50},
    {"Inc/imgMenuContinue.png", 127, 140}, {"Inc/imgMenuContinue_down.png", 127, 140},
    {"Inc/imgMenuContinue_over.png", 127, 140}, {"Inc/imgDropDown.png", 13, 13},
    {"Inc/imgWeatherSunny.png", 40, 40}, {"Inc/imgWeatherCloudy.png", 40, 40},
    {"Inc/imgWeatherRainy.png", 40, 40}, {"Inc/imgWeatherStormy.png", 40, 40},
    {"Inc/imgWeatherSnowy.png", 40, 40}, {"Inc/imgHeatMap.png", 50, 50},
};

TEST(UiBuiltinFiles, EveryPictureIsThereAtItsSize)
{
    RegisterUiFilesOnce();
    // Catches a row dropped from the table by accident, which the loop below could not notice.
    // Adding a picture means adding its row and raising this number.
    EXPECT_EQ(std::size(kPictures), 79u);
    for (const Picture &p : kPictures) {
        gfx::PixelBuffer pixels;
        // A picture that fails to load ends the test at once, since its buffer has no size worth
        // comparing. A wrong size is only noted, so one run lists each mismatch up to the first
        // failed load.
        ASSERT_TRUE(gfx::LoadPixelBuffer(std::string("incbin::") + p.name, pixels)) << p.name;
        EXPECT_EQ(pixels.Width(), p.w) << p.name;
        EXPECT_EQ(pixels.Height(), p.h) << p.name;
    }
}

// Both the prefix and the path change case here. The contents are compared too, so a lookup that
// found some other file would not pass.
TEST(UiBuiltinFiles, NamesMatchWithoutRegardToCase)
{
    RegisterUiFilesOnce();
    std::string a, b;
    ASSERT_TRUE(ReadFileOrBuiltin("incbin::Skin4/graphics/panel.png", a));
    ASSERT_TRUE(ReadFileOrBuiltin("INCBIN::skin4/GRAPHICS/Panel.PNG", b));
    EXPECT_EQ(a, b);
}

// Comparing the bytes in pairs catches one face registered under two names, which would still load
// without complaint. Loading each at size 14 then shows that the bytes are a usable font and not
// just present.
TEST(UiBuiltinFiles, TheThreeFontsAreDistinctTrueTypeFaces)
{
    RegisterUiFilesOnce();
    std::string interfaceFont, numbersFont, logoFont;
    ASSERT_TRUE(ReadFileOrBuiltin(gfx::kInterfaceFontPath, interfaceFont));
    ASSERT_TRUE(ReadFileOrBuiltin(gfx::kNumbersFontPath, numbersFont));
    ASSERT_TRUE(ReadFileOrBuiltin(gfx::kLogoFontPath, logoFont));
    EXPECT_NE(interfaceFont, numbersFont);
    EXPECT_NE(interfaceFont, logoFont);
    EXPECT_NE(numbersFont, logoFont);
    for (const char *path : {gfx::kInterfaceFontPath, gfx::kNumbersFontPath, gfx::kLogoFontPath})
        EXPECT_NE(gfx::Font::Load(path, 14), nullptr) << path;
}

// Both files are compared byte for byte, so row order, spacing and the \r\n line ends count as
// much as the numbers.
TEST(UiBuiltinFiles, MetricFilesAreExact)
{
    RegisterUiFilesOnce();
    std::string dims, cursors;
    ASSERT_TRUE(ReadFileOrBuiltin("incbin::Skin4/graphics/dimensions.txt", dims));
    ASSERT_TRUE(ReadFileOrBuiltin("incbin::Skin4/graphics/cursors/dimensions.txt", cursors));
    // The first line is the number of rows that follow, 5, one for each cursor picture in
    // kPictures. The two numbers after a name fall inside that picture: "mouseresize.png,8,6" lies
    // within its 20 by 11 pixels.
    EXPECT_EQ(cursors, "5\r\nnormal.png,0,0\r\nmouseover.png,5,0\r\nmousedown.png,5,0\r\nmouseresize.png,8,6\r\nibar.png,4,8\r\n");
    // The numbers after a name go in width and height pairs, as the header says, for a grid of
    // three by three pieces read row by row. For "panel" the top row is 2,2 then 5,2 then 2,2, so
    // the widths add up to 2 + 5 + 2 = 9; the heights down the left side are 2, 5 and 2, again 9,
    // which is the 9 by 9 of panel.png. For "window" the sums are 4 + 9 + 4 = 17 and 2 + 4 + 4 =
    // 10, the 17 by 10 of window.png. Resizing such a picture therefore touches kPictures and this
    // text together.
    const std::string expected =
        "name,w,h\r\n"
        "panel,2,2,5,2,2,2,2,5,5,5,2,5,2,2,5,2,2,2\r\n"
        "window,4,2,9,2,4,2,4,4,9,4,4,4,4,4,9,4,4,4\r\n"
        "window caption,7,5,3,5,7,5,4,9,9,9,4,9,2,2,13,2,2,2\r\n"
        "button,4,4,3,4,4,4,2,13,7,13,2,13,4,4,3,4,4,4\r\n"
        "textbox,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3\r\n"
        "6,6,4,6,6,6,2,4,12,4,2,4,6,6,4,6,6,6\r\n"
        "4,7,7,7,2,2,12,2,2,2,7,7,2,7,7,7\r\n"
        "3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3\r\n"
        "checkbox,2,2,9,2,2,2,2,9,9,9,2,9,2,2,9,2,2,2\r\n"
        "scrollbar,4,4,7,4,4,4,2,7,11,7,2,7,4,4,7,4,4,4\r\n"
        "scrollbar button,4,4,7,4,4,4,2,7,11,7,2,7,4,4,7,4,4,4\r\n"
        "scrollbar background,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"
        "label,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3\r\n"
        "listbox,2,2,5,2,2,2,2,5,5,5,2,5,2,2,5,2,2,2\r\n"
        "combobox,6,6,5,6,3,6,2,15,11,15,1,15,6,6,5,6,3,6\r\n"
        "combobox button,3,6,5,6,6,6,1,15,11,15,2,15,3,6,5,6,6,6\r\n"
        "combobox drop,2,2,5,2,2,2,2,5,5,5,2,5,2,2,5,2,2,2\r\n"
        "progressbar,2,3,5,3,2,3,3,3,3,3,3,3,2,3,5,3,2,3\r\n"
        "slider,1,1,2,1,1,1,1,2,2,2,1,2,1,1,2,1,1,1\r\n"
        "spinner,1,1,1,1,1,1,1,9,9,9,1,9,1,1,1,1,1,1\r\n"
        "tabber,7,5,3,5,7,5,4,10,9,10,4,10,2,1,13,1,2,1\r\n"
        "mltextbox,2,2,5,2,2,2,2,5,5,5,2,5,2,2,5,2,2,2\r\n"
        "mclistbox,2,2,5,2,2,2,2,5,5,5,2,5,2,2,5,2,2,2\r\n"
        "mclistbox button,3,3,2,3,1,3,2,1,3,1,1,1,2,1,3,1,1,1\r\n"
        "6,6,1,6,1,6,3,2,4,2,1,2,2,1,5,1,1,1\r\n"
        "4,4,3,4,4,4,2,13,7,13,2,13,4,4,3,4,4,4\r\n";
    EXPECT_EQ(dims, expected);
}
}  // namespace
