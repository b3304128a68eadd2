#pragma once
// A page whose content is taller than a short interface leaves it: what the
// page shows is laid out in a holder panel instead, which fills the page
// from its own place down, draws nothing of its own and scrolls (a bar at
// its right, the wheel) only while its content reaches below it. On a page
// tall enough for the content nothing moves and no bar shows.
#include <string_view>

namespace shell {

// Sizes the built holder panel of that name to the rest of its page and
// lets it scroll. Called once its page's content is built.
void FitScrollHolder(std::string_view holder);

// A panel drawn at its own place and size whose content may reach below
// its page or below itself on a short interface: there it is cut to the
// page and scrolls (its bar inside the page), and where the bar would cover
// its content it is widened by the bar into the room its page has beside it.
// Where everything it can show fits, the panel stays as it is and no bar
// shows. Called once its content is built, hidden gadgets included; content
// that moves later (rows added below, a total pushed down) is measured again
// where it lies, each time the panel is drawn, pointed at or scrolled.
void ScrollWhenShort(std::string_view panel);

}  // namespace shell
