// Every label a player can read is readable: the real program in a real
// window (ctest runs it on a 1280 x 960 and a 1280 x 720 interface), a career
// of the small scenario, each menu's screen and every page of every tabbed
// holder on it walked by clicks as a user walks them, a free agent's page and
// a club's player's page opened from their lists; and in the default world
// the user's club's pages and a player's page of every club, in its colours.
// On each page every shown label's text colour is held against what it is
// drawn on: the colour the frame shows most under the label's text (its own
// fill, or the banner, panel or picture behind it), found by drawing the page
// once more without the captions. The contrast ratio (relative luminances,
// (L1 + 0.05) / (L2 + 0.05)) must be at least 3:1: the floor for large text
// and for the parts of a control a user must make out. The pages' own pairs
// (black on the skin's light panels, a club's colours) clear it; black on the
// navy of a banner (1.6:1) does not. Each page leaves a screenshot named with
// the interface's height.
#include "market_steps.h"

#include "gfx/color.h"
#include "kit/label.h"
#include "kit/tabber.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/shell_state.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Hex(gfx::Color c)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

class ContrastWindowTest : public MarketWindowSteps {
protected:
    // The part of a gadget on screen: inside the interface and every container above it.
    static bool VisibleRect(const ifsoGUI_Base *g, int &x0, int &y0, int &x1, int &y1)
    {
        g->AbsoluteRect(x0, y0);
        x1 = x0 + g->w;
        y1 = y0 + g->h;
        const auto cut = [&](int ox, int oy, int w, int h) {
            x0 = std::max(x0, ox);
            y0 = std::max(y0, oy);
            x1 = std::min(x1, ox + w);
            y1 = std::min(y1, oy + h);
        };
        cut(0, 0, guiWidth, guiHeight);
        for (const ifsoGUI_Base *c = g->Container(); c; c = c->Container()) {
            int ox, oy;
            c->AbsoluteRect(ox, oy);
            cut(ox, oy, c->w, c->h);
        }
        return x1 - x0 >= 4 && y1 - y0 >= 4;
    }

    static uint32_t Key(gfx::Color c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }
    static gfx::Color FromKey(uint32_t k) { return {uint8_t(k >> 16), uint8_t(k >> 8), uint8_t(k), 255}; }

    // What the text is drawn on: the colour most shown, in the frame drawn
    // without the text, under the pixels the text changed; where it changed
    // none (text the colour of its ground), the colour most of the rectangle shows.
    static gfx::Color Ground(const gfx::PixelBuffer &with, const gfx::PixelBuffer &without, int x0, int y0, int x1,
                             int y1)
    {
        std::map<uint32_t, int> under, all;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const gfx::Color back = without.Get(x, y);
                ++all[Key(back)];
                if (with.Get(x, y) != back) ++under[Key(back)];
            }
        const std::map<uint32_t, int> &counts = under.empty() ? all : under;
        uint32_t best = 0;
        int most = -1;
        for (const auto &[colour, n] : counts)
            if (n > most) best = colour, most = n;
        return FromKey(best);
    }

    static void ShownLabels(ifsoGUI_Base *g, std::vector<ifsoGUI_Label *> &out)
    {
        if (!g->IsShown()) return;
        if (auto *label = dynamic_cast<ifsoGUI_Label *>(g))
            if (label->Caption.find_first_not_of(" \t\r\n") != std::string::npos && label->Alpha > 0.0f)
                out.push_back(label);
        for (ifsoGUI_Base *c : g->Children) ShownLabels(c, out);
    }

    gfx::PixelBuffer Frame()
    {
        app.Renderer().Clear();
        app.MainLoopFrame();
        return app.Renderer().ReadPixels();
    }

    // Labels left as the scenario draws them: a club's own number colour on a
    // jumper of two colours reads on one of them (Perth's white on gold and navy).
    std::set<std::string> allowed;

    // Every shown label of the page below the minimum, one line each.
    std::vector<std::string> Unreadable(const std::string &page)
    {
        const gfx::PixelBuffer with = Frame();
        std::vector<ifsoGUI_Label *> labels;
        for (ifsoGUI_Base *top : GUI.TopLevel()) ShownLabels(top, labels);
        // The same frame with every caption taken away, then given back.
        std::vector<std::string> captions;
        for (ifsoGUI_Label *label : labels) {
            captions.push_back(label->Caption);
            label->Caption.clear();
        }
        const gfx::PixelBuffer without = Frame();
        for (size_t i = 0; i < labels.size(); ++i) labels[i]->Caption = captions[i];
        std::vector<std::string> low;
        for (const ifsoGUI_Label *label : labels) {
            int x0, y0, x1, y1;
            if (!VisibleRect(label, x0, y0, x1, y1) || allowed.count(label->Name)) continue;
            ++checked;
            const gfx::Color ground = Ground(with, without, x0, y0, x1, y1);
            const double ratio = gfx::ContrastRatio(label->TextColor, ground);
            if (ratio < gfx::kReadableContrast) {
                char figure[16];
                std::snprintf(figure, sizeof figure, "%.2f", ratio);
                low.push_back(page + ": " + label->Name + " \"" + label->Caption + "\" " + Hex(label->TextColor) +
                              " on " + Hex(ground) + " = " + figure + ":1");
            }
        }
        return low;
    }

    void Check(const std::string &page)
    {
        ++pages;
        for (const std::string &line : Unreadable(page)) ADD_FAILURE() << line;
    }

    // The first shown tabber not yet being walked, in tree order (an outer
    // holder before the holders on its pages).
    static ifsoGUI_Tabber *NextTabber(ifsoGUI_Base *g, const std::set<const ifsoGUI_Tabber *> &walking)
    {
        if (!g->IsShown()) return nullptr;
        if (auto *t = dynamic_cast<ifsoGUI_Tabber *>(g); t && !walking.count(t)) return t;
        for (ifsoGUI_Base *c : g->Children)
            if (ifsoGUI_Tabber *t = NextTabber(c, walking)) return t;
        return nullptr;
    }

    // Every combination of pages of the tabbed holders shown, by clicks on
    // their headers; each page reached is checked.
    void WalkPages(const std::string &path, std::set<const ifsoGUI_Tabber *> walking = {})
    {
        ifsoGUI_Tabber *tabber = nullptr;
        for (ifsoGUI_Base *top : GUI.TopLevel())
            if (!tabber) tabber = NextTabber(top, walking);
        if (!tabber) {
            Check(path);
            Shot(std::to_string(guiHeight) + "_" + Flat(path));
            return;
        }
        walking.insert(tabber);
        for (int i = 0; i < tabber->GetTabCount(); ++i) {
            if (!driver->SwitchTab(tabber, i)) continue;  // a header the page does not offer now
            app.MainLoopFrame();
            WalkPages(path + " > " + tabber->GetTabCaption(i), walking);
            if (HasFatalFailure()) return;
        }
    }

    static std::string Flat(const std::string &path)
    {
        std::string out;
        for (char c : path) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return out;
    }

    int checked = 0, pages = 0;
};

