#pragma once
// The folder of the tests' small scenarios, saves and damaged files.
#include <filesystem>

inline const std::filesystem::path kFixtures = KALLENDRA_FIXTURES_DIR;
