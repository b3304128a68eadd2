// The season awards: winners, joint winners, eligibility, the team of the
// year's slots and every news item they write.
#include "stats_fixture.h"

#include <map>

namespace {

// Sets up players and season records, runs an award method, then reads the results from the shared
// award list, the players' histories and the news items. The clubs are home (Harbour, id 10) and
// away (Ridge), both in the league abbreviated NL.
class AwardsTest : public StatsTest {
protected:
    // The record takes the club the player has at this moment, so a player without a club gets a
    // record without one. The votes go into talvenor. The defaults make it a record of the current
    // season with 20 games.
    TSeasonStats *Record(TPlayer *p, int goals, int votes, int gamescore, int games = 20, int season = 2020)
    {
        TSeasonStats *s = TSeasonStats::New();
        s->player = p;
        s->team = p->team;
        s->league = league;
        s->season = season;
        s->goals = goals;
        s->talvenor = votes;
        s->gamescore = gamescore;
        s->games = games;
        return s;
    }
    // A null club makes a free agent. The default age of 25 keeps a player out of the young player
    // award unless a test asks otherwise.
    TPlayer *Player(TTeam *club, const char *first, const char *last, int position = 1, int age = 25)
    {
        TPlayer *p = Member(club, first, last);
        p->position = position;
        p->age = age;
        return p;
    }
    // Keeps the order of the list, so won[0] is the award made first. Type 4 is the medal, 5 the
    // young player and 6 the goalscorer; 7 serves both the team of the year and the club awards,
    // which differ in value: a slot number for the team, -1 for a club award.
    std::vector<const TAwards *> AwardsOfType(int type)
    {
        std::vector<const TAwards *> out;
        for (const TAwards *a : TAwards::list)
            if (a->awardtype == type)
                out.push_back(a);
        return out;
    }
    // Sets the usercontrolled flag of the club as well as its head coach, which is what makes the
    // coach a human one for the league's news.
    TCoach *HumanCoach(TTeam *club, int id)
    {
        TCoach *c = TCoach::New();
        c->id = id;
        club->SetHeadCoach(c);
        club->usercontrolled = 1;
        return c;
    }
};

TEST_F(AwardsTest, JointLeadingGoalscorersBothWinWithHistoryAndNews)
{
    TPlayer *a = Player(home, "Ann", "Hart");
    TPlayer *b = Player(away, "Bo", "Reid");
    TPlayer *c = Player(away, "Cy", "Lee");
    Record(a, 60, 0, 0);
    // The 59 goals are recorded between the two 60s, so the joint winners are not neighbours in
    // the order of creation.
    Record(c, 59, 0, 0);
    Record(b, 60, 0, 0);
    // With 90 goals this record would win if the season were not checked.
    Record(Player(home, "Di", "Old"), 90, 0, 0, 20, 2019);  // last season's
    HumanCoach(away, 501);
    // The award changes the shared sort code while it works; a value set beforehand shows whether
    // it is put back.
    TSeasonStats::sorttype = 5;

    league->GetLeadingGoalscorer();

    const auto won = AwardsOfType(6);
    ASSERT_EQ(won.size(), 2u);
    EXPECT_EQ(won[0]->playerid, a->id);
    EXPECT_EQ(won[0]->playername, "Ann Hart");
    EXPECT_EQ(won[0]->team, "Harbour");
    EXPECT_EQ(won[0]->value, 60);
    EXPECT_EQ(won[0]->season, 2020);
    EXPECT_EQ(won[0]->league, league->id);
    EXPECT_EQ(won[0]->week, 0);
    EXPECT_EQ(won[0]->award, "NL Leading Goalscorer Award");
    EXPECT_EQ(won[1]->playerid, b->id);
    EXPECT_EQ(HistoryOf(a), std::vector<std::string>{"Wins the 2020 NL Leading Goalscorer Award"});
    EXPECT_EQ(HistoryOf(b).size(), 1u);
    EXPECT_TRUE(HistoryOf(c).empty());
    EXPECT_EQ(TPlayerLog::list.Front()->newsdate, "9 April 2020");

    // For each winner: one item to the league, one to each human head coach.
    const auto &news = StatsNewsItems();
    // Two winners times two items gives four: one for the league and one for coach 501, the only
    // human coach set here. He also hears of Ann Hart's win, though she plays for the other club.
    ASSERT_EQ(news.size(), 4u);
    EXPECT_EQ(news[0].headline, "Ann Hart wins NL Leading Goalscorer Award");
    EXPECT_EQ(news[0].body, "Ann Hart took home the NL Leading Goalscorer Award after leading the league with 60 goals.");
    EXPECT_EQ(news[0].league, 1);
    EXPECT_EQ(news[0].club, 10);
    // A -1 marks an address that is not used: the league's item names no coach, and the coach's
    // item names neither league nor club.
    EXPECT_EQ(news[0].coach, -1);
    EXPECT_EQ(news[0].popup, 1);
    EXPECT_EQ(news[1].coach, 501);
    EXPECT_EQ(news[1].league, -1);
    EXPECT_EQ(news[1].club, -1);
    EXPECT_EQ(news[1].body, news[0].body);
    // The sort code the screens had is back.
    EXPECT_EQ(TSeasonStats::sorttype, 5);
}

TEST_F(AwardsTest, NoMedalWithoutVotesAndTheMedalNewsGoesToTheClubsCoach)
{
    TPlayer *a = Player(home, "Ann", "Hart");
    // A game score of 10 without votes is not enough: no award and no news.
    TSeasonStats *ra = Record(a, 0, 0, 10);
    league->GetBestAndFairest();
    EXPECT_TRUE(TAwards::list.Empty());
    EXPECT_TRUE(StatsNewsItems().empty());

    ra->talvenor = 24;
    // This coach is set without touching usercontrolled. The single item carries both his id and
    // his club's, so no second one is written for him.
    TCoach *coach = TCoach::New();
    coach->id = 42;
    home->SetHeadCoach(coach);
    league->GetBestAndFairest();
    ASSERT_EQ(AwardsOfType(4).size(), 1u);
    EXPECT_EQ(AwardsOfType(4)[0]->value, 24);
    EXPECT_EQ(AwardsOfType(4)[0]->award, "NL Best and Fairest Award");
    ASSERT_EQ(StatsNewsItems().size(), 1u);
    EXPECT_EQ(StatsNewsItems()[0].body, "Ann Hart took home the NL Best and Fairest Award after accumulating 24 votes.");
    EXPECT_EQ(StatsNewsItems()[0].coach, 42);
    EXPECT_EQ(StatsNewsItems()[0].club, 10);
}

TEST_F(AwardsTest, BestYoungPlayerEligibility)
{
    // Day 100 lies between the two birthdays below. The player born on day 50 has already turned
    // 21 this year, so he was 20 on 1 January and is eligible; the one born on day 200 was 21 even
    // then and is not.
    currentDay = 100;
    TPlayer *older = Player(home, "Old", "Star", 1, 23);
    TPlayer *lateBirthday = Player(home, "Late", "Bday", 1, 21);
    lateBirthday->birthdate = 200;
    TPlayer *veteranYoung = Player(home, "Ten", "Games", 1, 19);
    TPlayer *earlyBirthday = Player(away, "Early", "Bday", 1, 21);
    earlyBirthday->birthdate = 50;
    // By game score the three ineligible players, with 900, 800 and 700, stand above the winner's
    // 600, so ranking by it without the eligibility rules would pick the wrong one.
    Record(older, 5, 2, 900);
    Record(lateBirthday, 5, 3, 800);
    Record(veteranYoung, 5, 4, 700);
    Record(veteranYoung, 0, 0, 10, 10, 2019);  // ten games last season
    Record(earlyBirthday, 7, 9, 600, 18);
    Record(Player(away, "Kid", "Young", 1, 18), 0, 1, 500);

    // A league of level 2 gives no such award, even with eligible players; the same records give
    // one at level 1.
    league->level = 2;
    league->GetRisingStar();
    EXPECT_TRUE(TAwards::list.Empty());

    league->level = 1;
    league->GetRisingStar();
    const auto won = AwardsOfType(5);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]->playerid, earlyBirthday->id);
    EXPECT_EQ(won[0]->value, 9);  // his medal votes
    ASSERT_EQ(StatsNewsItems().size(), 1u);
    EXPECT_EQ(StatsNewsItems()[0].body,
              "Early Bday took home the NL Best Young Player for being the best young player aged 20 or below (from 1 "
              "January of this year). \r\rBday played 18 games for Ridge this season, scoring 7 goals.");
}

