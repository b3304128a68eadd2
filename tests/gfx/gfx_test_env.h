#pragma once
// Shared set-up of the drawing tests: the built-in files, once.
#include "common/builtin_files.h"
#include "gfx/ui_files.h"

inline void RegisterUiFilesOnce()
{
    static const bool done = [] {
        RegisterUiBuiltinFiles();
        return true;
    }();
    (void)done;
}
