#pragma once
#include <cstdint>
#include <string>

// Plays one match of the scenario between two clubs (abbreviation, short name
// or name) and prints the score by quarter and the leading players.
int PlayMatch(const std::string &homeName, const std::string &awayName, uint32_t seed, const std::string &scenario,
              bool final);
