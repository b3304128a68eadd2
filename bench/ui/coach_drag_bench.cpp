// Dragging a player across the coach screen's selection board: each frame
// of the main loop while the button is held (the floating panel follows the
// pointer over the board and the list, every gadget is drawn and presented)
// and the frame of the drop (the side changed, the slots and the list's
// colours refreshed). A career at a club of the default world, entered as
// the program enters it (the main frame above the coach screen), offscreen.
// Aim: under 8 ms a frame.
#include "career/new_game.h"
#include "common/random.h"
#include "kit/kit.h"
#include "screens/game_shell.h"
#include "screens/drag_and_drop.h"
#include "shell/layout.h"
#include "screens/new_game_flow.h"
#include "screens/panels.h"
#include "shell/shell_state.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

struct World {
    shell::GameShell shell;
    bool ok = false;
};

World &Setup()
{
    static World *world = [] {
        auto *w = new World;
        namespace fs = std::filesystem;
        // The shell finds its pictures in GameMedia/ beside it: the sources' folder.
        fs::current_path(KALLENDRA_SOURCE_DIR);
        const fs::path dir = fs::temp_directory_path() / "kallendra_coach_drag_bench";
        fs::create_directories(dir / "Settings");
        shell::ShellOptions options;
        options.offscreen = true;
        options.settingsPath = (dir / "Settings" / "Settings.txt").string();
        options.documentsFolder = (dir / "Documents").string();
        options.fatalEndsProgram = false;
        if (!w->shell.StartUp(options))
            return w;
        SetDataRoot(KALLENDRA_SOURCE_DIR "/GameMedia/Data");
        SetScenarioRoot(KALLENDRA_SOURCE_DIR "/GameMedia/Data");
        SeedRand(11);
        SeedCRand(1);
        NewGameOptions o;
        o.scenario = "2020";
        o.clubId = 1;
        o.coachFirstName = "Casey";
        o.coachLastName = "Jones";
        // The program's own road into a career: the world, then the coach
        // and the main frame with the coach screen open.
        loaddirectory = o.scenario;
        currentYear = ReadScenarioYear(o.scenario, currentYear);
        shell::BuildWorldAndAskForCoach(0, o);
        shell::OpenNewCareer(o);
        if (!activeUserTeam)
            return w;
        shell::GadgetAs<ifsoGUI_Tabber>("tabCoach")->SetCurrentTab(1);
        w->shell.RunFrames(2);
        int listed = 0;
        for (const TPlayer *p : TPlayer::list) listed += p->team == activeUserTeam;
        std::printf("coach drag bench: %s, %d players listed\n", activeUserTeam->name.c_str(), listed);
        w->ok = true;
        return w;
    }();
    return *world;
}

void Pointer(ifsoGUI_Input::Kind kind, int x, int y)
{
    ifsoGUI_Input in;
    in.kind = kind;
    in.x = x;
    in.y = y;
    in.button = 1;
    GUI.Input(in);
}

// A fit player of the club outside the side.
TPlayer *Outsider()
{
    for (TPlayer *p : TPlayer::list)
        if (p->team == activeUserTeam && p->injury == 0) {
            bool selected = false;
            for (const TPlayer *s : activeUserTeam->selection) selected = selected || s == p;
            if (!selected) return p;
        }
    return nullptr;
}

// The pointer sweeps from the list over the whole board and back while a
// player is held: one step and one frame per iteration.
void BM_DragFrame(benchmark::State &state)
{
    World &w = Setup();
    TPlayer *held = w.ok ? Outsider() : nullptr;
    if (!held) {
        state.SkipWithError("no career");
        return;
    }
    const int fromX = 300, toX = guiWidth - 80, y0 = 260, y1 = guiHeight - 120;
    Pointer(ifsoGUI_Input::MouseMove, fromX, y0);
    Pointer(ifsoGUI_Input::MouseDown, fromX, y0);
    shell::StartDrag(shell::kDragSelection, held);
    int step = 0;
    for (auto _ : state) {
        const int t = step++ % 200;
        const int k = t < 100 ? t : 200 - t;
        Pointer(ifsoGUI_Input::MouseMove, fromX + (toX - fromX) * k / 100, y0 + (y1 - y0) * ((k * 7) % 100) / 100);
        w.shell.MainLoopFrame();
    }
    Pointer(ifsoGUI_Input::MouseUp, fromX, y0);
    w.shell.MainLoopFrame();
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The frame that drops the held player on a slot of the board.
void BM_DropFrame(benchmark::State &state)
{
    World &w = Setup();
    if (!w.ok) {
        state.SkipWithError("no career");
        return;
    }
    int slot = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TPlayer *held = Outsider();
        ifsoGUI_Base *target = shell::Gadget("pnlPlayerSelectionClicker", 3 * (slot++ % 18) + 2);
        int ax, ay;
        target->AbsoluteRect(ax, ay);
        Pointer(ifsoGUI_Input::MouseMove, ax + 20, ay + 20);
        Pointer(ifsoGUI_Input::MouseDown, ax + 20, ay + 20);
        shell::StartDrag(shell::kDragSelection, held);
        Pointer(ifsoGUI_Input::MouseUp, ax + 20, ay + 20);
        state.ResumeTiming();
        w.shell.MainLoopFrame();
    }
}
BENCHMARK(BM_DropFrame)->Unit(benchmark::kMillisecond);

// The same screen with nothing held, and the frame with the coach screen
// hidden (the background and the main frame alone): the drag's own share.
void BM_BoardFrameAtRest(benchmark::State &state)
{
    World &w = Setup();
    if (!w.ok) {
        state.SkipWithError("no career");
        return;
    }
    const bool hidden = state.range(0) == 1;
    shell::SetShown("pnlCoach", !hidden);
    for (auto _ : state) w.shell.MainLoopFrame();
    shell::Show("pnlCoach");
}
BENCHMARK(BM_BoardFrameAtRest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
