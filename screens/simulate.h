#pragma once
#include <string>
#include <vector>

class TLeague;

// The simulate-until loop: the calendar runs day by day to a target day.
namespace shell {

struct SimulateItem {
    std::string text;
    int day = 0;  // the target day of the year
};
// The choices of cmbSimulateUntil for a day, a year and the displayed league.
std::vector<SimulateItem> SimulateUntilItems(int day, int year, const TLeague *league);
// "Tomorrow": the next day, 1 after the year's last day.
int Tomorrow(int day, int year);
// "Next Month": the next month end; from December that of January.
int NextMonthTarget(int day, int year);

void UpdateSimulateUntil();
void StartSimulation(int targetDay);
void SimulateUntilTarget();
void UpdateDateLabel();
void RefreshAllPanels();
void UpdateGamePanels();

// The frame a long operation runs between its steps (PumpGUI); the shell
// installs it, tests may run without one. False when none is installed.
void SetFrameRunner(void (*frame)());
bool RunOperationFrame();

}  // namespace shell
