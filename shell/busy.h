#pragma once

// A long operation (the advance loop, a save, a load, a match) runs frames,
// and frames dispatch events. While one runs only the Pause button and the
// live match controls act: Continue cannot start a nested advance, and every
// other action waits until the operation has ended (the dispatcher keeps it
// and runs it in the first frame after).
namespace shell {

enum class ActionKind {
    Pause,         // the advance's Pause button
    MatchControl,  // speed, pause, view and interchange controls of a watched match
    Continue,      // starts an advance: dropped while one runs
    Save,
    Exit,
    Load,
    NewGame,
    Other,  // screen switching, views, lists, editors
};

// Marks a long operation for its lifetime; nested ones count as one.
class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;
};

bool Busy();
bool MayActNow(ActionKind kind);

}  // namespace shell
