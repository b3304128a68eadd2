#pragma once
#include "world/records/registered.h"

// A scout's report on a player. The newest stands first, except for the one
// object the save reader makes right after raising `loader`.
class TScoutingReport : public Registered<TScoutingReport> {
public:
    static inline int sortby = 0;  // sort code of the report comparison
    static inline int loader = 0;  // 1: the next report is appended (then back to 0)

    static TScoutingReport *New();
};

// A player on a coach's shortlist, with an expiry date. Never saved.
class TShortlist : public Registered<TShortlist> {
};
