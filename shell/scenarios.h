#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace shell {

// An error nothing in the program handles: main prints it on the standard
// error stream and ends with exit code -1.
class ProgramError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char *kDataFolder = "GameMedia/Data/";

// The scenario folders of the data folder: sub-folders holding a
// "Settings.csv", sorted by name (the file system's own order is arbitrary
// on Linux). `selected` is the first one, or "2020" when it is there.
struct ScenarioList {
    std::vector<std::string> names;
    int selected = -1;
};
// Throws ProgramError("GameMedia/Data does not exist") when the folder
// cannot be opened.
ScenarioList ListScenarioFolders(const std::string &dataFolder = kDataFolder);
// The "year" of a scenario's Settings.csv; 0 when missing. A folder name with
// separators or ".." is refused (0): it came from a list, never from a path.
int LoadScenarioYear(const std::string &scenario, const std::string &dataFolder = kDataFolder);

// The new-career dialog's scenario choice: ListScenarios fills
// cmbNewGameScenario; LoadScenarioYear takes the chosen folder into
// loaddirectory and its year into currentYear.
void ListScenarios();
void LoadScenarioYear();

}  // namespace shell