TEST_F(AwardsTest, TeamOfTheYearFillsSlotsByPosition)
{
    home->wins = 10;
    // Four full backs above everybody: the fourth goes to the interchange.
    std::vector<TPlayer *> backs;
    // Scores falling by one fix the ranking within a position: 1000 to 997 for the backs, 900 to
    // 897 for the centres.
    for (int i = 0; i < 4; ++i) {
        backs.push_back(Player(home, "Back", std::to_string(i).c_str(), 1));
        Record(backs.back(), 0, 0, 1000 - i);
    }
    // Four centres: the fourth moves up to a follower slot.
    std::vector<TPlayer *> centres;
    for (int i = 0; i < 4; ++i) {
        centres.push_back(Player(away, "Mid", std::to_string(i).c_str(), 3));
        Record(centres.back(), 0, 0, 900 - i);
    }
    TPlayer *ruck = Player(away, "Big", "Ruck", 6);
    Record(ruck, 0, 0, 100);
    TPlayer *noPosition = Player(away, "No", "Pos", 0);
    Record(noPosition, 0, 0, 50);
    TPlayer *free = Player(nullptr, "Free", "Agent", 6);
    TSeasonStats *freeRecord = Record(free, 0, 0, 10);
    // Record copied the player's missing club, so the record is given one by hand. The player
    // himself stays a free agent, which is why he has a slot but no news item and no abbreviation
    // in the summary.
    freeRecord->team = away;

    league->GetBest22();

    std::map<int, int> slotOf;  // player id -> slot
    for (const TAwards *a : AwardsOfType(7))
        slotOf[a->playerid] = a->value;
    // Four backs, four centres, the ruck, the player without a position and the free agent make
    // eleven; the other slots stay empty.
    EXPECT_EQ(slotOf.size(), 11u);
    EXPECT_EQ(slotOf[backs[0]->id], 0);
    EXPECT_EQ(slotOf[backs[2]->id], 2);
    // Interchange slots start at 18 and are filled by score: Back 3 with 997, then No Pos with 50,
    // then Free Agent with 10.
    EXPECT_EQ(slotOf[backs[3]->id], 18);
    EXPECT_EQ(slotOf[centres[2]->id], 8);
    EXPECT_EQ(slotOf[centres[3]->id], 16);
    EXPECT_EQ(slotOf[ruck->id], 15);
    EXPECT_EQ(slotOf[noPosition->id], 19);
    EXPECT_EQ(slotOf[free->id], 20);  // second ruck: interchange
    // The history line tells an interchange place from a place in the line-up, so the two must not
    // share a text.
    EXPECT_EQ(HistoryOf(backs[3]), std::vector<std::string>{"Named to the 2020 NL All-Aussie Rules Team (interchange)"});
    EXPECT_EQ(HistoryOf(backs[0]), std::vector<std::string>{"Named to the 2020 NL All-Aussie Rules Team"});

    const auto &news = StatsNewsItems();
    ASSERT_EQ(news.size(), 11u);  // ten with a club, then the summary
    EXPECT_EQ(news[0].headline, "Back 0 named to the NL All-Aussie Rules Team");
    EXPECT_EQ(news[0].body, "Back 0 was named to the NL All-Aussie Rules Team this season.");
    EXPECT_EQ(news[0].league, -1);
    EXPECT_EQ(news[0].club, 10);
    const StatsNewsItem &summary = news.back();
    EXPECT_EQ(summary.headline, "All-Aussie Rules Team team named");
    EXPECT_EQ(summary.league, 1);
    // Lines of the team with nobody in them are left out, so the backs are followed directly by
    // the centres. The text is compared exactly, with its separators and carriage returns.
    EXPECT_EQ(summary.body,
              "The NL announced today this year's All-Aussie Rules Team award winners, comprising the best 22 players "
              "in the competition by position.\r\rThis year's team: Back 0 (HAR), Back 1 (HAR), Back 2 (HAR)\r"
              "Mid 0 (RID), Mid 1 (RID), Mid 2 (RID)\rBig Ruck (RID), Mid 3 (RID), \r Interchange: Back 3 (HAR), "
              "No Pos (RID), Free Agent");
}

