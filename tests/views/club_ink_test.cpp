// Every text drawn on a club's colours reads at 3:1 on what it lies on (its
// outline where it has one): the markers on the pitch under every setting of
// the Force White Numbers and Transparent Players boxes, ticked and unticked
// in either order, the score panel, the numbers on the interchange cards and
// the text of a generated logo in each shield style. For the colours of every
// club the game ships and colours a user may set (equal, near-equal, dark on
// dark, light on light, pure black).
#include "match_views_fixture.h"

#include "common/table.h"
#include "gfx/color.h"
#include "gfx/recolour.h"
#include "gfx/image_loader.h"
#include "kit/check_box.h"
#include "kit/image_button.h"
#include "kit/label.h"
#include "kit/tabber.h"
#include "views/club_images.h"
#include "views/jumper_ink.h"
#include "views/live_match.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct ClubColours {
    std::string name, fg, bg, jumpertype;
};

// Colours a user can give a club in the editor.
const ClubColours kUserColours[] = {
    {"white on white", "FFFFFF", "FFFFFF", "Plain"},   {"yellow on yellow", "FFFF00", "FFFF00", "Plain"},
    {"near-equal", "FFFFFF", "F2F2F2", "Hoops"},       {"dark on dark", "000080", "1A1A1A", "Plain"},
    {"light on light", "FFD700", "FFFFC0", "Stripes"}, {"grey on grey", "808080", "808080", "Sash"},
    {"black on black", "000000", "000000", "Plain"},   {"black on white", "FFFFFF", "000000", "Plain"},
    {"white on black", "000000", "FFFFFF", "Yoke"},
};

const char *const kShieldStyles[] = {"Plain", "Stripes", "Sash",  "Panel", "Hoops",
                                     "V",     "Yoke",    "Wings", "Plain-Logo-Reversed"};

std::vector<ClubColours> ShippedAndUserColours()
{
    const Table clubs = ReadTable(std::string(KALLENDRA_SOURCE_DIR) + "/GameMedia/Data/2020/Clubs.csv");
    std::vector<ClubColours> all;
    const auto column = [&](const char *name) {
        return static_cast<size_t>(std::find(clubs.header.begin(), clubs.header.end(), name) - clubs.header.begin());
    };
    for (const TableRow &row : clubs.rows)
        all.push_back({row.Text(column("name")), row.Text(column("fgcolor")), row.Text(column("bgcolor")),
                       row.Text(column("jumpertype"))});
    all.insert(all.end(), std::begin(kUserColours), std::end(kUserColours));
    return all;
}

gfx::Color Opaque(gfx::Color c) { return {c.r, c.g, c.b, 255}; }

gfx::Color OtherExtreme(gfx::Color ink)
{
    const gfx::Color black{0, 0, 0, 255}, white{255, 255, 255, 255};
    return gfx::ContrastRatio(ink, black) >= gfx::ContrastRatio(ink, white) ? black : white;
}

