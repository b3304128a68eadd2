#include "screens/simulate.h"

#include "kit/label.h"
#include "world/records/dates.h"
#include "shell/busy.h"
#include "shell/game_entry.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "screens/panels.h"
#include "screens/screen.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/league.h"

namespace shell {

namespace {
void (*frameRunner)() = nullptr;
}

void SetFrameRunner(void (*frame)()) { frameRunner = frame; }
bool RunOperationFrame()
{
    if (!frameRunner)
        return false;
    frameRunner();
    return true;
}

int Tomorrow(int day, int year) { return day >= DaysInYear(year) ? 1 : day + 1; }

int NextMonthTarget(int day, int year)
{
    // In December the next month end worth the name is January's, in the
    // next year (the calendar's own gives 31 December, a day or none away).
    const int endOfNovember = DaysInYear(year) - 31;
    return day > endOfNovember ? 31 : DayOfNextMonth(day, year);
}

std::vector<SimulateItem> SimulateUntilItems(int day, int year, const TLeague *league)
{
    std::vector<SimulateItem> items;
    items.push_back({"Tomorrow", Tomorrow(day, year)});
    // Day 365 is today on 30 December of a leap year and on the last day of
    // any other year: the day before it then lets the advance run on to the
    // next event rather than stop before it starts.
    items.push_back({"Next Event", day == 365 ? 364 : 365});
    int monday = day - GetWeekday(year, day) + 8;
    if (monday > DaysInYear(year))
        monday -= DaysInYear(year);
    items.push_back({"Next Monday", monday});
    items.push_back({"Next Month", NextMonthTarget(day, year)});
    if (league) {
        const std::string &abbr = league->abbr;
        if (league->startweek > 0)
            items.push_back({abbr + " Preseason", league->startweek});
        if (league->playoffseedweek > 0 && league->playoffseedweek > day)
            items.push_back({abbr + " Finals", league->playoffseedweek});
        if (league->offseasonstartdate > 0 && day >= league->playoffseedweek && league->offseasonstartdate <= 363)
            items.push_back({abbr + " Grand Final", league->offseasonstartdate - 2});
        if (league->offseasonstartdate > 0)
            items.push_back({abbr + " Offseason", league->offseasonstartdate});
        if (league->contractresetdate > 0)
            items.push_back({abbr + " Contract Expiration", league->contractresetdate});
    }
    items.push_back({"Next Year", day == 1 ? 365 : 1});
    return items;
}

void UpdateSimulateUntil()
{
    auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbSimulateUntil");
    if (!combo)
        return;
    combo->RemoveAll();
    bool first = true;
    for (const SimulateItem &item : SimulateUntilItems(currentDay, currentYear, displayedLeague)) {
        combo->AddItem(item.text, item.day, {}, first ? 1 : 0);
        first = false;
    }
}

void StartSimulation(int targetDay)
{
    simtodate = targetDay > 366 ? targetDay - 366 : targetDay;
    SimulateUntilTarget();
}

void SimulateUntilTarget()
{
    BusyScope busy;
    Show("btnPauseSimulation");
    for (;;) {
        if (simtodate == currentDay || simtodate < 1 || simtodate > 366) {
            Hide("btnPauseSimulation");
            return;
        }
        // Handlers run here: Pause (or anything that sets simtodate to
        // today) ends the advance after the day being played.
        RunOperationFrame();
        // A message over the window holds the advance until it is answered,
        // as the system's box holds its caller.
        WaitForGameMessageBoxOK();
        AdvanceOneDay();
        RefreshAllPanels();
        if (premiershipTeamId != 0)
            ShowTrophyPanel();
    }
}

void UpdateDateLabel()
{
    if (auto *label = GadgetAs<ifsoGUI_Label>("lblYourTeamInfo", 1))
        label->SetCaption(GetFullDateString(currentYear, currentDay, 1) + ", " + std::to_string(currentYear));
}

void UpdateGamePanels()
{
    UpdateCoachesAndJobs();
    UpdateStadiumList();
    UpdateGameOptions();
}

void RefreshAllPanels()
{
    UpdateDateLabel();
    UpdateLeaguePanels();
    UpdateTeamPanels();  // with the player lists and the news
    UpdateGamePanels();
    UpdateSimulateUntil();
}

}  // namespace shell
