#pragma once
#include "common/registry.h"

class TMatchPlayer;

// One passage of the ball between two players or places (disposal chart and
// heat map of the live screen).
class TMovementLog {
public:
    int start_x = 0, start_y = 0;
    int end_x = 0, end_y = 0;  // 0 while open
    int stadx = 0, stady = 0;
    int pl_id = 0;
    int pl_jumper = 0;
    int pl_tm = 0;
    int qtr = 0;
    int time = 0;
    int disposalType = 0;  // 1 kick, 2 handball, -1 possession gained

    static thread_local Registry<TMovementLog> list;  // the running match's, per thread
    static constinit thread_local TMovementLog *active;

    // Opens a passage at the player's position and makes it the active one.
    static TMovementLog *Open(const TMatchPlayer *player, int disposalType);
    // Closes the active passage (if any) at a point.
    static void Close(float x, float y);
    static void ClearItems();
};

extern template class Registry<TMovementLog>;
