/*
 * Counts the open scopes, so that nested long operations keep the shell busy until the outermost
 * ends.
 */
#include "shell/busy.h"

namespace shell {

namespace {
int depth = 0;
}

BusyScope::BusyScope() { ++depth; }
BusyScope::~BusyScope() { --depth; }

bool Busy() { return depth > 0; }

bool MayActNow(ActionKind kind)
{
    return depth == 0 || kind == ActionKind::Pause || kind == ActionKind::MatchControl;
}

}  // namespace shell
