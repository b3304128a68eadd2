// The daily advance: the heartbeat of the simulation.
#include "season/calendar/advance.h"

#include <algorithm>

#include "common/frontend.h"
#include "world/records/dates.h"
#include "world/records/finals.h"
#include "season/calendar/autosave_hook.h"
#include "world/records/draft_pick.h"
#include "world/records/weather.h"
#include "world/records/club_player_lists.h"
#include "world/records/coach.h"
#include "world/records/contract.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/transaction_window.h"

namespace {

void StopAdvance() { simtodate = currentDay; }

// The day whose league stopped at a human draft pick. The first call after
// the draft finishes that day; only then does the next begin.
StoppedDayState stoppedDay;

// The human clubs take their turns: each not yet shown today becomes the
// active club once, and the call returns so the screens can show it.
bool GiveTurnToHumanClub()
{
    if (activeUserTeam)
        activeUserTeam->userlastupdated = currentDay;
    for (TTeam *t : TTeam::list) {
        if (t->usercontrolled == 1 && t->userlastupdated != currentDay) {
            activeUserTeam = t;
            FE().SetBannerLogo(t);
            FE().UpdateYourTeamInfo();
            return true;
        }
    }
    if (activeUserTeam) {
        FE().SetBannerLogo(activeUserTeam);
        FE().UpdateYourTeamInfo();
    }
    return false;
}

void DailyUpdates()
{
    CountTeamPlayers();
    TTeam::CalculateTeamSalary();
    TPlayoff::SchedulePlayoffs();
    FE().UpdateNewsPanel();
    TContract::UpdateContracts(-1);
    TPlayer::PerformDailyUpdates();
    if (TCoach::list.Count() > 0)
        TCoach::PerformDailyUpdates();
    TTeam::PerformDailyUpdates();
    TTransactionWindow::ParseTransactionWindows();
}

// The leagues' days from the league at `first` (its day going on from
// `step`), then the day's close: the daily updates and the player order the
// day began with.
void RunLeagueDays(int first, int step, int rememberedSort)
{
    int index = 0;
    for (TLeague *l : TLeague::list) {
        const int at = index++;
        if (at < first)
            continue;
        int resumeStep = 0;
        if (!l->RunCalendarDay(currentDay, at == first ? step : 0, &resumeStep)) {
            stoppedDay = {true, at, resumeStep, rememberedSort};
            return;  // a draft waits for a human pick
        }
    }

    DailyUpdates();

    if (TPlayer::playersort != rememberedSort) {
        TPlayer::SortList(rememberedSort);
    }
    FE().UpdateSimulateUntil();
    FE().SetGameScoreLabels("");
    FE().SetContinueVisible(true);
}

void FinishStoppedDay()
{
    const StoppedDayState day = stoppedDay;
    stoppedDay = StoppedDayState{};
    RunLeagueDays(day.league, day.step, day.sort);
}

}  // namespace

bool IsPastYearEnd(int day, int year) { return day > DaysInYear(year); }

bool AutosaveDueOnNewDay(int rule, int day, int year)
{
    switch (rule) {
    case 1:
        return true;
    case 2:
        return GetWeekday(year, day) == Monday;
    case 3:
        return GetDateString(year, day).rfind("1 ", 0) == 0;
    default:
        return false;
    }
}

void ApplyYearEnd()
{
    currentDay = 1;
    ++currentYear;
    if (autoSave == 4)
        RunAutosave();
    TPlayer::RetireUnattachedPlayers();
    TCoach::CreateFictionalCoaches();
}

void AdvanceDay()
{
    const int rememberedSort = TPlayer::playersort;

    if (GiveTurnToHumanClub())
        return;

    if (TDraftPick::continuegame != 0 && TDraftPick::continuegame != 99) {
        FE().HideAllPanels();
        FE().ShowDraftPanel(true);
        StopAdvance();
        return;
    }

    if (stoppedDay.pending) {
        FinishStoppedDay();
        return;
    }

    if (!WalkFixtures())
        return;

    ++currentDay;
    TForecast::UpdateWeather();

    // The year end comes first, then the save: a save made now holds a real
    // day of the new year, never the day after the old year's last.
    const bool yearEnded = IsPastYearEnd(currentDay, currentYear);
    if (yearEnded)
        ApplyYearEnd();
    else if (AutosaveDueOnNewDay(autoSave, currentDay, currentYear))
        RunAutosave();
    if (yearEnded && autoSave == 1)
        RunAutosave();

    RunLeagueDays(0, 0, rememberedSort);
}

void ForgetStoppedDay() { stoppedDay = StoppedDayState{}; }

StoppedDayState StoppedDayNow() { return stoppedDay; }

void RestoreStoppedDay(const StoppedDayState &day)
{
    // A step or league a save cannot have written finishes nothing twice:
    // the day goes on after its drafts, or with no league at all.
    stoppedDay = day;
    stoppedDay.step = std::clamp<int>(day.step, TLeague::kDayFromTheStart, TLeague::kDayAfterMidseasonDraft);
    stoppedDay.league = std::max(day.league, 0);
}
