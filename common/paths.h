#pragma once
#include <string>
#include <string_view>

// Joins two path pieces with exactly one '/'.
std::string JoinPath(std::string_view a, std::string_view b);

// A file name built from outside text (a game name, a club name) never
// changes where a file goes: separators and control characters become '_',
// a name made only of dots becomes "_", and an empty name becomes "_".
std::string SafeFileName(std::string_view name);

bool FileExists(const std::string &path);
bool DirectoryExists(const std::string &path);
// Creates a folder with its parents; true when it exists afterwards.
bool MakeDirectories(const std::string &path);
