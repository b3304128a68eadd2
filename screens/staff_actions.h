#pragma once
#include <span>

#include "shell/dispatch.h"

namespace shell {

// Staff, scouts, jobs, the scouting reports and the shortlist, and the
// hire-and-fire confirmation that every staff change, job application and
// delisting goes through.
std::span<const Handler> StaffHandlers();

}  // namespace shell