// A free agent's header on the navy banner.
TEST_F(ContrastWindowTest, AFreeAgentsHeaderIsReadableOnTheBanner)
{
    StartCareer("Window Contrast");
    if (HasFatalFailure()) return;
    ASSERT_NE(OpenAFreeAgent(), nullptr);
    ASSERT_EQ(activePlayer->team, nullptr);
    EXPECT_EQ(Text("lblPlayerName", 1), "Unattached");
    Shot(std::to_string(guiHeight) + "_free_agent");
    const std::vector<std::string> low = Unreadable("free agent's page");
    for (const std::string &line : low) ADD_FAILURE() << line;
    std::printf("%d labels checked\n", checked);
}

// Every page of every menu, and a club's player's page.
TEST_F(ContrastWindowTest, EveryLabelOnEveryPageIsReadable)
{
    StartCareer("Window Contrast");
    if (HasFatalFailure()) return;
    for (const char *menu : {"btnGame", "btnLeague", "btnTeam", "btnCoach", "btnPlayer"}) {
        Click(menu);
        if (HasFatalFailure()) return;
        WalkPages(std::string(menu).substr(3));
        if (HasFatalFailure()) return;
    }
    ASSERT_NE(OpenAFreeAgent(), nullptr);
    WalkPages("Free agent");
    OpenFromPlayerList("All Players");
    if (HasFatalFailure()) return;
    WalkPages("A listed player");
    std::printf("%d pages walked, %d labels checked\n", pages, checked);
    EXPECT_GT(pages, 30) << "the walk missed the screens' pages";
}

// The default world's real clubs: the user's club's pages, and the page of a
// player of every club of the league, each in his club's two colours.
TEST_F(ContrastWindowTest, EveryClubsColoursReadInTheDefaultWorld)
{
    StartDefaultCareer("Window Contrast Clubs");
    if (HasFatalFailure()) return;
    allowed = {"pnlPlayerSelectionClicker"};
    for (const char *menu : {"btnTeam", "btnCoach"}) {
        Click(menu);
        if (HasFatalFailure()) return;
        WalkPages(std::string(menu).substr(3));
        if (HasFatalFailure()) return;
    }
    Click("btnLeague");
    SwitchTo("tabLeague", "Players");
    Pick("cmbLeaguePlayerList", "All Players");
    auto *players = shell::GadgetAs<ifsoGUI_MCListBox>("mclLeaguePlayerListCurrent");
    ASSERT_NE(players, nullptr);
    std::set<const TTeam *> seen;
    std::vector<int> ids;
    for (int r = 0; r < players->NumRows; ++r) {
        const TPlayer *p = TPlayer::FindById(shell::RowId(players, r));
        if (p && p->team && seen.insert(p->team).second) ids.push_back(p->id);
    }
    EXPECT_GE(ids.size(), 18u);
    for (int id : ids) {
        Click("btnLeague");
        SwitchTo("tabLeague", "Players");
        Pick("cmbLeaguePlayerList", "All Players");
        const int row = RowOfId(players, id);
        ASSERT_GE(row, 0);
        players->SetTopItem(row);  // the scroll bar dragged: the wheel is slow over 800 rows
        ClickCell(players, 1, row);
        ASSERT_TRUE(Shown("pnlPlayer")) << "row " << row << " of " << players->NumRows << ": "
                                        << players->GetCellValueString(1, row) << ", top " << players->TopItem;
        ASSERT_TRUE(activePlayer && activePlayer->team);
        Check(activePlayer->team->name + "'s player");
    }
    Shot(std::to_string(guiHeight) + "_last_club_player");
    std::printf("%d pages walked, %d labels checked\n", pages, checked);
}

}  // namespace
