#pragma once
#include "common/long_operation.h"

// The shell's names for the one long-operation state the game keeps: the
// advance, a save, a load and a match all count, so the dispatcher sees a
// match started from anywhere (the preview's Continue included).
namespace shell {

using ActionKind = UserAction;
using BusyScope = LongOperationScope;

inline bool Busy() { return LongOperationRunning(); }
using ::MayActNow;

}  // namespace shell
