#include "platform/sdl/message_box.h"

#include "common/text_wrap.h"

#include <SDL.h>

#include <cstdio>

namespace platform {

namespace {
bool g_headless = true;
MessageBoxFallback g_fallback = nullptr;
}  // namespace

void SetMessageBoxHeadless(bool headless) { g_headless = headless; }
void SetMessageBoxFallback(MessageBoxFallback fallback) { g_fallback = fallback; }
bool MessageBoxHeadless() { return g_headless; }

std::string MessageBoxText(const std::string &text)
{
    return WrapText(text, kMessageBoxLineChars, CharacterCount);
}

void ShowMessageBox(const std::string &title, const std::string &text, MessageKind kind)
{
    if (!g_headless && SDL_WasInit(SDL_INIT_VIDEO)) {
        Uint32 flags = kind == MessageKind::Error     ? SDL_MESSAGEBOX_ERROR
                       : kind == MessageKind::Warning ? SDL_MESSAGEBOX_WARNING
                                                      : SDL_MESSAGEBOX_INFORMATION;
        SDL_Window *parent = SDL_GL_GetCurrentWindow();
        if (SDL_ShowSimpleMessageBox(flags, title.c_str(), MessageBoxText(text).c_str(), parent) == 0)
            return;
        // The player must see it even so: in the game's own dialog (and,
        // as without a display, on the standard error stream).
        if (g_fallback)
            g_fallback(title, text, kind);
    }
    // No display (or a test): the message must still be seen, and must not wait.
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
}

}  // namespace platform
