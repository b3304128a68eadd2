#pragma once
#include <string>
#include <utility>
#include <vector>

class TLeague;
class TTeam;

// A custom game: a fictional world of the user's own leagues, each made from
// a built-in definition (a senior, a state or an under-18 league) and filled
// with clubs named after the cities of a chosen country. The new-game
// sequence (StartNewGame(1)) then gives them players and coaches.

// The three kinds of default league.
enum CustomLeagueKind { kCustomSenior = 1, kCustomState = 2, kCustomYouth = 4 };

// Empties and reads again the tables a custom game draws from: cities, news
// templates, climates, nicknames and the finals systems.
void ReadCustomGameTables();

struct CustomGameStart {
    TLeague *league = nullptr;             // the first league, displayed
    std::vector<std::string> countries;    // of the city table, in its order
    int country = -1;                      // "Australia" when there, else the first
    std::vector<std::pair<int, std::string>> finalsTypes;  // id and name
};
// Starts a custom game: an empty world with one senior league of 12 clubs,
// made for the cities of the country the list shows now (`shownCountry`,
// any country when empty), then named after the chosen country's cities. A
// league that cannot be made is reported through the frontend's fatal message.
CustomGameStart InitCustomGame(const std::string &shownCountry = {});

// The countries of the city table (a run of the same country is one entry).
std::vector<std::string> CustomGameCountries();
// The finals systems, one per name run.
std::vector<std::pair<int, std::string>> CustomGameFinalsTypes();

// A default league of the kind, with its transaction windows; it becomes the
// displayed league. Null when it could not be made.
TLeague *CreateDefaultLeague(int kind);
// Adds a default league of the kind with its 12 (senior) or 10 clubs and its
// finals system.
TLeague *AddCustomLeague(int kind, const std::string &country);

// Removes the league with its clubs unless it is the only top-level league;
// the first league is displayed afterwards. False when refused.
bool DeleteCustomLeague(TLeague *league);

// "MELB" for Melbourne, "P.M." for Port Melbourne.
std::string GetInitials(const std::string &name);
