// kallendra: the game. It runs in the folder of its executable, where
// "Settings/" and "GameMedia/" lie.
#include "platform/core/folders.h"
#include "platform/sdl/message_box.h"
#include "screens/game_shell.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {
void PrintHelp()
{
    std::printf(
        "Usage: kallendra [options]\n"
        "  --screenshot FILE  start, draw a few frames, save them as a PNG picture and end\n"
        "  --version          print the version and exit\n"
        "  --help             print this help and exit\n");
}
}  // namespace

int main(int argc, char **argv)
{
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--version") {
            std::printf("kallendra %s\n", KALLENDRA_VERSION);
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
            continue;
        }
        std::fprintf(stderr, "kallendra: unknown option '%s' (try --help)\n", arg.c_str());
        return 2;
    }
    platform::UseExecutableFolderAsWorkingFolder();
    try {
        shell::GameShell shell;
        std::string error;
        if (!shell.StartUp(shell::ShellOptions{}, &error)) {
            std::fprintf(stderr, "kallendra: cannot open the window: %s\n", error.c_str());
            std::fflush(stderr);
            // Shown too where a desktop can show it at all (it fails at once
            // where none can).
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kallendra 2020", platform::MessageBoxText(error).c_str(),
                                     nullptr);
            SDL_Quit();
            return 1;
        }
        int code = 0;
        if (!screenshot.empty()) {
            shell.RunFrames(3);
            // The last frame drawn, before it is presented again.
            shell.Renderer().Clear();
            shell.MainLoopFrame();
            code = shell.Renderer().SaveScreenshot(screenshot) ? 0 : 1;
        } else {
            code = shell.Run();
        }
        shell.ShutDown();
        SDL_Quit();
        return code;
    } catch (const std::exception &e) {
        // Nothing handled it: the text goes to the error stream and the program ends with -1.
        std::fprintf(stderr, "%s\n", e.what());
        return -1;
    }
}
