#pragma once
#include <string>

namespace platform {

enum class MessageKind { Information, Warning, Error };

// A message box over the game window (SDL's). With no display, or headless
// mode on, the message goes to the standard error stream instead, so it never
// blocks a test.
void ShowMessageBox(const std::string &title, const std::string &text, MessageKind kind = MessageKind::Information);

// The system's box (SDL's on X11) breaks lines only where the text does and
// grows as wide as its longest line, past the screen's edges if need be. It
// draws in the display's first 12-point face, on a usual X server the
// misc-fixed 7x13, with 15 pixels each side: a line of 100 characters is 730
// pixels wide, and stays inside 1280 in any face of up to 12 pixels a
// character (a 100-dpi server's 17- and 18-pixel faces are 9 to 12).
inline constexpr int kMessageBoxLineChars = 100;
// The text as the system's box is given it: broken between words (a long
// path after a "/") into lines of at most kMessageBoxLineChars characters.
std::string MessageBoxText(const std::string &text);

// Where a message goes when the system box cannot open (no dialog helper on
// the display): the game's own dialog. It returns at once, but holds the
// window as the system's box does: nothing under it acts until the player
// answers it. True when it was shown.
using MessageBoxFallback = bool (*)(const std::string &title, const std::string &text, MessageKind kind);
void SetMessageBoxFallback(MessageBoxFallback fallback);

// Headless: never open a box. On by default until a window exists; tests keep
// it on.
void SetMessageBoxHeadless(bool headless);
bool MessageBoxHeadless();

}  // namespace platform
