#pragma once
// A save file read apart as a test reads it: each block "New<Tag>" to
// "End<Tag>" of one tag, as its keys and values (a value is the text after
// the key's TAB; the fields of a value stay TAB-separated).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using SavedBlock = std::map<std::string, std::string>;

inline std::vector<SavedBlock> SavedBlocks(const std::filesystem::path &file, const std::string &tag)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<SavedBlock> blocks;
    bool inside = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "New" + tag) {
            blocks.emplace_back();
            inside = true;
        } else if (line == "End" + tag) {
            inside = false;
        } else if (const size_t tab = line.find('\t'); inside && tab != std::string::npos) {
            blocks.back().emplace(line.substr(0, tab), line.substr(tab + 1));
        }
    }
    return blocks;
}

// The blocks whose key holds that value.
inline std::vector<SavedBlock> SavedBlocksWith(const std::vector<SavedBlock> &blocks, const std::string &key,
                                               const std::string &value)
{
    std::vector<SavedBlock> out;
    for (const SavedBlock &b : blocks)
        if (auto it = b.find(key); it != b.end() && it->second == value) out.push_back(b);
    return out;
}

// The numbers of a value of several fields.
inline std::vector<int> SavedInts(const SavedBlock &block, const std::string &key)
{
    std::vector<int> out;
    const auto it = block.find(key);
    if (it == block.end()) return out;
    std::istringstream fields(it->second);
    for (std::string field; std::getline(fields, field, '\t');)
        if (field.find_first_not_of(' ') != std::string::npos) out.push_back(std::atoi(field.c_str()));
    return out;
}
