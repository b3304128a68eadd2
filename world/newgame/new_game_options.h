#pragma once
#include <string>

// What the new-game panels ask the user: the scenario and the game's name,
// how the world is filled, and the user's own coach.
struct NewGameOptions {
    std::string scenario = "2020";  // a folder of the data folder
    std::string gameName = "Kallendra";
    bool fictionalPlayers = false;  // generate every player and coach
    bool fantasyDraft = false;      // the top leagues draft their lists again on day 3

    std::string coachFirstName = "Alex";
    std::string coachLastName = "Morgan";
    int coachGender = 0;
    int birthDay = 1;  // day of the month
    int birthMonth = 1;
    int birthYear = 1980;

    int clubId = 0;  // the club the coach takes over
    bool startUnemployed = false;
};
