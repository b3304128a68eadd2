#pragma once
// The default world under the benches' fixed seeds: a new game of it, and the
// career the file benches time (coached at club 1, played headless).
#include "career/new_game.h"
#include "common/builtin_files.h"
#include "common/random.h"
#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

// A new game of the default world under the benches' fixed seeds, without
// autosaves (the data root set by the caller).
inline void BeginDefaultGame(const NewGameOptions &options)
{
    SeedRand(7);
    SeedCRand(1);
    BeginNewGame(options);
    autoSave = 0;
}

// The same game with the user's coach at club 1, played headless.
inline void PlayDefaultCareer(int seasons)
{
    RegisterGameBuiltinFiles();
    SetDataRoot(KALLENDRA_BENCH_DATA);
    NewGameOptions options;
    options.clubId = 1;
    BeginDefaultGame(options);
    HeadlessRun run;
    run.AdvanceYears(seasons);
}
