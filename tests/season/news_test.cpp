/*
 * Checks what creating a news item does to the shared news list, the active club and the screens,
 * and how a transaction log line is split. Each test starts from one league with a human club and
 * a computer club, and a frontend that writes down the calls it gets. CreateNews works on globals
 * such as activeUserTeam and simtodate, so the fixture sets the date and stop day first and the
 * tests read them back afterwards.
 */
#include "common/frontend.h"
#include "world/records/transaction_log.h"
#include "world/records/news.h"
#include "season_world.h"
#include "world/records/game_state.h"

#include <string>
#include <vector>

namespace {
// Records the screens the news asks for.
class RecordingFrontend : public Frontend {
public:
    // Kept in call order, so a test compares the sequence as well as the presence of screens; a
    // coach screen carries its page, as in coach0.
    std::vector<std::string> calls;
    void HideAllPanels() override { calls.push_back("hide"); }
    void RefreshCoachPanels() override { calls.push_back("refresh"); }
    void SelectCoachButton() override { calls.push_back("button"); }
    void ShowCoachScreen(int page) override { calls.push_back("coach" + std::to_string(page)); }
    void ShowUnemployedCoachScreen() override { calls.push_back("unemployed"); }
};

class NewsTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        SetFrontend(&screens);
        league = League(3);
        human = Club(10, league, "Human Club");
        human->usercontrolled = 1;
        humanCoach = Coach(human, 1);
        computer = Club(11, league, "Computer Club");
        Coach(computer, 1);
        // 2020 is a leap year, so 5 March is day 31 + 29 + 5 = 65. The stop day lies beyond it, so
        // a pop-up that halts the advance shows as simtodate falling from 100 to 65.
        currentYear = 2020;
        currentDay = 65;  // Thursday 5 March 2020
        simtodate = 100;
    }
    void TearDown() override
    {
        // The frontend is a member of the fixture, so the global pointer to it must be dropped
        // before the fixture is destroyed.
        SetFrontend(nullptr);
        SeasonWorld::TearDown();
    }

    RecordingFrontend screens;
    TLeague *league = nullptr;
    TTeam *human = nullptr;
    TTeam *computer = nullptr;
    TCoach *humanCoach = nullptr;
};

TEST_F(NewsTest, ItemIsDatedTodayAndPutFirst)
{
    TNews::CreateNews("old", "", 3, -1, -1, -1);
    TNews *item = TNews::CreateNews("Headline", "Body\r\rMore", 3, 10, 11, 7);
    EXPECT_EQ(TNews::list.Front(), item);
    EXPECT_EQ(item->news, "Headline");
    EXPECT_EQ(item->body, "Body\r\rMore");
    EXPECT_EQ(item->day, 65);
    EXPECT_EQ(item->daystr, "Thu 5 March 2020");
    EXPECT_EQ(item->league, 3);
    EXPECT_EQ(item->team, 10);
    EXPECT_EQ(item->team2, 11);
    EXPECT_EQ(item->usermsg, 7);
    EXPECT_EQ(item->read, 0);
    // Without the last argument the item is just filed: no screen opens and the advance goes on.
    EXPECT_TRUE(screens.calls.empty());
    EXPECT_EQ(simtodate, 100);
}

TEST_F(NewsTest, PopUpTakesTheHumanClubToItsCoachScreenAndStopsTheAdvance)
{
    TNews::CreateNews("h", "b", -1, -1, -1, humanCoach->id, 1);
    EXPECT_EQ(activeUserTeam, human);
    EXPECT_EQ(yourCoach, humanCoach);
    EXPECT_EQ(simtodate, currentDay);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"hide", "refresh", "button", "coach0"}));
}

TEST_F(NewsTest, CoachWhoIgnoresNewsIsNotInterrupted)
{
    humanCoach->ignoreNews = 1;
    // The item names the club and no coach, so the coach's wish has to be found through the club.
    TNews *item = TNews::CreateNews("h", "b", -1, human->id, -1, -1, 1);
    EXPECT_EQ(TNews::list.Front(), item);
    EXPECT_EQ(activeUserTeam, nullptr);
    EXPECT_EQ(simtodate, 100);
    EXPECT_TRUE(screens.calls.empty());
}

