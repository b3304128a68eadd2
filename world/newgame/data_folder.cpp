#include "world/newgame/data_folder.h"

#include "common/frontend.h"
#include "common/load_warnings.h"
#include "common/paths.h"
#include "common/table.h"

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

// Whether each root was chosen by the player, so its files are named as read.
bool &DataRootNamed()
{
    static bool named = false;
    return named;
}
bool &ScenarioRootNamed()
{
    static bool named = false;
    return named;
}
bool ScenarioFilesNamed() { return ScenarioRootOverride().empty() ? DataRootNamed() : ScenarioRootNamed(); }

// A path under the scenario or the data root, named as the player knows it.
std::string LabelOfPath(const std::string &path)
{
    for (const std::string *root : {&ScenarioRoot(), &DataRoot()}) {
        if ((root == &DataRoot() && DataRootNamed()) || (root == &ScenarioRoot() && ScenarioFilesNamed()))
            continue;
        std::string prefix = *root;
        while (!prefix.empty() && prefix.back() == '/')
            prefix.pop_back();
        prefix += '/';
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0)
            return "GameMedia/Data/" + path.substr(prefix.size());
    }
    return path;
}

// The table reader names refused files by their label from the start.
const bool labelSet = (SetTableFileLabel(LabelOfPath), true);

Table ReadRequiredTable(const std::string &path, const std::string &label, bool hasHeader,
                        const std::string &missing)
{
    Table table = ReadTable(path, hasHeader);
    if (!table.opened)
        CouldNotLoad(missing.empty() ? label : missing);
    table.source = label;
    return table;
}
}  // namespace

const std::string &DataRoot() { return Root(); }

const std::string &ScenarioRoot() { return ScenarioRootOverride().empty() ? Root() : ScenarioRootOverride(); }

void SetScenarioRoot(std::string_view root, bool named)
{
    ScenarioRootOverride() = std::string(root);
    ScenarioRootNamed() = named && !root.empty();
}

void SetDataRoot(std::string_view root, bool named)
{
    Root() = root.empty() ? "GameMedia/Data" : std::string(root);
    DataRootNamed() = named && !root.empty();
}

std::string DataFilePath(std::string_view table) { return JoinPath(Root(), table); }

std::string ScenarioFilePath(std::string_view folder, std::string_view table)
{
    return JoinPath(JoinPath(ScenarioRoot(), SafeFolder(folder)), table);
}

std::string DataFileLabel(std::string_view table)
{
    return DataRootNamed() ? DataFilePath(table) : "GameMedia/Data/" + std::string(table);
}

std::string ScenarioFileLabel(std::string_view folder, std::string_view table)
{
    if (ScenarioFilesNamed())
        return ScenarioFilePath(folder, table);
    // The folder as it was looked for: made safe like the path itself, never
    // the raw text that came from outside.
    return "GameMedia/Data/" + SafeFolder(folder) + "/" + std::string(table);
}

Table ReadDataTable(std::string_view table, bool hasHeader, const std::string &missing)
{
    return ReadRequiredTable(DataFilePath(table), DataFileLabel(table), hasHeader, missing);
}

Table ReadScenarioTable(std::string_view folder, std::string_view table, bool hasHeader, const std::string &missing)
{
    return ReadRequiredTable(ScenarioFilePath(folder, table), ScenarioFileLabel(folder, table), hasHeader, missing);
}

void CouldNotLoad(const std::string &what)
{
    const std::string text = "Could not load " + what;
    FE().FatalMessage(text);
    // A frontend that came back must still not let the reader go on.
    throw FatalLoadError(text);
}

InPlayTableRead::InPlayTableRead() : warningsBefore_(LoadWarningCount()), keptBefore_(LoadWarnings().size()) {}

void InPlayTableRead::Report(const std::string &text) { reports_.push_back(text); }

void InPlayTableRead::Finish()
{
    if (finished_)
        return;
    finished_ = true;
    // One message for the read: the table's own problem, then its rows'.
    constexpr size_t kShown = 5;
    const size_t raised = LoadWarningCount() - warningsBefore_;
    if (reports_.empty() && raised == 0)
        return;
    std::string text;
    for (const std::string &r : reports_)
        text += (text.empty() ? "" : "\n") + r;
    const std::vector<std::string> &kept = LoadWarnings();
    size_t shown = 0;
    for (size_t i = keptBefore_; i < kept.size() && shown < kShown; ++i, ++shown)
        text += (text.empty() ? "" : "\n") + kept[i];
    if (raised > shown)
        text += "\n(and " + std::to_string(raised - shown) + " more rows changed or left out)";
    for (const std::string &r : reports_)
        AddLoadWarning(r);
    FE().Message(text);
}