uint32_t Key(gfx::Color c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

gfx::Color MostOf(const std::map<uint32_t, int> &counts)
{
    uint32_t best = 0;
    int most = -1;
    for (const auto &[colour, n] : counts)
        if (n > most) best = colour, most = n;
    return {uint8_t(best >> 16), uint8_t(best >> 8), uint8_t(best), 255};
}

// How the text of a generated logo reads: the colour of its solid pixels
// against the colour most shown round them where the label is laid.
double LogoTextContrast(const gfx::PixelBuffer &logo, const std::string &text)
{
    const gfx::PixelBuffer mask = RenderLogoLabel(text, "FFFFFF", "000000");
    const gfx::Color solid{0, 0, 0, 255}, clear{255, 255, 255, 255};
    const int t = (80 - mask.Width()) / 2;
    std::map<uint32_t, int> ink, ground;
    for (int y = 0; y < mask.Height() && y + 10 < logo.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) {
            const int sx = x + t + 1;
            if (sx < 0 || sx >= std::min(80, logo.Width())) continue;
            const gfx::Color m = mask.Get(x, y);
            if (m == solid) ++ink[Key(logo.Get(sx, y + 10))];
            else if (m == clear) ++ground[Key(logo.Get(sx, y + 10))];
        }
    if (ink.empty() || ground.empty()) return 0.0;
    return gfx::ContrastRatio(MostOf(ink), MostOf(ground));
}

class ClubInkTest : public MatchViewsTest {
protected:
    void SetUp() override
    {
        MatchViewsTest::SetUp();
        SetClubImageFolder(std::string(KALLENDRA_SOURCE_DIR) + "/GameMedia/Images/");
        home->usercontrolled = 1;
        userMatchSide = 0;
        for (int slot = 0; slot < 4; ++slot) {
            OnGround(0, slot, 10.0f + slot, 20.0f, 10 + slot);
            OnGround(1, slot, 40.0f + slot, 60.0f, 30 + slot);
        }
    }
    void TearDown() override
    {
        SetClubImageFolder("GameMedia/Images/");
        MatchViewsTest::TearDown();
    }

    // Both clubs in the colours; they clash, so the away side wears them swapped.
    void Dress(const ClubColours &c)
    {
        for (TTeam *club : {home, away}) {
            club->fgcolor = c.fg;
            club->bgcolor = c.bg;
            club->jumpertype = c.jumpertype;
            club->clash = "same";
            club->logoText = "MELB";
            CreateJumperImage(club);
        }
    }

    void Tick(const char *box)
    {
        auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>("tabMatchStats");
        ASSERT_NE(tabs, nullptr);
        ASSERT_TRUE(driver->SwitchTab(tabs, "Actions"));
        shell.MainLoopFrame();
        auto *check = shell::GadgetAs<ifsoGUI_CheckBox>(box);
        ASSERT_NE(check, nullptr);
        const int was = check->GetChecked();
        ASSERT_TRUE(driver->Tick(check)) << box;
        shell.MainLoopFrame();
        ASSERT_NE(check->GetChecked(), was) << box;
    }

    // Each marker's number reads on its outline, the other extreme of its
    // colour, which a see-through marker always has; an opaque one without
    // an outline reads on its fill. What is wrong, one line per marker.
    static std::string MarkersNotReading(bool forcedWhite)
    {
        const auto hex = [](gfx::Color c) {
            char text[8];
            std::snprintf(text, sizeof text, "%02x%02x%02x", c.r, c.g, c.b);
            return std::string(text);
        };
        std::string wrong;
        int count = 0;
        const auto &markers = shell::GadgetsNamed("lblPlayerLabel");
        if (markers.size() != 44) return std::to_string(markers.size()) + " markers";
        for (size_t k = 0; k < markers.size(); ++k) {
            const auto *m = dynamic_cast<const ifsoGUI_Label *>(markers[k]);
            if (!m) return "marker " + std::to_string(k) + " is no label";
            const gfx::Color ink = Opaque(m->TextColor), halo = Opaque(m->TextHalo), fill = Opaque(m->Color);
            const std::string at = "marker " + std::to_string(k) + " (" + hex(ink) + " on " + hex(fill) + "): ";
            if (forcedWhite && ink != gfx::Color{255, 255, 255, 255})
                wrong += at + "not white\n";
            else if (m->TextHalo.a == 0 && m->Alpha < 1.0f)
                wrong += at + "see-through without an outline\n";
            else if (m->TextHalo.a > 0 && halo != OtherExtreme(ink))
                wrong += at + "outline " + hex(halo) + "\n";
            else if (m->TextHalo.a == 0 && gfx::ContrastRatio(ink, fill) < gfx::kReadableContrast)
                wrong += at + "no outline and unreadable\n";
            else
                continue;
            if (++count == 3) break;  // the first few tell the fault
        }
        return wrong;
    }
};

TEST_F(ClubInkTest, MarkersReadUnderEverySettingOfTheSwitchesInEitherOrder)
{
    // Each box ticked and unticked, one order and the other: the four
    // settings reached both ways.
    const std::vector<std::vector<const char *>> orders = {
        {"chkForceWhite", "chkOpacity", "chkForceWhite", "chkOpacity"},
        {"chkOpacity", "chkForceWhite", "chkOpacity", "chkForceWhite"},
    };
    for (const ClubColours &c : ShippedAndUserColours()) {
        SCOPED_TRACE(c.name + " (" + c.fg + " on " + c.bg + ")");
        Dress(c);
        for (const auto &order : orders) {
            SetupMatchScreen(game);
            shell.MainLoopFrame();
            EXPECT_EQ(MarkersNotReading(false), "") << "at the start";
            bool white = false;
            std::string ticked;
            for (const char *box : order) {
                ASSERT_NO_FATAL_FAILURE(Tick(box));
                ticked += std::string(" ") + box;
                if (std::string(box) == "chkForceWhite") white = !white;
                EXPECT_EQ(MarkersNotReading(white), "") << "after" << ticked;
            }
        }
    }
}

// The boxes keep their ticks from one match to the next, and the next match
// starts in the clubs' ink whatever Force White Numbers shows. From each
// setting the last match left, every switch pressed changes only what it
// names: Transparent Players the markers' alpha (and their outlines), never
// the numbers' ink; Force White Numbers the ink, white or the clubs', never
// the alpha; Manual Interchanges neither.
TEST_F(ClubInkTest, ASwitchChangesOnlyWhatItNamesWhateverTheLastMatchLeft)
{
    struct Look {
        std::vector<gfx::Color> ink;
        std::vector<float> alpha;
    };
    const auto look = [] {
        Look l;
        for (const ifsoGUI_Base *m : shell::GadgetsNamed("lblPlayerLabel")) {
            l.ink.push_back(Opaque(m->TextColor));
            l.alpha.push_back(m->Alpha);
        }
        return l;
    };
    const auto checked = [](const char *box) { return shell::GadgetAs<ifsoGUI_CheckBox>(box)->GetChecked() == 1; };
    const char *const switches[] = {"chkOpacity", "chkForceWhite", "chkManualInterchanges"};
    // The boxes the last match left changed from how the program starts, one
    // setting a bit of `left`.
    for (const ClubColours &c : {kUserColours[0], kUserColours[3], kUserColours[4], kUserColours[7]}) {
        Dress(c);
        for (int left = 0; left < 8; ++left) {
            for (const char *pressed : switches) {
                std::string setting = c.name + ", left changed:";
                SetupMatchScreen(game);  // the last match
                for (int b = 0; b < 3; ++b) {
                    if (left & (1 << b)) {
                        ASSERT_NO_FATAL_FAILURE(Tick(switches[b]));
                        setting += std::string(" ") + switches[b];
                    }
                }
                SCOPED_TRACE(setting + "; pressed " + pressed);
                SetupMatchScreen(game);  // the next one
                shell.MainLoopFrame();
                const Look before = look();
                ASSERT_EQ(before.ink.size(), 44u);
                for (size_t k = 0; k < 44; ++k) {
                    bool swapped = k >= 22;
                    EXPECT_EQ(before.ink[k], MarkerInk(k < 22 ? home : away, swapped, before.alpha[k]))
                        << "marker " << k << ": the match starts in the clubs' ink";
                }
                const int manual = manualInterchanges;
                ASSERT_NO_FATAL_FAILURE(Tick(pressed));
                const Look after = look();
                const std::string name = pressed;
                for (size_t k = 0; k < 44; ++k) {
                    const bool onGround = k % 22 < 4;  // the fixture's players stand in slots 0 to 3
                    if (name == "chkOpacity") {
                        EXPECT_EQ(after.ink[k], before.ink[k]) << "marker " << k << ": the ink changed";
                        const float alpha = checked("chkOpacity") ? 0.4f : 1.0f;
                        EXPECT_EQ(after.alpha[k], onGround ? alpha : before.alpha[k]) << "marker " << k;
                    } else {
                        EXPECT_EQ(after.alpha[k], before.alpha[k]) << "marker " << k << ": the alpha changed";
                        const bool white = name == "chkForceWhite" && checked("chkForceWhite");
                        const gfx::Color ink = white ? gfx::Color{255, 255, 255, 255} : before.ink[k];
                        EXPECT_EQ(after.ink[k], ink) << "marker " << k;
                    }
                }
                EXPECT_EQ(manualInterchanges, name == "chkManualInterchanges" ? 1 - manual : manual);
                EXPECT_EQ(MarkersNotReading(name == "chkForceWhite" && checked("chkForceWhite")), "");
                for (int b = 0; b < 3; ++b) {  // back as the program starts
                    if (checked(switches[b]) != (b == 0)) {
                        ASSERT_NO_FATAL_FAILURE(Tick(switches[b]));
                    }
                }
            }
        }
    }
}

TEST_F(ClubInkTest, ScorePanelAndInterchangeNumbersRead)
{
    for (const ClubColours &c : ShippedAndUserColours()) {
        SCOPED_TRACE(c.name + " (" + c.fg + " on " + c.bg + ")");
        Dress(c);
        SetupMatchScreen(game);
        for (const char *name : {"lblHometeamscore", "lblHometeamscoredesc", "lblAwayteamscore", "lblAwayteamname"}) {
            const ifsoGUI_Base *g = shell::Gadget(name);
            ASSERT_NE(g, nullptr);
            EXPECT_GE(gfx::ContrastRatio(Opaque(g->TextColor), Opaque(g->Color)), gfx::kReadableContrast) << name;
        }
        const gfx::ImagePtr jumper = ImageOf(home->imgJumper);
        ASSERT_NE(jumper, nullptr);
        for (int slot = 0; slot < 4; ++slot) {
            const auto &cards = shell::GadgetsNamed("pnlPlayerInterchange");
            ASSERT_GT(cards.size(), static_cast<size_t>(3 * slot + 2));
            const ifsoGUI_Base &picture = *cards[static_cast<size_t>(3 * slot + 1)];
            const ifsoGUI_Base &number = *cards[static_cast<size_t>(3 * slot + 2)];
            EXPECT_EQ(number.GetText(), std::to_string(10 + slot));
            EXPECT_GE(gfx::ContrastRatio(Opaque(number.TextColor), UnderNumber(jumper, picture, number)),
                      gfx::kReadableContrast)
                << "slot " << slot;
        }
    }
}

TEST_F(ClubInkTest, ALogosTextReadsInEveryStyle)
{
    for (const ClubColours &c : ShippedAndUserColours()) {
        Dress(c);
        for (const char *style : kShieldStyles) {
            SCOPED_TRACE(c.name + " (" + c.fg + " on " + c.bg + ") " + style);
            CreateLogoImage(home, style);
            const gfx::ImagePtr logo = ImageOf(home->imgLogo);
            ASSERT_NE(logo, nullptr);
            EXPECT_GE(LogoTextContrast(logo->Pixels(), home->logoText), gfx::kReadableContrast);
        }
    }
}

// Where the club's own colours read, the logo is the one drawn in them: the
// label of the text in the second colour on the first (the other way round
// when reversed), laid on the shield in the club's colours.
TEST_F(ClubInkTest, AShippedClubsLogoIsDrawnInItsOwnColours)
{
    for (const ClubColours &c : ShippedAndUserColours()) {
        Dress(c);
        for (const char *style : kShieldStyles) {
            const bool reversed = std::string(style) == "Plain-Logo-Reversed";
            const std::string &fill = reversed ? c.bg : c.fg, &ink = reversed ? c.fg : c.bg;
            gfx::Color f, i;
            ASSERT_TRUE(gfx::ParseHexColor(fill, f) && gfx::ParseHexColor(ink, i));
            if (gfx::ContrastRatio(f, i) < gfx::kReadableContrast || f == gfx::Color{0, 0, 0, 255} ||
                i == gfx::Color{0, 0, 0, 255})
                continue;  // colours a user set, which do not read as they are
            SCOPED_TRACE(c.name + " " + style);
            const gfx::ImagePtr templ = gfx::LoadImageChecked(ClubImageFolder() + "Logos/Generic/" + style + ".png");
            ASSERT_NE(templ, nullptr);
            gfx::PixelBuffer expected = templ->Pixels();
            gfx::RecolourShield(expected, c.fg, c.bg);
            gfx::LayLogoLabel(expected, RenderLogoLabel(home->logoText, fill, ink));
            CreateLogoImage(home, style);
            ASSERT_NE(ImageOf(home->imgLogo), nullptr);
            EXPECT_TRUE(ImageOf(home->imgLogo)->Pixels() == expected);
        }
    }
}

}  // namespace
