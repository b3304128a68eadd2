/*
 * Finds the address behind a menu button and opens addresses in the browser, reporting failures
 * through the frontend. The two steps are separate: OpenWebPage takes its address from the caller
 * and does not consult the table.
 */
#include "shell/web_page.h"

#include "common/frontend.h"
#include "platform/core/web.h"

namespace shell {

namespace {
// The game has no page of its own on these sites yet.
constexpr WebLink kLinks[] = {
    {"btnTwitter", ""},
    {"btnFacebook", ""},
    {"btnDiscord", ""},
};
}  // namespace

std::span<const WebLink> WebLinks() { return kLinks; }

std::string WebLinkAddress(const std::string &button)
{
    // Names must match exactly, case included.
    for (const WebLink &link : kLinks)
        if (button == link.button)
            return link.address;
    return {};
}

bool OpenWebPage(const std::string &address)
{
    // Checked first, so a refused address never gets as far as launching xdg-open.
    if (!platform::IsSafeWebAddress(address)) {
        FE().Message("The page \"" + address + "\" is not a web address, so it was not opened.");
        return false;
    }
    if (!platform::OpenWebAddress(address)) {
        FE().Message("The page " + address +
                     " could not be opened: xdg-open did not start. Install xdg-utils, or open the address "
                     "in your browser yourself.");
        return false;
    }
    return true;
}

}  // namespace shell
