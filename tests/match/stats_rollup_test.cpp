// The roll-up after a match: game, season and career records, debut and
// milestone history, injury and fatigue.
#include "stats_fixture.h"

#include "match/stats/stats_index.h"
#include "world/records/news.h"

namespace {

// Adds nothing to the fixture; it gives the roll-up cases their own suite name and the injury
// cases a base.
class RollupTest : public StatsTest {};

// Home wins 65 to 60 (10 x 6 + 5 against 8 x 6 + 12), so one match checks both a win and a loss.
// The counters have mostly different values, so a counter copied into the wrong field would show.
TEST_F(RollupTest, GameRecordCopiesTheCountersAndTheResult)
{
    TPlayer *h = Member(home, "Ann", "Hart");
    TPlayer *a = Member(away, "Bo", "Reid");
    TEngine *g = Finished(10, 5, 8, 12);
    TMatchPlayer *mh = OnField(h, 0, 12, 7, 3, 5);
    mh->stats_tackles = 4;
    mh->stats_behinds = 2;
    mh->stats_hitouts = 1;
    mh->stats_freekicksfor = 2;
    mh->stats_freekicksagainst = 1;
    mh->gamescore = 99;
    mh->talvenor = 3;
    mh->stats_metersgained = 310;
    mh->stats_spoils = 6;  // not a game-record counter
    TMatchPlayer *ma = OnField(a, 1, 9);
    // One call appends one game record, so Front() below is the home player's and Back() the away
    // player's. The second argument is the kind of match, 0 for an ordinary round.
    h->UpdateStats(mh, 0);
    a->UpdateStats(ma, 0);
    (void)g;

    ASSERT_EQ(TGameStats::list.Count(), 2u);
    const TGameStats *gh = TGameStats::list.Front();
    EXPECT_EQ(gh->player, h);
    EXPECT_EQ(gh->team, 10);
    EXPECT_EQ(gh->league, 1);
    EXPECT_EQ(gh->teamabbr, "HAR");
    EXPECT_EQ(gh->opponent, "Ridge");
    EXPECT_EQ(gh->result, "W");
    EXPECT_EQ(gh->date, "9 April");
    EXPECT_EQ(gh->year, 2020);
    EXPECT_EQ(gh->week, 100);
    EXPECT_EQ(gh->strRound, "Round 3");
    EXPECT_EQ(gh->kicks, 12);
    EXPECT_EQ(gh->handballs, 7);
    EXPECT_EQ(gh->goals, 3);
    EXPECT_EQ(gh->marks, 5);
    EXPECT_EQ(gh->tackles, 4);
    EXPECT_EQ(gh->behinds, 2);
    EXPECT_EQ(gh->hitouts, 1);
    EXPECT_EQ(gh->freekicksfor, 2);
    EXPECT_EQ(gh->freekicksagainst, 1);
    EXPECT_EQ(gh->gamescore, 99);
    EXPECT_EQ(gh->talvenor, 3);
    EXPECT_EQ(gh->metersgained, 310);
    EXPECT_EQ(gh->spoils, 0);
    const TGameStats *ga = TGameStats::list.Back();
    // The away side's record marks the trip with "at" before the club name; the home side's has
    // the bare name.
    EXPECT_EQ(ga->opponent, "at Harbour");
    EXPECT_EQ(ga->result, "L");
}

TEST_F(RollupTest, DrawGivesDToBothSides)
{
    TPlayer *h = Member(home, "Ann", "Hart");
    TPlayer *a = Member(away, "Bo", "Reid");
    Finished(10, 5, 10, 5);
    h->UpdateStats(OnField(h, 0), 0);
    a->UpdateStats(OnField(a, 1), 0);
    EXPECT_EQ(TGameStats::list.Front()->result, "D");
    EXPECT_EQ(TGameStats::list.Back()->result, "D");
}

// Kind -1 stops after the game record. The player's season link stays null too, so code that
// follows it cannot expect a record after preseason alone.
TEST_F(RollupTest, PreseasonMakesAGameRecordOnly)
{
    TPlayer *h = Member(home, "Ann", "Hart");
    Finished(1, 1, 1, 1);
    h->UpdateStats(OnField(h, 0, 5), -1);
    EXPECT_EQ(TGameStats::list.Count(), 1u);
    EXPECT_EQ(TSeasonStats::list.Count(), 0u);
    EXPECT_EQ(TCareerStats::list.Count(), 0u);
    EXPECT_EQ(TTeamCareerStats::list.Count(), 0u);
    EXPECT_EQ(h->seasonstats, nullptr);
}

TEST_F(RollupTest, SeasonAndCareerRecordsAddUpOverGames)
{
    TPlayer *h = Member(home, "Ann", "Hart");
    for (int game = 0; game < 3; ++game) {
        Finished(5, 5, 4, 4);
        TMatchPlayer *mp = OnField(h, 0, 10, 4, 2, 3);
        mp->gamescore = 50;
        // Given in the first game alone, so the season's 3 is 3 + 0 + 0 and shows that later zeros
        // add to the figure and do not overwrite it.
        mp->talvenor = game == 0 ? 3 : 0;
        h->UpdateStats(mp, game == 2 ? 7 : 0);  // a final counts like any game
    }
    // Three games find the same record again, so there is one with sums such as 3 x 10 = 30 kicks,
    // not three records of one game.
    ASSERT_EQ(TSeasonStats::list.Count(), 1u);
    const TSeasonStats *s = h->seasonstats;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->team, home);
    EXPECT_EQ(s->league, league);
    EXPECT_EQ(s->season, 2020);
    EXPECT_EQ(s->games, 3);
    EXPECT_EQ(s->kicks, 30);
    EXPECT_EQ(s->handballs, 12);
    EXPECT_EQ(s->goals, 6);
    EXPECT_EQ(s->marks, 9);
    EXPECT_EQ(s->gamescore, 150);
    EXPECT_EQ(s->talvenor, 3);
    ASSERT_EQ(TCareerStats::list.Count(), 1u);
    EXPECT_EQ(h->careerstats->games, 3);
    EXPECT_EQ(h->careerstats->kicks, 30);
    EXPECT_EQ(h->careerstats->team, 10);
    ASSERT_EQ(TTeamCareerStats::list.Count(), 1u);
    EXPECT_EQ(h->teamcareerstats->games, 3);
    EXPECT_EQ(h->teamcareerstats->goals, 6);
}

