/*
 * Works out the user's documents folder and the program's own folder from the environment, the
 * password database, the user-dirs file and /proc. DocumentsFolder gets the home folder first and
 * passes it to the user-dirs lookup, where an empty answer means "use the default" and is no
 * error. Changing the working folder affects the whole process, so relative paths used afterwards
 * resolve against the new one.
 */
#include "platform/core/folders.h"

#include "common/paths.h"
#include "common/text.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {
std::string HomeFolder()
{
    // An empty HOME counts as unset; the password entry of the real user id is asked next.
    const char *home = std::getenv("HOME");
    if (home && *home)
        return home;
    if (const passwd *pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "";
}

std::string StripSlashes(std::string path)
{
    // The size check keeps the root "/" intact, while "/docs//" becomes "/docs".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The documents entry of the user-dirs file: XDG_DOCUMENTS_DIR="$HOME/Docs".
// Only "$HOME/..." and absolute paths are meaningful there.
std::string XdgDocumentsFolder(const std::string &home)
{
    std::string configHome;
    if (const char *xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        configHome = xdg;
    else if (!home.empty())
        configHome = JoinPath(home, ".config");
    else
        return "";
    std::string content;
    if (!ReadWholeFile(JoinPath(configHome, "user-dirs.dirs"), content))
        return "";
    for (const std::string &raw : SplitLines(content)) {
        const std::string line = Trim(raw);
        const std::string key = "XDG_DOCUMENTS_DIR=";
        // Matches only at the start of the line, so a line commented out with "#" is passed over.
        // The first match decides, as each path below it returns.
        if (line.rfind(key, 0) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty())
                return "";
            // Drops the five characters of "$HOME": with home "/home/u", "$HOME/Docs" becomes
            // "/home/u/Docs".
            value = home + value.substr(5);
        }
        if (value.empty() || value.front() != '/')
            return "";
        // "$HOME/" alone means the documents folder is switched off.
        if (StripSlashes(value) == StripSlashes(home))
            return "";
        return StripSlashes(value);
    }
    return "";
}
}  // namespace

std::string DocumentsFolder()
{
    const std::string home = HomeFolder();
    std::string folder = XdgDocumentsFolder(home);
    // With no home known the folder is relative, and so lies in the working folder.
    if (folder.empty())
        folder = home.empty() ? std::string("Documents") : JoinPath(home, "Documents");
    MakeDirectories(folder);
    return folder;
}

std::string ExecutableFolder()
{
    std::error_code ec;
    // The error code overload reports a failed read through ec instead of throwing.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "";
    return exe.parent_path().string();
}

bool UseExecutableFolderAsWorkingFolder()
{
    const std::string folder = ExecutableFolder();
    if (folder.empty())
        return false;
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    return !ec;
}

}  // namespace platform