TEST_F(NewsTest, PopUpToAClublessHumanCoachShowsHisScreenWithoutStopping)
{
    TCoach *free = Coach(nullptr, 0);
    free->human = 1;
    TCoach::unemployedhumans.push_back(free);
    // A club is active beforehand, so the null checked below proves that the pop-up switched away
    // from it.
    activeUserTeam = human;
    TNews::CreateNews("Job offer", "b", -1, computer->id, -1, free->id, 1);
    EXPECT_EQ(yourCoach, free);
    EXPECT_EQ(activeUserTeam, nullptr);
    EXPECT_EQ(unemployedCoachId, free->id);
    EXPECT_EQ(simtodate, 100);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"hide", "refresh", "unemployed"}));
}

TEST_F(NewsTest, ClubWithoutHeadCoachIsNotAddressedByAnItemToNobody)
{
    // The missing coach's id and the item's addressee are now both -1; these equal values must not
    // count as a match.
    human->headcoach = nullptr;
    human->headcoachid = -1;
    TNews::CreateNews("h", "b", -1, -1, -1, -1, 1);
    EXPECT_EQ(activeUserTeam, nullptr);
    EXPECT_TRUE(screens.calls.empty());
}

TEST_F(NewsTest, ListsShowTheItemsOfTheShownLeagueClubAndInbox)
{
    TNews *leagueItem = TNews::CreateNews("l", "", 3, -1, -1, -1);
    TNews *clubItem = TNews::CreateNews("c", "", -1, -1, 11, -1);
    TNews *mail = TNews::CreateNews("m", "", -1, -1, -1, humanCoach->id);
    EXPECT_TRUE(leagueItem->InLeagueNews(league));
    EXPECT_FALSE(leagueItem->InLeagueNews(nullptr));
    EXPECT_TRUE(clubItem->InTeamNews(computer));
    EXPECT_FALSE(clubItem->InTeamNews(human));

    // No club: the clubless coach's inbox.
    unemployedCoachId = humanCoach->id;
    EXPECT_TRUE(mail->InInbox());
    unemployedCoachId = 0;
    EXPECT_FALSE(mail->InInbox());
    // With a club active the inbox follows its head coach, so the same mail shows although
    // unemployedCoachId is 0.
    activeUserTeam = human;
    EXPECT_TRUE(mail->InInbox());
}

TEST_F(NewsTest, DeletedInboxItemStaysWhileAClubListShowsIt)
{
    TNews *clubMail = TNews::CreateNews("a", "", -1, 10, -1, humanCoach->id);
    TNews *plainMail = TNews::CreateNews("b", "", -1, -1, -1, humanCoach->id);
    for (TNews *item : {clubMail, plainMail}) {
        // Clearing the addressee takes an item out of the inbox; the one that also names club 10
        // still has a list to appear in.
        item->usermsg = -1;
        item->CheckForDeletion();
    }
    EXPECT_TRUE(TNews::list.Contains(clubMail));
    EXPECT_FALSE(TNews::list.Contains(plainMail));
}

TEST_F(NewsTest, LoadedItemsKeepTheSavedOrder)
{
    // While the flag is set, new items go to the back instead of the front. It is shared by all
    // items, so it is cleared once loading is done.
    TNews::loadFlag = 1;
    TNews *first = TNews::CreateNews("1", "", -1, -1, -1, -1);
    TNews *second = TNews::CreateNews("2", "", -1, -1, -1, -1);
    TNews::loadFlag = 0;
    EXPECT_EQ(TNews::list.At(0), first);
    EXPECT_EQ(TNews::list.At(1), second);
}

TEST_F(NewsTest, TransactionLogLineTakesThreeFieldsAndToday)
{
    TTransactionLog::CreateLog("1\t1\tolder");
    TTransactionLog *line = TTransactionLog::CreateLog("12\t3\tSmith signs\tignored");
    EXPECT_EQ(TTransactionLog::list.Front(), line);
    EXPECT_EQ(line->team, 12);
    EXPECT_EQ(line->league, 3);
    EXPECT_EQ(line->transaction, "Smith signs");
    EXPECT_EQ(line->logdate, "5 March");

    // Without tabs there is no third field, so the numbers fall to 0 and the text stays empty
    // instead of taking the whole line.
    TTransactionLog *bare = TTransactionLog::CreateLog("text only");
    EXPECT_EQ(bare->team, 0);
    EXPECT_EQ(bare->league, 0);
    EXPECT_EQ(bare->transaction, "");
}
}  // namespace
