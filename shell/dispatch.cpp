#include "shell/dispatch.h"

#include "kit/base.h"
#include "kit/manager.h"
#include "kit/modal.h"

#include <deque>
#include <unordered_map>

namespace shell {

namespace {
struct Entry {
    ActionKind kind;
    Action action;
};

std::unordered_map<std::string, Entry> &Table()
{
    static std::unordered_map<std::string, Entry> table;
    return table;
}

std::deque<ifsoGUI_Event> &Deferred()
{
    static std::deque<ifsoGUI_Event> deferred;
    return deferred;
}

// The events an action acts on; pointer moves, enters, leaves and focus
// changes that arrive during a long operation are stale by its end.
bool WorthKeeping(int id)
{
    switch (id) {
    case ifsoGUI_EVENT_CLICK:
    case ifsoGUI_EVENT_DOUBLE_CLICK:
    case ifsoGUI_EVENT_MOUSE_DOWN:
    case ifsoGUI_EVENT_MOUSE_UP:
    case ifsoGUI_EVENT_CHANGE:
    case ifsoGUI_EVENT_CELL_CHANGED:
        return true;
    default:
        return false;
    }
}

// True when the pass ends here.
bool Dispatch(const ifsoGUI_Event &event)
{
    if (!event.gadget)
        return false;
    const auto it = Table().find(event.gadget->Name);
    if (it == Table().end() || !it->second.action)
        return false;
    // A message over the window holds it: what came for a gadget under it
    // is dropped, as a press there would reach nothing.
    if (!ifsoGUI_TakesInput(event.gadget))
        return false;
    const Entry entry = it->second;  // the action may register handlers itself
    if (!MayActNow(entry.kind)) {
        if (entry.kind != ActionKind::Continue && WorthKeeping(event.id))
            Deferred().push_back(event);
        return false;
    }
    return entry.action(event) == Flow::EndPass;
}
}  // namespace

void RegisterHandlers(std::span<const Handler> handlers)
{
    for (const Handler &h : handlers) RegisterHandler(h);
}

void RegisterHandler(const Handler &handler) { Table()[handler.name] = Entry{handler.kind, handler.action}; }

bool HasHandler(std::string_view name) { return Table().count(std::string(name)) != 0; }

void ClearHandlers()
{
    Table().clear();
    Deferred().clear();
}

void ProcessGUIEvents()
{
    // What waited for a long operation runs first, in the order it came.
    while (!Busy() && !ifsoGUI_ModalShown() && !Deferred().empty()) {
        const ifsoGUI_Event event = Deferred().front();
        Deferred().pop_front();
        if (Dispatch(event))
            return;
    }
    ifsoGUI_Event event;
    while (GUI.GetEvent(event))
        if (Dispatch(event))
            return;
}

size_t DeferredEvents() { return Deferred().size(); }

}  // namespace shell
