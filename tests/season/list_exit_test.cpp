// Delisting, retirement and semi-retirement take a player off every list
// and side, with their news, log and history lines.
#include "season_world.h"

#include "world/records/career_stats.h"
#include "world/records/news.h"
#include "world/records/player_log.h"
#include "world/records/transaction_log.h"

namespace {
// The one player is placed at once in every kind of slot a club keeps: a named side, a saved
// selection and a player list, the last two spread over two clubs. Each test takes him out by a
// different route, and the removing ones then run ExpectGoneFromEverySide.
class ListExitTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        league = League(1);
        club = Club(10, league, "Ravens");
        other = Club(11, league, "Reserves");
        // Clubs are linked by id, so 10 makes Ravens the parent of Reserves. The player's own team
        // is Ravens alone, so his slots at Reserves are cleared only if the removal looks beyond
        // his own club.
        other->parentclub = 10;
        player = Player(club, 3, 60);
        player->firstname = "Sam";
        player->lastname = "Hill";
        // The head count is set by hand to match the one player, because ExpectGoneFromEverySide
        // wants it to fall to exactly 0.
        club->players = 1;
        club->SetSelection(4, player);
        other->SetSelection(7, player);
        other->playerlist.push_back(player);
        club->SetSavedSelection(2, 1, player);
    }

    // Looks for the player by pointer in both clubs, then checks his own link to a club. Call it
    // after the removal and before anything puts him back with SetTeam.
    void ExpectGoneFromEverySide()
    {
        for (const TTeam *t : {club, other}) {
            for (const TPlayer *p : t->selection)
                EXPECT_NE(p, player) << t->name;
            for (const auto &slot : t->savedSelection)
                for (const TPlayer *p : slot)
                    EXPECT_NE(p, player) << t->name;
            EXPECT_EQ(std::count(t->playerlist.begin(), t->playerlist.end(), player), 0) << t->name;
        }
        EXPECT_EQ(player->team, nullptr);
        // A released player has 0 here; -1 also means no club, as the veterans' cases below show.
        EXPECT_EQ(player->teamid, 0);
        EXPECT_EQ(club->players, 0);
    }

    TLeague *league = nullptr;
    TTeam *club = nullptr;
    TTeam *other = nullptr;
    TPlayer *player = nullptr;
};

TEST_F(ListExitTest, DelistingAtAComputerClubEmptiesEverySelection)
{
    // Rookie status puts the word "rookie" into the news and the transaction line, and delisting
    // must reset it to 0.
    player->status = 1;  // a rookie
    player->Delist(2);
    ExpectGoneFromEverySide();
    EXPECT_EQ(player->status, 0);
    // The argument given to Delist comes back as the free agency status, here 2.
    EXPECT_EQ(player->freeagencystatus, 2);
    EXPECT_EQ(player->freeagencyleague, 1);
    ASSERT_GE(TNews::list.Count(), 1u);
    EXPECT_EQ(TNews::list.Front()->news, "Hill delisted");
    EXPECT_EQ(TNews::list.Front()->body, "Ravens announced the delisting of rookie Sam Hill today.\r\r");
    EXPECT_EQ(TTransactionLog::list.Front()->transaction, "Ravens delist rookie Sam Hill.");
    // Player history grows at the back, while news and transactions are read from the front.
    EXPECT_EQ(TPlayerLog::list.Back()->news, "Delisted by Ravens.");
}

TEST_F(ListExitTest, FantasyDraftDelistingWritesOnlyTheHistoryLine)
{
    // Kind 5 still empties every side, but leaves news and transaction log untouched.
    player->Delist(5);
    ExpectGoneFromEverySide();
    EXPECT_EQ(TNews::list.Count(), 0u);
    EXPECT_EQ(TTransactionLog::list.Count(), 0u);
    EXPECT_EQ(TPlayerLog::list.Back()->news, "Delisted by Ravens.");
}

TEST_F(ListExitTest, SemiRetirementLeavesEverySideToo)
{
    // Gender 1 selects "her" in the news body checked below.
    player->gender = 1;
    player->SemiRetire();
    ExpectGoneFromEverySide();
    EXPECT_EQ(player->status, 6);
    EXPECT_EQ(player->freeagencystatus, 3);
    EXPECT_EQ(TNews::list.Front()->news, "Hill announces semi-retirement");
    EXPECT_NE(TNews::list.Front()->body.find("announced her retirement"), std::string::npos);
    EXPECT_EQ(TTransactionLog::list.Front()->transaction, "Sam Hill(Ravens) retires from professional football.");
    EXPECT_EQ(TPlayerLog::list.Back()->news, "Retires from playing top level football.");
}

