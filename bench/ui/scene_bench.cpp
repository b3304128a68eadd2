// Frame time of the reference scene (a busy interface frame) at 1280 x 960:
// on the offscreen software target, and in a real window with OpenGL when a
// display is there (run under xvfb-run for a virtual one).
#include "gfx/reference_scene.h"
#include "gfx/renderer.h"
#include "gfx/ui_files.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

void Setup()
{
    static const bool done = [] {
        RegisterUiBuiltinFiles();
        return true;
    }();
    (void)done;
}

void BM_ReferenceSceneOffscreen(benchmark::State &state)
{
    Setup();
    auto r = gfx::Renderer::CreateOffscreen(1280, 960);
    gfx::DrawReferenceScene(*r);  // first frame uploads the textures
    for (auto _ : state) {
        gfx::DrawReferenceScene(*r);
        r->Present();
    }
}
BENCHMARK(BM_ReferenceSceneOffscreen)->Unit(benchmark::kMillisecond);

void BM_ReferenceSceneOpenGL(benchmark::State &state)
{
    Setup();
    gfx::WindowOptions options;
    options.vsync = false;  // measure the drawing, not the display's refresh
    std::string error;
    auto r = gfx::Renderer::OpenWindow(options, &error);
    if (!r) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    state.SetLabel(r->DriverName());
    gfx::DrawReferenceScene(*r);
    for (auto _ : state) {
        gfx::DrawReferenceScene(*r);
        // Wait for the GPU so the figure is the whole frame, not just queued calls.
        r->ReadPixels(gfx::Rect{0, 0, 1, 1});
        r->Present();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
}
BENCHMARK(BM_ReferenceSceneOpenGL)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