TEST_F(RollupTest, NewSeasonAndNewClubMakeNewRecords)
{
    TPlayer *h = Member(home, "Ann", "Hart");
    Finished(5, 5, 4, 4);
    h->UpdateStats(OnField(h, 0, 10), 0);
    // The season key comes from the league: currentYear is still 2020 here, and yet the next game
    // opens a record for 2021.
    league->season = 2021;
    Finished(5, 5, 4, 4);
    h->UpdateStats(OnField(h, 0, 10), 0);
    EXPECT_EQ(TSeasonStats::list.Count(), 2u);
    EXPECT_EQ(h->seasonstats->season, 2021);

    // Traded to the other club of the same league: a second club career,
    // the same league career.
    h->SetTeam(away);
    Finished(5, 5, 4, 4);
    h->UpdateStats(OnField(h, 1, 10), 0);
    // The three are home 2020, home 2021 and away 2021. The trade splits the season although the
    // league and year stay the same.
    EXPECT_EQ(TSeasonStats::list.Count(), 3u);
    EXPECT_EQ(TCareerStats::list.Count(), 1u);
    // The league career runs on through the trade with 3 games, while the career at the new club
    // starts at 1.
    EXPECT_EQ(h->careerstats->games, 3);
    EXPECT_EQ(TTeamCareerStats::list.Count(), 2u);
    EXPECT_EQ(h->teamcareerstats->team, 20);
    EXPECT_EQ(h->teamcareerstats->games, 1);
}

