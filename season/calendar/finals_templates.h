#pragma once
// The finals systems' templates ("FinalsSeries.csv" and "FinalsPromotions.csv"
// of the data folder): read into their registries once by each new game,
// custom game and load, by one reader.
#include <string>
#include <utility>
#include <vector>

void LoadFinalsTemplates();

// What the templates' registries hold, for a check that works out what a
// load will make of a league without finals games: the system and number of
// each game template, and the system of each ladder-rank template, in the
// tables' order. With no templates read yet (a world built without a game
// start), the one reader reads them first.
struct FinalsTemplates {
    std::vector<std::pair<int, int>> games;
    std::vector<int> rankRows;
};
FinalsTemplates HeldFinalsTemplates();

// The ladder places the finals system `finalstype` takes into its games
// (its templates' highest rank that enters a game; 0 for no such system).
int FinalsTypePlaces(int finalstype);
// Why a league of `clubs` clubs cannot hold the finals of `finalstype`
// (they take more clubs than it has), or "".
std::string FinalsTypeRefusal(int finalstype, int clubs);
