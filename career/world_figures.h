#pragma once
// The figures a long headless run watches to see the world stay in balance:
// list sizes, the injured, staff posts, ages, payrolls and the links between
// players and clubs.
#include <string>

struct WorldFigures {
    int clubs = 0;
    int playersAtClubs = 0;
    int injuredAtClubs = 0;       // days out, suspensions aside
    int clubsWithoutCoach = 0;    // no senior coach
    int clubsWithoutListManager = 0;
    int smallestList = 0;         // fewest players at a club in a league
    int largestList = 0;
    int oldestActive = 0;         // age of the oldest player not retired
    int retired = 0;
    int unattached = 0;           // not retired, no club
    int registry = 0;             // every player record
    int children = 0;
    int linkFaults = 0;           // club link, id, list, league or status out of step
    double meanSkill = 0;         // players at clubs
    long long payrollTop = 0;     // summed payroll of the top-level clubs
    long long capTop = 0;         // summed salary caps of the top-level clubs
};

WorldFigures MeasureWorld();
std::string FiguresLine(int year, const WorldFigures &f);
