#pragma once
// The default world under fixed seeds, coached at club 1 and played headless
// for `seasons` seasons without autosaves: the career the file benches time.
#include "career/new_game.h"
#include "common/builtin_files.h"
#include "common/random.h"
#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

inline void PlayDefaultCareer(int seasons)
{
    RegisterGameBuiltinFiles();
    SetDataRoot(KALLENDRA_BENCH_DATA);
    SeedRand(7);
    SeedCRand(1);
    NewGameOptions options;
    options.clubId = 1;
    BeginNewGame(options);
    autoSave = 0;
    HeadlessRun run;
    run.AdvanceYears(seasons);
}
