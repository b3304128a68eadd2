#include "shell/game_name.h"

#include "common/paths.h"

namespace shell {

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
    if (SafeFileName(name) != name)
        return "A game name cannot hold / \\ : or control characters.";
    return {};
}

}  // namespace shell
