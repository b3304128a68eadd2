// The fixture walk of the daily advance: today's games are played, and the
// games one to four days ahead bring rivalry news, line-ups, the weather and
// the form report.
#include "common/frontend.h"
#include "season/calendar/day_matches.h"
#include "season/calendar/advance.h"
#include "world/records/dates.h"
#include "world/records/fixture.h"
#include "season/calendar/season_calls.h"
#include "world/records/weather.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/news.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

#include <algorithm>
#include <vector>

namespace {

// A missing club counts as not human, so callers may pass a fixture's side before it is known.
bool IsHumanClub(const TTeam *t) { return t && t->usercontrolled == 1; }
// One-directional: it asks whether club names other in either of its two rivalry slots, and both
// pointers must be set.
bool Regards(const TTeam *club, const TTeam *other) { return club->rivalry == other->id || club->rivalry2 == other->id; }

// Mutual regard gives one article tied to the fixture and carrying both club ids. One-way regard
// gives two articles with the clubs swapped, each filed under its own first club.
void RivalryNews(TFixture *f)
{
    TTeam *h = f->hometeam;
    TTeam *a = f->awayteam;
    if (!h || !a || !Regards(h, a))
        return;
    if (Regards(a, h)) {
        PostArticle("NEWS_MUTUAL_RIVALRY", f, nullptr, nullptr, f->league, h->id, a->id, -1, 0);
        return;
    }
    PostArticle("NEWS_ONEWAY_RIVALRY", nullptr, h, a, f->league, h->id, -1, -1, 0);
    PostArticle("NEWS_ONEWAY_RIVALRY", nullptr, a, h, f->league, a->id, -1, -1, 0);
}

// PlayToday zeroes selectionConfirmed after a game, so the coach has to confirm again before the
// next one. A club without a head coach never holds the walk up.
bool NeedsConfirmation(const TTeam *t)
{
    return IsHumanClub(t) && t->headcoach && t->headcoach->requireConfirmation == 1 && t->selectionConfirmed == 0;
}

void OpenCoachScreen(TTeam *club, int page)
{
    activeUserTeam = club;
    FE().SetBannerLogo(club);
    FE().UpdateYourTeamInfo();
    FE().RefreshCoachPanels();
    FE().ShowCoachScreen(page);
}

// false: a human club must confirm its line-up first.
bool LineUp(TFixture *f, std::vector<TTeam *> &toSelect)
{
    TTeam *h = f->hometeam;
    TTeam *a = f->awayteam;
    // The home club is asked first. If both sides still have to confirm, the away club's turn
    // comes on a later call, once the home club has confirmed.
    TTeam *needs = NeedsConfirmation(h) ? h : (NeedsConfirmation(a) ? a : nullptr);
    if (needs) {
        OpenCoachScreen(needs, 1);
        return false;
    }
    // Clubs are just collected here. WalkFixtures selects them after its loop, so a walk that
    // stops halfway has selected nobody and can be repeated.
    if (h)
        toSelect.push_back(h);
    if (a)
        toSelect.push_back(a);
    return true;
}

void WeatherAndSelectionDue(TFixture *f)
{
    const TStadium *ground = f->stadiumfield;
    if (ground) {
        // The forecast is matched by the ground's weather location and a distance of exactly three
        // days. Without a ground or a match, the fixture keeps the weather it already had.
        for (const TForecast *fc : TForecast::list) {
            if (fc->location != ground->weather || fc->daysuntil != 3)
                continue;
            f->weather = fc->weather;
            f->temperature = fc->temperature;
            // Under a roof, weather other than 0 becomes 5 and the temperature is held to 17 to
            // 24, so 31 becomes 24 and 9 becomes 17. Weather 0 keeps the forecast temperature.
            if (ground->roof == 1 && f->weather != 0) {
                f->weather = 5;  // roof closed
                f->temperature = std::clamp(f->temperature, 17, 24);
            }
        }
    }
    TTeam *h = f->hometeam;
    TTeam *a = f->awayteam;
    if (!h || !a)
        return;
    TTeam *club = nullptr;
    TTeam *other = nullptr;
    if (IsHumanClub(h) && h->headcoach) {
        club = h;
        other = a;
    } else if (!IsHumanClub(h) && IsHumanClub(a) && a->headcoach) {
        club = a;
        other = h;
    }
    if (!club)
        return;
    TCoach *coach = club->headcoach;
    TNews::CreateNews("Player selection due for " + other->name + " game",
             "You are required to set your lineup today for the upcoming game against " + other->name + ".", -1, -1,
             -1, coach->id, 0);
    if (coach->selectionreminder == 1 && coach->human == 1) {
        // This does not cut the walk short: the target moves to the next day, so today's steps
        // still run. After the year's last day it wraps, so day 365 of a 365-day year gives 1.
        simtodate = currentDay + 1 > DaysInYear(currentYear) ? 1 : currentDay + 1;
        OpenCoachScreen(club, 0);
    }
}

void FormMessage(TFixture *f)
{
    if (IsHumanClub(f->hometeam))
        f->hometeam->GetFormUpdateMessage();
    else if (IsHumanClub(f->awayteam))
        f->awayteam->GetFormUpdateMessage();
}

// false: the game waits for the user (its preview is open).
bool PlayToday(TFixture *f)
{
    FE().SetContinueVisible(false);
    FE().SetGameScoreLabels("Simulating...");
    // A result of 0 leaves finished at 0, so the walk of the next call comes to this game again.
    if (f->PlayGame() == 0) {
        FE().SetContinueVisible(true);
        FE().SetGameScoreLabels("");
        return false;
    }
    if (FE().IsLeaguePanelVisible()) {
        FE().UpdateScoreboard();
        FE().UpdateLadder();
    }
    f->hometeam->selectionConfirmed = 0;
    f->awayteam->selectionConfirmed = 0;
    // This mark keeps a repeated walk from playing the game a second time.
    f->finished = 1;
    return true;
}

}  // namespace

