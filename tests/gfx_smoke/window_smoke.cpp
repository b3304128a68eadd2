// Opens a real window with the OpenGL driver, draws the reference scene,
// saves a screenshot and ends. Run under a display (ctest uses Xvfb).
#include "gfx/reference_scene.h"
#include "gfx/renderer.h"
#include "gfx/ui_files.h"

#include <SDL.h>

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    const std::string out = argc > 1 ? argv[1] : "window_smoke.png";
    RegisterUiBuiltinFiles();
    gfx::WindowOptions options;
    options.driver = gfx::Driver::OpenGL;
    std::string error;
    auto renderer = gfx::Renderer::OpenWindow(options, &error);
    if (!renderer) {
        std::fprintf(stderr, "window smoke: %s\n", error.c_str());
        return 1;
    }
    std::printf("window smoke: driver %s, output %d x %d\n", renderer->DriverName().c_str(), renderer->OutputWidth(),
                renderer->OutputHeight());
    if (renderer->DriverName() != "opengl")
        std::printf("window smoke: OpenGL was not available, SDL chose %s\n", renderer->DriverName().c_str());
    // A few frames, as the main loop would run them.
    for (int frame = 0; frame < 3; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        if (!gfx::DrawReferenceScene(*renderer)) {
            std::fprintf(stderr, "window smoke: scene resources missing\n");
            return 1;
        }
        if (frame == 2 && !renderer->SaveScreenshot(out)) {
            std::fprintf(stderr, "window smoke: cannot save %s\n", out.c_str());
            return 1;
        }
        renderer->Present();
    }
    const gfx::PixelBuffer shot = renderer->ReadPixels(gfx::Rect{0, 0, 1, 1});
    std::printf("window smoke: screenshot %s\n", out.c_str());
    renderer.reset();
    SDL_Quit();
    return shot.Empty() ? 1 : 0;
}
