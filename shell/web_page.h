#pragma once
#include <span>
#include <string>

// The main menu's link buttons and the pages they open.
namespace shell {

struct WebLink {
    const char *button;
    const char *address;  // "" while the game has no page there: the button stays hidden
};
std::span<const WebLink> WebLinks();
// The address of a link button, "" for none.
std::string WebLinkAddress(const std::string &button);

// Opens the page in the user's browser (xdg-open with the address as its one
// argument, never through a shell). When that cannot be done the user is told
// why in a message. False then.
bool OpenWebPage(const std::string &address);

}  // namespace shell
