/*
 * Words the notice for a loaded game whose scenario folder is gone; an empty file name makes the
 * path helpers give the folder itself.
 */
#include "career/scenario_folder.h"

#include "common/paths.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

std::string MissingScenarioFolderNote()
{
    if (loaddirectory.empty() || DirectoryExists(ScenarioFilePath(loaddirectory, "")))
        return "";
    // The last character is cut so the folder name reads on into the comma.
    const std::string label = ScenarioFileLabel(loaddirectory, "");
    return "The scenario folder of this game, " + label.substr(0, label.size() - 1) +
           ", does not exist: the fixture tables and draft pools the game reads from it in the seasons to come "
           "cannot be read.";
}
