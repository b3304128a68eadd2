#pragma once
#include "kit/event.h"
#include "shell/busy.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// ProcessGUIEvents: every queued kit event reaches the action of its
// gadget's name. Each screen file registers the handlers of its own names.
namespace shell {

// What the dispatcher does after an action: take the next event, or end this
// pass (the rest stays queued for the next frame).
enum class Flow { Next, EndPass };

using Action = std::function<Flow(const ifsoGUI_Event &)>;

struct Handler {
    const char *name;
    ActionKind kind;
    Action action;
};

// Registers handlers; a name registered again replaces its handler (a later
// screen taking over a name it owns).
void RegisterHandlers(std::span<const Handler> handlers);
void RegisterHandler(const Handler &handler);
bool HasHandler(std::string_view name);
void ClearHandlers();

// One pass: drains the kit's queue. Re-entrant: an action may start a long
// operation whose frames call it again.
void ProcessGUIEvents();
// Events kept back while a long operation ran (tests).
size_t DeferredEvents();

}  // namespace shell

// The game's name for it.
inline void ProcessGUIEvents() { shell::ProcessGUIEvents(); }
