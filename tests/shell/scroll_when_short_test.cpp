// A panel that keeps its own place and size scrolls only where what it may
// show reaches below it or below its page: it is then cut to the page, and
// widened by the bar where the bar would cover its content and the page has
// room. Where everything fits it is left exactly as built. Content moved
// after the panel was measured (a row added above it pushing it down) is
// measured where it lies then.
#include "shell_fixture.h"

#include "kit/panel.h"
#include "shell/generated_rows.h"
#include "shell/scroll_holder.h"

#include <string>

namespace {

struct Case {
    const char *name;
    int panelX, panelY, panelW, panelH;  // in a borderless page of 600 x 300
    int childX, childY, childW;          // a 24-line child
    bool childHidden;
    int movedToY;      // where the child moves once the panel was measured (-1: it stays)
    int wantW, wantH;  // the panel after
    bool wantsBar;     // its content can be scrolled
};

const Case kCases[] = {
    {"fits", 0, 0, 400, 200, 10, 150, 100, false, -1, 400, 200, false},
    {"reaches below itself", 0, 0, 400, 200, 10, 250, 100, false, -1, 400, 200, true},
    {"a hidden child shown later counts", 0, 0, 400, 200, 10, 250, 100, true, -1, 400, 200, true},
    {"reaches below its page", 0, 50, 400, 300, 10, 280, 100, false, -1, 400, 250, true},
    {"taller than its page, its content inside", 0, 50, 400, 300, 10, 176, 100, false, -1, 400, 300, false},
    // The bar (16 and a gap of 2) would cover the child's right end.
    {"widened by the bar", 0, 0, 400, 200, 300, 250, 100, false, -1, 418, 200, true},
    {"no room to widen", 200, 0, 400, 200, 300, 250, 100, false, -1, 400, 200, true},
    {"wider than its page: cut to it, its bar shown", 100, 0, 700, 200, 10, 250, 100, false, -1, 500, 200, true},
    {"wider than its page, its content inside", 100, 0, 700, 200, 10, 150, 100, false, -1, 700, 200, false},
    {"moved below itself later", 0, 0, 400, 200, 10, 150, 100, false, 250, 400, 200, true},
    {"moved below its page later", 0, 50, 400, 300, 10, 176, 100, false, 280, 400, 250, true},
    {"moved back inside later: as built", 0, 50, 400, 300, 300, 280, 100, false, 150, 400, 300, false},
};

TEST_F(ShellTest, APanelScrollsOnlyWhereItsContentReachesBelowItOrItsPage)
{
    Start();
    using namespace shell;
    int n = 0;
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string k = std::to_string(n++);
        const std::string page = "pnlProbePage" + k, panel = "pnlProbe" + k;
        const GadgetRow rows[] = {
            MadeRow(Kind::Panel, page, nullptr, 0, 0, 600, 300, "", kNoBorder),
            MadeRow(Kind::Panel, panel, KeepText(page), c.panelX, c.panelY, c.panelW, c.panelH, "", kNoBorder),
            MadeRow(Kind::Button, "btnProbe" + k, KeepText(panel), c.childX, c.childY, c.childW, 24, "Probe",
                    c.childHidden ? uint32_t{kHidden} : uint32_t{0}),
        };
        BuildLayout(rows);
        ScrollWhenShort(panel);
        auto *built = GadgetAs<ifsoGUI_Panel>(panel);
        ASSERT_NE(built, nullptr);
        if (c.movedToY >= 0) {
            ifsoGUI_Base *child = Gadget("btnProbe" + k);
            child->Move(child->x, c.movedToY);
            built->ScrollTo(0);  // lays the panel out again, as a frame does
        }
        EXPECT_EQ(built->x, c.panelX);
        EXPECT_EQ(built->y, c.panelY);
        EXPECT_EQ(built->w, c.wantW);
        EXPECT_EQ(built->h, c.wantH);
        if (c.childHidden) Gadget("btnProbe" + k)->SetVisible(1);
        built->ScrollTo(1000);
        EXPECT_EQ(built->ScrollY() > 0, c.wantsBar) << "scrolled " << built->ScrollY();
        built->ScrollTo(0);
        Gadget(page)->SetVisible(0);
    }
}

}  // namespace