TEST_F(ListExitTest, RetirementKindsWriteTheirNews)
{
    struct Case {
        int type;
        const char *headline;
    };
    for (const Case &c : {Case{0, "Hill announces retirement"}, Case{1, "Hill suffers career-ending injury"},
                          Case{2, "Hill suffers career-ending injury in training"}}) {
        // The same player retires on each pass, so the news is emptied and his club, status and
        // salary are restored first. Otherwise the count of one item would fail from the second
        // pass on.
        TNews::ClearItems();
        player->SetTeam(club);
        club->players = 1;
        player->status = 0;
        player->salary = 500;
        player->Retire(c.type);
        EXPECT_EQ(player->status, 3);
        EXPECT_EQ(player->salary, 0);
        EXPECT_EQ(player->team, nullptr);
        ASSERT_EQ(TNews::list.Count(), 1u) << c.type;
        EXPECT_EQ(TNews::list.Front()->news, c.headline);
    }
    TNews::ClearItems();
    player->SetTeam(club);
    // Kind 3 drops the news item only; the transaction line is still written and names the club he
    // was just given back.
    player->Retire(3);  // a quiet retirement
    EXPECT_EQ(TNews::list.Count(), 0u);
    EXPECT_EQ(TTransactionLog::list.Front()->transaction, "Sam Hill (Ravens) retires from football.");
}

TEST_F(ListExitTest, UnattachedVeteransRetireWhetherReleasedOrNeverDrafted)
{
    struct Case {
        int teamid, age, status;
        bool retires;
    };
    // Age 33 is the boundary: at 33 both kinds of clubless player retire, at 32 he stays. A
    // semi-retired player (status 6) retires fully, and one already retired (status 3) is left as
    // he is.
    const Case cases[] = {{0, 33, 0, true}, {-1, 33, 0, true}, {-1, 32, 0, false},
                          {0, 40, 6, true}, {-1, 35, 3, false}};
    std::vector<TPlayer *> made;
    for (const Case &c : cases) {
        TPlayer *p = Player(nullptr, 1, 50);
        p->teamid = c.teamid;
        p->age = c.age;
        p->status = c.status;
        made.push_back(p);
    }
    const size_t historyBefore = TPlayerLog::list.Count();
    TPlayer::RetireUnattachedPlayers();
    size_t retiredNow = 0;
    for (size_t i = 0; i < made.size(); ++i) {
        // Status 3 holds for those who retire now and for the one who already had, so the status
        // alone cannot tell them apart. The history count below does: three rows retire, so three
        // lines are added and none for the last row.
        EXPECT_EQ(made[i]->status == 3, cases[i].retires || cases[i].status == 3) << i;
        retiredNow += cases[i].retires;
    }
    EXPECT_EQ(TPlayerLog::list.Count() - historyBefore, retiredNow);
    EXPECT_EQ(player->status, 0) << "a player with a club stays";
}

// The news of a delisting: its league and the career sentence both come from
// the player's current career record (the last one a game of his touched),
// the league only past 99 games.
TEST_F(ListExitTest, DelistingNewsTakesLeagueAndCareerFromTheOneRecord)
{
    struct Case {
        int games;           // -1: no career record
        int recordLeague;    // the league the record counts
        int newsLeague;
        const char *career;  // the sentence after the announcement
    };
    // The limit lies between 99 games, where the news carries league -1, and 100, where it carries
    // 1. In the last row the record counts league 2, yet the item still gets 1, the league of
    // Ravens, and the sentence names TL1.
    const Case cases[] = {
        {-1, 0, -1, ""},
        {99, 1, -1, "Hill has appeared in 99 TL1 games, scoring 7 goals."},
        {100, 1, 1, "Hill has appeared in 100 TL1 games, scoring 7 goals."},
        {150, 2, 1, "Hill has appeared in 150 TL1 games, scoring 7 goals."},  // signed from another league
    };
    for (const Case &c : cases) {
        TNews::ClearItems();
        player->SetTeam(club);
        club->players = 1;
        // Drops the previous row's record, so that a row with -1 games has none wherever it stands
        // in the table.
        player->careerstats = nullptr;
        if (c.games >= 0) {
            TCareerStats *record = TCareerStats::New();
            record->player = player;
            record->league = c.recordLeague;
            record->games = c.games;
            record->goals = 7;
            player->careerstats = record;
        }
        player->Delist(0);
        ASSERT_EQ(TNews::list.Count(), 1u) << c.games;
        EXPECT_EQ(TNews::list.Front()->league, c.newsLeague) << c.games;
        EXPECT_EQ(TNews::list.Front()->body,
                  std::string("Ravens announced the delisting of Sam Hill today.\r\r") + c.career)
            << c.games;
    }
}
}  // namespace
