#pragma once
// A path in the temporary folder that belongs to this test process alone:
// ctest runs each test on its own and, at the same time, the whole test
// program, so a fixed name would be made and removed under another's feet.
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path ScratchPath(const std::string &name)
{
    return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name);
}
