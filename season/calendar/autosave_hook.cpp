/*
 * Keeps one save callback; installing another replaces it, and null removes it.
 */
#include "season/calendar/autosave_hook.h"

namespace {
AutosaveHook installed = nullptr;
}

void SetAutosaveHook(AutosaveHook hook) { installed = hook; }

void RunAutosave()
{
    if (installed)
        installed();
}
