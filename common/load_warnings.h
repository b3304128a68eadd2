#pragma once
#include <string>
#include <vector>

// What the table readers changed or left out while reading outside data (a
// number clamped to what the world can hold, a row refused), each naming the
// file and the row. The game goes on; kallendra-sim prints them and the
// screens may show them. A run of thousands keeps the first ones only.
void AddLoadWarning(std::string text);
const std::vector<std::string> &LoadWarnings();
// How many were raised, the ones not kept included.
size_t LoadWarningCount();
void ClearLoadWarnings();
