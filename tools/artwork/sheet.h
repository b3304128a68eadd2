#pragma once
#include <string>
#include <vector>

namespace art {
// Lays the pictures out on one PNG, each enlarged by zoom.
bool ContactSheet(const std::vector<std::string> &files, int zoom, int maxWidth, const std::string &out);
}