// The season record found is the first of the registry with the player, club
// and season, even after the registry was sorted and when the player's link
// points elsewhere.
TEST_F(RollupTest, SeasonRecordIsTheFirstMatchingRecordWhateverTheOrder)
{
    TPlayer *h = Member(home, "Ann", "Hart");
    TSeasonStats *other = TSeasonStats::New();  // another club's
    other->player = h;
    other->team = away;
    other->league = league;
    other->season = 2020;
    other->games = 9;
    TSeasonStats *dup1 = TSeasonStats::New();
    dup1->player = h;
    dup1->team = home;
    dup1->season = 2020;
    dup1->games = 1;
    TSeasonStats *dup2 = TSeasonStats::New();
    dup2->player = h;
    dup2->team = home;
    dup2->season = 2020;
    dup2->games = 5;
    // The link is a shortcut that may be out of date. It names a record of the right player and
    // season but the wrong club, so the update has to check it before use.
    h->seasonstats = other;

    // Games order puts dup2 before dup1.
    TSeasonStats::sorttype = 1;
    // By games the order is other 9, dup2 5, dup1 1. Skipping the other club's record, the first
    // match is now dup2, although dup1 was made first; an index that kept the old order would pick
    // dup1.
    TSeasonStats::SortList();
    Finished(1, 1, 1, 1);
    h->UpdateStats(OnField(h, 0), 0);
    EXPECT_EQ(h->seasonstats, dup2);
    EXPECT_EQ(dup2->games, 6);
    EXPECT_EQ(dup1->games, 1);
    EXPECT_EQ(TSeasonStats::list.Count(), 3u);

    // A record destroyed is never found again.
    dup2->Destroy();
    // The last update used dup2, so both the player's link and the index could still lead to it.
    // The lookup has to go on to the remaining match, dup1, and raise it from 1 to 2.
    h->UpdateStats(OnField(h, 0), 0);
    EXPECT_EQ(h->seasonstats, dup1);
    EXPECT_EQ(dup1->games, 2);
}

// There is no career record yet, so the update makes one. The debut line depends on a record that
// was already there with no games, as the next case shows, and so nothing is written here.
TEST_F(RollupTest, FirstLeagueGameWritesNoDebutLine)
{
    TPlayer *h = Member(home, "Ann", "Hart");
    Finished(1, 1, 1, 1);
    h->UpdateStats(OnField(h, 0), 0);
    EXPECT_EQ(h->careerstats->games, 1);
    EXPECT_TRUE(HistoryOf(h).empty());
}

TEST_F(RollupTest, DebutLineWhenTheCareerRecordHadNoGames)
{
    TPlayer *h = Member(home, "Ann", "Hart");
    // An existing career record with 0 games is what sets this case apart: going from 0 to 1
    // writes the line.
    TCareerStats *c = TCareerStats::New();
    c->player = h;
    c->league = 1;
    Finished(1, 1, 1, 1);
    h->UpdateStats(OnField(h, 0), 0);
    EXPECT_EQ(c->games, 1);
    EXPECT_EQ(HistoryOf(h), std::vector<std::string>{"Makes league debut  (NL)"});
}

TEST_F(RollupTest, MilestonesAtFiftyAndNewsFromAHundred)
{
    TPlayer *h = Member(home, "Ann", "Hart");
    h->gender = 1;
    TCareerStats *c = TCareerStats::New();
    c->player = h;
    c->league = 1;
    // The milestone is judged by the count after the game, so 49 leads to 50.
    c->games = 49;
    Finished(1, 1, 1, 1);
    h->UpdateStats(OnField(h, 0), 0);
    EXPECT_EQ(HistoryOf(h), std::vector<std::string>{"Plays 50 career games  (NL)"});
    // Fifty goes into the player's history alone; news starts at a hundred.
    EXPECT_TRUE(StatsNewsItems().empty());

    // Written straight into the record to skip the games between. The same finished match then
    // serves again, since each call counts as one more game.
    c->games = 99;
    h->UpdateStats(OnField(h, 0), 0);
    ASSERT_EQ(StatsNewsItems().size(), 1u);
    const StatsNewsItem &n = StatsNewsItems()[0];
    EXPECT_EQ(n.headline, "Hart plays milestone 100th game");
    EXPECT_EQ(n.body, "Ann Hart played her 100th game in the NL.");
    EXPECT_EQ(n.league, 1);
    EXPECT_EQ(n.club, 10);
    // -1 says that the item concerns no second club and no coach.
    EXPECT_EQ(n.club2, -1);
    EXPECT_EQ(n.coach, -1);
    EXPECT_EQ(HistoryOf(h).back(), "Plays 100 career games  (NL)");
    // Game 101: nothing.
    h->UpdateStats(OnField(h, 0), 0);
    // Still the two lines for 50 and 100, so a game past a milestone does not announce it again.
    EXPECT_EQ(HistoryOf(h).size(), 2u);
}

