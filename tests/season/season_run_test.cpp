// The tiny world through a whole season, human clubs' turns and the stops of
// the advance.
#include "season_world_support.h"

#include <algorithm>

#include "season/calendar/advance.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "season/calendar/headless_run.h"
#include "world/records/draft_pick.h"
#include "world/records/coach.h"
#include "world/records/player.h"

namespace {

// Counts the finished games of one kind that the club played, home or away. Fixtures marked
// deleted are skipped, because a past season's games stay in the list with that mark.
int GamesOf(const TTeam *t, int kind)
{
    int n = 0;
    for (const TFixture *f : TFixture::list)
        if (f->isDeleted == 0 && f->playoff == kind && f->finished == 1 && (f->home == t->id || f->away == t->id))
            ++n;
    return n;
}

class SeasonRunTest : public SeasonWorldTest {};

TEST_F(SeasonRunTest, TinyWorldPlaysToAGrandFinalInBothLeagues)
{
    StartNewGame(0);
    HeadlessRun run;
    // Day 30 starts the season; finals and the offseason follow well before day 120.
    ASSERT_TRUE(run.AdvanceDays(119));

    for (int leagueId : {1, 2}) {
        const TLeague *l = League(leagueId);
        ASSERT_NE(l, nullptr);
        // The season carries the year it is played in.
        EXPECT_EQ(l->season, 2020);
        int lastGame = 0;
        // A fixture's week is a day number on the same scale as currentDay, so the largest one is
        // the day of the last home-and-away game.
        for (const TFixture *f : TFixture::list)
            if (f->league == leagueId && f->playoff == kHomeAndAwayGame)
                lastGame = std::max(lastGame, f->week);
        EXPECT_EQ(l->playoffseedweek, lastGame + 1) << "the day after the last home-and-away game";
        int premiers = 0, runnersUp = 0;
        for (const TTeam *t : TTeam::list) {
            if (t->leagueid != leagueId)
                continue;
            // The ladder record and the fixture list are checked separately: both must come to six
            // games for each club.
            EXPECT_EQ(t->wins + t->losses + t->draws, 6) << t->name;
            EXPECT_EQ(GamesOf(t, kHomeAndAwayGame), 6) << t->name;
            // Adds 1 for a club whose premiership text names 2020. The text has to serve here,
            // since the finals field no longer tells who won.
            premiers += t->premierships > 0 && t->premiershipseasons.find("2020") != std::string::npos;
            runnersUp += t->finals == "Runners-Up";
        }
        EXPECT_EQ(premiers, 1);
        // The offseason start has cleared the finals texts by day 120.
        EXPECT_EQ(runnersUp, 0);
    }
    // One result for each of the two leagues.
    ASSERT_EQ(run.grandFinals.size(), 2u);
    for (const GrandFinalResult &r : run.grandFinals) {
        EXPECT_EQ(r.year, 2020);
        EXPECT_FALSE(r.premiers.empty());
        EXPECT_FALSE(r.runnersUp.empty());
        EXPECT_NE(r.premiers, r.runnersUp);
    }
}

TEST_F(SeasonRunTest, GrandFinalSetsFinalsTextsAndThePremiershipYear)
{
    StartNewGame(0);
    HeadlessRun run;
    // The pointer is taken once, but playoffseedweek is read only after the loop below has passed
    // day 30, when the season starts.
    const TLeague *l = League(1);
    // Run to the day after the grand final, before the offseason start clears the texts.
    while (currentDay < 30 + 1)
        ASSERT_TRUE(run.AdvanceOneDay());
    // In this world the grand final falls five days after the finals are seeded.
    const int grandFinalDay = l->playoffseedweek + 5;
    // Runs through the grand final day itself and stops on the day after. The offseason starts one
    // day later still, so the finals texts can be read in between.
    while (currentDay <= grandFinalDay)
        ASSERT_TRUE(run.AdvanceOneDay());
    int premiers = 0, runnersUp = 0;
    for (const TTeam *t : TTeam::list) {
        if (t->leagueid != 1)
            continue;
        if (t->finals == "Premiers") {
            ++premiers;
            // A year is added to the text behind a comma and a space, so the search includes them.
            EXPECT_NE(t->premiershipseasons.find(", 2020"), std::string::npos) << t->premiershipseasons;
            EXPECT_EQ(t->playoff, 1);
        }
        if (t->finals == "Runners-Up")
            ++runnersUp;
    }
    EXPECT_EQ(premiers, 1);
    EXPECT_EQ(runnersUp, 1);
    EXPECT_EQ(l->offseasonstartdate, grandFinalDay + 2);
}

TEST_F(SeasonRunTest, TheYearRollsOverAndTheNextSeasonStarts)
{
    StartNewGame(0);
    HeadlessRun run;
    ASSERT_TRUE(run.AdvanceYears(1));
    EXPECT_EQ(currentYear, 2021);
    EXPECT_EQ(currentDay, 1);
    // Forty days from day 1 lead to day 41, past the season start on day 30 but early enough that
    // no club has played more than two games.
    ASSERT_TRUE(run.AdvanceDays(40));
    EXPECT_EQ(League(1)->season, 2021);
    for (const TTeam *t : TTeam::list)
        EXPECT_LE(t->wins + t->losses + t->draws, 2) << "the new season's ladder starts from nothing";
    // Last season's fixtures are marked deleted and never played again.
    for (const TFixture *f : TFixture::list) {
        if (f->year == 2020) {
            EXPECT_EQ(f->isDeleted, 1);
        }
    }
}

// With two human clubs a day takes three calls: one turn for each club, then the call that plays
// the day. The turns follow the order club 1, club 3, and the date must not move during them.
TEST_F(SeasonRunTest, TwoHumanClubsTakeTurnsOncePerDay)
{
    StartNewGame(0);
    Club(1)->usercontrolled = 1;
    Club(3)->usercontrolled = 1;
    AdvanceDay();
    EXPECT_EQ(activeUserTeam, Club(1));
    EXPECT_EQ(currentDay, 1);
    AdvanceDay();
    EXPECT_EQ(activeUserTeam, Club(3));
    EXPECT_EQ(currentDay, 1);
    AdvanceDay();
    EXPECT_EQ(currentDay, 2) << "the third call plays the day";
    AdvanceDay();
    EXPECT_EQ(activeUserTeam, Club(1)) << "a new day gives the first club its turn again";
    EXPECT_EQ(currentDay, 2);
}

TEST_F(SeasonRunTest, AWatchedMatchStopsTheAdvanceAndTheNextCallPlaysIt)
{
    StartNewGame(0);
    TTeam *club = Club(1);
    club->usercontrolled = 1;
    ASSERT_NE(club->headcoach, nullptr);
    // Matches are to be watched, and the line-up needs no confirmation, so the preview is the stop
    // under test and not the line-up check.
    club->headcoach->simulategames = 0;
    club->headcoach->requireConfirmation = 0;
    HeadlessRun run;
    while (currentDay < 30)
        ASSERT_TRUE(run.AdvanceOneDay());
    TFixture *first = nullptr;
    // Finds the club's earliest fixture by its day, as nothing here relies on the list being in
    // date order.
    for (TFixture *f : TFixture::list)
        if (f->isDeleted == 0 && (f->home == 1 || f->away == 1) && (!first || f->week < first->week))
            first = f;
    ASSERT_NE(first, nullptr);
    // Stops on the morning of the match, with the game still unplayed.
    while (currentDay < first->week)
        ASSERT_TRUE(run.AdvanceOneDay());

    // Asks for five more days, so that the preview has something to cut short: simtodate must come
    // back to the current day.
    simtodate = currentDay + 5;
    // The counter ends the loop after five calls if the preview never comes; the assertion below
    // then fails instead of the test hanging.
    int calls = 0;
    while (currentFixture != first && calls++ < 5)
        AdvanceDay();  // the club's turn first, then the preview
    ASSERT_EQ(currentFixture, first);
    EXPECT_EQ(first->finished, 0);
    EXPECT_EQ(first->showgame, 1);
    EXPECT_EQ(simtodate, currentDay) << "the preview stops the advance";
    const int day = currentDay;
    AdvanceDay();
    EXPECT_EQ(first->finished, 1) << "Continue from the preview plays it";
    EXPECT_EQ(currentDay, day + 1);
}

TEST_F(SeasonRunTest, ALineUpToConfirmStopsEveryCallUntilConfirmed)
{
    StartNewGame(0);
    TTeam *club = Club(2);
    club->usercontrolled = 1;
    ASSERT_NE(club->headcoach, nullptr);
    // The reverse of the watched match: confirmation is required and games are simulated, so only
    // the line-up can hold the day.
    club->headcoach->requireConfirmation = 1;
    club->headcoach->simulategames = 1;
    HeadlessRun run;
    TFixture *first = nullptr;
    // Moves on a day at a time until a match of the club is exactly two days off, the point at
    // which an unconfirmed line-up stops the advance. The search is repeated after each day
    // because the fixtures appear along the way.
    while (!first) {
        ASSERT_TRUE(run.AdvanceOneDay());
        for (TFixture *f : TFixture::list)
            if (f->isDeleted == 0 && (f->home == 2 || f->away == 2) && f->week - currentDay == 2)
                first = f;
    }
    club->selectionConfirmed = 0;  // the headless policy confirmed it on the way here
    const int day = currentDay;
    // Three calls, since a stop that held only once would let the second or third through.
    for (int i = 0; i < 3; ++i)
        AdvanceDay();
    EXPECT_EQ(currentDay, day);
    EXPECT_EQ(activeUserTeam, club);
    club->selectionConfirmed = 1;
    AdvanceDay();
    EXPECT_EQ(currentDay, day + 1);
}

// No club is human here, so a call would normally play the day at once, as the last one does.
// While continuegame is 2 neither call may move the date, and simtodate is held at the current
// day.
TEST_F(SeasonRunTest, ADraftLeftOpenStopsEveryCallBeforeAnyFixture)
{
    StartNewGame(0);
    TDraftPick::continuegame = 2;
    AdvanceDay();
    AdvanceDay();
    EXPECT_EQ(currentDay, 1);
    EXPECT_EQ(simtodate, 1);
    TDraftPick::continuegame = 0;
    AdvanceDay();
    EXPECT_EQ(currentDay, 2);
}

TEST_F(SeasonRunTest, ADayStoppedAtAHumanDraftPickIsFinishedOnceTheDraftIsOver)
{
    StartNewGame(0);
    Club(1)->usercontrolled = 1;
    TLeague *top = League(1);
    TLeague *feeder = League(2);
    // The draft is set for the next day, so one turn and one played day lead straight to it.
    const int draftDay = currentDay + 1;
    top->draftday = draftDay;
    top->rookiedraftday = -1;
    top->fantasydraftday = draftDay + 1;  // its picks are made on the draft day, before the draft
    // The day's work lowers this from 2 to 1. While it still reads 2, the steps after the draft
    // have not run for that league.
    top->zoningperiod = 2;                // a step after the draft
    feeder->zoningperiod = 2;             // the next league's day
    TPlayer::SortList(21);                // the order the screens left

    AdvanceDay();  // the human club's turn
    AdvanceDay();  // the draft day, up to the human pick
    ASSERT_EQ(currentDay, draftDay);
    ASSERT_EQ(TDraftPick::continuegame, 2);
    EXPECT_EQ(top->zoningperiod, 2);
    EXPECT_EQ(feeder->zoningperiod, 2);
    // Counts the fantasy draft's picks, which carry draft code 5. The number is taken at the stop
    // and compared once the day is finished: a larger one would mean the early steps ran twice.
    const auto fantasyPicks = [] {
        int n = 0;
        for (const TDraftPick *p : TDraftPick::list)
            n += p->draft == 5;
        return n;
    };
    const int picks = fantasyPicks();
    EXPECT_GT(picks, 0);

    // The draft screen (or the headless run) lets the computer finish it.
    TDraftPick::continuegame = 5;
    // A result of 0 means that the draft ran to its end without stopping at another pick.
    ASSERT_EQ(top->ConductDraft(1), 0);

    // This call takes up the rest of the stopped day, for this league and the next one, without
    // moving the date.
    AdvanceDay();
    EXPECT_EQ(currentDay, draftDay) << "the stopped day is finished, not skipped";
    EXPECT_EQ(top->zoningperiod, 1);
    EXPECT_EQ(feeder->zoningperiod, 1);
    EXPECT_EQ(fantasyPicks(), picks) << "the steps before the draft are not run again";
    // playersort holds the code of the last sort, so 21 shows that the order set before the draft
    // was put back.
    EXPECT_EQ(TPlayer::playersort, 21) << "the day ends in the order it began with";

    AdvanceDay();
    EXPECT_EQ(currentDay, draftDay + 1);
}

TEST_F(SeasonRunTest, AHeadlessCareerHandsTheUsersListAndTrainingToTheComputerAndSaysSo)
{
    StartNewGame(0);
    TTeam *club = Club(1);
    TCoach *you = club->headcoach;
    ASSERT_NE(you, nullptr);
    // The coach, yourCoach and the club are all marked as the user's, so the run has a human
    // career to take over.
    you->human = 1;
    yourCoach = you;
    club->usercontrolled = 1;
    // Both switches must start at 0, or the 1s checked after the run would prove nothing.
    ASSERT_EQ(you->aiListManager, 0);
    ASSERT_EQ(club->aitraining, 0);

    HeadlessRun run;
    run.keepCoaching = true;
    ASSERT_TRUE(run.AdvanceDays(1));
    EXPECT_EQ(you->aiListManager, 1);
    EXPECT_EQ(club->aitraining, 1);
    // Handing over the list and the training makes one message together, not one each.
    ASSERT_EQ(run.coachMoves.size(), 1u);
    EXPECT_NE(run.coachMoves[0].find("the computer runs the list and the training of " + club->name),
              std::string::npos);

    ASSERT_TRUE(run.AdvanceDays(1));
    EXPECT_EQ(run.coachMoves.size(), 1u) << "said once, not every day";
}

}  // namespace
