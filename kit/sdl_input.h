#pragma once
#include "kit/event.h"

union SDL_Event;

// Turns one SDL event into kit input (pointer moves, buttons, wheel, keys,
// typed text) and hands it to GUI.Input. Pointer positions are converted to
// interface pixels through the current renderer. False for events the kit
// does not take (window and quit events stay with the caller).
bool ifsoGUI_FeedSDLEvent(const SDL_Event &event);

// The kit's key code for an SDL key with the modifiers held; 0 for keys that
// arrive as typed text instead (letters, digits, the space bar) or none.
int ifsoGUI_KeyFromSDL(int sdlKeycode, int mods);

// Installs SDL's clipboard as the kit's clipboard.
void ifsoGUI_UseSDLClipboard();
