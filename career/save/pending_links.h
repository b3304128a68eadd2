#pragma once
// Links saved as lists of ids, held while a save is read and made again by
// the re-linking steps once every record exists.
#include <string>
#include <unordered_map>
#include <vector>

class TPlayer;
class TFixture;

namespace save {

struct PendingLinks {
    std::unordered_map<TPlayer *, std::vector<int>> interestedTeams;  // club ids
    std::unordered_map<TFixture *, std::vector<int>> fixtureScouts;   // coach ids
    // The league of the career record each player's link points at (-1: none).
    std::unordered_map<TPlayer *, int> careerLeague;
};

// The links of the save being read (emptied when a load starts and ends).
PendingLinks &Pending();

// The TAB-separated ids of a value.
std::vector<int> PopIdList(std::string_view &value);
// Ids joined by TABs.
template <class Container>
std::string JoinIds(const Container &objects)
{
    std::string out;
    for (const auto *o : objects) {
        if (!out.empty())
            out.push_back('\t');
        out += std::to_string(o ? o->id : 0);
    }
    return out;
}

}  // namespace save
