#pragma once
#include <string>

#include "common/registry.h"

class TPlayer;
class TTeam;
class TMatchPlayer;

// One score of a watched match (the scoring chart).
class TScoreLog {
public:
    std::string time;  // time left in the quarter, "m:ss"
    int timeint = 0;
    int quarter = 0;
    TPlayer *player = nullptr;
    int goaltype = 0;  // 1 goal, 2 behind
    TTeam *team = nullptr;
    std::string teamabbr;
    int homescore = 0, awayscore = 0;
    int x = 0, y = 0;  // where the scoring kick was taken

    static thread_local Registry<TScoreLog> list;  // the running match's, per thread

    static TScoreLog *AddScore(const TMatchPlayer *scorer, int type);
    static void ClearItems();
    // The quarter clock as "m:ss".
    static std::string ClockText(int ticks);
};

extern template class Registry<TScoreLog>;
