// A list of 5,000 rows draws only its visible rows: the frame cost of a full
// players list, and of the league's statistics list scrolled, must stay far
// below a frame (aim: under 2 ms offscreen).
#include "gfx/interface_fonts.h"
#include "gfx/renderer.h"
#include "gfx/ui_files.h"
#include "shell/gadgets/mcl_core.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {
// Derives from MCListCore so that the constructor can set the size and name members directly; it
// adds and overrides nothing else, so what is timed is the core list's own code.
struct BenchList : MCListCore {
    BenchList(int width, int height)
    {
        w_ = width;
        h_ = height;
        name_ = "mclBench";
    }
};

// The constructor's order matters: SetFont and SetListFont use fontExpressway14, so they must come
// after LoadInterfaceFonts.
struct Fixture {
    std::unique_ptr<gfx::Renderer> renderer;
    std::unique_ptr<BenchList> list;
    Fixture()
    {
        RegisterUiBuiltinFiles();
        renderer = gfx::Renderer::CreateOffscreen(1280, 960);
        LoadInterfaceFonts();
        renderer->SetFont(fontExpressway14);
        list = std::make_unique<BenchList>(1196, 672);
        list->SetListFont(fontExpressway14.get());
        const char *labels[] = {"#", "Player", "Pos", "Age", "Skill", "Ctr", "Salary", "Role", "Status", "Morale"};
        const int widths[] = {24, 160, 50, 40, 50, 50, 80, 100, 100, 100};
        for (int c = 0; c < 10; ++c)
            list->AddColumn(labels[c], widths[c], 0, "", -1);
        list->SetShowColumnHeaders(1);
        // The first column repeats 1 to 50 (rows 0 and 50 both show 1), while the player name
        // holds the row number, so the rows do not all carry the same text.
        for (int r = 0; r < 5000; ++r)
            list->AddRowWithData({std::to_string(r % 50 + 1), "Player " + std::to_string(r), "C", "23", "71", "2",
                                  "$250,000", "Starter", "Fit", "Happy"},
                                 -1);
        // One selected row and one with a background of its own, both near the top, put these two
        // cases among the rows drawn when the list stands at its start.
        list->SetSelected(3, 1);
        list->SetRowBackgroundColor(5, 200, 230, 200);
    }
};

// Built on the first call and kept for the whole run. The library may call a benchmark function
// several times with growing iteration counts, and the static keeps those calls from filling the
// list again. Callers fetch it before their timed loop, so building it is not measured.
Fixture &Shared()
{
    static Fixture f;
    return f;
}

// The league's player statistics list: its sixteen columns and font, a
// season's figures of 5,000 players.
struct StatisticsList {
    std::unique_ptr<BenchList> list;
    StatisticsList()
    {
        Shared();  // the renderer and fonts
        list = std::make_unique<BenchList>(1148, 612);
        list->SetListFont(fontExpressway14B.get());
        const char *labels[] = {"#",     "Player", "Team", "Pos", "Games", "Kicks", "HBs", "Disp",
                                "Avg",   "MKs",    "Goals", "BHs", "HOs",  "Tkl",   "FF",  "FA"};
        // Column 1 is 160 wide, column 0 is 24 and the other fourteen are 40, which makes 24 + 160
        // + 560 = 744 and fits in the list's width of 1148.
        for (int c = 0; c < 16; ++c) list->AddColumn(labels[c], c == 1 ? 160 : c == 0 ? 24 : 40, 0, "", -1);
        list->SetShowColumnHeaders(1);
        for (int r = 0; r < 5000; ++r)
            list->AddRowWithData({std::to_string(r % 50 + 1), "Player " + std::to_string(r), "MQU", "C",
                                  std::to_string(r % 23), "212", "180", "392", "17.04", "61", "23", "14", "0",
                                  "48", "12", "9"},
                                 -1);
    }
};

void BM_ScrollStatisticsList(benchmark::State &state)
{
    static StatisticsList stats;
    Fixture &f = Shared();
    int top = 0;
    for (auto _ : state) {
        stats.list->SetTopItem(top);
        f.renderer->Clear();
        stats.list->Draw(*f.renderer, 42, 110);
        // Jumps far down the list each frame: 0, 977, 1954, 2931, 3908, 4885, then 5862 - 5000 =
        // 862. As 977 and 5000 share no factor, each start row comes up once in 5,000 frames
        // before one repeats.
        top = (top + 977) % 5000;
    }
    state.counters["rows"] = stats.list->NumRows;
    state.counters["visible"] = stats.list->VisibleRows;
}
BENCHMARK(BM_ScrollStatisticsList)->Unit(benchmark::kMillisecond);

void BM_DrawFullList(benchmark::State &state)
{
    Fixture &f = Shared();
    int top = 0;
    for (auto _ : state) {
        f.list->SetTopItem(top);
        f.renderer->Clear();
        f.list->Draw(*f.renderer, 42, 110);
        top = (top + 977) % 5000;
    }
    state.counters["rows"] = f.list->NumRows;
    state.counters["visible"] = f.list->VisibleRows;
}
BENCHMARK(BM_DrawFullList)->Unit(benchmark::kMillisecond);

// Times emptying and refilling together. It changes the shared list, leaving shorter texts in the
// cells, so it is registered after BM_DrawFullList, which in the library's default order then
// still draws the rows Fixture made.
void BM_RefillList(benchmark::State &state)
{
    Fixture &f = Shared();
    for (auto _ : state) {
        f.list->RemoveAllRows();
        for (int r = 0; r < 5000; ++r)
            f.list->AddRowWithData({std::to_string(r), "Player", "C", "23", "71", "2", "$1", "R", "S", "M"}, -1);
    }
}
BENCHMARK(BM_RefillList)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
