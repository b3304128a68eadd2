#pragma once
// The ten team tactic rows as both the coach screen and the in-match panel
// show them: each row's caption and its fixed choices. Rows 0 and 1 list the
// formations of the tactic table instead (filled when shown).
namespace shell {

constexpr int kTacticRows = 10;

inline constexpr const char *kTacticCaptions[kTacticRows] = {
    "Kick in offense:", "Kick in defense:", "Forward line structure:", "Defense structure:", "Tempo:",
    "Wingers width:", "Distribution strategy:", "Kick Length:", "Forward targets:", "Defensive pressure option:",
};

struct TacticChoice {
    int row;
    const char *name;
    int number;
    bool preselected = false;
};

inline constexpr TacticChoice kTacticChoices[] = {
    {2, "3-3", 1, true}, {2, "3-1-2", 2}, {2, "Triangle Tails", 3}, {2, "T formation", 4},
    {2, "4-3-2 extra midfielder", 5}, {2, "4-2-2 +sweeper", 6},
    {3, "Positional coverage", 1, true},
    {4, "Much slower", 1}, {4, "Slower", 2}, {4, "No specific instruction", 3, true}, {4, "Faster", 4},
    {4, "Frenzied", 5},
    {5, "Use wingers in corridor", 1}, {5, "Narrow", 2}, {5, "No specific instructions", 3, true}, {5, "Wide", 4},
    {5, "Very wide, midfielders wide as well", 5}, {5, "Narrow, put one winger behind ball", 6},
    {6, "Strongly prefer handballs", 1}, {6, "Prefer handballs", 2}, {6, "No specific instructions", 3, true},
    {6, "Prefer kicks", 4}, {6, "Strongly prefer kicks", 5},
    {7, "Favour short kicks", 1}, {7, "No specific instructions", 2, true}, {7, "Favour long kicks", 3},
    {8, "Kick to the hot spot", 1}, {8, "No specific instructions", 2, true}, {8, "Kick to isolated contests", 3},
    {9, "Kick long towards boundary", 1, true}, {9, "Switch fields", 2},
};

}  // namespace shell
