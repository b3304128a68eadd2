#pragma once
// kallendra-sim's command line: the options, their help and what each sets.
#include <optional>
#include <string>

#include "world/newgame/new_game_options.h"

struct SimArgs {
    NewGameOptions options;  // the new game's, the coach unemployed unless --club
    long long seed = 1, days = 0, seasons = 0;
    std::string dataDir, home, away, loadFile, saveFile;
    bool start = false;    // a game is begun or loaded
    bool advance = false;  // and advanced
    bool match = false, final = false;
    SimArgs() { options.startUnemployed = true; }
};

// The longest run asked for at once: the save of the default world grows by
// about 11 MB a season, and one of more seasons than this would pass the
// largest save the game loads back (1 GB).
inline constexpr long long kMostRunSeasons = 75;
inline constexpr long long kMostRunDays = kMostRunSeasons * 365;

void PrintSimHelp();
// Reads the command line into args; an exit code when the run ends here
// (after --help or --version, or a message on stderr about a bad option).
std::optional<int> ParseSimArgs(int argc, char **argv, SimArgs &args);