TEST_F(AwardsTest, ClubAwardWithItsRunnersUp)
{
    TCoach *coach = TCoach::New();
    coach->id = 7;
    home->SetHeadCoach(coach);
    // The gap of one vote between the first two picks the "exceptionally close" wording. The next
    // three are named, and the sixth, with 50, is left out.
    const int scores[] = {500, 499, 300, 200, 100, 50};
    std::vector<TPlayer *> players;
    for (int i = 0; i < 6; ++i) {
        players.push_back(Player(home, "P", std::to_string(i).c_str()));
        Record(players.back(), 0, 0, scores[i]);
    }
    // The highest score of all belongs to the other club, so it must not reach Harbour's award; it
    // wins Ridge's instead.
    Record(Player(away, "Other", "Club"), 0, 0, 9999);

    league->GetTeamBestAndFairest();

    const auto won = AwardsOfType(7);
    ASSERT_EQ(won.size(), 2u);  // one per club
    EXPECT_EQ(won[0]->playerid, players[0]->id);
    // No slot is involved, and -1 keeps this award apart from the team of the year's, where 0 is a
    // real slot.
    EXPECT_EQ(won[0]->value, -1);
    EXPECT_EQ(won[0]->award, "Harbour Best and Fairest");
    EXPECT_EQ(HistoryOf(players[0]), std::vector<std::string>{"Wins the 2020 Harbour Best and Fairest"});
    const StatsNewsItem &n = StatsNewsItems()[0];
    EXPECT_EQ(n.headline, "P 0 wins Harbour Best and Fairest");
    EXPECT_EQ(n.body,
              "P 0 took home the Harbour Best and Fairest after accumulating the most votes. P 1 lost out in an "
              "exceptionally close tally, finishing only one vote behind the winner. P 2, P 3,  and P 4 rounded out "
              "the other leading vote-getters.");
    // A club award is news for the club and its coach, not for the league.
    EXPECT_EQ(n.league, -1);
    EXPECT_EQ(n.club, 10);
    EXPECT_EQ(n.coach, 7);
}

