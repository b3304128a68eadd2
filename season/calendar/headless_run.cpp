#include "season/calendar/headless_run.h"

#include "season/calendar/advance.h"
#include "season/market/user_job.h"
#include "world/records/coach.h"
#include "world/records/dates.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

namespace {
// Far more calls than a day can need: one per human club's turn, one per
// watched match, one per line-up, one per draft stop.
constexpr int kMaxCallsPerDay = 10000;

void AnswerStop()
{
    // The line-up the advance waits for is the active club's.
    if (activeUserTeam)
        activeUserTeam->selectionConfirmed = 1;
    // A draft waiting at a human pick: the computer makes the rest of its
    // picks, the human clubs' too, by its own rule.
    if (TDraftPick::continuegame != 0 && TDraftPick::continuegame != 99) {
        TDraftPick::continuegame = 5;
        if (TLeague *l = TDraftPick::activedraftleague)
            l->ConductDraft(TDraftPick::activedrafttype);
        TDraftPick::continuegame = 0;
    }
    // A watched match whose preview is open is played by the next call.
}
}  // namespace

bool HeadlessRun::AdvanceOneDay()
{
    const int day = currentDay;
    const int year = currentYear;
    for (int i = 0; i < kMaxCallsPerDay; ++i) {
        AdvanceDay();
        ++calls;
        NoteGrandFinals();
        if (currentDay != day || currentYear != year) {
            ++days;
            if (keepCoaching)
                KeepUserCoaching();
            return true;
        }
        AnswerStop();
    }
    return false;
}

bool HeadlessRun::AdvanceDays(long long n)
{
    for (long long i = 0; i < n; ++i)
        if (!AdvanceOneDay())
            return false;
    return true;
}

bool HeadlessRun::AdvanceYears(int years)
{
    const int target = currentYear + years;
    while (currentYear < target)
        if (!AdvanceOneDay())
            return false;
    return true;
}

void HeadlessRun::NoteGrandFinals()
{
    // A grand final's winner reads "Premiers" from the final until the
    // offseason start clears the league's finals texts.
    for (const TTeam *t : TTeam::list) {
        if (t->finals != "Premiers")
            continue;
        bool known = false;
        for (const GrandFinalResult &r : grandFinals)
            if (r.leagueId == t->leagueid && r.year == currentYear)
                known = true;
        if (known)
            continue;
        GrandFinalResult r{t->leagueid, currentYear, t->name, ""};
        for (const TTeam *o : TTeam::list)
            if (o->leagueid == t->leagueid && o->finals == "Runners-Up")
                r.runnersUp = o->name;
        grandFinals.push_back(r);
    }
}

void HeadlessRun::NoteCoachMove(const std::string &what)
{
    coachMoves.push_back(GetFullDateString(currentYear, currentDay, 1) + " " + std::to_string(currentYear) + ": " +
                         what);
}

void HeadlessRun::KeepUserCoaching()
{
    TCoach *coach = yourCoach;
    if (!coach || coach->human != 1)
        return;
    if (TTeam *club = coach->team) {
        postLost = false;
        // No one is at the screens to run the list and the training: the
        // coach hands both to the computer, as the club's options allow.
        if (coach->aiListManager != 1 || club->aitraining != 1) {
            coach->aiListManager = 1;
            club->aitraining = 1;
            NoteCoachMove("the computer runs the list and the training of " + club->name + " for the user's coach");
        }
        return;
    }
    if (!postLost) {
        postLost = true;
        NoteCoachMove("the user's coach has lost his post");
    }
    const TTeam *taken = TakeFirstOpenPost(*coach);
    if (!taken)
        return;
    NoteCoachMove("the user's coach takes the senior coaching post at " + taken->name);
    postLost = false;
}