bool WalkFixtures()
{
    std::vector<TTeam *> toSelect;
    if (TFixture::list.Count() > 0) {
        PlayTodaysMatchesAhead();
        // Playing a final schedules nothing during the walk, but news and
        // pop-ups may; a snapshot keeps the walk to the fixtures of its start.
        for (TFixture *f : TFixture::list.Snapshot()) {
            if (f->year != currentYear || f->isDeleted != 0)
                continue;
            // The cases are days until the game: on day 96 a game on day 100 is case 4. Past games
            // give negative numbers and fall through to the default.
            switch (f->week - currentDay) {
            case 0:
                if (f->finished == 0 && f->hometeam && f->awayteam && !PlayToday(f)) {
                    // The parked matches are dropped before leaving, which gives their clubs the
                    // old tactics back. The next call plays the remaining games ahead afresh.
                    ForgetMatchesPlayedAhead();
                    simtodate = currentDay;
                    return false;
                }
                break;
            case 1:
                if (f->playoff >= 0)
                    RivalryNews(f);
                break;
            case 2:
                if (!LineUp(f, toSelect)) {
                    ForgetMatchesPlayedAhead();
                    simtodate = currentDay;
                    return false;
                }
                break;
            case 3:
                WeatherAndSelectionDue(f);
                break;
            case 4:
                FormMessage(f);
                break;
            default:
                break;
            }
        }
    }
    ForgetMatchesPlayedAhead();
    FE().SetContinueVisible(true);
    FE().SetGameScoreLabels("");
    // Human clubs keep their own line-up unless aiteamselect is 1, but the selection is announced
    // for them too.
    for (TTeam *club : toSelect) {
        if (!IsHumanClub(club) || club->aiteamselect == 1)
            club->SelectTeam(0);
        club->AnnounceSelection();
    }
    return true;
}
