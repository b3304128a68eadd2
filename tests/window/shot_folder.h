#pragma once
// The folder a window test program keeps its screenshots in: the shared main
// sets it from the program's last argument.
#include <string>

inline std::string &ShotFolder()
{
    static std::string folder = ".";
    return folder;
}
