// The real program in a real window (under Xvfb when there is no display):
// while nothing on screen moves, the frame loops of a watched match sleep
// until input comes instead of drawing the same frame over and over, and a
// press wakes them at once.
#include "window_fixture.h"

#include "common/frontend.h"
#include "match/engine/engine.h"
#include "platform/core/clock.h"
#include "screens/panels.h"
#include "shell/shell_state.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdint>
#include <cstdio>

namespace {

// A press of the left button at a window point, pushed from SDL's timer
// thread as the player's hand would make it.
struct TimedPress {
    int x = 0, y = 0;
    Uint32 window = 0;
    std::atomic<int64_t> pushedAt{0};  // platform::Millisecs() when pushed, 0 before
};

// Processor time this program has used, in ms.
int64_t CpuMs()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const auto ms = [](const timeval &t) { return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(use.ru_utime) + ms(use.ru_stime);
}

Uint32 PushPress(Uint32, void *param)
{
    auto *press = static_cast<TimedPress *>(param);
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = press->window;
            e.motion.x = press->x;
            e.motion.y = press->y;
        } else {
            e.button.windowID = press->window;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = press->x;
            e.button.y = press->y;
        }
        SDL_PushEvent(&e);
    }
    press->pushedAt = platform::Millisecs();
    return 0;  // once
}

class WaitingWindowTest : public RealWindowTest {
protected:
    void TearDown() override
    {
        TEngine::gamepaused = 0;
        TEngine::gamespeed = 20;
        RealWindowTest::TearDown();
    }
    // The live match's controls on screen, as during a watched match.
    void ShowMatchControls()
    {
        shell::HideAllPanels();
        shell::Hide("pnlMain");
        for (const char *panel : {"pnlMatchScoreBug", "pnlMatchLeft", "pnlMatchRight"}) shell::Show(panel);
        app.MainLoopFrame();
    }
    // The window point of the middle of a gadget.
    void WindowPoint(std::string_view name, TimedPress &press)
    {
        ifsoGUI_Base *g = shell::Gadget(name);
        ASSERT_NE(g, nullptr);
        int px = 0, py = 0;
        ASSERT_TRUE(driver->PointOn(g, px, py)) << name;
        SDL_Window *window = app.Renderer().Window();
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        press.x = px * ww / guiWidth;
        press.y = py * wh / guiHeight;
        press.window = SDL_GetWindowID(window);
    }
};

TEST_F(WaitingWindowTest, APausedMatchDrawsNoFramesUntilInputAndAPressResumesItAtOnce)
{
    ShowMatchControls();
    TEngine::gamepaused = 1;  // a quarter break, or the final siren
    TimedPress press;
    ASSERT_NO_FATAL_FAILURE(WindowPoint("btnMatchPause", press));
    constexpr int kQuietMs = 1500;  // nobody touches anything
    ASSERT_NE(SDL_AddTimer(kQuietMs, &PushPress, &press), 0) << SDL_GetError();
    const uint64_t before = app.Renderer().Presents();
    const int64_t start = platform::Millisecs(), cpuBefore = CpuMs();
    FE().WaitWhileMatchPaused();
    const int64_t end = platform::Millisecs(), cpu = CpuMs() - cpuBefore;
    std::printf("paused for %lld ms: %llu frames, %lld ms of processor time\n", static_cast<long long>(end - start),
                static_cast<unsigned long long>(app.Renderer().Presents() - before), static_cast<long long>(cpu));
    EXPECT_EQ(TEngine::gamepaused, 0) << "the press on the pause button resumes the match";
    // A frame at the start, one at each second's look and one for the press.
    EXPECT_LE(app.Renderer().Presents() - before, 6u) << "frames drawn while nothing moved";
    ASSERT_GT(press.pushedAt, 0);
    EXPECT_LT(end - press.pushedAt, 400) << "the press resumed the match late";
    Shot("resumed");
}

TEST_F(WaitingWindowTest, ATickAtTheSlowestSpeedDrawsItsFrameOnceAndWaitsTheRest)
{
    ShowMatchControls();
    TEngine::gamepaused = 0;
    TEngine::gamespeed = 100;  // "1x"
    constexpr int kTicks = 10;
    const uint64_t before = app.Renderer().Presents();
    const int64_t start = platform::Millisecs();
    for (int t = 0; t < kTicks; ++t) FE().WaitMatchTick(TEngine::gamespeed);
    const int64_t spent = platform::Millisecs() - start;
    EXPECT_GE(spent, kTicks * 100 - 20) << "the pace of the match changed";
    EXPECT_LE(app.Renderer().Presents() - before, static_cast<uint64_t>(kTicks * 2)) << "frames drawn while nothing moved";
}

}  // namespace
