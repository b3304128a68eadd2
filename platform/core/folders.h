#pragma once
#include <string>

namespace platform {

// The user's documents folder: XDG_DOCUMENTS_DIR from the user-dirs file
// ($XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs), else
// $HOME/Documents. It is created with its parents. No trailing '/'.
std::string DocumentsFolder();

// The folder holding the running program (no trailing '/'); "" when unknown.
std::string ExecutableFolder();
// Makes the executable's folder the working folder, as the game expects its
// "Settings/" and "GameMedia/" beside it. False when that fails.
bool UseExecutableFolderAsWorkingFolder();

}  // namespace platform
