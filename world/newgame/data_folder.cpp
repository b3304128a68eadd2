#include "world/newgame/data_folder.h"

#include "common/frontend.h"
#include "common/paths.h"

namespace {
std::string &Root()
{
    static std::string root = "GameMedia/Data";
    return root;
}

// An empty folder stays empty (the data folder itself).
std::string SafeFolder(std::string_view folder)
{
    return folder.empty() ? std::string() : SafeFileName(folder);
}

std::string &ScenarioRootOverride()
{
    static std::string root;
    return root;
}
}  // namespace

const std::string &DataRoot() { return Root(); }

const std::string &ScenarioRoot() { return ScenarioRootOverride().empty() ? Root() : ScenarioRootOverride(); }

void SetScenarioRoot(std::string_view root) { ScenarioRootOverride() = std::string(root); }

void SetDataRoot(std::string_view root) { Root() = root.empty() ? "GameMedia/Data" : std::string(root); }

std::string DataFilePath(std::string_view table) { return JoinPath(Root(), table); }

std::string ScenarioFilePath(std::string_view folder, std::string_view table)
{
    return JoinPath(JoinPath(ScenarioRoot(), SafeFolder(folder)), table);
}

std::string DataFileLabel(std::string_view table) { return "GameMedia/Data/" + std::string(table); }

std::string ScenarioFileLabel(std::string_view folder, std::string_view table)
{
    // The folder as it was looked for: made safe like the path itself, never
    // the raw text that came from outside.
    return "GameMedia/Data/" + SafeFolder(folder) + "/" + std::string(table);
}

void CouldNotLoad(const std::string &what)
{
    const std::string text = "Could not load " + what;
    FE().FatalMessage(text);
    // A frontend that came back must still not let the reader go on.
    throw FatalLoadError(text);
}
