#pragma once
#include <string>

namespace platform {

enum class MessageKind { Information, Warning, Error };

// A message box over the game window (SDL's). With no display, or headless
// mode on, the message goes to the standard error stream instead, so it never
// blocks a test.
void ShowMessageBox(const std::string &title, const std::string &text, MessageKind kind = MessageKind::Information);

// Where a message goes when the system box cannot open (no dialog helper on
// the display): the game's own dialog, which must not wait for the player.
// True when it was shown.
using MessageBoxFallback = bool (*)(const std::string &title, const std::string &text, MessageKind kind);
void SetMessageBoxFallback(MessageBoxFallback fallback);

// Headless: never open a box. On by default until a window exists; tests keep
// it on.
void SetMessageBoxHeadless(bool headless);
bool MessageBoxHeadless();

}  // namespace platform
