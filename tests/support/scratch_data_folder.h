#pragma once
// A scratch data folder for one test: the bundled tables of GameMedia/Data
// linked in and one scenario's tables copied into a folder of their own,
// with the game reading from it. Its name holds the process and a tag (the
// test's name), so tests running at the same time never share one.
#include "tests/support/scratch_path.h"
#include "world/newgame/data_folder.h"

#include <filesystem>
#include <string>

// Makes the folder, with the tables of `from` in its folder `scenario`, and
// points the game's data root at it.
inline std::filesystem::path MakeScratchDataFolder(const std::string &prefix, const std::string &tag,
                                                   const std::string &scenario, const std::filesystem::path &from)
{
    namespace fs = std::filesystem;
    const fs::path root = ScratchPath(prefix + "-" + tag);
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path data = fs::path(KALLENDRA_SOURCE_DIR) / "GameMedia/Data";
    for (const auto &e : fs::directory_iterator(data))
        if (e.is_regular_file()) fs::create_symlink(e.path(), root / e.path().filename());
    fs::create_directories(root / scenario);
    for (const auto &e : fs::directory_iterator(from))
        if (e.is_regular_file()) fs::copy_file(e.path(), root / scenario / e.path().filename());
    SetDataRoot(root.string());
    return root;
}

// The game's data root cleared and the folder gone.
inline void RemoveScratchDataFolder(const std::filesystem::path &root)
{
    SetDataRoot("");
    std::filesystem::remove_all(root);
}