TEST_F(AwardsTest, ClubAwardMarginsAndShortLists)
{
    struct Case {
        std::vector<int> scores;
        std::string tail;
    };
    // With a winner on 50 the wording turns on the gap: 9 is "very close", 10 and 39 are "close"
    // and 40 is "distant". A winner alone gets no tail, and with three or four players the further
    // names follow without a closing phrase.
    const Case cases[] = {
        {{40}, ""},
        {{0, 0}, "-"},  // nobody scored: no award
        {{50, 41}, " P 1 was unlucky not to win the award after finishing a very close second."},
        {{50, 40}, " P 1 finished a close second."},
        {{50, 11, 5}, " P 1 finished a close second. P 2"},
        {{50, 10, 5, 1}, " P 1 finished a distant second. P 2, P 3"},
    };
    for (const Case &c : cases) {
        // Records, awards and news are shared by all cases and must be emptied each time. Players
        // of earlier cases stay at the club, but without records they cannot win or be named.
        TSeasonStats::ClearItems();
        TAwards::ClearItems();
        ClearStatsNews();
        for (size_t i = 0; i < c.scores.size(); ++i)
            Record(Player(home, "P", std::to_string(i).c_str()), 0, 0, c.scores[i]);
        home->GetBestAndFairest();
        // The "-" stands for no award at all, so there is no news text to compare.
        if (c.tail == "-") {
            EXPECT_TRUE(TAwards::list.Empty());
            continue;
        }
        ASSERT_EQ(StatsNewsItems().size(), 1u);
        EXPECT_EQ(StatsNewsItems()[0].body,
                  "P 0 took home the Harbour Best and Fairest after accumulating the most votes." + c.tail);
    }
}

}

// Every award of the season keeps its league's id (the league pages find
// their own by it); its text begins with the league's abbreviation, a club's
// with the club's name.
TEST_F(AwardsTest, AwardsMadeDuringPlayCarryTheirLeague)
{
    // With a birthday on day 50 already past and an age of 19, the first player qualifies for the
    // young player award; the second, aged 30, leads in goals and votes. Each club has one of
    // them, so both can give a club award.
    currentDay = 100;
    TPlayer *kid = Player(home, "Kid", "Young", 1, 19);
    kid->birthdate = 50;
    Record(kid, 12, 9, 800);
    Record(Player(away, "Old", "Hand", 3, 30), 20, 14, 900);
    struct Maker {
        const char *name;
        void (*make)(TLeague &);
        // An empty prefix means the text must begin with the award's own team name, as in "Harbour
        // Best and Fairest".
        const char *prefix;
    };
    const Maker makers[] = {
        {"leading goalscorer", [](TLeague &l) { l.GetLeadingGoalscorer(); }, "NL "},
        {"medal", [](TLeague &l) { l.GetBestAndFairest(); }, "NL "},
        {"best young player", [](TLeague &l) { l.GetRisingStar(); }, "NL "},
        {"team of the year", [](TLeague &l) { l.GetBest22(); }, "NL "},
        {"club awards", [](TLeague &l) { l.GetTeamBestAndFairest(); }, ""},
    };
    for (const Maker &m : makers) {
        // Awards pile up from one maker to the next, so the count taken beforehand lets the loop
        // skip the older ones. The check that it grew keeps the loop from passing with nothing to
        // look at.
        const size_t before = TAwards::list.Count();
        m.make(*league);
        ASSERT_GT(TAwards::list.Count(), before) << m.name;
        size_t i = 0;
        for (const TAwards *a : TAwards::list) {
            if (i++ < before) continue;
            EXPECT_EQ(a->league, league->id) << m.name;
            // Searching backwards from position 0 can match only at the start, so a result of 0
            // means the text begins with the prefix.
            EXPECT_EQ(a->award.rfind(*m.prefix ? m.prefix : a->team + " ", 0), 0u) << m.name << ": " << a->award;
        }
    }
}
