/*
 * Translates SDL events into the kit's input records and connects the kit to SDL's clipboard.
 * ifsoGUI_FeedSDLEvent fills one record per event, using the helpers for modifiers, buttons,
 * positions and keys, and passes it to GUI.Input before returning true. Events it rejects return
 * false and never reach the kit.
 */
#include "kit/sdl_input.h"

#include "gfx/renderer.h"
#include "kit/manager.h"

#include <SDL.h>

namespace {
// The KMOD masks cover the left and right key of a pair, so either one sets the kit's flag.
int Mods(Uint16 sdlMods)
{
    int mods = 0;
    if (sdlMods & KMOD_SHIFT) mods |= ifsoGUI_MOD_SHIFT;
    if (sdlMods & KMOD_CTRL) mods |= ifsoGUI_MOD_CONTROL;
    if (sdlMods & KMOD_ALT) mods |= ifsoGUI_MOD_ALT;
    return mods;
}

int Button(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    // Extra buttons give 0, which makes ifsoGUI_FeedSDLEvent refuse the event.
    default: return 0;
    }
}

void ToInterface(int wx, int wy, int &x, int &y)
{
    // Without a renderer there is no scaling to undo, so window positions pass through unchanged.
    if (gfx::Renderer *r = gfx::CurrentRenderer())
        r->WindowToInterface(wx, wy, x, y);
    else {
        x = wx;
        y = wy;
    }
}
}  // namespace

int ifsoGUI_KeyFromSDL(int key, int mods)
{
    namespace K = ifsoGUI_Key;
    // Named keys are matched before the Control rule, so they keep their own code whatever
    // modifiers are held.
    switch (key) {
    case SDLK_BACKSPACE: return K::Backspace;
    case SDLK_TAB: return K::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return K::Enter;
    case SDLK_ESCAPE: return K::Escape;
    case SDLK_DELETE: return K::Delete;
    case SDLK_LEFT: return K::Left;
    case SDLK_RIGHT: return K::Right;
    case SDLK_UP: return K::Up;
    case SDLK_DOWN: return K::Down;
    case SDLK_HOME: return K::Home;
    case SDLK_END: return K::End;
    case SDLK_INSERT: return K::Insert;
    case SDLK_PAGEUP: return K::PageUp;
    case SDLK_PAGEDOWN: return K::PageDown;
    default: break;
    }
    // Control with a letter has no text of its own: it becomes the control code.
    if ((mods & ifsoGUI_MOD_CONTROL) && key >= SDLK_a && key <= SDLK_z)
        return key - SDLK_a + 1;
    return 0;
}

bool ifsoGUI_FeedSDLEvent(const SDL_Event &e)
{
    ifsoGUI_Input in;
    // The current modifier state serves the events that carry none of their own; the key case
    // replaces it.
    in.mods = Mods(static_cast<Uint16>(SDL_GetModState()));
    switch (e.type) {
    case SDL_MOUSEMOTION:
        in.kind = ifsoGUI_Input::MouseMove;
        ToInterface(e.motion.x, e.motion.y, in.x, in.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        in.kind = e.type == SDL_MOUSEBUTTONDOWN ? ifsoGUI_Input::MouseDown : ifsoGUI_Input::MouseUp;
        in.button = Button(e.button.button);
        if (in.button == 0)
            return false;
        ToInterface(e.button.x, e.button.y, in.x, in.y);
        break;
    case SDL_MOUSEWHEEL:
        in.kind = ifsoGUI_Input::Wheel;
        // SDL reports a flipped wheel with its sign reversed, so negating it restores the usual
        // direction.
        in.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        in.kind = e.type == SDL_KEYDOWN ? ifsoGUI_Input::KeyDown : ifsoGUI_Input::KeyUp;
        // The modifiers stored with the key event are those that held when it happened. They must
        // be set before the key is translated, which depends on Control.
        in.mods = Mods(e.key.keysym.mod);
        in.key = ifsoGUI_KeyFromSDL(e.key.keysym.sym, in.mods);
        // Only a key press without a code is refused. A release is passed on even with key 0.
        if (in.key == 0 && in.kind == ifsoGUI_Input::KeyDown)
            return false;  // its character comes as text
        break;
    case SDL_TEXTINPUT:
        in.kind = ifsoGUI_Input::Text;
        in.text = e.text.text;
        break;
    default:
        return false;
    }
    GUI.Input(in);
    return true;
}

void ifsoGUI_UseSDLClipboard()
{
    GUI.GetClipboard = [] {
        std::string text;
        // SDL allocates this string and the caller must release it with SDL_free, hence the copy
        // first. A null result leaves the text empty, as a std::string cannot be built from null.
        if (char *t = SDL_GetClipboardText()) {
            text = t;
            SDL_free(t);
        }
        return text;
    };
    // SDL takes a C string, so the text ends at its first zero byte.
    GUI.SetClipboard = [](const std::string &text) { SDL_SetClipboardText(text.c_str()); };
}
