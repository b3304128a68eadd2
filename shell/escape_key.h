#pragma once
#include <functional>
#include <string>

// Escape closes what is open on top, as its own Cancel or Back button would.
namespace shell {

// `deliver` hands the key to the gadget kit, which closes an open drop-down
// list or leaves a text box. When no drop-down list was open, the dialog
// shown closes through its own Cancel or Back button: a click on it is
// queued, so the button's action runs as for the mouse. Anywhere else Escape
// does nothing. The closing button's name, "" when none.
std::string OnEscapeKey(const std::function<void()> &deliver);

}  // namespace shell
