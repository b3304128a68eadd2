#pragma once
// A new game started as the table tests start one: the program as at its
// start, both generators seeded alike, the coach without a club. Returns ""
// when the game started, else the refusal.
#include "career/clear_all.h"
#include "career/new_game.h"
#include "common/frontend.h"
#include "common/random.h"

#include <functional>
#include <string>

// `start` begins the game from the options (BeginNewGame when not given).
inline std::string StartSeededNewGame(const std::string &scenario,
                                      const std::function<void(const NewGameOptions &)> &start = {})
{
    ResetToProgramStart();
    SeedRand(2020);
    SeedCRand(1);
    NewGameOptions options;
    options.scenario = scenario;
    options.startUnemployed = true;
    try {
        if (start)
            start(options);
        else
            BeginNewGame(options);
    } catch (const FatalLoadError &e) {
        return e.what();
    }
    return {};
}
