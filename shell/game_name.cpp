#include "shell/game_name.h"

#include "career/save/save_game.h"
#include "common/paths.h"
#include "world/newgame/table_fields.h"
#include "world/records/game_state.h"

namespace shell {

namespace {
// The name the player was last asked about, with the file it named.
std::string &AskedAbout()
{
    static std::string asked;
    return asked;
}

// The save a game of this name writes, time stamps aside.
std::string PlainSavePath(const std::string &name)
{
    return savelocation + "Save/" + SafeFileName(name) + ".sav";
}
}  // namespace

std::string CleanGameName(const std::string &typed)
{
    const size_t first = typed.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
}

std::string GameNameProblem(const std::string &typed)
{
    const std::string name = CleanGameName(typed);
    if (name.empty())
        return "Please enter a name for the game.";
    if (name.find_first_not_of('.') == std::string::npos)
        return "A game name cannot be only dots.";
    // A "|" would be taken in a file name, but the game's read-only text
    // boxes end a line there, so every message quoting the name would break
    // it (and the refusal itself names the bar in words for that reason).
    if (SafeFileName(name) != name || name.find('|') != std::string::npos)
        return "A game name cannot hold / \\ : a vertical bar or control characters.";
    if (Utf8Length(name) > static_cast<size_t>(kMaxGameNameLength))
        return "A game name can be at most " + std::to_string(kMaxGameNameLength) + " characters long.";
    return {};
}

std::string SaveInTheWayRefusal(const std::string &name)
{
    const SaveTargetInTheWay blocked = SaveTargetBlocked(PlainSavePath(name));
    if (blocked.file.empty())
        return {};
    // Named from the save location, as the page's room is small.
    std::string_view file = blocked.file;
    if (file.starts_with(savelocation))
        file.remove_prefix(savelocation.size());
    return "A game named \"" + name + "\" could not be saved: " + std::string(file) + ": " + blocked.why +
           ". Choose another name.";
}

std::string GameNameAnswer(const std::string &typed)
{
    if (std::string problem = GameNameProblem(typed); !problem.empty())
        return problem;
    const std::string name = CleanGameName(typed);
    if (std::string refusal = SaveInTheWayRefusal(name); !refusal.empty())
        return refusal;
    return ReplaceSaveQuestion(name);
}

std::string ReplaceSaveQuestion(const std::string &name)
{
    const std::string path = PlainSavePath(name);
    if (!FileExists(path)) {
        AskedAbout().clear();
        return {};
    }
    if (AskedAbout() == path)
        return {};
    AskedAbout() = path;
    return "A saved game named \"" + name +
           "\" exists and would be replaced. Press again to replace it, or choose another name.";
}

void ForgetReplaceQuestion() { AskedAbout().clear(); }

}  // namespace shell
