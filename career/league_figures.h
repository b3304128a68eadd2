#pragma once
// The figures of a long career, league by league: ages, pay and skill of the
// players at its clubs, and the staff the clubs keep. A long headless run
// prints them to see that the world stays believable over many seasons.
#include <string>
#include <vector>

struct LeagueFigures {
    int leagueId = 0;
    std::string abbr;
    int clubs = 0;
    int players = 0;           // at the league's clubs
    int aged35 = 0;            // aged 35 or more
    int distinctSalaries = 0;
    int onMinimum = 0;         // paid exactly the league's minimum
    int belowMinimum = 0;      // paid less than it
    double meanSkill = 0;
    double payrollShare = 0;   // mean over the clubs of payroll / cap, in %
    int clubsBelowFloor = 0;   // payroll below the league's salary floor
    int specialists = 0;       // staff in posts 3 to 8 at the league's clubs
};

// Coaches whose pay no rule of the world gives: employed with a salary of 0
// or less, or far outside his league's range (a quarter of the smaller of
// its two staff averages to twice the larger).
struct StaffPay {
    int employed = 0;
    int employedFaults = 0;
    int available = 0;          // without a club, not the user's
    int availableUnpaid = 0;    // without a club and a salary of 0 or less
};

std::vector<LeagueFigures> MeasureLeagues();
StaffPay MeasureStaffPay();

// One line per league: "2021 KFL  35+ 12 (1.6%) ...".
std::string LeagueFiguresLine(int year, const LeagueFigures &f);
std::string StaffPayLine(int year, const StaffPay &s);

// Each player at a club paid below his league's minimum and each employed
// coach with a pay fault, with the player's last history lines: what made
// the figure. At most `limit` lines.
std::vector<std::string> PayFaults(size_t limit);
