#pragma once
// Whether a long operation (the advance loop, a match) is running. Frames run
// inside one dispatch events, so the shell asks MayActNow before it runs an
// action: only Pause and the live match controls act in the middle of a long
// operation (and the OK of the game's own message box); the others wait until
// it has ended.

enum class UserAction {
    Pause,          // the advance's Pause button
    MatchControl,   // speed, pause, view and interchange buttons of a watched match
    Continue,       // starts an advance
    Save,
    Exit,
    Load,
    NewGame,
    Other,          // views, lists, editors: read-only while busy
    Dismiss,        // closes a message, as the system's box is closed at any time
};

// Marks a long operation for its lifetime; nested ones count as one.
class LongOperationScope {
public:
    LongOperationScope();
    ~LongOperationScope();
    LongOperationScope(const LongOperationScope &) = delete;
    LongOperationScope &operator=(const LongOperationScope &) = delete;
};

bool LongOperationRunning();
bool MayActNow(UserAction action);
