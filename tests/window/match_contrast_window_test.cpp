// Every text of a watched match is readable (contrast_steps.h), on a 1280 x
// 960 and a 1280 x 720 interface: the match preview, the live match with each
// page of its left panel and each view of its right one, paused and running,
// and the box score after the siren. In the small scenario at Birch, whose
// gold markers take dark numbers (outlined in white when see-through), and in
// the default world at Melbourne, whose white jumper takes white numbers: a
// number drawn on a jumper or on a club's colours (the interchange cards, the
// markers on the pitch, the score map) reads whatever the club's colours, and
// the markers' numbers whatever their switches (Force White Numbers,
// Transparent Players) are set to, in whatever order they were set. Each
// screen leaves a screenshot named with the interface's height.
#include "contrast_steps.h"

#include "match/engine/engine.h"
#include "screens/panels.h"
#include "views/box_score.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

#include <string>
#include <utility>
#include <vector>

namespace {

struct MatchWorld {
    const char *name;
    bool defaultWorld;
    const char *club;  // the item of the club list ("" the first offered)
};

const MatchWorld kWorlds[] = {
    {"SmallScenario", false, "Birch Test Club Trials"},
    {"DefaultWorldAtMelbourne", true, "Melbourne Quolls"},
};

class MatchContrastTest : public ContrastSteps, public ::testing::WithParamInterface<MatchWorld> {
protected:
    // What the live screen shows in turn: a page of the left panel or a view
    // of the right one (by its button), paused or running.
    struct Look {
        std::string page;    // "" none: a view
        const char *button;  // the view's button, or null
        bool paused;
        const char *tick = nullptr;     // a check box of the page ticked (or unticked) first
        const char *setting = nullptr;  // the markers' setting it leaves
    };
    static std::vector<Look> Looks()
    {
        std::vector<Look> looks;
        for (bool paused : {true, false}) {
            for (const char *page : {"Stats", "Scores", "Actions", "Interchange"})
                looks.push_back({page, nullptr, paused});
            for (const char *view :
                 {"btnMatchScoringChart", "btnMatchPlayerStats", "btnMatchTeamTactics", "btnMatchShowPitch"})
                looks.push_back({"", view, paused});
            if (!paused) continue;
            // Over the pitch, the markers' switches each ticked and unticked:
            // every setting of the two, the numbers read on their outlines.
            const std::pair<const char *, const char *> switches[] = {{"chkForceWhite", "white see-through"},
                                                                      {"chkOpacity", "white opaque"},
                                                                      {"chkForceWhite", "club opaque"},
                                                                      {"chkOpacity", "club see-through"}};
            for (const auto &[box, setting] : switches)
                looks.push_back({"Actions", nullptr, paused, box, setting});
        }
        return looks;
    }
    static std::string Named(const Look &look)
    {
        return std::string("live ") + (look.button ? look.button + 3 : look.page.c_str()) +
               (look.paused ? " paused" : " running") + (look.setting ? std::string(" ") + look.setting : "");
    }
};

TEST_P(MatchContrastTest, ThePreviewTheLiveMatchAndTheBoxScoreAreReadable)
{
    const MatchWorld &world = GetParam();
    const CareerChoice choice{"", world.club};
    if (world.defaultWorld)
        ASSERT_NO_FATAL_FAILURE(StartDefaultCareer("Match Contrast", choice));
    else
        ASSERT_NO_FATAL_FAILURE(StartCareer("Match Contrast", choice));
    if (*world.club) {
        ASSERT_EQ(activeUserTeam->name + " " + activeUserTeam->nickname, world.club);
    }
    std::printf("interface %d x %d, %s\n", guiWidth, guiHeight, activeUserTeam->name.c_str());
    ASSERT_NO_FATAL_FAILURE(
        ContinueUntilReached([] { return currentFixture && Shown("pnlGame"); }, "the preview of the club's match"));
    const TFixture *fixture = currentFixture;
    CheckAndShoot("preview");

    // The ball's ten trail markers fade out behind it by design: their "B" is no text to read.
    allowed = {"lblBall"};
    auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>("tabMatchStats");
    ASSERT_NE(tabs, nullptr);
    const std::vector<Look> looks = Looks();
    size_t next = 0;
    watchFastest_ = false;  // the looks set the pace: paused, or running at a speed that draws each tick
    int settle = -1;  // frames to draw before the look; -1 the look not begun
    PlayWatching([&] {
        const TEngine *g = TEngine::game;
        if (!g || Shown("btnMatchExit")) return;
        if (next >= looks.size()) {
            TEngine::gamespeed = 0;  // the rest of the match at the fastest speed, through the breaks
            TEngine::gamepaused = 0;
            return;
        }
        TEngine::gamespeed = 1;
        if (g->quartertime <= 0) return;
        const Look &look = looks[next];
        TEngine::gamepaused = look.paused ? 1 : 0;
        if (settle < 0) {
            if (look.button)
                GUI.QueueEvent(ifsoGUI_Event{shell::Gadget(look.button), ifsoGUI_EVENT_CLICK, 0, 0, 0});
            else
                EXPECT_TRUE(driver->SwitchTab(tabs, look.page));
            if (look.tick) {
                auto *box = shell::GadgetAs<ifsoGUI_CheckBox>(look.tick);
                const int was = box ? box->GetChecked() : -1;
                EXPECT_TRUE(box && driver->Tick(box)) << look.tick;
                EXPECT_TRUE(box && box->GetChecked() != was) << look.tick;
            }
            settle = 3;
            return;
        }
        if (settle-- > 0) return;
        inFrame = true;
        CheckAndShoot(Named(look));
        inFrame = false;
        ++next;
        settle = -1;
        if (next == looks.size()) TEngine::gamepaused = 0;
    });
    EXPECT_EQ(next, looks.size()) << "the match's pages were not all looked at";

    // The box score of the match, opened from the league's matches.
    shell::HideAllPanels();
    shell::Show("pnlMain");
    LoadBoxScore(fixture);
    app.MainLoopFrame();
    ASSERT_TRUE(Shown("pnlBoxScore"));
    CheckAndShoot("box score");
    std::printf("%d screens, %d texts checked, %d covered\n", pages, checked, covered);
}

INSTANTIATE_TEST_SUITE_P(Worlds, MatchContrastTest, ::testing::ValuesIn(kWorlds),
                         [](const ::testing::TestParamInfo<MatchWorld> &info) { return std::string(info.param.name); });

}  // namespace
