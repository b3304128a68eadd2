#pragma once

namespace shell {

// The coach's messages (the list, the open item and the mark-read button)
// serve the coach screen and the unemployed coach's screen alike: they go to
// the one the user can see, by whether he has a club. Run at every screen
// switch.
void PlaceUserNews();

}  // namespace shell