struct InjuryCase {
    int days;
    int human;
    int expectedList;
};

class InjuryTest : public RollupTest, public ::testing::WithParamInterface<InjuryCase> {};

TEST_P(InjuryTest, LongInjuriesGoOnTheListOfComputerClubsOnly)
{
    const InjuryCase c = GetParam();
    TPlayer *h = Member(home, "Ann", "Hart");
    // Nonzero marks a club run by a person, whose injury list the update must leave for that
    // person to decide.
    home->usercontrolled = c.human;
    h->injurylist = 0;
    TMatchPlayer *mp = OnField(h, 0);
    mp->injury = c.days;
    mp->injurytype = "Hamstring";
    h->UpdatePlayerInfo(mp);
    EXPECT_EQ(h->injury, c.days);
    EXPECT_EQ(h->injurytype, "Hamstring");
    EXPECT_EQ(h->injurylist, c.expectedList);
}

// For a computer club the limit lies between 56 and 57 days: 56 leaves the list at 0 and 57 sets
// it to 56. The 60 days at a human club pass the limit and still change nothing but the injury
// itself.
INSTANTIATE_TEST_SUITE_P(Days, InjuryTest,
                         ::testing::Values(InjuryCase{56, 0, 0}, InjuryCase{57, 0, 56}, InjuryCase{60, 1, 0},
                                           InjuryCase{10, 0, 0}));

TEST_F(RollupTest, FatigueComesBackInPointsFromZeroToAHundred)
{
    TPlayer *h = Member(home, "Ann", "Hart");
    TMatchPlayer *mp = OnField(h, 0);
    // Match fatigue is divided by 48000 and held within 0 to 100. 4848000 gives 101, cut to 100;
    // 4799999 truncates to 99; -48000 gives -1, raised to 0. The values one unit apart sit on
    // either side of these steps.
    const std::pair<int, int> cases[] = {{4848000, 100}, {4847999, 100}, {4799999, 99}, {0, 0},
                                         {-47999, 0},   {-48000, 0},   {2400000, 50}};
    for (auto [matchFatigue, expected] : cases) {
        mp->fatigue = matchFatigue;
        h->UpdatePlayerInfo(mp);
        EXPECT_EQ(h->fatigue, expected) << matchFatigue;
    }
    // An uninjured match leaves the injury alone.
    h->injury = 5;
    // Zero means not hurt in this match. Copying it over would heal a player who came in with 5
    // days left.
    mp->injury = 0;
    h->UpdatePlayerInfo(mp);
    EXPECT_EQ(h->injury, 5);
}

TEST_F(RollupTest, AuditRebuildsCareersFromSeasons)
{
    TPlayer *h = Member(home, "Ann", "Hart");
    TPlayer *a = Member(away, "Bo", "Reid");
    auto season = [&](TPlayer *p, TTeam *club, int year, int games, int goals) {
        TSeasonStats *s = TSeasonStats::New();
        s->player = p;
        s->team = club;
        s->league = league;
        s->season = year;
        s->games = games;
        s->goals = goals;
        // Differs from the games by a fixed factor, so 32 games must come out as 3200 minutes.
        s->minutes = games * 100;
        return s;
    };
    season(h, home, 2018, 10, 5);
    season(h, home, 2019, 20, 7);
    season(h, away, 2019, 2, 1);
    season(a, away, 2019, 15, 30);
    // What a table said before the audit: stale figures, to be replaced.
    TCareerStats *stale = TCareerStats::New();
    stale->player = h;
    stale->league = 1;
    stale->games = 999;
    TTeamCareerStats *staleClub = TTeamCareerStats::New();
    staleClub->player = h;
    staleClub->league = 1;
    staleClub->team = 10;
    staleClub->games = 999;

    TCareerStats::AuditStats();
    TTeamCareerStats::AuditStats();

    // The audit replaces the old records and does not correct them in place, so pointers to career
    // records must not be kept across it.
    EXPECT_FALSE(TCareerStats::list.Contains(stale));
    EXPECT_FALSE(TTeamCareerStats::list.Contains(staleClub));
    ASSERT_EQ(TCareerStats::list.Count(), 2u);
    const TCareerStats *ch = FindCareerStats(h, 1);
    ASSERT_NE(ch, nullptr);
    // 10 + 20 at home and 2 away make 32 for the league, with goals 5 + 7 + 1 = 13. Had the stale
    // record been used as a start, its 999 games would show.
    EXPECT_EQ(ch->games, 32);
    EXPECT_EQ(ch->goals, 13);
    EXPECT_EQ(ch->minutes, 3200);
    EXPECT_EQ(ch->team, 10);
    EXPECT_EQ(FindCareerStats(a, 1)->goals, 30);
    // One per player and club: Hart at both clubs and Reid at away.
    ASSERT_EQ(TTeamCareerStats::list.Count(), 3u);
    EXPECT_EQ(FindTeamCareerStats(h, 1, 10)->games, 30);
    EXPECT_EQ(FindTeamCareerStats(h, 1, 20)->games, 2);
    EXPECT_EQ(FindTeamCareerStats(a, 1, 20)->games, 15);

    // Running it again gives the same figures (nothing counted twice).
    TCareerStats::AuditStats();
    TTeamCareerStats::AuditStats();
    EXPECT_EQ(TCareerStats::list.Count(), 2u);
    EXPECT_EQ(FindCareerStats(h, 1)->games, 32);
    EXPECT_EQ(FindTeamCareerStats(h, 1, 10)->games, 30);
}

