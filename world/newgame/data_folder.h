#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/table.h"

// Where the tables of the data folder and of the scenario folders lie. The
// game runs in the folder of its executable, so the root is "GameMedia/Data";
// tests and tools point it elsewhere. Messages name the file as the player
// knows it: "GameMedia/Data/..." for a root that stands in for the game's
// own folder (a test's), the file read for a root the player chose
// (`named`: kallendra-sim --data).
const std::string &DataRoot();
void SetDataRoot(std::string_view root, bool named = false);
// Where the scenario folders lie: the data root unless set apart (a test
// scenario beside the bundled data tables); "" joins it to the data root again.
const std::string &ScenarioRoot();
void SetScenarioRoot(std::string_view root, bool named = false);

// A table of the data folder ("First.csv") or of a scenario folder
// ("2020", "Players.csv"). The folder name comes from outside (a save file,
// a folder listing): it may never lead out of the data folder, so any
// separator or ".." in it is neutralised.
std::string DataFilePath(std::string_view table);
std::string ScenarioFilePath(std::string_view folder, std::string_view table);

// The names shown in "Could not load ..." messages.
std::string DataFileLabel(std::string_view table);
std::string ScenarioFileLabel(std::string_view folder, std::string_view table);

// Reports a required table that could not be read; never returns.
[[noreturn]] void CouldNotLoad(const std::string &what);

// A table the world cannot do without, from the data folder or a scenario
// folder: a missing file ends the load with "Could not load " and `missing`
// (the file's label when empty); the rows are named by the label.
Table ReadDataTable(std::string_view table, bool hasHeader = true, const std::string &missing = {});
Table ReadScenarioTable(std::string_view folder, std::string_view table, bool hasHeader = true,
                        const std::string &missing = {});

// A table read during play (a draft pool, a season's fixtures): what keeps
// it from being read, and what its rows had changed or left out, is shown
// to the player and kept with the readers' warnings, never ending the game.
// The reader calls Finish() once it is done; a read cut short by an
// exception shows nothing (the exception says what went wrong).
class InPlayTableRead {
public:
    InPlayTableRead();
    InPlayTableRead(const InPlayTableRead &) = delete;
    InPlayTableRead &operator=(const InPlayTableRead &) = delete;
    // A problem of the whole table, with what the game does instead.
    void Report(const std::string &text);
    // Shows the read's message, if it has one, and keeps its reports with
    // the warnings; later calls do nothing.
    void Finish();

private:
    size_t warningsBefore_;
    size_t keptBefore_;
    std::vector<std::string> reports_;
    bool finished_ = false;
};
