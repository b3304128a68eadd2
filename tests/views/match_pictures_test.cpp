// Pictures of the match screens drawn offscreen over a career of the tiny
// world: the preview, a moment of play and the box score. They are kept in
// the temporary folder for a look, and checked for what must be seen.
#include "tests/shell/match_screen_fixture.h"

#include "gfx/image_io.h"
#include "shell/gadgets/combobox.h"
#include "screens/panels.h"
#include "views/box_score.h"
#include "world/records/league.h"
#include "tests/support/scratch_path.h"

#include <filesystem>

namespace {

std::string PicturePath(const char *name)
{
    return ScratchPath(name).string();
}

// Share of the pixels of a rectangle near a colour.
double ShareNear(const gfx::PixelBuffer &shot, int x0, int y0, int w, int h, gfx::Color c, int tolerance)
{
    int near = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const gfx::Color p = shot.Get(x, y);
            if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance)
                ++near;
        }
    return static_cast<double>(near) / (w * h);
}

// The ticks of a full quarter of the match's league.
int QuarterTicks(const TEngine &g)
{
    return g.hometeam && g.hometeam->league ? g.hometeam->league->quarterlength * 480 : 20 * 480;
}

TEST_F(MatchScreenTest, PicturesOfThePreviewAMomentOfPlayAndTheBoxScore)
{
    StartCareer();
    ASSERT_TRUE(ReachMatchDay());
    shell.MainLoopFrame();
    const gfx::PixelBuffer preview = shell.Renderer().ReadPixels();
    ASSERT_TRUE(gfx::SavePng(PicturePath("kallendra_match_preview.png"), preview));

    gfx::PixelBuffer play;
    Watcher w;
    bool taken = false;
    w.onFrame = [&](Watcher &me) {
        // Some way into the second quarter, at the normal speed.
        const TEngine *g = TEngine::game;
        if (!taken && g && g->quarter == 2 && g->quartertime < QuarterTicks(*g) - 40) {
            shell.MainLoopFrame();
            play = shell.Renderer().ReadPixels();
            taken = true;
            me.playQuarter = 0;  // the rest at once
        }
    };
    w.playQuarter = 2;
    TFixture *f = currentFixture;
    WatchFromPreview(w);
    ASSERT_TRUE(taken);
    ASSERT_TRUE(gfx::SavePng(PicturePath("kallendra_match_play.png"), play));
    // The pitch is green where the right panel shows it.
    EXPECT_GT(ShareNear(play, 700, 300, 200, 200, gfx::Color{76, 150, 60, 255}, 60), 0.5);

    shell::HideAllPanels();
    shell::Show("pnlMain");
    LoadBoxScore(f);
    shell.MainLoopFrame();
    const gfx::PixelBuffer box = shell.Renderer().ReadPixels();
    ASSERT_TRUE(gfx::SavePng(PicturePath("kallendra_box_score.png"), box));

    // The team tactics in place of the pitch.
    shell::HideAllPanels();
    shell::Show("pnlMatchScoreBug");
    shell::Show("pnlMatchLeft");
    shell::Show("pnlMatchRight");
    QueueClick("btnMatchTeamTactics");
    shell.MainLoopFrame();
    EXPECT_TRUE(Shown("pnlGameTeamTactics"));
    // Each row shows the user club's own choice.
    for (int row = 2; row < 10; ++row)
        EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbTacticArray2", row)->GetSelectedData(),
                  activeUserTeam->tacticvalues[static_cast<size_t>(row)])
            << row;
    shell.MainLoopFrame();
    ASSERT_TRUE(gfx::SavePng(PicturePath("kallendra_match_tactics.png"), shell.Renderer().ReadPixels()));
}

}  // namespace