TEST_F(RollupTest, IndexSeesRecordsMadeElsewhereAndInANewWorld)
{
    TPlayer *h = Member(home, "Ann", "Hart");
    Finished(1, 1, 1, 1);
    // Makes the first career record and lookups, so that the index exists before the records below
    // are added behind its back.
    h->UpdateStats(OnField(h, 0), 0);
    // A record read from a table after the index was built.
    TCareerStats *read = TCareerStats::New();
    // The key is written after New(), so a record cannot be filed for good at the moment it is
    // made. The lookup has to take the fields as they stand when it is asked.
    read->player = h;
    read->league = 2;
    EXPECT_EQ(FindCareerStats(h, 2), read);
    // A key rewritten in place moves with it.
    read->league = 3;
    // The old key must stop answering as well; finding the record under both leagues would let a
    // game be added to the wrong career.
    EXPECT_EQ(FindCareerStats(h, 2), nullptr);
    EXPECT_EQ(FindCareerStats(h, 3), read);

    // A new world of the same size must not see the old world's records.
    ClearAllData();
    // From here on home, league and h point into the cleared world, so the rest of the test uses
    // only what it makes anew.
    TPlayer *p = TPlayer::New();
    TCareerStats *c = TCareerStats::New();
    c->player = p;
    c->league = 1;
    EXPECT_EQ(FindCareerStats(p, 1), c);
    // The old player is freed and the new one may sit at his address: the
    // index must hold none of the old world's keys.
    EXPECT_EQ(FindCareerStats(p, 3), nullptr);
    // A player without a career record, who must get null for the league in use now and for the
    // one used in the old world.
    TPlayer *q = TPlayer::New();
    EXPECT_EQ(FindCareerStats(q, 1), nullptr);
    EXPECT_EQ(FindCareerStats(q, 3), nullptr);
}

}

TEST_F(RollupTest, TheCopiesOfAnnouncedNewsKeepOnlyTheLatestOnes)
{
    // Counted first, because the check is on the growth of the inbox and not on its being empty at
    // the start.
    const size_t inboxBefore = TNews::list.Count();
    // Five more than are kept, so items 0 to 4 drop out and "Item 5" becomes the oldest copy.
    // Fewer items than the limit would not show the trimming.
    const size_t written = kStatsNewsKept + 5;
    for (size_t i = 0; i < written; ++i)
        CreateStatsNews("Item " + std::to_string(i), "body", 1, 10, -1, -1, 0);
    // The inbox has every item; the copies stop at the latest ones, oldest first.
    EXPECT_EQ(TNews::list.Count(), inboxBefore + written);
    ASSERT_EQ(StatsNewsItems().size(), kStatsNewsKept);
    EXPECT_EQ(StatsNewsItems().front().headline, "Item 5");
    EXPECT_EQ(StatsNewsItems().back().headline, "Item " + std::to_string(written - 1));
}
