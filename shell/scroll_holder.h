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

}  // namespace shell
