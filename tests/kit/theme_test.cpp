/*
 * Parses small theme texts held in memory and looks at the dimensions and pointers they give,
 * including short, empty and refused input. The last test goes through GUI.LoadTheme with a folder
 * that cannot be read.
 */
#include "kit/manager.h"
#include "kit/theme.h"

#include <gtest/gtest.h>

namespace {
// A named row holds a key and 18 numbers; listbox adds one flag and mclistbox two, in both cases
// of the letter. The second "panel" row is all nines, so a lookup that took the later row would
// show at once.
const char *kDimensions =
    "name,w,h\r\n"
    "panel,2,2,5,2,2,2,2,5,5,5,2,5,2,2,5,2,2,2\r\n"
    "window caption,7,5,3,5,7,5,4,9,9,9,4,9,2,2,13,2,2,2\r\n"
    "textbox,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3\r\n"
    "6,6,4,6,6,6,2,4,12,4,2,4,6,6,4,6,6,6\r\n"
    "listbox,2,2,5,2,2,2,2,5,5,5,2,5,2,2,5,2,2,2,t\r\n"
    "mclistbox,2,2,5,2,2,2,2,5,5,5,2,5,2,2,5,2,2,2,T,t\r\n"
    "panel,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9\r\n";
}  // namespace

TEST(KitTheme, FirstMatchingLineWinsAndNumberedRowsNeverMatch)
{
    ifsoGUI_Theme theme;
    ASSERT_TRUE(theme.ParseDimensions(kDimensions));
    const ifsoGUI_Dimensions *panel = theme.Find("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->metrics[2], 5);  // the first "panel" line, not the later one
    EXPECT_EQ(panel->metrics[9], 5);
    ASSERT_NE(theme.Find("window caption"), nullptr);
    EXPECT_EQ(theme.Find("window caption")->metrics[14], 13);
    EXPECT_EQ(theme.Find("combobox"), nullptr);
    // The header's "w" and "h" are not numbers, so its row is still found by its first word but
    // holds zeros.
    EXPECT_EQ(theme.Find("name")->metrics[0], 0);  // ...and the header reads as zeros
}

TEST(KitTheme, TilingFlagsFollowTheNumbers)
{
    ifsoGUI_Theme theme;
    ASSERT_TRUE(theme.ParseDimensions(kDimensions));
    // The first flag after the numbers sets the sides, the second the centre; a row without flags
    // leaves both false.
    struct Case { const char *key; bool sides, centre; };
    for (const Case &c : {Case{"panel", false, false}, Case{"listbox", true, false}, Case{"mclistbox", true, true}}) {
        const ifsoGUI_Dimensions *d = theme.Find(c.key);
        ASSERT_NE(d, nullptr) << c.key;
        EXPECT_EQ(d->tileSides, c.sides) << c.key;
        EXPECT_EQ(d->tileCenter, c.centre) << c.key;
    }
}

TEST(KitTheme, ShortOrBrokenLinesReadAsZeros)
{
    ifsoGUI_Theme theme;
    // "x" is no number and the row stops there, so metrics[1] and the last one, metrics[17], both
    // read 0. A bare word still makes an entry, but a wholly empty text is a failure.
    ASSERT_TRUE(theme.ParseDimensions("button,4,x\nempty\n,,,\n"));
    EXPECT_EQ(theme.Find("button")->metrics[0], 4);
    EXPECT_EQ(theme.Find("button")->metrics[1], 0);
    EXPECT_EQ(theme.Find("button")->metrics[17], 0);
    EXPECT_NE(theme.Find("empty"), nullptr);
    EXPECT_FALSE(theme.ParseDimensions(""));
}

TEST(KitTheme, PointerListGivesFivePointersWithHotSpots)
{
    ifsoGUI_Theme theme;
    ASSERT_TRUE(theme.ParsePointers("5\r\nnormal.png,0,0\r\nmouseover.png,5,0\r\nmousedown.png,5,0\r\n"
                                    "mouseresize.png,8,6\r\nibar.png,4,8\r\n"));
    ASSERT_EQ(theme.pointers.size(), 5u);
    EXPECT_EQ(theme.pointers[ifsoGUI_POINTER_RESIZE].file, "mouseresize.png");
    EXPECT_EQ(theme.pointers[ifsoGUI_POINTER_RESIZE].hotX, 8);
    EXPECT_EQ(theme.pointers[ifsoGUI_POINTER_IBAR].hotY, 8);
}

TEST(KitTheme, PointerListKeepsToItsCountAndRefusesPaths)
{
    ifsoGUI_Theme theme;
    std::string error;
    // The path line is dropped with a message yet the parse succeeds, and it takes no place in the
    // count of 2: normal.png comes first and two pointers are still kept.
    EXPECT_TRUE(theme.ParsePointers("2\n../../etc/passwd,0,0\nnormal.png,1,2\nover.png,0,0\nextra.png,0,0\n", &error));
    ASSERT_EQ(theme.pointers.size(), 2u);
    EXPECT_EQ(theme.pointers[0].file, "normal.png");
    EXPECT_NE(error.find("refused"), std::string::npos);
    EXPECT_FALSE(theme.ParsePointers(""));
}

TEST(KitTheme, MissingThemeFolderIsReportedAndLeavesGadgetsUsable)
{
    std::string error;
    EXPECT_FALSE(GUI.LoadTheme("/nonexistent/theme", &error));
    EXPECT_NE(error.find("Could not load"), std::string::npos);
    EXPECT_TRUE(GUI.Theme().pointers.empty());
}
